#pragma once

#include "engine/render/renderer.h"

/// Throws out small pictures along its object's +y. A field of two numbers is a range from which each particle draws.
class ParticleEmitter : public Renderer {
public:
    ParticleEmitter() : Renderer("unlit") {}
    static void Describe(Type<ParticleEmitter>& type);

    // These four take in the emitters below this one's object.
    void Play();
    /// Particles that are out live on.
    void Stop();
    void Clear();
    /// Whether it emits or has particles out.
    bool IsAlive() const;

    int ParticleCount() const { return Count(particles); }
    Bounds WorldBounds() const override;

    bool playsAtOnce = true;  // whenever it is enabled
    bool loops = false;
    float duration = 0;  // seconds of emitting, or between the bursts of a loop
    int burst = 0;
    float rate = 0;  // per second
    float ratePerMetre = 0;
    int maxParticles = 200;
    bool startsFull = false;  // as if it had long been running
    bool unscaledTime = false;
    bool inWorldSpace = true;  // otherwise particles move with the object

    Vec3 area;           // the box they start in
    float radius = 0;    // how far out along their direction they start
    float spread = 180;  // degrees off +y
    Vec2 speed{1};
    Vec2 lifetime{1};  // seconds
    Vec2 size{0.2f};
    Vec2 angle;  // degrees
    Vec2 spin;   // degrees per second
    Color color;
    std::optional<Color> otherColor;  // each takes a colour between the two
    Color endTint;
    Curve sizeOverLife;  // both are factors over the age, from 0 to 1
    Curve alphaOverLife;

    Vec3 acceleration;
    float drag = 0;     // per second
    float flutter = 0;  // speed of swaying, as of a falling leaf
    float stretch = 0;  // seconds of motion that it is drawn out by
    bool liesFlat = false;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age = 0;  // as a share of its lifetime
        float lifetime;
        float size;
        float angle;
        float spin;
        float phase;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    DrawCall Prepare(const Camera& camera) override;

    void Begin();
    void Advance(float seconds);
    void EmitFor(float seconds);
    void EmitOne(Vec3 worldOrigin);
    Mat4 SpaceToWorld() const;

    RandomStream random;
    std::vector<Particle> particles;
    bool isEmitting = false;
    bool isBurstDue = false;
    float elapsed = 0;
    float owed = 0;  // the part of a particle that is carried to the next frame
    std::optional<Vec3> lastPosition;
    Mesh quads;
};
