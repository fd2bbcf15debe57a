#pragma once

#include "engine/core.h"
#include "game/characters/special_attacks/special_attack_character_data.h"

class AbstractCharacterController;
class CharacterComponent;

namespace SpecialAttack {

class SpecialAttackBase;

/// The moves a character knows, which of them it may use now, and the one it is performing.
class SpecialAttackController : public Component {
public:
    using SpecialAttackCharacterData = SpecialAttack::SpecialAttackCharacterData;

    static void Describe(Type<SpecialAttackController>& type);

    /// Tests the records in turn from the first index, each once; `NONE` when none passes.
    SpecialAttackType RunSpecialAttacksTestCriterias(Ref<AbstractCharacterController> characterController,
                                                     Ref<CharacterComponent> character, Ref<Transform> target);
    /// Cooldown, weapon, chance, health band, stun and distance, in that order. Draws only when the first hold.
    bool TestCriteriasAndChanceFor(SpecialAttackType type, Ref<AbstractCharacterController> characterController,
                                   Ref<CharacterComponent> character, Ref<Transform> target);
    /// Null after logging, for a type the character does not know.
    SpecialAttackCharacterData* GetSpecialAttackDataOf(SpecialAttackType type);
    bool HasSpecialAttack(SpecialAttackType id) const { return specialAttacksDataDictionary.Contains(id); }
    void StartSpecialAttack(SpecialAttackType id);
    bool IsInSpecialAttack() const { return static_cast<bool>(specialAttackInExecution); }
    Ref<SpecialAttackBase> GetMostRecentSpecialAttack() const { return specialAttackInExecution; }
    /// For the move animations' events.
    void Fx(int effectIndex);

    bool testAllSpecialAttackCriterias = true;  // go on after a record fails
    int startTestAtIndex = 0;                   // below the count of records
    bool startTestAtRandomIndex = false;
    std::vector<SpecialAttackCharacterData> specialAttackCharacterData;  // one per type

private:
    void OnCreate() override;

    Routine RoutineDestroySpecialAttack(Ref<SpecialAttackBase> instance, float duration);

    OrderedMap<SpecialAttackType, int> specialAttacksDataDictionary;  // to the index in the list
    Ref<AbstractCharacterController> characterController;
    Ref<SpecialAttackBase> specialAttackInExecution;
};

}  // namespace SpecialAttack
