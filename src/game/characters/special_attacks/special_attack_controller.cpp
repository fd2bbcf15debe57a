/*
 * Decides which move a character may use, starts it and ends it when its time is up. The tests
 * only answer and change nothing; StartSpecialAttack does not repeat them, so the caller has to
 * ask first. A start has the manager make the instance, keeps it in specialAttackInExecution and
 * launches the routine that removes it after the level's duration. While that reference is set,
 * each test fails. The start also stamps lastTimeUsed, which the cooldown test reads later.
 */
#include "game/characters/special_attacks/special_attack_controller.h"

#include "engine/scene/random.h"
#include "game/characters/character_component.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/special_attacks/special_attack_base.h"
#include "game/characters/special_attacks/special_attacks_manager.h"

namespace SpecialAttack {

// The squared distances and lastTimeUsed are not listed, because OnCreate works them out.
void SpecialAttackCharacterData::Describe(Type<SpecialAttackCharacterData>& type) {
    type.Field("specialAttackType", &SpecialAttackCharacterData::specialAttackType);
    type.Field("currentLevel", &SpecialAttackCharacterData::currentLevel);
    type.Field("chance", &SpecialAttackCharacterData::chance);
    type.Field("minDistance", &SpecialAttackCharacterData::minDistance);
    type.Field("maxDistance", &SpecialAttackCharacterData::maxDistance);
    type.Field("targetNeedToBeStunned", &SpecialAttackCharacterData::targetNeedToBeStunned);
    type.Field("minHealth", &SpecialAttackCharacterData::minHealth);
    type.Field("maxHealth", &SpecialAttackCharacterData::maxHealth);
    type.Field("cooldownTime", &SpecialAttackCharacterData::cooldownTime);
    type.Field("onlyWithWeaponType", &SpecialAttackCharacterData::onlyWithWeaponType);
}

void SpecialAttackController::Describe(Type<SpecialAttackController>& type) {
    type.Field("testAllSpecialAttackCriterias", &SpecialAttackController::testAllSpecialAttackCriterias);
    type.Field("startTestAtIndex", &SpecialAttackController::startTestAtIndex);
    type.Field("startTestAtRandomIndex", &SpecialAttackController::startTestAtRandomIndex);
    type.Field("specialAttackCharacterData", &SpecialAttackController::specialAttackCharacterData);
    type.Operation("Fx", &SpecialAttackController::Fx);
}

void SpecialAttackController::OnCreate() {
    characterController = GetComponent<AbstractCharacterController>();
    for (int index = 0; index < Count(specialAttackCharacterData); ++index) {
        SpecialAttackCharacterData& data = specialAttackCharacterData[index];
        // Distances of 2 and 10 become 4 and 100, so the range test needs no square root. A
        // distance changed after creation has no effect until its square is taken again.
        data.minSqrDistance = data.minDistance * data.minDistance;
        data.maxSqrDistance = data.maxDistance * data.maxDistance;
        // Lies far in the past, so that the cooldown does not hold back the first use.
        data.lastTimeUsed = -UNLIMITED;
        // The map holds indices, which stay valid if the list moves in memory. Of two records for
        // one type the first stays in force, and the second is tested with the first one's values.
        if (!specialAttacksDataDictionary.TryAdd(data.specialAttackType, index)) {
            Log::Error("[SpecialAttackController] {} knows {} twice.", GetObject().name,
                       EnumName(data.specialAttackType));
        }
    }
}

SpecialAttackType SpecialAttackController::RunSpecialAttacksTestCriterias(
    Ref<AbstractCharacterController> askingController, Ref<CharacterComponent> character, Ref<Transform> target) {
    const int count = Count(specialAttackCharacterData);
    if (count == 0) return SpecialAttackType::NONE;
    // The fixed start matters only when no random one is drawn, so a bad value is let pass in that
    // case.
    if (!startTestAtRandomIndex && (startTestAtIndex < 0 || startTestAtIndex >= count)) {
        Log::Error("[SpecialAttackController] {} starts its tests at record {} of {}.", GetObject().name,
                   startTestAtIndex, count);
        return SpecialAttackType::NONE;
    }
    const int first = startTestAtRandomIndex ? Random::Range(0, count) : startTestAtIndex;
    int index = first;
    // Goes round the list once: with four records and a start at 2 the order is 2, 3, 0, 1. The
    // first record that passes wins, so the order sets the priority. The test stands at the end
    // because index equals first at the outset.
    do {
        const SpecialAttackType type = specialAttackCharacterData.at(index).specialAttackType;
        if (TestCriteriasAndChanceFor(type, askingController, character, target)) return type;
        // With the flag off, only the starting record gets a try.
        if (!testAllSpecialAttackCriterias) return SpecialAttackType::NONE;
        index = (index + 1) % count;
    } while (index != first);
    return SpecialAttackType::NONE;
}

bool SpecialAttackController::TestCriteriasAndChanceFor(SpecialAttackType type,
                                                        Ref<AbstractCharacterController> askingController,
                                                        Ref<CharacterComponent> character, Ref<Transform> target) {
    if (type == SpecialAttackType::NONE || IsInSpecialAttack()) return false;
    const SpecialAttackCharacterData* data = GetSpecialAttackDataOf(type);
    if (!data) {
        Log::Error("[SpecialAttackRoulette] Criteria not defined for {}", EnumName(type));
        return false;
    }
    // The cooldown must be exceeded, not just reached: used at second 10 with a cooldown of 5, the
    // move is still refused at 15.
    if (!(Time::Now() - data->lastTimeUsed > data->cooldownTime)) return false;
    // Unarmed stands for no demand at all, so a record cannot ask for bare hands.
    if (data->onlyWithWeaponType != WeaponData::ClassEnum::Unarmed &&
        data->onlyWithWeaponType != character->GetCurrentMeleeWeaponClassEnum()) {
        return false;
    }
    // Each call draws anew, so a caller that asks often gives the move more chances to pass.
    if (!(Random::Value() < data->chance)) return false;
    const float health = character->GetHealthProportion();
    // Both ends belong to the band: with 0.2 to 0.5, exactly half health still passes.
    if (health < data->minHealth || health > data->maxHealth) return false;
    // Read as the asking controller's own stun, as both callers pass the performer's.
    if (data->targetNeedToBeStunned && !(askingController && askingController->IsStunned())) return false;
    if (!target) return false;
    Vec3 offset = target->Position() - character->GetTransform().Position();
    // Height is left out: an offset of (3, 5, 4) counts as 9 + 16 = 25, which lies between 4 and
    // 100. Both limits are themselves excluded, so a target exactly at maxDistance fails, and so
    // does one straight above when minDistance is 0.
    offset.y = 0;
    const float sqrDistance = glm::dot(offset, offset);
    return sqrDistance > data->minSqrDistance && sqrDistance < data->maxSqrDistance;
}

// The pointer leads into the list of records, so it must not be kept across a change of that
// list's size.
SpecialAttackCharacterData* SpecialAttackController::GetSpecialAttackDataOf(SpecialAttackType type) {
    const int* index = specialAttacksDataDictionary.Find(type);
    if (!index) {
        Log::Error("[SpecialAttackController] {} is not specified on dictionary.", EnumName(type));
        return nullptr;
    }
    return &specialAttackCharacterData.at(*index);
}

void SpecialAttackController::StartSpecialAttack(SpecialAttackType id) {
    const int* index = specialAttacksDataDictionary.Find(id);
    if (!index) {
        Log::Warning("[CharacterComponent] Can't start Special Attack ({}) because it's not set.", EnumName(id));
        return;
    }
    SpecialAttackCharacterData& data = specialAttackCharacterData.at(*index);
    if (!SpecialAttacksManager::instance) {
        Log::Error("[SpecialAttackController] There is no SpecialAttacksManager to make {}.", EnumName(id));
        return;
    }
    const Ref<SceneObject> copy =
        SpecialAttacksManager::instance->InstantiateSpecialAttack(id, data.currentLevel, GetObject());
    // The manager has already logged the reason.
    if (!copy) return;
    const Ref<SpecialAttackBase> instance = copy->GetComponent<SpecialAttackBase>();
    if (!instance) {
        Log::Error("[SpecialAttackController] Could not get SpecialAttack component from {}", copy->name);
        // Nothing else refers to the copy yet, so it would stay in the scene.
        Destroy(copy);
        return;
    }
    // Set before the animation is asked for, so that code reached from that call already finds the
    // move. A move still running is replaced here, but its own routine goes on and removes its
    // instance.
    specialAttackInExecution = instance;
    if (characterController) characterController->PlaySpecialAttackAnimation(instance->GetAnimationParam());
    StartRoutine(RoutineDestroySpecialAttack(instance, instance->GetDurationTime()));
    // The cooldown runs from the start of the move: with a duration of 2 and a cooldown of 5,
    // about 3 seconds remain after it ends. The failed starts above return earlier and cost no
    // cooldown.
    data.lastTimeUsed = Time::Now();
}

Routine SpecialAttackController::RoutineDestroySpecialAttack(Ref<SpecialAttackBase> instance, float duration) {
    co_await Seconds(duration);
    // The instance may have been destroyed during the wait.
    if (!instance) co_return;
    // If a newer move has taken its place, that move and its animation are left alone and only the
    // old instance goes.
    if (specialAttackInExecution == instance) {
        specialAttackInExecution = nullptr;
        // An animation held back behind a parry or a dodge, whether it has not begun yet or plays on now, would
        // strike later with no move behind its hits.
        if (characterController) characterController->ForgetSpecialAttackAnimation();
    }
    Destroy(instance->GetObject());
}

// An event that arrives after the move has ended is dropped.
void SpecialAttackController::Fx(int effectIndex) {
    if (specialAttackInExecution) specialAttackInExecution->PlayEffect(effectIndex);
}

}  // namespace SpecialAttack
