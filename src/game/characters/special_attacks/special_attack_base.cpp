/*
 * Carries one performance of a move, on an instance copied from its template. Setup fixes the
 * level that the getters read through Level() and prepares that level's effects, switched off;
 * SetOwner then hangs the instance on the performer and remembers his character and controller.
 * From there on calls by index switch the effects, and CauseHitOnAllWithinHitTrigger hands the hit
 * to the level's own area. The effects can leave the instance while they play, so they are
 * destroyed separately at the end.
 */
#include "game/characters/special_attacks/special_attack_base.h"

#include "engine/data/template.h"
#include "game/characters/character_component.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/powers_holder.h"
#include "game/characters/special_attacks/special_attack_hit_trigger.h"

namespace SpecialAttack {

void SpecialAttackLevelData::EffectInspector::Describe(Type<EffectInspector>& type) {
    type.Field("path", &EffectInspector::path);
    type.Field("parent", &EffectInspector::parent);
    type.Field("holderType", &EffectInspector::holderType);
}

void SpecialAttackLevelData::Describe(Type<SpecialAttackLevelData>& type) {
    type.Field("duration", &SpecialAttackLevelData::duration);
    type.Field("damageMultiplier", &SpecialAttackLevelData::damageMultiplier);
    type.Field("animationParameter", &SpecialAttackLevelData::animationParameter);
    type.Field("effects", &SpecialAttackLevelData::effects);
    type.Field("invulnerable", &SpecialAttackLevelData::invulnerable);
    type.Field("canRotate", &SpecialAttackLevelData::canRotate);
    type.Field("canBeBlocked", &SpecialAttackLevelData::canBeBlocked);
    type.Field("canBeParried", &SpecialAttackLevelData::canBeParried);
    type.Field("canBeDodged", &SpecialAttackLevelData::canBeDodged);
    type.Field("hitDetectionType", &SpecialAttackLevelData::hitDetectionType);
    type.Field("hitTrigger", &SpecialAttackLevelData::hitTrigger);
    type.Field("stunChance", &SpecialAttackLevelData::stunChance);
    type.Field("stunDuration", &SpecialAttackLevelData::stunDuration);
}

void SpecialAttackBase::Describe(Type<SpecialAttackBase>& type) {
    type.Field("specialAttackType", &SpecialAttackBase::specialAttackType);
    type.Field("name", &SpecialAttackBase::name);
    type.Field("levelData", &SpecialAttackBase::levelData);
    type.Operation("PlayEffect", &SpecialAttackBase::PlayEffect);
    type.Operation("StopEffect", &SpecialAttackBase::StopEffect);
}

// Levels count from 1 and entries from 0: with three entries, level 3 reads entry 2, while levels
// 0 and 4 give -1 and 3 and are refused. After a refusal levelIndex is still 0 on a new instance,
// so the getters read the first level and there are no effects. Call it once per instance, as
// effectsList is only ever appended to.
void SpecialAttackBase::Setup(int level) {
    const int entry = level - 1;
    if (entry < 0 || entry >= Count(levelData)) {
        Log::Error("[SpecialAttackBase] Level given ({}) is out of bounds of level data assigned (size: {})", level,
                   levelData.size());
        return;
    }
    levelIndex = entry;
    // The template carries the areas of all its levels, so those of the other levels are switched
    // off.
    for (int index = 0; index < Count(levelData); ++index) {
        if (const Ref<SpecialAttackHitTrigger>& trigger = levelData[index].hitTrigger)
            trigger->GetObject().SetActive(index == entry);
    }
    for (const SpecialAttackLevelData::EffectInspector& effect : levelData[entry].effects) {
        const std::string path = std::string(FX_FOLDER_PATH) + effect.path;
        const Ref<SceneObject> original = FindTemplate(path);
        if (!original) {
            Log::Error("[SpecialAttackBase] There is no effect {} for {}.", path, name);
            effectsList.emplace_back();  // keeps the indices of the animation's events
            continue;
        }
        const Ref<SceneObject> copy =
            Instantiate(*original, GetTransform().Position(), GetTransform().Rotation(), GetObject());
        // Stays hidden until PlayEffect asks for its index.
        copy->SetActive(false);
        effectsList.push_back(copy);
    }
}

// The owner must not be null, as it is dereferenced at once. His controller or character may be
// missing; the users of both test for that.
void SpecialAttackBase::SetOwner(Ref<SceneObject> newOwner) {
    owner = newOwner;
    ownerController = owner->GetComponent<AbstractCharacterController>();
    ownerCharacter = owner->GetComponent<CharacterComponent>();
    HangOnPowersHolder(GetObject(), *owner, ownerController.Get(),
                       "[SpecialAttackBase] SpecialAttackHolder is not assigned at character ");
}

void SpecialAttackBase::CauseHitOnAllWithinHitTrigger() const {
    const Ref<SpecialAttackHitTrigger>& trigger = Level().hitTrigger;
    if (!trigger) {
        Log::Error("[SpecialAttackBase] Can't turn on HitTrigger because it is null on level {}", levelIndex + 1);
        return;
    }
    trigger->ApplyHitOnAllHostilesWithin();
}

// An index out of range and the empty slot of a missing template are both ignored. One slot per
// effect of the level lets the same index serve effectsList and the level's data.
void SpecialAttackBase::PlayEffect(int effectIndex) {
    if (effectIndex < 0 || effectIndex >= Count(effectsList) || !effectsList[effectIndex]) return;
    const Ref<SceneObject>& effect = effectsList[effectIndex];
    const SpecialAttackLevelData::EffectInspector& data = Level().effects.at(effectIndex);
    effect->SetActive(true);
    if (!data.parent) {
        // Without a parent it no longer follows the performer.
        effect->SetParent({});
    } else if (data.holderType == SpecialAttackLevelData::EffectInspector::HolderType::RightHand && ownerCharacter &&
               ownerCharacter->rightHand) {
        // Only RightHand moves the effect to another parent; the other holder types leave it where
        // Setup put it.
        effect->SetParent(ownerCharacter->rightHand);
        effect->GetTransform().SetLocalPosition({});
    }
}

void SpecialAttackBase::StopEffect(int effectIndex) const {
    if (effectIndex < 0 || effectIndex >= Count(effectsList) || !effectsList[effectIndex]) return;
    effectsList[effectIndex]->SetActive(false);
}

// Effects released into the world or moved to the hand are no longer below this object, so its own
// removal would not take them.
void SpecialAttackBase::OnDestroy() {
    for (const Ref<SceneObject>& effect : effectsList) {
        if (effect) Destroy(effect);
    }
}

}  // namespace SpecialAttack
