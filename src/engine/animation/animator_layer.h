#pragma once

#include <span>
#include <vector>

#include "engine/animation/animator_graph.h"

/// One layer of a running animator: which state it is in, how far, and what that looks like.
class AnimatorLayer {
public:
    using Parameters = std::span<const float>;

    /// The stretch of the leading clip that one advance has played. Its events are due.
    struct Played {
        const AnimationClip* clip = nullptr;
        double from = 0;
        double to = 0;
        Vec3 travel;
    };

    AnimatorLayer(const AnimatorGraph::Layer& definition, std::vector<int> joints, std::size_t jointCount);

    const AnimatorGraph::State& State() const { return definition->states[state]; }
    int StateIndex() const { return state; }
    /// NONE when the layer has no such state.
    int FindState(int pathHash) const;
    AnimatorStateInfo Info(Parameters parameters) const;
    bool IsFading() const { return fade.IsRunning(); }
    /// Changes whenever the layer jumps, so that a caller can tell that a callback has made it.
    int JumpCount() const { return jumpCount; }

    /// The first transition whose time has come and whose conditions hold, or null.
    const AnimatorGraph::Transition* DueTransition(Parameters parameters) const;
    void JumpTo(int newState, double newPhase, float fadeSeconds);
    Played Advance(float seconds, Parameters parameters);
    /// Lays the layer's picture over `pose`. `scratch` is any pose of the same size.
    void Show(Pose& pose, Pose& scratch, Parameters parameters, int baseState, float seconds);

    float weight = 1;

private:
    float ShareOf(const AnimatorGraph::Motion& motion, Parameters parameters) const;
    float ClipLength(Parameters parameters) const;
    float Speed(Parameters parameters) const;
    void SampleMotions(Pose& scratch, Parameters parameters);

    const AnimatorGraph::Layer* definition;
    std::vector<int> joints;  // those in its mask
    int state = 0;
    int jumpCount = 0;
    double phase = 0;
    bool isFresh = true;  // nothing of the state has played yet, so an event at its very start is still to come

    Pose picture;
    float coverage = 0;  // how much of the layers below the picture hides; an empty state hides nothing
    Pose fadingPicture;
    float fadingCoverage = 0;
    Fade fade;
    float visibility = 1;  // falls to 0 while the first layer is in a state that this one does not show over
};
