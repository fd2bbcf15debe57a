#pragma once

#include "game/characters/ai/tasks/base_action.h"

class PlayerComponent;

namespace AiTasks {

/// Turns an attack grant into one swing: the warning, `timeToAttack` later the blow, then the end of it. It fails
/// after a swing by design, so that the tree goes back to its flank spot; it succeeds only once the hero is dead.
class Attack : public BaseAction {
public:
    enum class AttackStep { NONE, PLAN_TO_ATTACK, SET_TO_ATTACK, PLAYING_ATTACK };

    static constexpr float PARRY_SIGNAL_PREDICTION_TIME = 0.5f;  // seconds
    static constexpr float TIME_TO_ATTACK = 0.5f;                // seconds

    static void Describe(Type<Attack>& type);

    float timeToAttack = TIME_TO_ATTACK;  // seconds between the warning and the swing, the same for all

private:
    void OnCreate() override;
    void OnStart() override;
    Behaviour::Status OnUpdate() override;
    void OnEnd() override;

    AttackStep currentAttackStep = AttackStep::NONE;
    Ref<PlayerComponent> playerComponent;
    float currentTime = 0;
};

}  // namespace AiTasks
