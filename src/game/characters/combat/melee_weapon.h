#pragma once

#include "game/characters/combat/attack_direction.h"
#include "game/characters/combat/weapon_base.h"

namespace SpecialAttack {
class SpecialAttackBase;
}

/// A weapon that is swung: the directions it can take, its reach, and the delivery of its hits.
class MeleeWeapon : public WeaponBase {
public:
    using AttackDirection = ::AttackDirection;

    struct AttackDirectionData {
        static void Describe(Type<AttackDirectionData>& type);

        AttackDirection attackDirection = AttackDirection::Down;
        float angleRange = 0;  // degrees to either side
    };

    static constexpr int DIRECTION_COUNT = static_cast<int>(AttackDirection::Total);
    /// As on the screen, by direction.
    static const std::array<Vec2, DIRECTION_COUNT> directionReferenceVectors;

    static void Describe(Type<MeleeWeapon>& type);

    bool IsAvailableAttackDirection(AttackDirection direction) const;
    AttackDirection PickRandomAvailableAttackDirection() const;
    AttackDirection GetNearestAttackDirectionAvailable(Vec2 inputDirection) const;

    bool CanHit(Ref<Transform> target) const override;
    bool IsWithinAngleRangeOfCurrentAttackDirection(Ref<Transform> otherObject) const;
    /// The moment of impact. Only the wielder's lock target can be hit. There may be no special attack.
    void CheckAttackRangeToCauseDamage(Ref<SpecialAttack::SpecialAttackBase> specialAttack);

    Event<> OnAttackBeDodged;

    std::vector<AttackDirectionData> attackDirectionAngles;

private:
    void OnCreate() override;
    void ItemOnInstantiated() override;

    std::array<float, DIRECTION_COUNT> dictionaryDirectionAngle{};
    std::array<bool, DIRECTION_COUNT> availableAttackDirections{};
};
