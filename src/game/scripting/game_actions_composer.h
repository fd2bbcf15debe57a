#pragma once

#include "engine/core.h"

class GameAction;

/// The root of a scripted sequence. Its first child holds the sequence, usually in a group. It starts when the hero
/// walks into its trigger volume, when an event handler or a step activates it; while it runs the camera is in its
/// animation mode and the game may be in a cinematic. Every end of a run clears the cinematic state, also of a run
/// that did not raise it and of another run still going.
class GameActionsComposer : public Component {
public:
    static void Describe(Type<GameActionsComposer>& type);

    /// Nothing while it runs, nor ever again once a run that cannot be repeated has ended. Otherwise the animation
    /// mode, the cinematic (stopping the hero) when asked, then the first child. A sequence that is over at once ends
    /// its run before this raises `OnActivate`.
    void Activate(bool isCinematic);
    bool IsDone() const { return done; }
    bool IsActivated() const { return activated; }

    Event<> OnActivate;  // after the first child was activated
    Event<> OnDone;      // when it is done, before the end of the run

    bool activateOnTriggerEnter = false;
    bool isReusable = false;                       // otherwise it switches its object off at its end, for good
    bool isCinematic = true;                       // for a start by the trigger volume
    bool manualCameraAnimationModeChange = false;  // the steps switch the animation mode themselves

private:
    /// Takes the first child's switch, active or not, and listens to its end.
    void OnCreate() override;
    /// Only the hero starts it, and only while it is not running.
    void OnTriggerEnter(Collider& other) override;

    void OnMainChildDone(Ref<GameAction> action);

    Ref<GameAction> mainChildAction;
    bool activated = false;
    bool done = false;
};
