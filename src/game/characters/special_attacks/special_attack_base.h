#pragma once

#include "engine/core.h"
#include "game/characters/special_attacks/special_attack_type.h"

class AbstractCharacterController;
class CharacterComponent;

namespace SpecialAttack {

class SpecialAttackHitTrigger;

/// One level of a move.
struct SpecialAttackLevelData {
    /// A visual effect of the move, made with the instance and played by the animation's events.
    struct EffectInspector {
        enum class HolderType { FxHolder, RightHand, BodyCenter, Ground };

        static void Describe(Type<EffectInspector>& type);

        std::string path;     // below "SpecialAttacksFx/"
        bool parent = false;  // stays attached when played; else it is left in the world
        HolderType holderType = HolderType::FxHolder;
    };

    static void Describe(Type<SpecialAttackLevelData>& type);

    float duration = 0;  // seconds until the instance is removed
    float damageMultiplier = 1;
    int animationParameter = 0;  // the animator's `SpecialAttackCode`
    std::vector<EffectInspector> effects;
    bool invulnerable = false;  // hits still hurt but do not interrupt it
    bool canRotate = false;
    bool canBeBlocked = false;
    bool canBeParried = false;
    bool canBeDodged = false;
    SpecialAttackHitDetection hitDetectionType = SpecialAttackHitDetection::NONE;
    Ref<SpecialAttackHitTrigger> hitTrigger;  // for `AREA_DAMAGE`
    float stunChance = 0;                     // 0 to 1, per hit
    float stunDuration = 0;                   // seconds
};

/// A move in progress. Its template holds every level; each start makes an instance that lives for the level's
/// duration, hung on the performer.
class SpecialAttackBase : public Component {
public:
    static constexpr std::string_view FX_FOLDER_PATH = "SpecialAttacksFx/";

    static void Describe(Type<SpecialAttackBase>& type);

    /// Picks the level and makes its effects. A level outside the data is logged and changes nothing.
    void Setup(int level);
    virtual void SetOwner(Ref<SceneObject> newOwner);
    Ref<CharacterComponent> OwnerCharacter() const { return ownerCharacter; }
    Ref<AbstractCharacterController> OwnerController() const { return ownerController; }

    // The current level's.
    virtual float GetDamageMultiplier() const { return Level().damageMultiplier; }
    int GetAnimationParam() const { return Level().animationParameter; }
    float GetDurationTime() const { return Level().duration; }
    SpecialAttackHitDetection GetHitDetectitionType() const { return Level().hitDetectionType; }
    float GetStunChance() const { return Level().stunChance; }
    float GetStunDuration() const { return Level().stunDuration; }
    bool CanRotate() const { return Level().canRotate; }
    bool CanBeParried() const { return Level().canBeParried; }
    bool CanBeBlocked() const { return Level().canBeBlocked; }
    bool CanBeDodged() const { return Level().canBeDodged; }
    bool IsInvulnerable() const { return Level().invulnerable; }
    const SpecialAttackLevelData& FirstLevel() const { return levelData.at(0); }

    /// Hits whatever hostiles this level's area holds.
    void CauseHitOnAllWithinHitTrigger() const;
    void PlayEffect(int effectIndex);
    void StopEffect(int effectIndex) const;

    SpecialAttackType specialAttackType = SpecialAttackType::NONE;
    std::string name;
    std::vector<SpecialAttackLevelData> levelData;  // level n at n - 1

private:
    void OnDestroy() override;  // takes the effects along, attached or not

    const SpecialAttackLevelData& Level() const { return levelData.at(levelIndex); }

    int levelIndex = 0;
    Ref<SceneObject> owner;
    Ref<CharacterComponent> ownerCharacter;
    Ref<AbstractCharacterController> ownerController;
    std::vector<Ref<SceneObject>> effectsList;  // in the order of the level's effects
};

}  // namespace SpecialAttack
