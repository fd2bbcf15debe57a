/*
 * Wears down, shakes and drops a platform made of separate bodies. Damage lowers its health and
 * starts either a short shake or the fall. The fall shakes the pieces for the delay, makes those
 * standing on them fall, then frees the pieces and gives each a component that waits until it lies
 * still and starts its removal. Shakes are components on the pieces themselves, so stopping them
 * means going through the list of pieces.
 */
#include "game/level_objects/platforms/breakable_platforms.h"

#include "engine/navigation/nav_features.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/characters/character_component.h"
#include "game/characters/combat/weapon_base.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/input_camera/effects/self_destroying_effects.h"
#include "game/items/weapon_data.h"
#include "game/ui/framework/hud/hud_manager.h"

namespace {

/// A shake is only seen, so its randomness is its own.
struct ShakeSeeds : RandomStream {};

// Destroyed at once, not later, so that shakes added straight afterwards do not meet old ones.
void RemoveShakes(SceneObject& piece) {
    for (const Ref<PlatformVibrationComponent>& shake : piece.GetComponents<PlatformVibrationComponent>())
        DestroyNow(shake);
}

}  // namespace

void PlatformVibrationComponent::Describe(Type<PlatformVibrationComponent>& type) {
    type.Field("speed", &PlatformVibrationComponent::speed);
}

void PlatformVibrationComponent::OnStart() {
    const float height = GetTransform().LocalPosition().y;
    // A piece at local height 1 swings between 0.98 and 1.02.
    min = height - BAND;
    max = height + BAND;
    if (Service<ShakeSeeds>().Value() < 0.5f) speed = -speed;
    // Must agree with the sign of the speed, because the turn in OnFrame tests one and reverses
    // both.
    flip = speed > 0;
}

void PlatformVibrationComponent::OnFrame() {
    Transform& transform = GetTransform();
    const float height = transform.LocalPosition().y;
    // The direction counts as well as the height. A piece that overshot the band may still be
    // outside it a frame after turning; by height alone it would turn again and stick at the edge.
    if ((flip && height > max) || (!flip && height < min)) {
        speed = -speed;
        flip = !flip;
    }
    transform.Translate(transform.Up() * (speed * Time::Delta()));
    position = transform.LocalPosition();
}

void PlatformFallComponent::Describe(Type<PlatformFallComponent>& type) {
    type.Field("resistance", &PlatformFallComponent::resistance);
    type.Field("fullHealth", &PlatformFallComponent::fullHealth);
    type.Operation("Damage", &PlatformFallComponent::Damage);
    type.Operation("FallPlatform", &PlatformFallComponent::FallPlatform);
}

void PlatformFallComponent::OnCreate() {
    childrenRigidbody = GetObject().GetComponentsInChildren<RigidBody>();
    // Kinematic until the drop, so that gravity cannot pull the pieces away before it.
    for (const Ref<RigidBody>& piece : childrenRigidbody) piece->isKinematic = true;
    currentHealth = fullHealth;
}

// Damage is the wielder's attack power times the weapon's damage: 2 times 30 takes 60, so a
// platform of 100 is left with 40 after one such blow and breaks at the second. A platform that is
// falling but not yet worn out still takes blows.
void PlatformFallComponent::Damage(Ref<SceneObject> go) {
    const Ref<WeaponBase> weapon = go ? go->GetComponent<WeaponBase>() : Ref<WeaponBase>();
    if (!weapon || !weapon->item || !weapon->item->weaponData) return;
    const Ref<AbstractCharacterController> controller = weapon->GetWielderController();
    const Ref<CharacterComponent> wielder = weapon->GetWielder();
    if (!controller || !wielder || !controller->IsAttacking() || hasDestroyed) return;

    const float damage = wielder->attackPower * weapon->GetWeaponData().damage;
    if (const Ref<HudManager> hud = HudManager::instance)
        hud->CreateFloatingText(&GetObject(), "Damage " + FormatFloat(damage), FloatingTextType::DamegeText, 0, false);
    currentHealth -= damage;

    // The earlier blow's routine must end too, or its timer would cut the new shake short.
    StopShaking();
    if (currentHealth < 0) {
        // Set before FallPlatform, which starts the routine that waits for this time.
        if (!falling) resistance = 0;
        hasDestroyed = true;
        FallPlatform();
    } else {
        StartRoutine("damageVibrate", damageVibrate());
    }
}

void PlatformFallComponent::StopShaking() {
    StopRoutines("damageVibrate");
    for (const Ref<RigidBody>& piece : childrenRigidbody) {
        // The list keeps its entries after a piece has been destroyed, as happens in the drop to
        // those without a box collider.
        if (piece) RemoveShakes(piece->GetObject());
    }
    inVibration = false;
}

Routine PlatformFallComponent::damageVibrate() {
    inVibration = true;
    for (const Ref<RigidBody>& piece : childrenRigidbody) {
        if (piece) piece->GetObject().AddComponent<PlatformVibrationComponent>();
    }
    co_await Seconds(DAMAGE_SHAKE_TIME);
    StopShaking();
}

void PlatformFallComponent::FallPlatform() {
    if (falling) return;
    Log::Info("Falling");
    StartRoutine(yieldForFall());
    falling = true;
}

Routine PlatformFallComponent::yieldForFall() {
    for (const Ref<RigidBody>& piece : childrenRigidbody) {
        // A blow's shake may still be on the piece, and a second one would move it twice a frame.
        if (piece) piece->GetObject().GetOrAddComponent<PlatformVibrationComponent>();
    }
    co_await Seconds(resistance);

    // Must run before the bodies are freed, because it judges who stands where by the places of
    // the pieces.
    DropWhoStandsOnIt();
    Ref<RigidBody> first;
    for (const Ref<RigidBody>& piece : childrenRigidbody) {
        if (!piece) continue;
        SceneObject& object = piece->GetObject();
        if (!object.GetComponent<BoxCollider>()) {
            Destroy(&object);
            continue;
        }
        piece->isKinematic = false;
        // A shake moves the transform each frame and would fight the physics that now moves the
        // piece.
        RemoveShakes(object);
        object.AddComponent<PlatformFallDisableComponent>();
        if (!first) first = piece;
    }
    // Only the first piece that drops is pushed, by a blast centred on its own position.
    if (first) first->AddExplosionForce(EXPLOSION_FORCE, first->GetTransform().Position(), EXPLOSION_RADIUS);
}

void PlatformFallComponent::DropWhoStandsOnIt() {
    // The pieces' tops, as they lie before they drop.
    std::vector<Bounds> tops;
    for (const Ref<RigidBody>& piece : childrenRigidbody) {
        if (!piece) continue;
        for (const Ref<BoxCollider>& box : piece->GetObject().GetComponents<BoxCollider>()) {
            // Triggers hold no one up, so they do not count as ground.
            if (!box->isTrigger) tops.push_back(box->WorldBounds());
        }
    }
    // With a top from 0 to 4 in x and z at height 2, feet at x 4.2, z 1 and height 2.1 stand on
    // it; at height 2.5 they do not.
    const auto standsOn = [](const Bounds& top, Vec3 feet) {
        return feet.x >= top.min.x - STANDING_MARGIN && feet.x <= top.max.x + STANDING_MARGIN &&
               feet.z >= top.min.z - STANDING_MARGIN && feet.z <= top.max.z + STANDING_MARGIN &&
               std::abs(feet.y - top.max.y) <= STANDING_MARGIN;
    };
    for (const Ref<AbstractCharacterController>& character : Scenes::FindAll<AbstractCharacterController>()) {
        const Vec3 feet = character->GetTransform().Position();
        // One match is enough, so a character standing across two pieces is told to fall once.
        if (std::ranges::any_of(tops, [&](const Bounds& top) { return standsOn(top, feet); })) character->Fall();
    }
    // Where it lay there is no way any more, but perhaps a leap over the gap.
    for (const Ref<NavFeature>& change : GetObject().GetComponents<NavFeature>()) change->SetEnabled(true);
}

void PlatformFallDisableComponent::OnStart() {
    ownRigidBody = GetComponent<RigidBody>();
    RemoveShakes(GetObject());
    StartRoutine(checkVelocity());
}

// Only vertical speed is looked at, so a piece sliding on level ground passes as still. A missing
// body counts as at rest, which lets the waiting loop end.
bool PlatformFallDisableComponent::IsAtRest() const {
    return !ownRigidBody || std::abs(ownRigidBody->velocity.y) <= VELOCITY_TO_DESTROY;
}

Routine PlatformFallDisableComponent::checkVelocity() {
    co_await Seconds(SETTLE_TIME);
    while (true) {
        // Two looks, because a piece at the top of a bounce has almost no vertical speed for an
        // instant; by the second look gravity has set it moving again. The earliest end is 2.1
        // seconds after the start.
        const bool wasAtRest = IsAtRest();
        co_await Seconds(YIELD_TIME);
        if (wasAtRest && IsAtRest()) break;
    }
    GetObject().AddComponent<RemoveObjectComponent>();
    // Removes this component alone; the object stays for the one just added to deal with.
    Destroy(Ref<Component>(this));
}
