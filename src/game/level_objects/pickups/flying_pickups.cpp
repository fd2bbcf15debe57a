/*
 * Flies pickups to the hero and ends them there. Ki orbs and mon share one flight: each late frame
 * they spin, check the hero's reach, take a step towards a point above his position and, if they
 * were close enough before that step, credit him, play sound and burst, and go. The koban moves on
 * the physics step with its own smoothing, and ends when it touches the player's collider, not by
 * distance.
 */
#include "game/level_objects/pickups/flying_pickups.h"

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "game/characters/player_component.h"
#include "game/core/tags.h"
#include "game/input_camera/audio/independent_sfx_players.h"
#include "game/input_camera/effects/particles_controller.h"

namespace {

constexpr float DISTANCE_TO_COLLECT = 1;
// Floor for the koban's smoothing time, which shrinks with its flight and would otherwise come
// down to zero and below.
constexpr float LEAST_SMOOTH_TIME = 0.0001f;  // seconds

/// The pickup's burst, on the hero.
void PlayPickupEffect(ParticlesController::ParticleType type) {
    const Ref<ParticlesController> particles = ParticlesController::instance;
    const Ref<PlayerComponent> player = PlayerComponent::instance;
    if (!particles || !player) return;
    const Ref<SceneObject> effect = particles->CreateParticle(type, false);
    if (!effect || !player->effectFXHolder) return;
    effect->SetParent(player->effectFXHolder);
    // Set after the parenting, so that zero means the holder's own origin and the burst moves
    // along with the hero.
    effect->GetTransform().SetLocalPosition({});
}

void PlayPickupAudio(const Resource<AudioClip>& clip, Vec3 position) {
    if (clip && IndependentSFXPlayers::instance) IndependentSFXPlayers::instance->PlayAudioClip(clip, position, 0);
}

// False when there is no hero, which is why KobanComponent can use the player right after this
// test without checking again.
bool IsWithinReach(const Transform& pickup, float reach) {
    const Ref<PlayerComponent> player = PlayerComponent::instance;
    return player && Distance(player->GetTransform().Position(), pickup.Position()) <= reach;
}

}  // namespace

void FlyingPickup::Describe(Type<FlyingPickup>& type) {
    type.Field("rotationVelocity", &FlyingPickup::rotationVelocity);
    type.Field("minDistanceToFollow", &FlyingPickup::minDistanceToFollow);
    type.Field("startVelocity", &FlyingPickup::startVelocity);
    type.Field("acceleration", &FlyingPickup::acceleration);
    type.Field("count", &FlyingPickup::count);
    type.Field("pickupAudio", &FlyingPickup::pickupAudio);
}

// Without a hero this is the world's origin, so callers must make sure of him first, or the pickup
// would fly there. The orb does so through IsWithinReach, the mon by its own check.
Vec3 FlyingPickup::TargetPoint() {
    const Ref<PlayerComponent> player = PlayerComponent::instance;
    if (!player) return {};
    return player->GetTransform().Position() + WORLD_UP * player->getHeight();
}

// Speed grows by a fixed amount per frame, not per second: from 1 with 0.1 added, it is 6 units
// per second after 50 steps. Since the distance returned is the one before the step, a pickup that
// moves from 1.2 to 0.8 units away is collected on a later frame, not on this one.
float FlyingPickup::FlightStep(Vec3 target) {
    Transform& transform = GetTransform();
    const float distance = Distance(target, transform.Position());
    transform.SetPosition(MoveTowards(transform.Position(), target, velocity * Time::Delta()));
    velocity += acceleration;
    return distance;
}

void KiOrbComponent::Describe(Type<KiOrbComponent>& type) {
    type.Base<FlyingPickup>();
}

void KiOrbComponent::OnLateFrame() {
    GetTransform().Rotate(AngleAxis(rotationVelocity, WORLD_UP));
    // Asked anew each frame, so the orb halts when the hero leaves its reach. The velocity is not
    // reset, so it resumes at the speed it had gained.
    activeFollow = IsWithinReach(GetTransform(), minDistanceToFollow);
    if (!activeFollow) return;
    if (FlightStep(TargetPoint()) <= DISTANCE_TO_COLLECT) CollectOrb();
}

void KiOrbComponent::CollectOrb() {
    if (const Ref<PlayerComponent> player = PlayerComponent::instance) player->AddKi(static_cast<float>(count));
    PlayPickupAudio(pickupAudio, GetTransform().Position());
    PlayPickupEffect(ParticlesController::ParticleType::KIORBFX);
    Destroy(GetObject());
}

void MonComponent::Describe(Type<MonComponent>& type) {
    type.Base<FlyingPickup>();
}

void MonComponent::OnLateFrame() {
    GetTransform().Rotate(AngleAxis(rotationVelocity, WORLD_FORWARD));
    if (!activeFollow) activeFollow = IsWithinReach(GetTransform(), minDistanceToFollow);
    // Once the flight has begun the reach is no longer asked, so the hero may be gone by now;
    // without this check the mon would head for the origin.
    if (!activeFollow || !PlayerComponent::instance) return;
    if (FlightStep(TargetPoint()) < DISTANCE_TO_COLLECT) Collect();
}

// The multiplier is applied before rounding: a count of 5 at 1.5 makes 7.5 and pays 8, while at
// 0.5 it makes 2.5 and pays 2.
void MonComponent::Collect() {
    if (const Ref<PlayerComponent> player = PlayerComponent::instance) {
        // Halves go to the even neighbour.
        player->AddMon(
            static_cast<int>(std::nearbyint(player->moneyCollectGainMultiplier * static_cast<float>(count))));
    }
    PlayPickupAudio(pickupAudio, GetTransform().Position());
    PlayPickupEffect(ParticlesController::ParticleType::MONFX);
    Destroy(GetObject());
}

void KobanComponent::Describe(Type<KobanComponent>& type) {
    type.Field("rotationVelocity", &KobanComponent::rotationVelocity);
    type.Field("minDistanceToFollow", &KobanComponent::minDistanceToFollow);
    type.Field("moveVelocity", &KobanComponent::moveVelocity);
    type.Field("moveVelocityAditionalValue", &KobanComponent::moveVelocityAditionalValue);
}

void KobanComponent::OnPhysicsStep() {
    Transform& transform = GetTransform();
    transform.Rotate(AngleAxis(rotationVelocity, WORLD_UP));
    if (!IsWithinReach(transform, minDistanceToFollow)) return;
    const Ref<PlayerComponent> player = PlayerComponent::instance;
    const Vec3 target = player->GetTransform().Position() + WORLD_UP * player->getHeight();
    // One smoothed step from rest, each time: the velocity is not carried over.
    Vec3 velocity{};
    // The smaller the smoothing time, the larger the share of the gap one step covers, so the coin
    // speeds up as it flies. From 2, at 0.05 a step, about 40 steps bring it down to the floor.
    transform.SetPosition(
        SmoothDamp(transform.Position(), target, velocity, std::max(moveVelocity, LEAST_SMOOTH_TIME), Time::Delta()));
    // Reached only within the hero's reach; a coin left behind keeps its shortened time for the
    // next approach.
    moveVelocity -= moveVelocityAditionalValue;
}

void KobanComponent::OnTriggerEnter(Collider& other) {
    if (HasTag(other.GetObject(), Tags::Player)) DestroyNow(GetObject());
}
