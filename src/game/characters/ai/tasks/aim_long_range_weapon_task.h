#pragma once

#include "game/characters/ai/tasks/base_action.h"

class PlayerComponent;

namespace AiTasks {

/// An archer's: draws, aims at the hero for a while, and looses when he is in sight.
class AimLongRangeWeaponTask : public BaseAction {
public:
    enum class LongRangeAimingStep { STAND_BY, AIMING };

    static void Describe(Type<AimLongRangeWeaponTask>& type);

    float timeBetweenShots = 4;  // seconds
    float maxTimeAiming = 3;     // seconds, the least before a shot

private:
    void OnCreate() override;
    void OnStart() override;
    Behaviour::Status OnUpdate() override;
    void OnEnd() override;

    float timeOfLastShoot = -UNLIMITED;
    float timeAiming = 0;
    LongRangeAimingStep currentAimingStep = LongRangeAimingStep::STAND_BY;
    Ref<PlayerComponent> playerComponent;
};

}  // namespace AiTasks
