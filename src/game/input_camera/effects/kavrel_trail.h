#pragma once

#include "engine/core.h"

class MeshRenderer;
class Renderer;

/// The ribbon behind a blade: a strip built each frame from where its object passed in the last `time` seconds,
/// fading from `startColor` to `endColor` along its length. The weapon's graphics turn it on and fade it.
class KavrelTrail : public Component {
public:
    /// One sample of the ribbon.
    struct TrailSection {
        Vec3 point;      // world position
        Vec3 upDir;      // the way the ribbon extends from the point
        Vec3 fowardDir;  // unit direction of motion
        float time = 0;  // game time when sampled
    };

    static void Describe(Type<KavrelTrail>& type);

    const std::vector<TrailSection>& Sections() const { return sections; }

    float height = 2;  // the ribbon's width along `upDir`
    float time = 2;    // seconds a section lives
    bool alwaysUp = false;
    float minDistance = 0.1f;  // moved before a new section
    /// Metres of ribbon kept behind the blade, however fast it swings; none means no limit. The point of a long
    /// weapon sweeps metres within the ribbon's `time`, and would leave a sheet of that size.
    float maxLength = 0;
    Color startColor = Color::WHITE;
    Color endColor{1, 1, 1, 0};
    bool useSmoothTrail = false;  // a curved midpoint between the two newest sections

private:
    void OnCreate() override;
    void OnLateFrame() override;

    /// Cuts the ribbon off at `maxLength` along its sections, its last point moved back to that length.
    void KeepWithinLength();
    void BuildMesh(Vec3 position, float now);

    Vec3 lastPosition;  // at the end of the last frame that built a mesh
    Ref<MeshRenderer> meshFilter;
    std::vector<TrailSection> sections;  // newest first
};

/// Feeds its object's depth scale into the drive line's material.
class DriveTrailFX : public Component {
public:
    static void Describe(Type<DriveTrailFX>& type);

    Ref<Renderer> Line;

private:
    void OnFrame() override;
};

/// A plain record that nothing uses.
struct TronTrailSection {
    TronTrailSection() = default;
    TronTrailSection(Vec3 point, float time) : point(point), time(time) {}

    Vec3 point;
    Vec3 upDir;
    float time = 0;
};
