/*
 * Turns the player's buttons into attacks, guards, dodges, target locks and interactions on top of
 * the shared character controller. Each update polls the keyboard and gamepad and calls the On...
 * handlers, which are also registered as operations under their names. Most handlers first ask a
 * can... method or the character component whether the action fits the moment. Much of it hangs on
 * the lock target: attacks, parries and special attacks work on it, and the combat buttons set or
 * clear it. The managers it talks to may be absent from a scene, so their instances are checked
 * before use.
 */
#include "game/characters/controllers/player_controller.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/characters/combat/melee_weapon.h"
#include "game/characters/controllers/action_state_manager.h"
#include "game/characters/controllers/anim_hashes.h"
#include "game/characters/controllers/jump_manager.h"
#include "game/characters/player_component.h"
#include "game/characters/special_attacks/special_attack_controller.h"
#include "game/core/game_manager.h"
#include "game/core/kavrel_collision.h"
#include "game/core/tags.h"
#include "game/input_camera/camera/camera_controller.h"
#include "game/input_camera/input/tap_receiver.h"
#include "game/input_camera/input/touch_move_listener.h"
#include "game/level_objects/pickups/dumb_collectable_item_component.h"
#include "game/level_objects/smart_objects/smart_objects_interactor.h"
#include "game/ui/framework/hud/hud_manager.h"

namespace {

bool IsEnemyAlive(const Ref<CharacterComponent>& character) {
    return character && !character->IsDead();
}

}  // namespace

void PlayerController::Describe(Type<PlayerController>& type) {
    type.Base<AbstractCharacterController>();
    type.Field("minTimeToPlayOtherAttackAnim", &PlayerController::minTimeToPlayOtherAttackAnim);
    type.Field("joyDistanceToCollectItem", &PlayerController::joyDistanceToCollectItem);
    type.Operation("OnAtackButtonDown", &PlayerController::OnAtackButtonDown);
    type.Operation("OnDodgeButtonDown", &PlayerController::OnDodgeButtonDown);
    type.Operation("OnDefenceButtonDown", &PlayerController::OnDefenceButtonDown);
    type.Operation("OnDefenceButtonUp", &PlayerController::OnDefenceButtonUp);
    type.Operation("OnCombatEnterButtonDown", &PlayerController::OnCombatEnterButtonDown);
    type.Operation("OnCombatExitButtonDown", &PlayerController::OnCombatExitButtonDown);
    type.Operation("OnActionButtonDown", &PlayerController::OnActionButtonDown);
    type.Operation("SwitchJoystickInput", &PlayerController::SwitchJoystickInput);
}

void PlayerController::OnCreate() {
    AbstractCharacterController::OnCreate();
    ClaimInstance();
    playerComponent = GetComponent<PlayerComponent>();
    if (playerComponent) playerComponent->setProfile(CharacterProfile::Senkaro);
}

void PlayerController::OnStart() {
    initialize();
    if (playerComponent) playerComponent->OnPlayerGotTargeted.Set(this, &PlayerController::OnGotTargeted);
    // Read here rather than in OnCreate, because JumpManager sets its instance in its own OnCreate
    // and might not have done so by then.
    cameraController = CameraController::instance;
    jumpManager = JumpManager::instance;
}

void PlayerController::OnDestroy() {
    AbstractCharacterController::OnDestroy();
    // Only its own claim is withdrawn; if another player has taken the instance since, that one
    // stays.
    if (instance == this) instance = {};
}

void PlayerController::onUpdate() {
    AbstractCharacterController::onUpdate();
    PollButtons();
}

void PlayerController::onFixedUpdate() {
    // A living character whose base layer still stands in the death state has been brought back,
    // so the flag that holds him there is lowered. It waits until layer 1 has finished its
    // transition.
    if (characterComponent && !characterComponent->IsDead() &&
        animatorStateInfos[0].pathHash == ActionStateManager::DEATH && !animator->IsInTransition(1)) {
        animator->SetBool(AnimHashes::DyingBool, false);
    }
    AbstractCharacterController::onFixedUpdate();
}

void PlayerController::PollButtons() {
    // A corpse or a paused game only lets go of the guard, so that nothing is left held.
    const bool isDead = characterComponent && characterComponent->IsDead();
    const bool isIdle = isDead || GameManager::GetGameplayState() == GameplayState::PAUSE;
    if (!isIdle && (Input::KeyPressed(Key::E) || Input::ButtonPressed("Xbox_Controller_Button_X"))) {
        OnAtackButtonDown();
    }
    if (!isIdle && (Input::KeyPressed(Key::Space) || Input::ButtonPressed("Xbox_Controller_RB"))) OnDodgeButtonDown();
    if (!isIdle && (Input::KeyPressed(Key::LeftAlt) || Input::ButtonPressed("Xbox_Controller_Button_A"))) {
        OnDefenceButtonDown();
    }
    // Not held back by isIdle, unlike the buttons around it: a guard raised before a pause or
    // death would otherwise miss its release.
    if (Input::KeyReleased(Key::LeftAlt) || Input::ButtonReleased("Xbox_Controller_Button_A")) OnDefenceButtonUp();
    if (isIdle) return;
    if (Input::KeyReleased(Key::C) || Input::ButtonReleased("Xbox_Controller_Button_B")) OnCombatExitButtonDown();
    if (Input::ButtonPressed("Xbox_Controller_Button_Y")) InteractWithClosestSmartObject();
    if (Input::KeyReleased(Key::Q) || Input::ButtonReleased("Xbox_Controller_LB")) OnCombatEnterButtonDown();
}

Ref<SmartObjects::SmartObjectsInteractor> PlayerController::objectsInteractor() const {
    return GetComponent<SmartObjects::SmartObjectsInteractor>();
}

// Refuses while the character cannot move, during a cinematic or a pause, and while he is busy
// with a smart object.
bool PlayerController::canControlCharacter() const {
    const GameplayState state = GameManager::GetGameplayState();
    if (!CanMove() || state == GameplayState::CINEMATIC || state == GameplayState::PAUSE) return false;
    return !(characterComponent && characterComponent->IsInteractingWithSmartObject());
}

bool PlayerController::canExitCombat() const {
    return characterComponent && characterComponent->HasLockTarget();
}

bool PlayerController::canSwtichDefenceMode() const {
    return characterComponent && characterComponent->InCombatMode();
}

bool PlayerController::canDodge() const {
    return curDeadZone != 0 && characterComponent && characterComponent->InCombatMode();
}

// The button has two uses. With a target locked it strikes; without one it only looks for the
// nearest hostile to lock, so the blow itself takes another press.
void PlayerController::OnAtackButtonDown() {
    if (!characterComponent) return;
    if (characterComponent->HasLockTarget()) {
        AttackAnimationRandomDirection();
    } else {
        characterComponent->SetLockTarget(characterComponent->FindNearestHostileCharacter(true));
    }
}

void PlayerController::OnDodgeButtonDown() {
    if (!canDodge()) return;
    DodgeDirection();  // notes whether the stick was tilted
    // The point of the screen where the ground lies two units the way the stick points, or behind him.
    const Vec2 walk = MovementDirection();
    // A stick at (0, 1) gives the way (0, 0, 1). With the stick at rest, a hero who faces (0, 0,
    // 1) dodges along (0, 0, -1), which is straight back.
    const Vec3 way = walk != Vec2{} ? Vec3{walk.x, 0, walk.y} : -Normalized(Flat(GetTransform().Forward()));
    Vec3 point;
    // Dodge is given a screen point, so the spot on the ground has to be projected; without a main
    // camera the point keeps its initial value.
    if (const Ref<Camera> camera = Camera::Main())
        point = camera->WorldToScreenPoint(GetTransform().Position() + way * 2.0f);
    Dodge(point);
}

void PlayerController::OnDefenceButtonDown() {
    if (!canSwtichDefenceMode()) return;
    // The parry is noted from the target's state at the moment of the press, before the guard goes
    // up.
    TryParryEnemy();
    SetDefense(true);
}

void PlayerController::OnDefenceButtonUp() {
    if (canSwtichDefenceMode()) SetDefense(false);
}

void PlayerController::OnCombatExitButtonDown() {
    if (canExitCombat()) characterComponent->SetLockTarget({});
}

void PlayerController::OnCombatEnterButtonDown() {
    if (!canEnterCombat() || !characterComponent || GameManager::GetGameplayState() != GameplayState::NORMAL) return;
    if (const Ref<CharacterComponent> target = GetATarget()) {
        const Ref<CharacterComponent> nextClosestEnemyL = target;
        if (IsEnemyAlive(nextClosestEnemyL)) {
            NarrowClosestEnemy(nextClosestEnemyL->GetTransform().Position(),
                               Ref<SceneObject>(nextClosestEnemyL->GetObject()));
        }
        characterComponent->SetLockTarget(closestEnemy);
    } else {
        Log::Info("WoooW!");
        characterComponent->SetLockTarget(characterComponent->FindNearestHostileCharacter(true));
    }
}

Ref<CharacterComponent> PlayerController::GetATarget() {
    Log::Info("Entrou!!!");
    if ((Input::KeyPressed(Key::E) || Input::ButtonPressed("Xbox_Controller_Button_X")) &&
        GameManager::GetGameplayState() != GameplayState::CINEMATIC) {
        NarrowClosestEnemy(GetTransform().Position(), {});
    }
    return closestEnemy;
}

// Leaves its result in closestEnemy and enemyDistance instead of returning it. The distance is
// kept squared: an enemy 3 units away stores 9, and another replaces it only with a square below
// 9. The object passed as the exception is passed over, so a search around an enemy does not find
// that enemy itself.
void PlayerController::NarrowClosestEnemy(Vec3 around, Ref<SceneObject> except) {
    for (const Ref<SceneObject>& enemy : Scenes::FindAllWithTag(EnumName(Tags::Enemy))) {
        if (enemy == except) continue;
        const float sqrDistance = SqrDistance(enemy->GetTransform().Position(), around);
        if (sqrDistance >= enemyDistance) continue;
        closestEnemy = enemy->GetComponent<CharacterComponent>();
        enemyDistance = sqrDistance;
    }
}

// Picks the nearest usable object in reach and passes it on as if it had been tapped, so the
// button and the touch screen share one path.
void PlayerController::InteractWithClosestSmartObject() {
    if (!canEnterCombat()) return;
    const Vec3 position = GetTransform().Position();
    Ref<SceneObject> nearest;
    float nearestDistance = UNLIMITED;
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(position, joyDistanceToCollectItem, KavrelCollision::TappableLayers)) {
        SceneObject& object = collider->GetObject();
        // The layer mask admits whatever can be tapped; the tags narrow that to smart objects and
        // collectable items.
        if (!HasTag(object, Tags::SmartObject) && !HasTag(object, Tags::DumbCollectableItem)) continue;
        // Measured to the object's position, not to the collider's surface, so a large object can
        // lose to a small one whose edge is farther off.
        const float distance = Distance(position, object.GetTransform().Position());
        if (distance >= nearestDistance) continue;
        nearest = object;
        nearestDistance = distance;
    }
    if (!nearest || !TouchMoveListener::instance) return;
    Ref<DumbCollectableItemComponent> item;
    Ref<SmartObjects::SmartObject> smartObject;
    // An object with a tap receiver is treated as a smart object and has to be validated; one
    // without is treated as an item to collect. The reference for the other kind stays empty.
    if (const Ref<TapReceiver> receiver = nearest->GetComponent<TapReceiver>()) {
        smartObject = TouchMoveListener::instance->ValidateSmartObjectToHappenOnTap(receiver);
    } else {
        item = nearest->GetComponent<DumbCollectableItemComponent>();
    }
    TouchMoveListener::instance->ExecuteMoveOnTap(nearest->GetTransform().Position(), item, smartObject);
}

void PlayerController::TryParryEnemy() {
    if (!characterComponent) return;
    const Ref<CharacterComponent> target = characterComponent->LockTarget();
    if (!target) return;
    if (!characterComponent->HasLockTargetOf(target) && !target->IsDead()) characterComponent->SetLockTarget(target);
    // Noted for a target that cannot be parried perfectly as well; the second argument tells the
    // two cases apart.
    characterComponent->SetParryTo(target, target->CanReceivePerfectParry());
}

// A state without the attack tag never stands in the way. Within an attack, length times
// normalized time gives the seconds played: a clip of 1.2 seconds at 0.5 is 0.6 seconds in, which
// passes a minimum of 0.5 but not one of 0.7.
bool PlayerController::IsCurrentAnimationStateOkForAttack() const {
    const AnimatorStateInfo state = animator->CurrentState(0);
    if (state.tagHash != AnimHashes::AttackTag) return true;
    return state.length * state.normalizedTime > minTimeToPlayOtherAttackAnim;
}

// Runs the shared part first, then stops the hero and decides between a special and a plain
// attack. A stun, a missing weapon or a blow too soon after the last ends it early, and by the
// latter two he has already been stopped.
void PlayerController::AttackAnimation(AttackDirection attackDirection, Vec2 attackSwipeInput) {
    AbstractCharacterController::AttackAnimation(attackDirection);
    if (IsStunned()) return;
    StopMovement();
    const Ref<WeaponBase> weapon = SoundMeleeWeapon();
    if (!weapon) return;
    // Both clocks must agree: the time since the last accepted attack and the time already played
    // of the current attack state. The first also covers the moment when the trigger is set but
    // the animator has not yet entered the attack.
    if (!(Time::Now() - lastTimeAttackTriggerSet > minTimeToPlayOtherAttackAnim) ||
        !IsCurrentAnimationStateOkForAttack()) {
        return;
    }
    // Set before the special attack is tried, so that a special one also starts the waiting time.
    lastTimeAttackTriggerSet = Time::Now();
    if (TryToStartSpecialAttack()) return;
    // A melee weapon may not offer every direction, so an unavailable one is swapped for the
    // nearest to the swipe. Other weapons keep the direction they were given.
    if (const Ref<MeleeWeapon> melee = weapon.As<MeleeWeapon>();
        melee && !melee->IsAvailableAttackDirection(attackDirection)) {
        attackDirection = melee->GetNearestAttackDirectionAvailable(attackSwipeInput);
    }
    TriggerAttack(*weapon, attackDirection);
    OnPlanToAttack();
}

// Returns true only once a special attack has been started, trigger included, and the caller must
// then not trigger a plain one. The criteria are tested afresh at each attack, with no queue as
// the enemies have. Without a controller or a lock target it returns false and the plain attack
// goes ahead.
bool PlayerController::TryToStartSpecialAttack() {
    if (!specialAttackController || !characterComponent || !characterComponent->HasLockTarget()) {
        Log::Warning("[PlayerController] specialAttackController or LockTarget is null!");
        return false;
    }
    const SpecialAttack::SpecialAttackType type = specialAttackController->RunSpecialAttacksTestCriterias(
        this, characterComponent, characterComponent->LockTarget()->GetTransform());
    if (type == SpecialAttack::SpecialAttackType::NONE) return false;
    specialAttackController->StartSpecialAttack(type);
    animator->SetTrigger(AnimHashes::AttackTrigger);
    OnPlanToAttack();
    return true;
}

void PlayerController::SetDefense(bool defenseOn) {
    AbstractCharacterController::SetDefense(defenseOn);
    if (!characterComponent) return;
    if (defenseOn) {
        characterComponent->CreateDefensiveUi();
        if (HudManager::instance) HudManager::instance->DisableBlockIcon();
    } else {
        // The pivot is read from the character before his defensive display is cleared.
        if (HudManager::instance) HudManager::instance->ShowBlockIcon(characterComponent->UiParryIconPivot());
        characterComponent->ClearDefensiveUi();
    }
}

// The game manager and the camera hear of the interaction before its animation starts.
// StopInteractionAnimation mirrors this: the animation is stopped first and the game manager told
// last.
void PlayerController::PlayInteractionAnimation(InteractionType type) {
    if (GameManager::instance) GameManager::instance->StartInteraction();
    if (cameraController) cameraController->OnPlayerInteraction();
    AbstractCharacterController::PlayInteractionAnimation(type);
}

void PlayerController::StopInteractionAnimation() {
    AbstractCharacterController::StopInteractionAnimation();
    if (GameManager::instance) GameManager::instance->StopInteraction();
}
