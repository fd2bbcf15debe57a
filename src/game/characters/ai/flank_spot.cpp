/*
 * Moves a point of the ring in and out while an enemy holds it. Taking the spot draws a waiting
 * distance and asks AIManager for a melee slot; from then on each frame polls the enemy's grant
 * and picks between melee and waiting distance. Only the target position is worked out here:
 * FlankSpotsManager moves the transform there on the spot's turn.
 */
#include "game/characters/ai/flank_spot.h"

#include "game/characters/ai/ai_manager.h"
#include "game/characters/enemy_component.h"

void FlankSpot::Describe(Type<FlankSpot>& type) {
    type.Field("minDistanceToTarget", &FlankSpot::minDistanceToTarget);
    type.Field("maxDistanceToTarget", &FlankSpot::maxDistanceToTarget);
}

void FlankSpot::OnCreate() {
    currentTimeOnPosition = 0;
    currentTimeOnSpot = 0;
    occupiedBy = {};
    onMelee = false;
    validToUse = true;
    localPositionTarget = GetTransform().LocalPosition();
    // The placed position fixes the direction for good. A spot at (3, 0, 4) gets direction (0.6,
    // 0, 0.8) and distance 5; at distance 2.5 its target becomes (1.5, 0, 2).
    originalLocalPosDirection = Normalized(localPositionTarget);
    flankDistance = Length(localPositionTarget);
}

void FlankSpot::SetOccupation(Ref<EnemyComponent> enemy) {
    if (!enemy) {
        Log::Error("[MeleeFlankSpot] Trying to occupy a flank spot with enemy null!");
        return;
    }
    occupiedBy = enemy;
    SetNewRandomFlankDistance();
    // The request may grant the slot at once, so the grant is read only after it. The interval for
    // changing spot is drawn last because its range depends on onMelee.
    if (AIManager::instance) AIManager::instance->RequestForMeleeForEnemyJustAddedOnFlank(enemy);
    if (enemy->authorizedToMeleeDistance) SetOnMelee(true);
    SetNewIntervalTimeToMove();
    SetNewIntervalTimeToChangeSpot();
}

void FlankSpot::ClearOccupation() {
    if (occupiedBy) {
        // The scheduler needs the occupant to free its slot, so it is told before the reference is
        // dropped.
        if (AIManager::instance) AIManager::instance->OnEnemyRemovalFromFlank(occupiedBy);
        occupiedBy = {};
    }
    currentTimeOnPosition = 0;
    SetOnMelee(false);
}

void FlankSpot::SetOnMelee(bool on) {
    if (on) {
        if (occupiedBy) {
            SetFlankDistance(occupiedBy->GetMeleeDistance());
        } else {
            Log::Error("[FlankSpot] occupiedBy is null and should not be when setting up melee distance!");
        }
    } else if (onMelee) {
        SetNewRandomFlankDistance();
    }
    onMelee = on;
}

void FlankSpot::SetFlankDistance(float distance) {
    flankDistance = distance;
    UpdateLocalPosition();
}

void FlankSpot::SetNewRandomFlankDistance() {
    SetFlankDistance(Random::Range(minDistanceToTarget, maxDistanceToTarget));
}

void FlankSpot::SetNewIntervalTimeToMove() {
    intervalTimeToMove = Random::Range(MIN_TIME_TO_MOVE, MAX_TIME_TO_MOVE);
}

void FlankSpot::SetNewIntervalTimeToChangeSpot() {
    intervalTimeToChangeSpot =
        onMelee ? Random::Range(MIN_TIME_TO_CHANGE_SPOT_ON_MELEE, MAX_TIME_TO_CHANGE_SPOT_ON_MELEE)
                : Random::Range(MIN_TIME_TO_CHANGE_SPOT_NOT_MELEE, MAX_TIME_TO_CHANGE_SPOT_NOT_MELEE);
}

void FlankSpot::OnFrame() {
    if (!occupiedBy) return;
    if (!occupiedBy->authorizedToMeleeDistance) {
        currentTimeOnPosition += Time::Delta();
        if (currentTimeOnPosition > intervalTimeToMove) {
            SetNewRandomFlankDistance();
            currentTimeOnPosition = 0;
            SetNewIntervalTimeToMove();
        }
        SetOnMelee(false);
    } else {
        SetOnMelee(true);
    }
    currentTimeOnSpot += Time::Delta();
    if (currentTimeOnSpot > intervalTimeToChangeSpot) {
        // Switching clears this spot, and with it the occupant.
        const Ref<EnemyComponent> occupant = occupiedBy;
        occupant->TryToSwitchToAnotherFlankSpot();
        // The timer restarts whether or not the enemy found another spot, so a failed try waits a
        // whole new interval.
        currentTimeOnSpot = 0;
        SetNewIntervalTimeToChangeSpot();
    }
}
