#include "game/input_camera/effects/water_effects.h"

#include "engine/physics/physics.h"
#include "engine/render/render_system.h"

namespace {

/// Gives each wader a stream of its own, so that two in the same water do not splash alike.
struct SplashSeeds : RandomStream {};

}  // namespace

void WaterSplash::Describe(Type<WaterSplash>& type) {
    type.Field("SplashParticle", &WaterSplash::SplashParticle).Required();
    type.Field("mask", &WaterSplash::mask);
    type.Field("OnWater", &WaterSplash::OnWater);
    type.Field("RateStop", &WaterSplash::RateStop);
    type.Field("RateWalking", &WaterSplash::RateWalking);
    type.Field("LifeTime", &WaterSplash::LifeTime);
    type.Field("CharacterHeight", &WaterSplash::CharacterHeight);
    type.Field("offSet", &WaterSplash::offSet);
}

void WaterSplash::OnStart() {
    random = RandomStream(Service<SplashSeeds>().NextBits());
    CallEvery(0, RateStop, {this, &WaterSplash::SplashWhileStanding});
    CallEvery(0, RateWalking, {this, &WaterSplash::SplashWhileWalking});
}

void WaterSplash::OnFrame() {
    const Vec3 position = GetTransform().Position();
    if (Distance(position, LastPosition) > offSet) {
        Mode = 1;
        LastPosition = position;
    } else {
        Mode = 2;
    }
}

void WaterSplash::SplashWhileStanding() {
    if (OnWater && Mode == 2) Splash();
}

void WaterSplash::SplashWhileWalking() {
    if (OnWater && Mode == 1) Splash();
}

void WaterSplash::Splash() {
    const Transform& transform = GetTransform();
    // Up, for a splash at the feet: the ray leans away only as far as the object sits off its parent's centre.
    const Ray ray{transform.Position(), Normalized(transform.LocalPosition() + WORLD_UP)};
    const std::optional<CastHit> hit = Physics::Raycast(ray, CharacterHeight, mask);
    if (!hit) return;

    const Ref<SceneObject> splash = Instantiate(*SplashParticle, hit->point + WORLD_UP * RAISE, Euler(hit->normal));
    splash->GetComponent<WaterSplash_Particle>()->LifeTime = TruncateToInt(LifeTime);
    // Laid on its side and turned at random about y. The rest of its turn is taken from the parts of its rotation
    // quaternion, read as degrees, which the splash effects are made for.
    const Quat turned = splash->GetTransform().LocalRotation();
    splash->GetTransform().SetLocalRotation(
        Euler(turned.x + 90, static_cast<float>(random.Range(-180, 180)), turned.z));
}

void WaterSplash_Particle::Describe(Type<WaterSplash_Particle>& type) {
    type.Field("LifeTime", &WaterSplash_Particle::LifeTime);
}

void WaterSplash_Particle::OnStart() {
    Destroy(&GetObject(), static_cast<float>(LifeTime));
}

void WaterTimer::Describe(Type<WaterTimer>& type) {
    type.Field("Timer", &WaterTimer::Timer);
    type.Field("WaterSpeed", &WaterTimer::WaterSpeed);
}

void WaterTimer::OnPhysicsStep() {
    Timer += Time::Delta();
    Service<RenderSystem>().globals.SetFloat(GLOBAL_TIMER, Timer * WaterSpeed);
}
