/*
 * Answers yes-or-no questions for the behaviour tree from the state of the agent, the hero, the
 * game and the duel. OnCreate gathers the references and squared ranges, and Holds then reads the
 * live state through them without changing it. The two shared bases fetch the controller or the
 * character, so a condition that overrides OnCreate has to call its base first if it uses that
 * reference. Fields named in Describe can be set from outside.
 */
#include "game/characters/ai/tasks/conditions.h"

#include "game/characters/ai/ai_manager.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"

namespace AiTasks {

void ControllerCondition::OnCreate() {
    characterController = GetComponent<AbstractCharacterController>();
}

void CharacterCondition::OnCreate() {
    if (!characterComponent) characterComponent = GetComponent<CharacterComponent>();
}

void CanAttack::Describe(Type<CanAttack>& /*type*/) {}

bool CanAttack::Holds() {
    return characterController->CanAttack();
}

void CanMoveOnLongRangeWeapon::Describe(Type<CanMoveOnLongRangeWeapon>& /*type*/) {}

bool CanMoveOnLongRangeWeapon::Holds() {
    return characterController->canMoveWithLongRangeWeapon;
}

void HasLongRangeWeapon::Describe(Type<HasLongRangeWeapon>& /*type*/) {}

bool HasLongRangeWeapon::Holds() {
    return characterController->HasLongRangeWeaponAvailable();
}

void HasMeleeWeapon::Describe(Type<HasMeleeWeapon>& /*type*/) {}

// A melee weapon in hand is enough; the available ones are asked about only when there is none.
bool HasMeleeWeapon::Holds() {
    return characterComponent->HasCurrentMeleeWeapon() || characterComponent->HasMeleeWeaponAvailable();
}

void IsAttacking::Describe(Type<IsAttacking>& /*type*/) {}

// This condition keeps no controller of its own, so it looks one up at each question.
bool IsAttacking::Holds() {
    return GetComponent<AbstractCharacterController>()->IsAttacking();
}

void IsDefending::Describe(Type<IsDefending>& /*type*/) {}

bool IsDefending::Holds() {
    return GetComponent<AbstractCharacterController>()->IsDefending();
}

void IsDead::Describe(Type<IsDead>& type) {
    type.Field("characterComponent", &IsDead::characterComponent);
}

bool IsDead::Holds() {
    return characterComponent->IsDead();
}

void IsGuiding::Describe(Type<IsGuiding>& type) {
    type.Field("characterComponent", &IsGuiding::characterComponent);
}

bool IsGuiding::Holds() {
    return characterComponent->isGuiding;
}

void IsAwareOfEnemy::Describe(Type<IsAwareOfEnemy>& type) {
    type.Field("characterComponent", &IsAwareOfEnemy::characterComponent);
}

// The EnemyComponent is looked up only to report its absence; the answer itself comes through
// characterComponent.
void IsAwareOfEnemy::OnCreate() {
    CharacterCondition::OnCreate();
    if (!GetComponent<EnemyComponent>()) Log::Error("[IsAwareOfEnemy] Can't get EnemyComponent from {}", GetName());
}

// Without a character the answer is false.
bool IsAwareOfEnemy::Holds() {
    return characterComponent && characterComponent->IsAwareOfAnEnemy();
}

void IsTargetHostile::Describe(Type<IsTargetHostile>& /*type*/) {}

// The hero is taken once, so one who appears later is not noticed until OnCreate runs again.
void IsTargetHostile::OnCreate() {
    CharacterCondition::OnCreate();
    targetCharacter = PlayerComponent::instance;
}

bool IsTargetHostile::Holds() {
    return characterComponent->IsCharacterHostile(targetCharacter);
}

void InCustomRange::Describe(Type<InCustomRange>& type) {
    type.Field("target", &InCustomRange::target);
    type.Field("custonRange", &InCustomRange::custonRange);
}

void InCustomRange::OnCreate() {
    ControllerCondition::OnCreate();
    if (!target && PlayerComponent::instance) target = &PlayerComponent::instance->GetTransform();
    // Squared once to spare a root in Holds, so a later change of custonRange has no effect by
    // itself. The default 4 gives 16: a target 3 off in x and 2 in z is at 13 and inside, one
    // exactly 4 away is outside.
    customRangeSqr = custonRange * custonRange;
}

bool InCustomRange::Holds() {
    return target && SqrLength(target->Position() - GetTransform().Position()) < customRangeSqr;
}

void InRangeToShoot::Describe(Type<InRangeToShoot>& /*type*/) {}

void InRangeToShoot::OnCreate() {
    if (PlayerComponent::instance) target = &PlayerComponent::instance->GetTransform();
    enemyComponent = GetComponent<EnemyComponent>();
    // The radius is copied at creation. Without an EnemyComponent the default of 64 stays, a
    // radius of 8.
    if (enemyComponent)
        rangeToShootSqr = enemyComponent->radiusToShootLongRange * enemyComponent->radiusToShootLongRange;
}

// Without a hero the answer is false.
bool InRangeToShoot::Holds() {
    return target && SqrLength(target->Position() - GetTransform().Position()) < rangeToShootSqr;
}

void IsGameplayOnCinematic::Describe(Type<IsGameplayOnCinematic>& /*type*/) {}

bool IsGameplayOnCinematic::Holds() {
    return GameManager::GetGameplayState() == GameplayState::CINEMATIC;
}

void CanDetectEnemyOnCinematic::Describe(Type<CanDetectEnemyOnCinematic>& type) {
    type.Field("characterComponent", &CanDetectEnemyOnCinematic::characterComponent);
}

// Outside a cinematic this is false without a warning, and the character's flag is not read.
bool CanDetectEnemyOnCinematic::Holds() {
    return GameManager::GetGameplayState() == GameplayState::CINEMATIC && characterComponent->canDetectEnemyOnCinematic;
}

void CanEngageInCombatOnCinematic::Describe(Type<CanEngageInCombatOnCinematic>& type) {
    type.Field("characterComponent", &CanEngageInCombatOnCinematic::characterComponent);
}

bool CanEngageInCombatOnCinematic::Holds() {
    if (GameManager::GetGameplayState() != GameplayState::CINEMATIC) {
        Log::Warning("[CanEngageInCombatOnCinematic] Need the cinematic gamestate to be used ");
        return false;
    }
    return characterComponent->canEngageInCombatOnCinematic;
}

void IsDuelModeActive::Describe(Type<IsDuelModeActive>& /*type*/) {}

bool IsDuelModeActive::Holds() {
    const Ref<AIManager> manager = AIManager::instance;
    // With no manager or no duel there is nobody to hold back.
    if (!manager || !manager->IsOnDuelMode()) return false;
    // The enemy fighting the duel gets false and the others true. An agent without an
    // EnemyComponent compares as empty, so it also gets true while the duel has an enemy.
    return manager->GetEnemyOnDuel() != GetComponent<EnemyComponent>();
}

}  // namespace AiTasks
