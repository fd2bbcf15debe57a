/*
 * Runs the layers of an animator graph frame by frame. Each layer may take a transition, plays its
 * time and sends its events; then the object is moved, the layers are laid over one another and
 * the skeleton is written. The graph is bound on first use, through the accessor for the layers,
 * so setters and queries work before the first frame. Events and state behaviours can call back
 * into the animator, so the code compares jump counts to learn whether a layer has been switched
 * meanwhile.
 */
#include "engine/animation/animator.h"

#include "engine/navigation/nav_agent.h"

namespace {

std::string NameOf(AnimatorKey key) {
    return key.name.empty() ? fmt::format("with the hash {}", key.hash) : fmt::format("\"{}\"", key.name);
}

}  // namespace

void Animator::Describe(Type<Animator>& type) {
    type.Field("graph", &Animator::graph);
    type.Field("startState", &Animator::startState);
    type.Field("speed", &Animator::speed);
    type.Field("applyRootMotion", &Animator::applyRootMotion);
    type.Field("useUnscaledTime", &Animator::useUnscaledTime);
}

void Animator::SetFloat(AnimatorKey parameter, float value) {
    if (float* stored = FindParameter(parameter)) *stored = value;
}

float Animator::GetFloat(AnimatorKey parameter) {
    const float* stored = FindParameter(parameter);
    return stored ? *stored : 0;
}

AnimatorStateInfo Animator::CurrentState(int layer) {
    // The lookup comes first because it may bind the graph, which fills the parameters read below.
    const AnimatorLayer* found = FindLayer(layer);
    return found ? found->Info(parameters) : AnimatorStateInfo();
}

std::string_view Animator::CurrentStatePath(int layer) {
    const AnimatorLayer* found = FindLayer(layer);
    return found ? found->State().path : std::string_view();
}

bool Animator::IsInTransition(int layer) {
    const AnimatorLayer* found = FindLayer(layer);
    return found && found->IsFading();
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (AnimatorLayer* found = FindLayer(layer)) found->weight = Clamp01(weight);
}

void Animator::CrossFade(AnimatorKey statePath, float fade, float normalizedTime) {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const int state = layers[layer].FindState(statePath.hash);
        if (state == AnimatorGraph::NONE) continue;
        const float length = CurrentState(layer).length;
        // The fade is given as a share: 0.25 of a state that lasts 2 seconds is half a second. A
        // length that is not finite has no usable share, so the switch is then instant.
        const float seconds = std::isfinite(length) ? fade * length : 0;
        if (state == layers[layer].StateIndex()) return layers[layer].JumpTo(state, normalizedTime, seconds);
        return Switch(layer, state, normalizedTime, seconds);
    }
    Log::Warning("[Animator] {} has no state {}", GetName(), NameOf(statePath));
}

void Animator::Advance(float seconds) {
    // A negative speed counts as 0, so states do not run backwards.
    const float played = seconds * std::max(0.0f, speed);
    Vec3 travel;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const Vec3 layerTravel = AdvanceLayer(layer, played);
        // An event or a behaviour may have destroyed this animator or switched it off. The other
        // layers, the movement and the pose are then left alone.
        if (!GetObjectId().IsAlive() || !IsActiveAndEnabled()) return;
        if (layer == 0) travel = layerTravel;
    }
    if (travel != Vec3{}) {
        travel = GetTransform().DirectionToWorld(travel);
        if (applyRootMotion) MoveBy(travel);
    }
    // Divided by the real time, not the played time, so a speed of 2 doubles the velocity. A frame
    // without time keeps the last value.
    if (seconds > 0) velocity = travel / seconds;
    ShowLayers(played);
    OnIkPass();
}

Vec3 Animator::AdvanceLayer(int layer, float seconds) {
    if (!isEntered[layer]) {
        // Binding enters a state without telling its behaviours, so they hear of it here, on the
        // first advance. The flag is set before the call so that a switch made inside it sends the
        // matching exit.
        isEntered[layer] = true;
        Notify(layer, &StateBehaviour::OnStateEnter);
    }
    // An order is obeyed before time passes, so that the state it interrupts fires nothing more. A state that runs out
    // is left in that same frame, so that it lasts no longer at a low frame rate than it must.
    const bool hasSwitched = TakeTransition(layer);
    const AnimatorLayer::Played played = layers[layer].Advance(seconds, parameters);
    const int jumpCount = layers[layer].JumpCount();
    bool goesOn = true;
    if (played.clip) {
        played.clip->VisitEvents(played.from, played.to, [&](const ClipEvent& event) {
            // Once an event has made the layer jump, the remaining events belong to a state that
            // was left, so the visit ends and no transition is looked for below.
            return goesOn = Send(event) && layers[layer].JumpCount() == jumpCount;
        });
    }
    if (goesOn && !hasSwitched) TakeTransition(layer);
    return played.travel;
}

bool Animator::TakeTransition(int layer) {
    const AnimatorGraph::Transition* transition = layers[layer].DueTransition(parameters);
    if (!transition) return false;
    // Cleared before the switch, so that callbacks see the triggers as used and one that they set
    // again is kept.
    for (const int trigger : transition->consumed) parameters[trigger] = 0;
    Switch(layer, transition->target, 0, transition->fade);
    return true;
}

void Animator::Switch(int layer, int state, float normalizedTime, float fadeSeconds) {
    const int jumpCount = layers[layer].JumpCount();
    if (isEntered[layer]) {
        // Cleared before the callback, so that a switch made from within it does not send the exit
        // a second time.
        isEntered[layer] = false;
        Notify(layer, &StateBehaviour::OnStateExit);
    }
    const bool wasOverruledOnExit = layers[layer].JumpCount() != jumpCount;
    // The exit callback has already sent the layer elsewhere. Its choice stands and the state
    // asked for here is dropped.
    if (wasOverruledOnExit) return;
    // The jump precedes the entry callbacks, so that the info they get describes the new state.
    layers[layer].JumpTo(state, normalizedTime, fadeSeconds);
    isEntered[layer] = true;
    Notify(layer, &StateBehaviour::OnStateEnter);
}

void Animator::Notify(int layer, void (StateBehaviour::*callback)(Animator&, const AnimatorStateInfo&, int)) {
    // Taken once, so the behaviours get the same info even if one of them switches the layer. The
    // loop also stays on the list of the state it began with.
    const AnimatorStateInfo info = layers[layer].Info(parameters);
    for (const int behaviour : layers[layer].State().behaviours) {
        Guarded([&] { (*behaviours[behaviour].*callback)(*this, info, layer); });
    }
}

void Animator::MoveBy(Vec3 offset) {
    const Ref<NavAgent> agent = GetComponent<NavAgent>();
    if (agent && agent->IsEnabled()) {
        agent->Move(offset);
    } else {
        GetTransform().Translate(offset);
    }
}

void Animator::ShowLayers(float seconds) {
    // Layers are laid over this blank pose in their order, so a later one covers an earlier one.
    // The state of the first decides which others may be seen.
    std::ranges::fill(pose, JointPose());
    for (AnimatorLayer& layer : layers) layer.Show(pose, scratch, parameters, layers.front().StateIndex(), seconds);
    skeleton.Write(pose);
}

std::vector<AnimatorLayer>& Animator::Layers() {
    // Later changes to the graph field have no effect, because it is read only while nothing is
    // bound.
    if (!bound && graph) Bind();
    return layers;
}

void Animator::Bind() {
    bound = graph;
    const std::vector<AnimatedJoint>& joints = bound->clips->joints;
    skeleton.Bind(GetObject(), joints);
    pose.resize(joints.size());
    scratch.resize(joints.size());
    for (const AnimatorGraph::Parameter& parameter : bound->parameters) parameters.push_back(parameter.initialValue);
    for (const auto& [type, model] : bound->behaviours) {
        // Each animator gets its own behaviours with fields copied from the shared model. They are
        // stored in the graph's order, because states refer to them by index.
        behaviours.push_back(type->Create<StateBehaviour>());
        type->CopyFields(*behaviours.back(), *model);
    }

    bool hasStartState = startState.empty();
    for (const AnimatorGraph::Layer& definition : bound->layers) {
        AnimatorLayer& layer = layers.emplace_back(definition, skeleton.JointsFrom(definition.mask), joints.size());
        // Every layer that has the start state begins in it; the others stay in their first state.
        if (const int state = layer.FindState(HashName(startState)); state != AnimatorGraph::NONE) {
            layer.JumpTo(state, 0, 0);
            hasStartState = true;
        }
    }
    isEntered.resize(layers.size());
    if (!hasStartState) Log::Error("[Animator] {} has no state \"{}\" to start in", GetName(), startState);
}

AnimatorLayer* Animator::FindLayer(int layer) {
    return layer >= 0 && layer < LayerCount() ? &layers[layer] : nullptr;
}

float* Animator::FindParameter(AnimatorKey parameter) {
    // Asking for the layers first binds the graph, so that it can be searched here.
    const int index = Layers().empty() ? AnimatorGraph::NONE : bound->FindParameter(parameter.hash);
    if (index != AnimatorGraph::NONE) return &parameters[index];
    Log::Warning("[Animator] {} has no parameter {}", GetName(), NameOf(parameter));
    return nullptr;
}
