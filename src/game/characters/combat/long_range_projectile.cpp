/*
 * Flies a projectile from launch to its one hit or its resting place. It stays harmless until
 * launched; after that a single flag says whether contact still counts, and the delayed drop and
 * the collision handling both go by it. A struck character is put through the shared hit
 * procedure: if he defends, the projectile drops, otherwise it lodges in him. Contact with its own
 * shooter does not use it up.
 */
#include "game/characters/combat/long_range_projectile.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/characters/character_component.h"
#include "game/characters/combat/combat_animation_controller.h"
#include "game/characters/combat/weapon_graphic_controller.h"
#include "game/input_camera/effects/rotate_object.h"

void LongRangeProjectile::Describe(Type<LongRangeProjectile>& type) {
    type.Field("timeUntilAutoDestruction", &LongRangeProjectile::timeUntilAutoDestruction);
}

void LongRangeProjectile::OnCreate() {
    ownRigidBody = GetComponent<RigidBody>();
    ableToHit = false;
    SetSpinning(false);
}

// The speed must not be zero, as the flight time is divided by it, and the direction should have
// length 1, as it is multiplied straight into the velocity.
void LongRangeProjectile::LaunchMe(Ref<Character> theCreator, Vec3 initialPosition, Vec3 direction, float range,
                                   float speed, float weaponDamageParam) {
    // The lifetime counts from the launch and runs on whatever the projectile hits.
    Destroy(GetObject(), timeUntilAutoDestruction);
    ableToHit = true;
    // Gravity sets in after 70 percent of the time needed for the full range: a range of 20 at
    // speed 10 flies level for 1.4 seconds.
    maxRangeRoutine = StartRoutine(DropAfter(range / speed * 0.7f));
    creator = theCreator ? theCreator.As<CharacterComponent>() : Ref<CharacterComponent>();
    if (!creator) Log::Error("[LongRangeProjectile] Could not cast creator of projectile to CharacterComponent.");
    GetTransform().SetPosition(initialPosition);
    GetTransform().SetRotation(LookRotation(direction));
    if (ownRigidBody) {
        ownRigidBody->velocity = direction * speed;
    } else {
        Log::Error("[LongRangeProjectile] ownRigidBody not attached or already destroyed on this projectile.");
    }
    weaponDamage = weaponDamageParam;
    SetSpinning(true);
}

Routine LongRangeProjectile::DropAfter(float flightTime) {
    co_await Seconds(flightTime);
    // Both are checked after the wait, because a hit in the meantime may have ended the flight or
    // removed the body.
    if (ableToHit && ownRigidBody) ownRigidBody->useGravity = true;
}

void LongRangeProjectile::OnCollisionEnter(const Collision& collision) {
    Touch(collision.other);
}

void LongRangeProjectile::Touch(Collider& other) {
    if (!ableToHit) return;
    if (const Ref<WeaponGraphicController> graphic = GetComponentInChildren<WeaponGraphicController>()) {
        graphic->OnFxEnd();
    }
    const Ref<CharacterComponent> character = other.GetObject().GetComponent<CharacterComponent>();
    // Touching the shooter only stops the spin; the projectile can still hit someone else.
    if (character && character == creator) {
        SetSpinning(false);
        return;
    }
    // With its archer gone, it can hit nobody: it is a stick that has struck something.
    const bool isStruckCharacter = character && creator;
    const bool isWardedOff = isStruckCharacter && Strike(*character);
    // A trigger volume that is no character does not stop the flight. After an undefended hit
    // there is nothing to bring to rest, since Strike has already fastened the projectile to its
    // target.
    if ((isWardedOff || !isStruckCharacter) && !other.isTrigger) ComeToRest();
    SetSpinning(false);
}

// Returns true if the blow was defended, so that the caller lets the projectile drop. The target
// must define its result first, because the hit procedure reads it back.
bool LongRangeProjectile::Strike(CharacterComponent& target) {
    target.DefineAttackResult(creator, true, weaponDamage);
    AttackResult result = target.GetPreDefinedAttackedResult(creator);
    const Ref<AbstractCharacterController> shooter = creator->characterController;
    // Without the controller instance or either character's controller no damage is dealt here,
    // and the defined result alone decides whether it sticks.
    if (CombatAnimationController::instance && shooter && target.characterController) {
        result = CombatAnimationController::instance->ApplyAttackHitEffects(shooter, target.characterController, {}, 0,
                                                                            weaponDamage, {});
    }
    ableToHit = false;
    // This goes by the final result: a block that gave way comes back as NORMAL, so the projectile
    // lodges. So does NONE, given for a target already dead.
    if (IsDefended(result)) return true;
    if (target.waist) {
        GetObject().SetParent(target.waist);
    } else {
        Log::Warning("[LongRangeProjectile] Waist not set on {}", target.GetName());
        GetObject().SetParent(target.GetObject());
    }
    // Without a body of its own it is no longer moved by physics and follows the object it now
    // hangs on.
    if (ownRigidBody) Destroy(ownRigidBody);
    return false;
}

void LongRangeProjectile::ComeToRest() {
    // Ends the wait for the drop, which has no more use once the projectile lies still.
    maxRangeRoutine.Stop();
    if (ownRigidBody) {
        ownRigidBody->useGravity = true;
        ownRigidBody->isKinematic = true;
        ownRigidBody->velocity = {};
    }
    if (const Ref<Collider> collider = GetComponent<Collider>()) {
        collider->isTrigger = false;
    } else {
        Log::Error("[LongRangeProjectile] Could not get collider from {}", GetName());
    }
    ableToHit = false;
}

void LongRangeProjectile::SetSpinning(bool spinning) const {
    // A thrown blade spins its graphic in flight.
    if (const Ref<RotateObject> rotation = GetComponentInChildren<RotateObject>(Search::IncludeInactive)) {
        rotation->SetEnabled(spinning);
    }
}
