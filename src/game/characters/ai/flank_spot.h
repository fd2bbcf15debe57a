#pragma once

#include "engine/core.h"

class EnemyComponent;

/// A point on the ring around the hero, held by one enemy at most. It keeps its direction from the ring's centre;
/// its distance wanders while its enemy waits and closes to sword's reach while it holds a melee slot.
class FlankSpot : public Component {
public:
    static constexpr float MIN_TIME_TO_MOVE = 0;  // seconds
    static constexpr float MAX_TIME_TO_MOVE = 12;
    static constexpr float MIN_TIME_TO_CHANGE_SPOT_ON_MELEE = 5;
    static constexpr float MAX_TIME_TO_CHANGE_SPOT_ON_MELEE = 40;
    static constexpr float MIN_TIME_TO_CHANGE_SPOT_NOT_MELEE = 3;
    static constexpr float MAX_TIME_TO_CHANGE_SPOT_NOT_MELEE = 25;

    static void Describe(Type<FlankSpot>& type);

    bool Available() const { return !occupiedBy; }
    float FlankDistance() const { return flankDistance; }
    Ref<EnemyComponent> OccupiedBy() const { return occupiedBy; }
    Vec3 LocalPositionTarget() const { return localPositionTarget; }

    /// Also asks the scheduler for a melee slot for it.
    void SetOccupation(Ref<EnemyComponent> enemy);
    void ClearOccupation();
    void SetOnMelee(bool on);
    void SetFlankDistance(float distance);
    void SetNewRandomFlankDistance();
    void SetNewIntervalTimeToMove();
    void SetNewIntervalTimeToChangeSpot();
    void UpdateLocalPosition() { localPositionTarget = originalLocalPosDirection * flankDistance; }

    float minDistanceToTarget = 2.5f;  // of waiting
    float maxDistanceToTarget = 5.5f;
    bool validToUse = true;  // on the navigation mesh and in sight of the ring's centre

private:
    void OnCreate() override;
    void OnFrame() override;

    float currentTimeOnPosition = 0;  // since the waiting distance last changed
    float intervalTimeToMove = 0;
    float currentTimeOnSpot = 0;  // since the occupant last tried another spot
    float intervalTimeToChangeSpot = 0;
    float flankDistance = 0;
    Ref<EnemyComponent> occupiedBy;
    bool onMelee = false;
    Vec3 originalLocalPosDirection;  // normalised
    Vec3 localPositionTarget;        // relative to the ring
};
