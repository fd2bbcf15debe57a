#pragma once

#include "game/characters/controllers/abstract_character_controller.h"

namespace SpecialAttack {
struct SpecialAttackCharacterData;
}

/// The controller of every enemy. Its orders come from the behaviour tree and the attack scheduler.
class CharacterBaseController : public AbstractCharacterController {
public:
    static void Describe(Type<CharacterBaseController>& type);

    /// Queues a special attack if one's criteria hold. It stays queued until it is cleared, also once it is played.
    bool DefineIfNextAttackIsSpecialAttack();
    void ClearSpecialAttack() { nextSpecialAttackSet = nullptr; }
    bool HasSpecialAttackSet() const { return nextSpecialAttackSet != nullptr; }
    const SpecialAttack::SpecialAttackCharacterData* NextSpecialAttackSet() const { return nextSpecialAttackSet; }

    void AttackAnimation(AttackDirection attackDirection) override;
    void Die() override;
    void releaseArrow();

private:
    void OnStart() override;

    const SpecialAttack::SpecialAttackCharacterData* nextSpecialAttackSet = nullptr;  // a record of the sibling's
};
