/*
 * Decides which way a melee weapon may swing and whom a swing reaches. Creation and the item's
 * instantiation fill two tables indexed by attack direction, one of angles and one of
 * availability, and the picking and angle methods read them. At the moment of impact the colliders
 * around the wielder pass through a chain of filters, and those left are either dodging or hit.
 * The direction of the swing is not kept here: it is asked of the wielder's controller each time.
 */
#include "game/characters/combat/melee_weapon.h"

#include "engine/physics/physics.h"
#include "game/characters/character_component.h"
#include "game/characters/combat/combat_animation_controller.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/special_attacks/special_attack_base.h"
#include "game/core/kavrel_collision.h"

// The position in the table is the direction's number, so the order must follow AttackDirection.
const std::array<Vec2, MeleeWeapon::DIRECTION_COUNT> MeleeWeapon::directionReferenceVectors{
    Vec2(0, -1), Vec2(0, 1), Vec2(-1, 0), Vec2(1, 0), Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)};

void MeleeWeapon::AttackDirectionData::Describe(Type<AttackDirectionData>& type) {
    type.Field("attackDirection", &AttackDirectionData::attackDirection);
    type.Field("angleRange", &AttackDirectionData::angleRange);
}

void MeleeWeapon::Describe(Type<MeleeWeapon>& type) {
    type.Base<WeaponBase>();
    type.Field("attackDirectionAngles", &MeleeWeapon::attackDirectionAngles);
}

// Turns the list of the data into a table with an entry for every direction. The base runs first
// because it finds the item and sets its handlers. A direction listed with 45 gets 45, one not
// listed gets 60, and of two entries for the same direction the first counts.
void MeleeWeapon::OnCreate() {
    WeaponBase::OnCreate();
    for (int direction = 0; direction < DIRECTION_COUNT; ++direction) {
        const auto entry = std::ranges::find(attackDirectionAngles, static_cast<AttackDirection>(direction),
                                             &AttackDirectionData::attackDirection);
        dictionaryDirectionAngle[direction] = entry == attackDirectionAngles.end() ? 60.0f : entry->angleRange;
    }
}

void MeleeWeapon::ItemOnInstantiated() {
    HideGraphicObject();
    const int weaponClass = item->weaponData ? static_cast<int>(item->weaponData->weaponClass) : 0;
    // All directions are open or none is, by the weapon's class. The test relies on the order of
    // ClassEnum: a class placed between OneHandedSwift and Bastard will swing.
    const bool swings = weaponClass >= static_cast<int>(WeaponData::ClassEnum::OneHandedSwift) &&
                        weaponClass <= static_cast<int>(WeaponData::ClassEnum::Bastard);
    availableAttackDirections.fill(swings);
}

bool MeleeWeapon::IsAvailableAttackDirection(AttackDirection direction) const {
    const int index = static_cast<int>(direction);
    if (index < 0 || index >= DIRECTION_COUNT) {
        Log::Error("[WeaponComponent] AttackDirection given ({}) is invalid.", index);
        return false;
    }
    return availableAttackDirections[index];
}

// Starts at a random direction and walks round until one is available. With eight directions a
// start of 6 tries 6, 7, 0, 1 and so on. If none is available the start itself is returned, so the
// result is then not an available one.
MeleeWeapon::AttackDirection MeleeWeapon::PickRandomAvailableAttackDirection() const {
    const int start = Random::Range(0, DIRECTION_COUNT);
    for (int step = 0; step < DIRECTION_COUNT; ++step) {
        const int direction = (start + step) % DIRECTION_COUNT;
        if (availableAttackDirections[direction]) return static_cast<AttackDirection>(direction);
    }
    return static_cast<AttackDirection>(start);
}

MeleeWeapon::AttackDirection MeleeWeapon::GetNearestAttackDirectionAvailable(Vec2 inputDirection) const {
    std::optional<int> nearest;
    float nearestAngle = 0;
    for (int direction = 0; direction < DIRECTION_COUNT; ++direction) {
        if (!availableAttackDirections[direction]) continue;
        const float angle = Angle(directionReferenceVectors[direction], inputDirection);
        // The strict comparison lets the lower direction win a tie. For an input of (1, 0.2), the
        // vector (1, 0) is about 11 degrees away and (1, 1) about 34, so (1, 0) is chosen.
        if (!nearest || angle < nearestAngle) {
            nearest = direction;
            nearestAngle = angle;
        }
    }
    if (!nearest) {
        Log::Error("[WeaponComponent] Could not find AttackDirection close to input given!");
        return AttackDirection::Down;
    }
    return static_cast<AttackDirection>(*nearest);
}

bool MeleeWeapon::IsWithinAngleRangeOfCurrentAttackDirection(Ref<Transform> otherObject) const {
    const Transform& wielderTransform = wielder->GetTransform();
    const float angle = Angle(wielderTransform.Forward(), otherObject->Position() - wielderTransform.Position());
    const int direction = static_cast<int>(wielderController->GetCurrentAttackDirection());
    const float limit = direction >= 0 && direction < DIRECTION_COUNT ? dictionaryDirectionAngle[direction] : 60.0f;
    // The limit applies to either side of the wielder's forward. With 60 and an extra range of 10,
    // a target 65 degrees off is within and one at exactly 70 is not.
    return angle < limit + wielder->extraAttackAngleRange;
}

bool MeleeWeapon::CanHit(Ref<Transform> target) const {
    if (!wielder) {
        Log::Warning("[WeaponComponent] wielder is null on CanHit call!");
        return false;
    }
    const float range = wielder->GetMeleeAttackRange();
    const Vec3 offset = wielder->GetTransform().Position() - target->Position();
    // Compares squares, which saves the root. The 2.35 is added to the square, not to the range: a
    // range of 2 gives 6.35, a reach of about 2.52.
    return glm::dot(offset, offset) < range * range + 2.35f && IsWithinAngleRangeOfCurrentAttackDirection(target);
}

void MeleeWeapon::CheckAttackRangeToCauseDamage(Ref<SpecialAttack::SpecialAttackBase> specialAttack) {
    // The angle test in the loop reads both without checking them.
    if (!wielder || !wielderController) return;
    const std::vector<Ref<Collider>> colliders = Physics::OverlapSphere(
        wielder->GetTransform().Position(), wielder->GetMeleeAttackRange(), KavrelCollision::AllCharactersLayer);
    for (const Ref<Collider>& collider : colliders) {
        if (!collider) continue;
        SceneObject& other = collider->GetObject();
        if (other.tag == wielder->GetObject().tag ||
            !IsWithinAngleRangeOfCurrentAttackDirection(other.GetTransform())) {
            continue;
        }
        const Ref<CharacterComponent> target = other.GetComponent<CharacterComponent>();
        if (!target || !wielder->HasLockTargetOf(target)) continue;
        const Ref<AbstractCharacterController> targetController = target->GetComponent<AbstractCharacterController>();
        if (!targetController) continue;
        // Evasion protects the target unless it can be hit while dodging or the special attack
        // cannot be dodged. Without a special attack the last case is false.
        const bool lands = !targetController->IsOnEvasionTime() || targetController->canTakeHitOnDodge ||
                           (specialAttack && !specialAttack->CanBeDodged());
        if (!lands) {
            // A dodged blow costs no durability and does not end the search, so another collider
            // may still be hit.
            OnAttackBeDodged();
            continue;
        }
        if (CombatAnimationController::instance) {
            CombatAnimationController::instance->ApplyAttackHitEffects(wielderController, targetController, {}, 0, 0,
                                                                       specialAttack);
        }
        // Wear is counted per hit: two targets struck cost 2, and a swing that lands on nobody
        // costs nothing.
        DealDurabilityDamage(1);
        if (!wielder->canHitMultipleEnemies) break;
    }
}
