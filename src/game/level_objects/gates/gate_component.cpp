/*
 * Opens and shuts gates of two wings as tagged objects enter and leave a trigger. Two gate
 * components share the helpers here: the wings and their clip players are found at start, and each
 * swing plays a wing's clip forwards or backwards. GateComponent takes its tags from the designer
 * and also switches a navigation obstacle, while GateComponentGeneric answers to a fixed set of
 * tags. In both, the opened flag keeps a swing from being started again.
 */
#include "game/level_objects/gates/gate_component.h"

#include "engine/animation/clip_player.h"
#include "engine/navigation/nav_features.h"
#include "engine/physics/collider.h"

namespace {

constexpr std::array<Tags, 3> WALKERS{Tags::Player, Tags::Enemy, Tags::NPC};

/// Both wings of the fixed names, unless the designer gave both.
void FindWings(const SceneObject& gate, Ref<SceneObject>& right, Ref<SceneObject>& left) {
    if (right && left) return;
    left = gate.FindChild(GateComponent::LEFT_WING_NAME);
    right = gate.FindChild(GateComponent::RIGHT_WING_NAME);
}

// A missing wing gives an empty player, which Swing reports when the gate is first moved.
Ref<ClipPlayer> ClipPlayerOf(const Ref<SceneObject>& wing) {
    return wing ? wing->GetComponent<ClipPlayer>() : Ref<ClipPlayer>();
}

/// What a gate says of a wing that has no clip player or no clip to play.
struct WingErrors {
    std::string_view right;
    std::string_view left;
};

constexpr WingErrors GATE_ERRORS{"[GateComponent] rightGateAnimation or rightGateAnimationName is null!",
                                 "[GateComponent] leftGateAnimation or leftGameAnimationName is null!"};
constexpr WingErrors GENERIC_GATE_ERRORS{"[GateComponentGeneric] rightGateAnimation or rightGateAnimationName is null!",
                                         "[GateComponentGeneric] leftGateAnimation or leftGameAnimationName is null!"};

/// Opening plays the clip on from where it stands; shutting plays it backwards from its end.
void Swing(const Ref<ClipPlayer>& player, const std::string& clip, bool opening, std::string_view error) {
    if (!player || clip.empty() || !player->HasClip(clip)) {
        Log::Error("{}", error);
        return;
    }
    ClipPlayer::State& state = player->StateOf(clip);
    // Running backwards needs a start at the end: a clip of 2 seconds is set to 2 and plays down
    // to 0.
    if (!opening) state.time = state.Length();
    // Set for opening as well, so that the -1 of an earlier shutting does not remain.
    state.speed = opening ? 1.0f : -1.0f;
    player->CrossFade(clip, GateComponent::CROSS_FADE);
}

/// Each wing on its own: one that cannot move leaves the other to.
template <class Gate>
void SwingWings(const Gate& gate, bool opening, const WingErrors& errors) {
    // Any gate type with these four member names fits.
    Swing(gate.rightGateAnimation, gate.rightGateAnimationName, opening, errors.right);
    Swing(gate.leftGateAnimation, gate.leftGameAnimationName, opening, errors.left);
}

}  // namespace

void GateComponent::Describe(Type<GateComponent>& type) {
    type.Field("closeAutomatically", &GateComponent::closeAutomatically);
    type.Field("openAutomatically", &GateComponent::openAutomatically);
    type.Field("opened", &GateComponent::opened);
    type.Field("tags", &GateComponent::tags);
    type.Field("rightGate", &GateComponent::rightGate);
    type.Field("leftGate", &GateComponent::leftGate);
    type.Field("rightGateAnimationName", &GateComponent::rightGateAnimationName);
    type.Field("leftGameAnimationName", &GateComponent::leftGameAnimationName);
    type.Field("navMeshObstacle", &GateComponent::navMeshObstacle);
    type.Operation("Open", &GateComponent::Open);
    type.Operation("Close", &GateComponent::Close);
}

void GateComponent::OnStart() {
    FindWings(GetObject(), rightGate, leftGate);
    // An obstacle set by the designer comes first; the gate's own is only the fallback.
    if (!navMeshObstacle) navMeshObstacle = GetComponent<NavObstacle>();
    rightGateAnimation = ClipPlayerOf(rightGate);
    leftGateAnimation = ClipPlayerOf(leftGate);
}

void GateComponent::OnTriggerEnter(Collider& other) {
    if (openAutomatically && HasAnyTag(other.GetObject(), tags)) Open();
}

void GateComponent::OnTriggerExit(Collider& other) {
    // The flag is tested here and not in Close, so a direct call still shuts a gate that does not
    // shut by itself.
    if (closeAutomatically && HasAnyTag(other.GetObject(), tags)) Close();
}

void GateComponent::Open() {
    // With several walkers in the trigger, only the first one starts the swing.
    if (opened) return;
    SwingWings(*this, true, GATE_ERRORS);
    if (navMeshObstacle) navMeshObstacle->SetEnabled(false);
    // Set even when a wing could not move: Swing only logs that, and the obstacle has been
    // switched off all the same.
    opened = true;
}

void GateComponent::Close() {
    if (!opened) return;
    SwingWings(*this, false, GATE_ERRORS);
    if (navMeshObstacle) navMeshObstacle->SetEnabled(true);
    opened = false;
}

void GateComponentGeneric::Describe(Type<GateComponentGeneric>& type) {
    type.Field("closeAutomatically", &GateComponentGeneric::closeAutomatically);
    type.Field("opened", &GateComponentGeneric::opened);
    type.Field("rightGate", &GateComponentGeneric::rightGate);
    type.Field("leftGate", &GateComponentGeneric::leftGate);
    type.Field("rightGateAnimationName", &GateComponentGeneric::rightGateAnimationName);
    type.Field("leftGameAnimationName", &GateComponentGeneric::leftGameAnimationName);
    // Registered in lower case, unlike the "Open" and "Close" of GateComponent.
    type.Operation("open", &GateComponentGeneric::open);
    type.Operation("close", &GateComponentGeneric::close);
}

void GateComponentGeneric::OnStart() {
    FindWings(GetObject(), rightGate, leftGate);
    rightGateAnimation = ClipPlayerOf(rightGate);
    leftGateAnimation = ClipPlayerOf(leftGate);
}

void GateComponentGeneric::OnTriggerEnter(Collider& other) {
    if (HasAnyTag(other.GetObject(), WALKERS)) open();
}

void GateComponentGeneric::OnTriggerExit(Collider& other) {
    if (HasAnyTag(other.GetObject(), WALKERS)) close();
}

void GateComponentGeneric::open() {
    if (opened) return;
    SwingWings(*this, true, GENERIC_GATE_ERRORS);
    opened = true;
}

void GateComponentGeneric::close() {
    // The flag is tested here and not in the trigger handler, so with closeAutomatically off a
    // direct call or the "close" operation does nothing either, and the gate stays open once
    // opened.
    if (!opened || !closeAutomatically) return;
    SwingWings(*this, false, GENERIC_GATE_ERRORS);
    opened = false;
}
