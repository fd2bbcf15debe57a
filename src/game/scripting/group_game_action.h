#pragma once

#include "engine/core.h"

class GameAction;

/// A step that runs the steps on its direct children, in hierarchy order, a number at a time, and is done when all
/// have reported done. A loop group runs them again and again until its loop conditions say stop, or until a listener
/// stops it early. It sits beside the `GameAction` of its own object and listens to it from its creation on; the
/// children that are active at its creation are its steps for good.
///
/// A group reports done, and `ForceStop` acts, only while its own switch is activated, so that a parent never hears
/// of one group twice. A pass whose steps are all over inside their own activation begins again a frame later, not
/// from inside itself.
class GroupGameAction : public Component {
public:
    static void Describe(Type<GroupGameAction>& type);

    /// Reports done now, and lets no further pass follow. Running children go on, and the rest of the pass still
    /// starts as they end.
    void ForceStop();
    /// The child that reports done next makes the group go on from child `index`. An index outside the children does
    /// nothing.
    void ReturnToIndex(int index);
    /// True with no condition; otherwise every condition is asked, in the order they were added, and the last decides.
    bool IsConditionsSatisfied() const;
    /// For building sequences: a child named after the step kind, with that kind's worker and a switch, at the
    /// group's place and turn. A kind that is not a step is refused with an error.
    Ref<SceneObject> AddStep(std::string_view kindName);

    Event<> OnActivate;  // as a run begins, not when a loop begins its next pass
    Event<> OnDone;      // when a loop group ends by its conditions or by a forced stop
    Query<bool> conditionsToNotRepeat;

    int numberOfSimultaneousActions = 1;  // clamped to the children at creation
    bool activateAll = false;
    bool isLoopGroup = false;
    bool useConditionals = true;  // a loop group asks its conditions after each pass

private:
    void OnCreate() override;
    /// Switched off it stops hearing its children, and on again it hears them again.
    void OnEnable() override;
    void OnDisable() override;

    /// Also the restart of a loop.
    void OnSequenceActivated(Ref<GameAction> action);
    void OnChildDone(Ref<GameAction> child);
    Routine BeginNextPass();
    void Join(Ref<GameAction> step, const SceneObject& object);
    void ClampSimultaneousActions();
    void HearSteps(bool hear);
    int Count() const { return static_cast<int>(objects.size()); }

    Ref<GameAction> sequenceObject;
    std::vector<Ref<GameAction>> objects;
    int cursor = -1;  // the last child started
    int doneCount = 0;
    bool isFristActivate = true;  // the next activation begins a run
    bool forcedStop = false;
    int requestedSimultaneousActions = 1;  // as the data gave it, before the clamp
    int passes = 0;                        // a pass that begins inside another ends the older one's starts
    bool activating = false;               // inside the start of a pass
    RoutineHandle nextPass;
    bool hearingSteps = false;
};
