/*
 * Gives an enemy its perception of the hero, its place on his flank, its reactions to being
 * attacked and the switches for its behaviour tree. An incoming attack reaches IsBeingAttackedNow,
 * which picks a dodge, a parry or a block, and a block may start the defensive mode. That mode
 * raises baseDefence for a limited time, and TurnOnDefensiveMode is the one place here that
 * switches it. A flank spot and its enemy refer to each other, so spots are taken and given up in
 * pairs of steps. Death and destruction both release the spot.
 */
#include "game/characters/enemy_component.h"

#include "engine/behaviour/behaviour_tree.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "game/characters/ai/ai_manager.h"
#include "game/characters/ai/flank_spot.h"
#include "game/characters/ai/flank_spots_manager.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/player_component.h"
#include "game/core/kavrel_collision.h"
#include "game/input_camera/camera/target_markers.h"

namespace {

constexpr float TURN_TO_UNSEEN_ATTACKER_SPEED = 360;  // degrees per second
constexpr float ALERT_NEIGHBOUR_RADIUS = 8;

}  // namespace

void EnemyComponent::Describe(Type<EnemyComponent>& type) {
    type.Base<CharacterComponent>();
    type.Field("minMonDropAmount", &EnemyComponent::minMonDropAmount);
    type.Field("maxMonDropAmount", &EnemyComponent::maxMonDropAmount);
    type.Field("minKiDropAmout", &EnemyComponent::minKiDropAmout);
    type.Field("maxKiDropAmout", &EnemyComponent::maxKiDropAmout);
    type.Field("aggro", &EnemyComponent::aggro);
    type.Field("minTimeBetweenOwnAttacks", &EnemyComponent::minTimeBetweenOwnAttacks);
    type.Field("intervalTimeForMeleeToMoveToFlank", &EnemyComponent::intervalTimeForMeleeToMoveToFlank);
    type.Field("minTimeStayOnSameFlankSpotInMelee", &EnemyComponent::minTimeStayOnSameFlankSpotInMelee);
    type.Field("maxTimeStayOnSameFlankSpotInMelee", &EnemyComponent::maxTimeStayOnSameFlankSpotInMelee);
    type.Field("meleeDistanceProportionToAttackRange", &EnemyComponent::meleeDistanceProportionToAttackRange);
    type.Field("probabilityToDodgeOverParry", &EnemyComponent::probabilityToDodgeOverParry);
    type.Field("hasReactionTimeOnEnemyView", &EnemyComponent::hasReactionTimeOnEnemyView);
    type.Field("addPlayerAsHostile", &EnemyComponent::addPlayerAsHostile);
    type.Field("minDistanceToNormalMeleeAttack", &EnemyComponent::minDistanceToNormalMeleeAttack);
    type.Field("isBoss", &EnemyComponent::isBoss);
    type.Field("canPerformDefensiveMoves", &EnemyComponent::canPerformDefensiveMoves);
    type.Field("canEnterDefensiveMode", &EnemyComponent::canEnterDefensiveMode);
    type.Field("defensiveModeChance", &EnemyComponent::defensiveModeChance);
    type.Field("defensiveModeDuration", &EnemyComponent::defensiveModeDuration);
    type.Field("defensiveModeBonus", &EnemyComponent::defensiveModeBonus);
    type.Field("radiusToShootLongRange", &EnemyComponent::radiusToShootLongRange);
    type.Field("canDodgeOverParry", &EnemyComponent::canDodgeOverParry);
    type.Field("xpGivenWhenKilled", &EnemyComponent::xpGivenWhenKilled);

    type.Operation("CheckIfParryIsPossible", &EnemyComponent::CheckIfParryIsPossible);
    type.Operation("ClearPlayerAwareness", &EnemyComponent::ClearPlayerAwareness);
    type.Operation("StopAllBehaviorTrees", &EnemyComponent::StopAllBehaviorTrees);
    type.Operation("pause", &EnemyComponent::pause);
    type.Operation("resume", &EnemyComponent::resume);
}

// Perception.

void EnemyComponent::OnPlayerIdentification(Ref<SceneObject> seen) {
    // A null object and one without a CharacterComponent are refused alike, and an earlier
    // perception is kept.
    const Ref<CharacterComponent> character = seen ? seen->GetComponent<CharacterComponent>() : nullptr;
    if (!character) {
        Log::Error("[EnemyComponent] Enemy game object passed has no CharacterComponent on it.");
        return;
    }
    playerOnPerception = character;
}

// Once playerOnPerception is empty, the next damage counts again as coming from an unseen
// attacker, as DamageTaken tests it.
void EnemyComponent::ClearPlayerAwareness() {
    playerOnPerception = {};
    ClearCurrentFlankSpot();
    SetLockTarget({});
}

// Flank spots.

void EnemyComponent::StartFlank(Ref<PlayerComponent> playerComponent) {
    if (IsDead() || !playerComponent) return;
    targetFlankSpotsManager = playerComponent->flankSpotsManager;
    if (!targetFlankSpotsManager) return;
    currentFlankSpot = targetFlankSpotsManager->FindClosestFlankSpot(this);
    // With no spot found, the enemy may push out the occupant with the lowest aggro.
    if (!currentFlankSpot) {
        const Ref<EnemyComponent> lowest = targetFlankSpotsManager->GetEnemyWithLowestAggroOnFlankSpot();
        // Only a strictly higher aggro wins: 5 takes the spot from 3, while 3 against 3 leaves it
        // where it is, so equals don't keep displacing each other.
        if (!lowest || !(aggro > lowest->aggro)) return;
        // Read before the clearing, which empties the other enemy's currentFlankSpot.
        const Ref<FlankSpot> taken = lowest->currentFlankSpot;
        lowest->ClearCurrentFlankSpot();
        currentFlankSpot = taken;
        if (!currentFlankSpot) {
            Log::Error("[EnemyComponent] Could not get Flank Spot from an enemy.");
            return;
        }
    }
    currentFlankSpot->SetOccupation(this);
}

bool EnemyComponent::TryToSwitchToAnotherFlankSpot() {
    if (!targetFlankSpotsManager) {
        Log::Error("[EnemyComponent] If changing spot, it should already have target's flank spots manager.");
        return false;
    }
    // The new spot is found before the old one is given up, so a failed search leaves the enemy
    // where it was.
    const Ref<FlankSpot> spot = targetFlankSpotsManager->FindAvailableRandomFlankSpot(this, characterController);
    if (!spot) return false;
    ClearCurrentFlankSpot();
    currentFlankSpot = spot;
    spot->SetOccupation(this);
    // The melee mark belongs to the spot, so an enemy already allowed into melee has to set it
    // again on the new one.
    if (authorizedToMeleeDistance) spot->SetOnMelee(true);
    return true;
}

// Does nothing without a spot, so death, destruction and loss of awareness can all call it, in any
// order.
void EnemyComponent::ClearCurrentFlankSpot() {
    if (!currentFlankSpot) return;
    // Forgotten first, so that the scheduler sees the enemy off the flank.
    const Ref<FlankSpot> spot = currentFlankSpot;
    currentFlankSpot = {};
    spot->ClearOccupation();
}

float EnemyComponent::GetRandomTimeToStayInSameFlankSpotInMelee() const {
    return Random::Range(minTimeStayOnSameFlankSpotInMelee, maxTimeStayOnSameFlankSpotInMelee);
}

// Both bounds are exclusive. With a minimum of 0.5, an attack range of 2, a proportion of 0.8 and
// a ratio of 1, the distance must lie between 0.5 and 1.6. A ratio above 1 widens only the outer
// bound.
bool EnemyComponent::IsWithinRangeOfAttack(Ref<Transform> target, float relaxationRatio) const {
    const float distance = Distance(GetTransform().Position(), target->Position());
    return distance > minDistanceToNormalMeleeAttack &&
           distance < GetMeleeAttackRange() * meleeDistanceProportionToAttackRange * relaxationRatio;
}

// Combat.

bool EnemyComponent::CanAttack() const {
    return characterController->CanAttack();
}

bool EnemyComponent::CanPerformDefensiveMoves() const {
    return canPerformDefensiveMoves && !characterController->IsInSpecialAttack();
}

void EnemyComponent::StartDefense() {
    characterController->SetDefense(true);
}

void EnemyComponent::FinishDefense() {
    if (characterController->IsDefending()) characterController->SetDefense(false);
}

void EnemyComponent::TurnOnDefensiveMode(bool turnOn) {
    // The bonus is added and taken off by plain arithmetic, so a repeated call must not get
    // through. A baseDefence of 10 with a bonus of 5 goes to 15 and back to 10. Changing
    // defensiveModeBonus while the mode is on would leave a difference behind.
    if (turnOn == defensiveModeOn) return;
    timeOnDefensiveMode = 0;
    defensiveModeOn = turnOn;
    if (turnOn) {
        baseDefence += defensiveModeBonus;
        CreateDefensiveUi();
    } else {
        baseDefence -= defensiveModeBonus;
        ClearDefensiveUi();
    }
}

// Runs on the controller's OnAttackCommand event, so an enemy that is told to attack gives up both
// its defensive mode and its guard.
void EnemyComponent::OnAttackCommand() {
    TurnOnDefensiveMode(false);
    FinishDefense();
}

void EnemyComponent::CheckIfParryIsPossible(bool /*unused*/) {
    const Ref<PlayerComponent> player = PlayerComponent::instance;
    if (!player) return;
    // A dead enemy is not made the hero's lock target, and one he has already locked is not set
    // again.
    if (!player->HasLockTargetOf(this) && !IsDead()) player->SetLockTarget(this);
    player->SetParryTo(this, CanReceivePerfectParry());
}

void EnemyComponent::IsBeingAttackedNow(Ref<CharacterComponent> attacker, bool isBeingAttackedNow) {
    CharacterComponent::IsBeingAttackedNow(attacker, isBeingAttackedNow);
    // The end of the attack only lowers the guard, and no reaction is chosen.
    if (!isBeingAttackedNow) {
        FinishDefense();
        return;
    }
    // The result is settled ahead of the blow, and the reaction follows it. Results other than a
    // parry or a block get no move from these branches.
    const AttackResult result = GetPreDefinedAttackedResult(attacker);
    if (IsParry(result)) {
        DodgeOrParry(attacker, result == AttackResult::PERFECT_PARRY);
    } else if (result == AttackResult::BLOCK) {
        Block();
    }
    if (attacker && CanParry(attacker->GetObject())) characterController->PlayParryAnimation();
}

void EnemyComponent::DodgeOrParry(Ref<CharacterComponent> attacker, bool isPerfect) {
    const float draw = Random::Value();
    // The draw decides only if canDodgeOverParry is set: with a probability of 0.3, a draw of 0.2
    // dodges and one of 0.7 parries. Without the flag the enemy parries whatever the draw.
    if (canDodgeOverParry && draw < probabilityToDodgeOverParry) {
        // Dodge is given a random point within the screen's width and height, with a z of 0.
        const float x = Random::Range(0.0f, static_cast<float>(Screen::Width()));
        const float y = Random::Range(0.0f, static_cast<float>(Screen::Height()));
        characterController->Dodge({x, y, 0});
    } else {
        SetParryTo(attacker, isPerfect);
    }
    // Dodge or parry, the enemy's own attack state is dropped.
    characterController->ClearAttackState();
}

void EnemyComponent::Block() {
    // A guard already up is neither raised again nor given a new chance of defensive mode, but a running mode lasts.
    const bool wasDefending = characterController->IsDefending();
    // wasDefending had to be read before this, since raising the guard would make the test below
    // see a guard that was already up.
    if (!wasDefending) StartDefense();
    if (canEnterDefensiveMode) {
        if (defensiveModeOn) {
            // Another block restarts the clock, so the mode lasts its full duration from the
            // latest one.
            timeOnDefensiveMode = 0;
        } else if (!wasDefending) {
            const float draw = Random::Value();
            if (draw < defensiveModeChance) TurnOnDefensiveMode(true);
        }
    }
    characterController->ClearAttackState();
}

void EnemyComponent::DealDamage(float damage, Ref<SceneObject> attacker, bool canBreakDefensiveMode) {
    // The base class handles the hit first, while baseDefence still holds the bonus. The mode is
    // broken only afterwards, for the hits that follow.
    CharacterComponent::DealDamage(damage, attacker, canBreakDefensiveMode);
    if (canBreakDefensiveMode && defensiveModeOn) TurnOnDefensiveMode(false);
}

// Only for an enemy that has not perceived the hero: it turns towards the attacker and alerts one
// neighbour. Without a known attacker just the time is kept.
void EnemyComponent::DamageTaken(Ref<SceneObject> attacker) {
    if (playerOnPerception) return;
    if (attacker) {
        TurnTowards(*attacker);
        for (const Ref<Collider>& collider : Physics::OverlapSphere(GetTransform().Position(), ALERT_NEIGHBOUR_RADIUS,
                                                                    KavrelCollision::CharacterLayer)) {
            const Ref<EnemyComponent> neighbour = collider->GetObject().GetComponentInParents<EnemyComponent>();
            // The sphere is centred on this enemy, so its own collider can be among the results.
            // The collider may also sit on a child object, hence the search through the parents.
            if (neighbour && neighbour.Get() != this) {
                neighbour->TurnTowards(*attacker);
                // One neighbour is enough, the first in the order the query returns, which need
                // not be the nearest.
                break;
            }
        }
    }
    timeOfLastDamageWhenUnaware = Time::Now();
}

void EnemyComponent::TurnTowards(const SceneObject& attacker) {
    // At 360 degrees per second, an attacker right behind is faced after half a second.
    characterController->SmoothRotation_OneCall(Flat(attacker.GetTransform().Position() - GetTransform().Position()),
                                                TURN_TO_UNSEEN_ATTACKER_SPEED);
}

// Being targeted.

void EnemyComponent::GotTargeted(Ref<CharacterComponent> theOneWhoTargets, bool gotTargetedOn) {
    CharacterComponent::GotTargeted(theOneWhoTargets, gotTargetedOn);
    if (!onTargetIndicator) {
        Log::Warning(
            "[CharacterComponent] asTargetIndicator is not set therefore this character won't have any "
            "visual indicator when being target.");
        return;
    }
    // Being targeted by nobody hides the indicator, even if the flag says otherwise.
    onTargetIndicator->SetActive(gotTargetedOn && theOneWhoTargets);
}

// Called by the ring under the targeting character as this enemy comes within reach or leaves it.
// Without an indicator there is nothing to change.
void EnemyComponent::ChangeLockTargetIndicatorState(bool isOnPlayerRange) {
    if (lockTargetComponent) lockTargetComponent->ChangeState(isOnPlayerRange);
}

// Its behaviour tree.

void EnemyComponent::StopAllBehaviorTrees() {
    // Reaches every tree on the object, while pause and resume switch only the one kept in tree. A
    // later resume therefore brings back just that one.
    for (const Ref<BehaviourTree>& each : GetObject().GetComponents<BehaviourTree>()) each->SetEnabled(false);
}

void EnemyComponent::pause() {
    characterController->StopMovement();
    if (tree) tree->SetEnabled(false);
}

void EnemyComponent::resume() {
    if (tree) tree->SetEnabled(true);
}

// Lifecycle.

void EnemyComponent::InitializeOnAwake() {
    CharacterComponent::InitializeOnAwake();
    tree = GetComponent<BehaviourTree>();
    InitializeLevel(level);
    OnDamageTaken.Add(this, &EnemyComponent::DamageTaken);
    timeOnDefensiveMode = 0;
    // Infinitely long ago, so that no recent blow is assumed before the first one lands.
    timeOfLastDamageWhenUnaware = -UNLIMITED;
    isAlwaysAwareOfPlayer = false;
    // The indicator is inactive while nobody targets the enemy, so the search must include
    // inactive objects or it could miss the component.
    lockTargetComponent = onTargetIndicator
                              ? onTargetIndicator->GetComponentInChildren<LockTargetComponent>(Search::IncludeInactive)
                              : nullptr;
}

void EnemyComponent::InitializeOnStart() {
    CharacterComponent::InitializeOnStart();
    // The manager may be absent from a scene, and the enemy then goes unregistered. BeingDestroyed
    // makes the same check and undoes both registrations.
    if (AIManager::instance) {
        AIManager::instance->RegisterEnemy(this);
        AIManager::instance->RegisterEnemyAI(this);
    }
    // Left until the start, and skipped if there is no hero by then.
    if (addPlayerAsHostile && PlayerComponent::instance) SetHostile(PlayerComponent::instance, true);
    if (characterController) characterController->OnAttackCommand.Add(this, &EnemyComponent::OnAttackCommand);
}

void EnemyComponent::BeingDestroyed() {
    CharacterComponent::BeingDestroyed();
    OnDamageTaken.Remove(this, &EnemyComponent::DamageTaken);
    // The spot must not keep a destroyed enemy as its occupant, or it would stay taken.
    ClearCurrentFlankSpot();
    if (AIManager::instance) {
        AIManager::instance->UnregisterEnemy(this);
        AIManager::instance->UnregisterEnemyAI(this);
    }
}

void EnemyComponent::OnUpdate() {
    CharacterComponent::OnUpdate();
    if (!defensiveModeOn) return;
    timeOnDefensiveMode += Time::Delta();
    // With a duration of 5, the mode ends in the first frame that brings the clock above 5, not at
    // 5 exactly.
    if (timeOnDefensiveMode > defensiveModeDuration) TurnOnDefensiveMode(false);
}

void EnemyComponent::OnDeath() {
    // Whoever had this enemy targeted moves on to the nearest other target.
    if (beingTargetBy) beingTargetBy->SetNearestLockTarget();
    ClearCurrentFlankSpot();
    // Takes the bonus off baseDefence and clears the mode's display, neither of which would
    // otherwise happen before the timer ran out.
    TurnOnDefensiveMode(false);
    CharacterComponent::OnDeath();
}
