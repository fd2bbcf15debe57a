/*
 * Sequence steps that move, turn and stage characters: their places, attacks, sides, lock targets,
 * health, animator parameters and navigation areas. Each step names its settable fields in
 * Describe, does its work in OnActivated and reports the end with Done. Most finish within
 * OnActivated. The automove waits in a coroutine and the attack can wait for its controller's
 * events, and both also arrange to end if the character is gone. Two steps prepare a value in
 * OnCreate that OnActivated then relies on, so changing their source fields later has no effect on
 * it.
 */
#include "game/scripting/steps/character_steps.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/enemy_component.h"
#include "game/core/tags.h"
#include "game/input_camera/input/tap_receiver.h"
#include "game/level_objects/routes/patrol_route.h"
#include "game/level_objects/smart_objects/smart_object.h"

namespace {

constexpr float ROTATE_TO_TRANSFORM_SPEED = 360;  // degrees a second

}  // namespace

// Places and walks.

void MoveCharacterGameAction::Describe(Type<MoveCharacterGameAction>& type) {
    type.Field("abstractCharacterController", &MoveCharacterGameAction::abstractCharacterController).Required();
    type.Field("target", &MoveCharacterGameAction::target).Required();
}

void MoveCharacterGameAction::OnActivated() {
    // Only the position is read, once, so a target that moves afterwards does not carry the
    // character along.
    abstractCharacterController->navMeshAgent->Warp(target->Position());
    Done();
}

void AutomoveCharacterGameAction::Describe(Type<AutomoveCharacterGameAction>& type) {
    type.Field("characterToPerformMovement", &AutomoveCharacterGameAction::characterToPerformMovement).Required();
    type.Field("transformDestination", &AutomoveCharacterGameAction::transformDestination).Required();
    type.Field("matchTargetRotation", &AutomoveCharacterGameAction::matchTargetRotation);
}

void AutomoveCharacterGameAction::OnActivated() {
    // Walk's conditions can never come true for a character who is gone, so without this the step
    // would never be done.
    DoneIfGone(characterToPerformMovement->GetCharacterComponent());
    StartWait(Walk());
}

Routine AutomoveCharacterGameAction::Walk() {
    // One who is gone can do neither, and the wait for him ends the step.
    const Ref<AbstractCharacterController> mover = characterToPerformMovement;
    // The reference is tested before the call on every check, since he may vanish while the step
    // waits.
    co_await Until([mover] { return mover && mover->CanMove(); });
    // The destination is read only after the first wait, so a change to the field while he could
    // not move still counts.
    mover->AutoMove(transformDestination, matchTargetRotation);
    // The end of the automove alone is not enough: he must also have stopped and reached an idle
    // state, or the next step could start while he is still settling. Either idle will do, so a
    // character in his combat stance does not hold up the sequence.
    co_await Until([mover] {
        return mover && !mover->IsInAutoMove() && mover->IsStopped() && (mover->isIdle() || mover->isIdleCombat());
    });
    Done();
}

void RotateToTransformGameAction::Describe(Type<RotateToTransformGameAction>& type) {
    type.Field("characterToPerformRotation", &RotateToTransformGameAction::characterToPerformRotation).Required();
    type.Field("transformToLook", &RotateToTransformGameAction::transformToLook).Required();
}

void RotateToTransformGameAction::OnActivated() {
    // The vector runs from the character to the place and is neither normalised nor flattened:
    // from (1, 0, 1) to (4, 2, 5) it is (3, 2, 4).
    const Vec3 direction = transformToLook->Position() - characterToPerformRotation->GetTransform().Position();
    // One call starts the turn and nothing here waits for it. At this speed a half turn takes
    // about half a second, which a later step that needs him facing the place must allow for.
    characterToPerformRotation->SmoothRotation_OneCall(direction, ROTATE_TO_TRANSFORM_SPEED);
    Done();
}

// Attacks.

void AttackCharacterGameAction::Describe(Type<AttackCharacterGameAction>& type) {
    type.Field("characterComponent", &AttackCharacterGameAction::characterComponent).Required();
    type.Field("isRandomAttackDirection", &AttackCharacterGameAction::isRandomAttackDirection);
    type.Field("attackDirection", &AttackCharacterGameAction::attackDirection);
    type.Field("waitEndOfAttack", &AttackCharacterGameAction::waitEndOfAttack);
}

void AttackCharacterGameAction::OnCreate() {
    // The override hides the base's set-up, so it has to be called here.
    GameActionWorker::OnCreate();
    if (!characterComponent) return;
    // Looked up once, so characterComponent must be set by now; a later change would not change
    // who attacks.
    abstractCharacterController = characterComponent->GetComponent<AbstractCharacterController>();
    // Stays empty for everyone but the hero, and OnActivated picks its branch by that. The general
    // controller is kept for the hero too, because the attack events are awaited on it.
    if (characterComponent->isPlayer) playerController = characterComponent->GetComponent<PlayerController>();
}

void AttackCharacterGameAction::OnActivated() {
    if (playerController) {
        if (isRandomAttackDirection) {
            playerController->AttackAnimationRandomDirection();
        } else {
            playerController->AttackAnimation(attackDirection);
        }
    } else if (isRandomAttackDirection) {
        // Characters other than the hero are told of the planned attack before the animation
        // starts; the hero's controller is asked for the animation directly.
        abstractCharacterController->OnPlanToAttack();
        abstractCharacterController->AttackAnimationRandomDirection();
    } else {
        // The animation call below takes no direction and uses the one stored here, so this must
        // come first.
        abstractCharacterController->previousSetAttackDirection = attackDirection;
        abstractCharacterController->OnPlanToAttack();
        abstractCharacterController->AttackAnimationWithPreviousSetDirection();
    }

    if (!waitEndOfAttack) return Done();
    // An activation that ended between the attack's start and its finish would leave the flag set,
    // and the next one would then take a foreign finish for its own.
    attackStarted = false;
    Await(abstractCharacterController, &AbstractCharacterController::OnCharacterAttackStart,
          {this, &AttackCharacterGameAction::OnAttackStart});
    Await(abstractCharacterController, &AbstractCharacterController::OnCharacterAttackFinish,
          {this, &AttackCharacterGameAction::OnAttackFinish});
    // A character who is gone raises neither event, so his end has to finish the step instead.
    DoneIfGone(characterComponent);
}

void AttackCharacterGameAction::OnAttackStart() {
    attackStarted = true;
}

void AttackCharacterGameAction::OnAttackFinish() {
    // Reads and clears the flag in one go. If a blow was already under way, the events come as
    // finish, start, finish: the first finds false and is ignored, the start sets the flag, and
    // the last one ends the step.
    if (!std::exchange(attackStarted, false)) return;
    Done();
}

// Sides and locks.

void BecomeEnemyGameAction::Describe(Type<BecomeEnemyGameAction>& type) {
    type.Field("characterThatWillBecomeEnemy", &BecomeEnemyGameAction::characterThatWillBecomeEnemy).Required();
    type.Field("characterToAddAsHostile", &BecomeEnemyGameAction::characterToAddAsHostile).Required();
}

void BecomeEnemyGameAction::OnActivated() {
    characterThatWillBecomeEnemy->SetHostile(characterToAddAsHostile, true);
    // A character that is no EnemyComponent, or a scene without an AI manager, skips the timing
    // and still changes sides.
    if (const Ref<EnemyComponent> enemy = characterThatWillBecomeEnemy.As<EnemyComponent>();
        enemy && AIManager::instance) {
        AIManager::instance->ResetAttackTiming(enemy);
    }
    if (const Ref<TapReceiver> receiver = characterThatWillBecomeEnemy->GetComponentInChildren<TapReceiver>()) {
        // The receiver's two fields are kept as alternatives: here the character is set and the
        // smart object cleared, and BecomeInteractionNpcGameAction does the reverse.
        receiver->characterComponent = characterThatWillBecomeEnemy;
        receiver->smartObject = {};
    }
    characterToAddAsHostile->SetLockTarget(characterThatWillBecomeEnemy);
    Done();
}

void BecomeInteractionNpcGameAction::Describe(Type<BecomeInteractionNpcGameAction>& type) {
    type.Field("characterThatWillBecomeFriendly", &BecomeInteractionNpcGameAction::characterThatWillBecomeFriendly);
    type.Field("characterToRemoveFromHostiles", &BecomeInteractionNpcGameAction::characterToRemoveFromHostiles);
}

// Both fields may be empty and each half stands alone. Without the friendly character an error is
// logged, but the other one still loses his lock and the step is still done, so the sequence goes
// on.
void BecomeInteractionNpcGameAction::OnActivated() {
    const Ref<CharacterComponent> friendly = characterThatWillBecomeFriendly;
    if (friendly && characterToRemoveFromHostiles) friendly->SetHostile(characterToRemoveFromHostiles, false);
    if (friendly) {
        if (const Ref<TapReceiver> receiver = friendly->GetComponentInChildren<TapReceiver>()) {
            receiver->GetObject().tag = EnumName(Tags::SmartObject);
            receiver->characterComponent = {};
            // Found on the character himself, so he needs a SmartObject component for the tap to
            // have something to talk to.
            receiver->smartObject = friendly->GetComponent<SmartObjects::SmartObject>();
        }
        // Awareness of the player is cleared separately from the hostility above, and only an
        // EnemyComponent has it to clear.
        if (const Ref<EnemyComponent> enemy = friendly.As<EnemyComponent>()) enemy->ClearPlayerAwareness();
        friendly->SetLockTarget({});
    } else {
        Log::Error("[BecomeInteractionNpcGameAction] characterThatWillBecomeFriendly is null! ({})",
                   GetObject().Path());
    }
    if (characterToRemoveFromHostiles) characterToRemoveFromHostiles->SetLockTarget({});
    Done();
}

void SetLockTargetGameAction::Describe(Type<SetLockTargetGameAction>& type) {
    type.Field("character", &SetLockTargetGameAction::character).Required();
    type.Field("target", &SetLockTargetGameAction::target);
}

void SetLockTargetGameAction::OnActivated() {
    // An unset target passes an empty reference, which is the very call RemoveTargetGameAction
    // makes to take the lock away.
    character->SetLockTarget(target);
    Done();
}

void RemoveTargetGameAction::Describe(Type<RemoveTargetGameAction>& type) {
    type.Field("character", &RemoveTargetGameAction::character).Required();
}

void RemoveTargetGameAction::OnActivated() {
    character->SetLockTarget({});
    Done();
}

void SetCombatTacticGameAction::Describe(Type<SetCombatTacticGameAction>& type) {
    type.Field("combatTactic", &SetCombatTacticGameAction::combatTactic);
}

void SetCombatTacticGameAction::OnActivated() {
    if (AIManager::instance) AIManager::instance->SetCurrentCombatTactic(combatTactic);
    Done();
}

// Values.

void ChangeCharacterTechniqueGameAction::Describe(Type<ChangeCharacterTechniqueGameAction>& type) {
    // The inherited part describes its own fields; only the controller is added by this step.
    DescribeFields(type);
    type.Field("characterController", &ChangeCharacterTechniqueGameAction::characterController);
    // Can be run by name apart from the sequence: it makes the change without calling Done, which
    // only OnActivated adds.
    type.Operation("ApplyChange", &ChangeCharacterTechniqueGameAction::ApplyChange);
}

void ChangeCharacterTechniqueGameAction::OnActivated() {
    ApplyChange();
    Done();
}

void ChangeHealthableGameAction::Describe(Type<ChangeHealthableGameAction>& type) {
    type.Field("targetHealthable", &ChangeHealthableGameAction::targetHealthable).Required();
    type.Field("ki", &ChangeHealthableGameAction::ki);
    type.Field("keepCurrentKiValue", &ChangeHealthableGameAction::keepCurrentKiValue);
    type.Field("lockKiAtMinValue", &ChangeHealthableGameAction::lockKiAtMinValue);
    type.Field("useCurrentAsKiLockMinValue", &ChangeHealthableGameAction::useCurrentAsKiLockMinValue);
    type.Field("kiLockMinValue", &ChangeHealthableGameAction::kiLockMinValue);
}

void ChangeHealthableGameAction::OnActivated() {
    Healthable& healthable = *targetHealthable;
    // Health must be set before the floor, which may be taken from it. With ki 40 and
    // useCurrentAsKiLockMinValue, health and floor both become 40; with keepCurrentKiValue as well
    // and 75 health left, the floor is 75.
    if (!keepCurrentKiValue) healthable.health = ki;
    // Written on every activation, so a step that leaves lockKiAtMinValue false lifts a lock set
    // by an earlier one.
    healthable.lockHealthAtMinValue = lockKiAtMinValue;
    healthable.healthLockMinValue = useCurrentAsKiLockMinValue ? healthable.health : kiLockMinValue;
    Done();
}

void SetAnimatorParameterGameAction::Describe(Type<SetAnimatorParameterGameAction>& type) {
    type.Field("targetAnimator", &SetAnimatorParameterGameAction::targetAnimator).Required();
    type.Field("animHash", &SetAnimatorParameterGameAction::animHash).Required();
    type.Field("setType", &SetAnimatorParameterGameAction::setType);
    type.Field("boolValue", &SetAnimatorParameterGameAction::boolValue);
    type.Field("floatValue", &SetAnimatorParameterGameAction::floatValue);
    type.Field("integerValue", &SetAnimatorParameterGameAction::integerValue);
}

void SetAnimatorParameterGameAction::OnActivated() {
    // Only the value that matches setType is read; a trigger needs none.
    switch (setType) {
        case SetTypeEnum::Bool: targetAnimator->SetBool(animHash, boolValue); break;
        case SetTypeEnum::Integer: targetAnimator->SetInteger(animHash, integerValue); break;
        case SetTypeEnum::Float: targetAnimator->SetFloat(animHash, floatValue); break;
        case SetTypeEnum::Trigger: targetAnimator->SetTrigger(animHash); break;
    }
    Done();
}

void AddAndRemoveAreaMaskGameAction::Describe(Type<AddAndRemoveAreaMaskGameAction>& type) {
    type.Field("target", &AddAndRemoveAreaMaskGameAction::target).Required();
    type.Field("areaName", &AddAndRemoveAreaMaskGameAction::areaName);
    type.Field("action", &AddAndRemoveAreaMaskGameAction::action);
}

void AddAndRemoveAreaMaskGameAction::OnCreate() {
    GameActionWorker::OnCreate();
    // The area's index becomes a mask with one bit: index 3 gives 8. An unknown name gives -1, and
    // -1 & 31 is 31, the top bit. The & 31 keeps the shift within the 32 bits, as a negative or
    // larger shift is undefined, and 1u lets the top bit be reached without signed overflow.
    binaryAreaMask = static_cast<int>(1u << (Navigation::FindArea(areaName).value_or(-1) & 31));
}

void AddAndRemoveAreaMaskGameAction::OnActivated() {
    // Taken by reference, so that the agent's own mask changes and not a copy.
    AreaMask& mask = target->areaMask;
    if (action == ActionType::Add) {
        mask |= binaryAreaMask;
    } else {
        // Clears this one bit and leaves the others: 13 without 8 is 5, and adding 8 again gives
        // 13. Repeating either action changes nothing more.
        mask &= ~binaryAreaMask;
    }
    Done();
}

void ActivateRouteGuideGameAction::Describe(Type<ActivateRouteGuideGameAction>& type) {
    DescribeFields(type);
}

void ActivateRouteGuideGameAction::OnActivated() {
    // Done follows at once, so later steps run while the guide is still leading.
    GiveRouteGuide();
    Done();
}
