#pragma once

#include "engine/core.h"

/// Splashes around a character who stands or walks in water: now and then while he stands, often while he walks. It
/// sits at his feet and finds the water's surface above them, within his height.
class WaterSplash : public Component {
public:
    static constexpr float RAISE = 0.1f;  // metres above the surface

    static void Describe(Type<WaterSplash>& type);

    Ref<SceneObject> SplashParticle;  // a template with a `WaterSplash_Particle`
    LayerMask mask = LayerMask::All();
    bool OnWater = false;      // set by designers' calls or by animations
    float RateStop = 1.2f;     // seconds between splashes while he stands
    float RateWalking = 0.1f;  // and while he walks
    float LifeTime = 2;        // seconds that each splash lasts, whole ones
    float CharacterHeight = 1.7f;
    int Mode = 0;  // 1 walking, 2 standing
    Vec3 LastPosition;
    float offSet = 0.02f;  // metres a frame, beyond which he walks

private:
    void OnStart() override;
    void OnFrame() override;

    void SplashWhileStanding();
    void SplashWhileWalking();
    void Splash();

    RandomStream random;
};

/// One splash, which goes when its time is up.
class WaterSplash_Particle : public Component {
public:
    static void Describe(Type<WaterSplash_Particle>& type);

    int LifeTime = 20;  // seconds; its spawner sets it

private:
    void OnStart() override;
};

/// The clock of the water's flow: its drifting lines move with it.
class WaterTimer : public Component {
public:
    static constexpr std::string_view GLOBAL_TIMER = "_GlobalTimer";

    static void Describe(Type<WaterTimer>& type);

    float Timer = 0;  // seconds of game time
    float WaterSpeed = 0.001f;

private:
    void OnPhysicsStep() override;
};
