/*
 * Runs child steps in order with a limited number going at once, and repeats the whole pass for a
 * loop group. Activation starts the first few steps; after that each done report starts the next
 * one, until the reports reach the number of steps. `cursor` and `doneCount` carry a pass, while
 * `isFristActivate` and `forcedStop` carry a run, which may hold many passes. Steps can end inside
 * their own activation, so the methods here may be entered again before they return, and state is
 * therefore set before anything is activated or reported.
 */
#include "game/scripting/group_game_action.h"

#include "game/scripting/game_action.h"

namespace {

/// The step kinds that a group can add as children.
constexpr std::array STEP_KINDS = std::to_array<std::string_view>({
    "AddAndRemoveAreaMaskGameAction",
    "ActivateDesactivateObjectsGameAction",
    "AttackCharacterGameAction",
    "AutomoveCharacterGameAction",
    "BecomeEnemyGameAction",
    "BecomeInteractionNpcGameAction",
    "BreakWeaponGameAction",
    "CalculateTransformGameAction",
    "CanDetectEnemyOnCinematicGameAction",
    "CanDodgeOverParryGameAction",
    "CanPlayerResponseAllInputsGameAction",
    "CanPlayerResponseBlockInputGameAction",
    "CanPlayerResponseDodgeInputGameAction",
    "CanPlayerResponseParryInputGameAction",
    "CanShowHUDCombatButtonsGameAction",
    "CanShowVendorsButtonsGameAction",
    "ChangeCameraSettingGameAction",
    "ChangeHealthableGameAction",
    "CloseCinematicBarsGameAction",
    "CloseGestureGameAction",
    "EventTriggerGameAction",
    "FadeCameraGameAction",
    "GroupGameAction",
    "InputListenerGameAction",
    "LevelCompleteGameAction",
    "MakeAvailableWorldMapPointGameAction",
    "MoveCameraGameAction",
    "MoveCharacterGameAction",
    "MoveTransformGameAction",
    "ObjectDisplacerGameAction",
    "ParryAllAttacksGameAction",
    "PlayExtendedDialogGameAction",
    "PlaySimpleDialogGameAction",
    "PlaySoundEffectGameAction",
    "RotateToTransformGameAction",
    "SavePersistenceGameAction",
    "SetAnimatorParameterGameAction",
    "SetCameraAnimationModeGameAction",
    "SetCombatTacticGameAction",
    "SetLockTargetGameAction",
    "SetNextWorldMapPointGameAction",
    "SetSpawnPositionGameAction",
    "ShowCinematicBarsGameAction",
    "ShowCutsceneGameAction",
    "ShowGestureGameAction",
    "ShowNextSideTutorialStepGameAction",
    "ShowNotificationGameAction",
    "ShowSideTutorialGameAction",
    "ShowTimedRewardGameAction",
    "SlowMotionGameAction",
    "SmartObjectInteractGameAction",
    "TimerGameAction",
    "TriggerArrowCheckpointGameAction",
    "UseParryIconGameAction",
    "UnlockSkillGameAction",
    "WaitLockEnemyGameAction",
});

}  // namespace

void GroupGameAction::Describe(Type<GroupGameAction>& type) {
    type.Field("numberOfSimultaneousActions", &GroupGameAction::numberOfSimultaneousActions);
    type.Field("activateAll", &GroupGameAction::activateAll);
    type.Field("isLoopGroup", &GroupGameAction::isLoopGroup);
    type.Field("useConditionals", &GroupGameAction::useConditionals);
    type.Operation("ForceStop", &GroupGameAction::ForceStop);
    type.Operation("ReturnToIndex", &GroupGameAction::ReturnToIndex);
}

void GroupGameAction::OnCreate() {
    sequenceObject = GetComponent<GameAction>();
    sequenceObject->OnActivate.Add(this, &GroupGameAction::OnSequenceActivated);
    for (const Ref<SceneObject>& child : GetObject().Children()) {
        if (child->IsActiveInHierarchy()) Join(child->GetComponent<GameAction>(), *child);
    }
    // The clamp overwrites the public number, so the request is kept apart. With 3 requested and
    // one child the group runs 1; after two more steps are added it runs 3.
    requestedSimultaneousActions = numberOfSimultaneousActions;
    ClampSimultaneousActions();
    // If the group was enabled before this, `Join` has already subscribed to each step and this
    // does nothing. Otherwise it subscribes to them all now. Either way a step is heard once.
    HearSteps(true);
}

void GroupGameAction::Join(Ref<GameAction> step, const SceneObject& object) {
    if (!step) return Log::Error("[GroupGameAction] The step {} has no GameAction.", object.Path());
    if (hearingSteps) step->OnDone.Add(this, &GroupGameAction::OnChildDone);
    objects.push_back(step);
}

void GroupGameAction::ClampSimultaneousActions() {
    const int count = Count();
    numberOfSimultaneousActions = activateAll ? count : std::max(1, std::min(requestedSimultaneousActions, count));
}

// A group that was switched off and on again, with its object or alone, hears its steps again: it would wait for
// ever otherwise.
void GroupGameAction::OnEnable() {
    HearSteps(true);
}

void GroupGameAction::OnDisable() {
    HearSteps(false);
}

void GroupGameAction::HearSteps(bool hear) {
    // Without this test a second subscription would count one step's end twice, and the pass would
    // finish too early.
    if (hearingSteps == hear) return;
    hearingSteps = hear;
    for (const Ref<GameAction>& step : objects) {
        if (!step) continue;
        if (hear) {
            step->OnDone.Add(this, &GroupGameAction::OnChildDone);
        } else {
            step->OnDone.Remove(this, &GroupGameAction::OnChildDone);
        }
    }
}

void GroupGameAction::OnSequenceActivated(Ref<GameAction> /*action*/) {
    nextPass.Stop();
    // One before the first step, because the cursor is raised before each start.
    cursor = -1;
    doneCount = 0;
    if (isFristActivate) {
        isFristActivate = false;
        forcedStop = false;
        OnActivate();
        // Stopped as it began (a listener that waits for nothing): none of its steps is to run.
        if (forcedStop) return;
    }
    // A step may end the group and have it activated again from inside this loop. The inner pass
    // raises `passes`, say from 3 to 4, and the outer loop, still holding 3, stops starting steps.
    const int pass = ++passes;
    const bool outer = std::exchange(activating, true);
    // With 2 at a time and 5 steps, suppose step 0 ends at once. Its report starts step 1 from
    // inside the loop, and the second turn starts step 2, so two are still running.
    for (int started = 0; started < numberOfSimultaneousActions && pass == passes; ++started) {
        ++cursor;
        if (cursor >= Count()) break;
        objects[cursor]->Activate();
    }
    // Restores the outer value instead of false, as a nested pass returns into one that is still
    // starting its steps.
    activating = outer;
}

void GroupGameAction::OnChildDone(Ref<GameAction> /*child*/) {
    // Counts reports, not which step made them, so a step that reports twice counts as two.
    ++doneCount;
    if (doneCount < Count()) {
        ++cursor;
        if (cursor < Count()) objects[cursor]->Activate();
        return;
    }
    // A group that has reported done already, or was never started, has nothing more to tell.
    if (!sequenceObject->IsActivated() || (isLoopGroup && forcedStop)) return;
    if (!isLoopGroup) return sequenceObject->Done();
    // The conditions are asked even when `useConditionals` is off, but then their answer is
    // ignored and only `ForceStop` ends the loop. With it on and no condition added, the answer is
    // true and the loop ends after one pass.
    if (!IsConditionsSatisfied() || !useConditionals) {
        // A pass that ended inside its own start would begin the next from inside itself, without end.
        if (activating) {
            nextPass = StartRoutine(BeginNextPass());
        } else {
            // The switch stays activated between passes, so its `Activate` would do nothing; the
            // handler is called directly.
            OnSequenceActivated(sequenceObject);
        }
        return;
    }
    isFristActivate = true;
    OnDone();
    sequenceObject->Done();
}

Routine GroupGameAction::BeginNextPass() {
    co_await NextFrame();
    // Checked again because the run may have ended during the frame that was waited.
    if (sequenceObject->IsActivated() && !forcedStop) OnSequenceActivated(sequenceObject);
}

void GroupGameAction::ForceStop() {
    if (!sequenceObject->IsActivated()) return;
    nextPass.Stop();
    // Before the report, which may start this group again at once.
    isFristActivate = true;
    // Stays set until the next run begins. Steps still running may complete the count later, and
    // this keeps a loop group from starting another pass then.
    forcedStop = true;
    OnDone();
    sequenceObject->Done();
}

void GroupGameAction::ReturnToIndex(int index) {
    if (index < 0 || index >= Count()) return;
    // Both are one short because the next report raises them. In a group of 5 running one at a
    // time, index 2 sets both to 1; the next report makes them 2 and starts step 2, and the
    // reports of steps 2, 3 and 4 bring the count to 5.
    cursor = index - 1;
    doneCount = index - 1;
}

bool GroupGameAction::IsConditionsSatisfied() const {
    if (!conditionsToNotRepeat) return true;
    return conditionsToNotRepeat();
}

Ref<SceneObject> GroupGameAction::AddStep(std::string_view kindName) {
    const TypeInfo* kind = Service<TypeRegistry>().Find(kindName);
    if (!kind || std::ranges::find(STEP_KINDS, kindName) == STEP_KINDS.end()) {
        Log::Error("[GroupGameAction] {} is not a step kind that a group can add.", kindName);
        return {};
    }
    const Ref<SceneObject> child = SceneObject::Create(std::string(kindName), GetObject());
    child->GetTransform().SetPose(GetTransform().Position(), GetTransform().Rotation());
    // The switch goes on before the worker, which looks for it on its own object as it is created.
    child->AddComponent<GameAction>();
    Component& worker = child->AddComponent(*kind);
    if (const auto group = dynamic_cast<GroupGameAction*>(&worker)) {
        group->numberOfSimultaneousActions = group->requestedSimultaneousActions = 1;
        group->ClampSimultaneousActions();
    }
    // Once created, a group hears only the steps it was given: one added later becomes its last.
    if (sequenceObject) {
        // Before creation this is left to `OnCreate`, which collects the children itself; joining
        // here too would list the step twice.
        Join(child->GetComponent<GameAction>(), *child);
        ClampSimultaneousActions();
    }
    return child;
}
