#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator_layer.h"
#include "engine/animation/skeleton.h"

/// A parameter or a state's path, given by name or as `HashName(name)`.
struct AnimatorKey {
    AnimatorKey(int hash) : hash(hash) {}
    template <std::convertible_to<std::string_view> Text>
    AnimatorKey(const Text& text) : name(text), hash(HashName(name)) {}

    std::string_view name;
    int hash;
};

/// Runs an `AnimatorGraph` on the joints below its object.
///
/// A layer takes at most one transition a frame. The state switches at once; only the picture fades. It can be used
/// before it is created and while it is inactive, and it keeps its states while it is switched off.
class Animator : public AnimationSource {
public:
    static void Describe(Type<Animator>& type);

    // A parameter that the graph lacks is a warning: it reads as zero and ignores writes.
    void SetBool(AnimatorKey parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    void SetInteger(AnimatorKey parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetFloat(AnimatorKey parameter, float value);
    /// It reads as true until a transition consumes it.
    void SetTrigger(AnimatorKey parameter) { SetBool(parameter, true); }
    void ResetTrigger(AnimatorKey parameter) { SetBool(parameter, false); }
    bool GetBool(AnimatorKey parameter) { return GetFloat(parameter) != 0; }
    int GetInteger(AnimatorKey parameter) { return RoundToInt(GetFloat(parameter)); }
    float GetFloat(AnimatorKey parameter);

    int LayerCount() { return Count(Layers()); }
    /// Empty for a layer that the graph lacks.
    AnimatorStateInfo CurrentState(int layer = 0);
    /// The current state's path, for people to read.
    std::string_view CurrentStatePath(int layer = 0);
    /// Whether the picture is still fading into the current state.
    bool IsInTransition(int layer = 0);
    /// Every layer starts at 1.
    void SetLayerWeight(int layer, float weight);

    /// Switches to a state now, in whichever layer has it. `fade` is a share of the length of the state being left.
    /// To the current state it only moves the time, without callbacks or events, so it can scrub every frame.
    void CrossFade(AnimatorKey statePath, float fade, float normalizedTime = 0);

    /// The root motion of the latest frame in world units a second, whether or not it was applied.
    Vec3 Velocity() const { return velocity; }

    /// Raised every frame once the joints are posed: the place for `ReachFor` (limb_solver.h).
    Event<> OnIkPass;

    Resource<AnimatorGraph> graph;  // fixed from the first use on
    std::string startState;         // a path; empty for each layer's first state
    float speed = 1;
    bool applyRootMotion = false;  // through the object's navigation agent, if it has one

private:
    void Advance(float seconds) override;
    /// The root motion, in the object's own space.
    Vec3 AdvanceLayer(int layer, float seconds);
    bool TakeTransition(int layer);
    void Switch(int layer, int state, float normalizedTime, float fadeSeconds);
    void Notify(int layer, void (StateBehaviour::*callback)(Animator&, const AnimatorStateInfo&, int));
    void MoveBy(Vec3 offset);
    void ShowLayers(float seconds);

    std::vector<AnimatorLayer>& Layers();
    void Bind();
    AnimatorLayer* FindLayer(int layer);
    float* FindParameter(AnimatorKey parameter);

    Resource<AnimatorGraph> bound;
    std::vector<float> parameters;
    std::vector<AnimatorLayer> layers;
    std::vector<bool>
        isEntered;  // for each layer: its state's behaviours were told of the entry, and not yet of an exit
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    Skeleton skeleton;
    Pose pose;
    Pose scratch;
    Vec3 velocity;
};
