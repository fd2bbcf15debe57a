#pragma once

#include "engine/core.h"

class Character;
class CharacterComponent;
class RigidBody;

/// An arrow or a thrown blade: harmless in the hand, able to hit once in flight, and then stuck where it struck.
class LongRangeProjectile : public Component {
public:
    static void Describe(Type<LongRangeProjectile>& type);

    void LaunchMe(Ref<Character> theCreator, Vec3 initialPosition, Vec3 direction, float range, float speed,
                  float weaponDamageParam);

    float timeUntilAutoDestruction = 15;  // seconds from the launch
    Ref<CharacterComponent> creator;
    Ref<RigidBody> ownRigidBody;
    bool ableToHit = false;
    float weaponDamage = 0;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override { Touch(other); }
    void OnCollisionEnter(const Collision& collision) override;

    Routine DropAfter(float flightTime);
    void Touch(Collider& other);
    /// True when the character has warded it off.
    bool Strike(CharacterComponent& target);
    void ComeToRest();
    void SetSpinning(bool spinning) const;

    RoutineHandle maxRangeRoutine;
};
