#pragma once

#include "engine/core.h"

/// Turns its object in its own space at a steady rate about all three axes.
class RotationComponent : public Component {
public:
    static void Describe(Type<RotationComponent>& type);

    Vec3 amount;  // degrees per second, as Euler angles

private:
    void OnFrame() override;
};

/// Keeps the offset from a target that it had at creation, on the axes it follows.
class FollowTransformComponent : public Component {
public:
    static void Describe(Type<FollowTransformComponent>& type);

    Ref<Transform> followTarget;
    bool followPositionXAxis = false;
    bool followPositionYAxis = false;
    bool followPositionZAxis = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    Vec3 difPosition;  // own position less the target's, at creation
    Vec3 targetPosition;
};

/// Bobs its object: it rises for 300 frames and sinks for 300, a fixed step in each frame however long it is.
class UpAndDownComponent : public Component {
public:
    static constexpr int SINK_FROM = 300;  // frames
    static constexpr int CYCLE = 600;
    static constexpr float STEP = 0.002f;  // metres per frame

    static void Describe(Type<UpAndDownComponent>& type);

    int counter = 0;    // frames into the cycle
    int direction = 0;  // 0 rises, 1 sinks

private:
    void OnFrame() override;
};

/// Drifts its object backwards, a fixed distance in each frame.
class ParticleMove : public Component {
public:
    static void Describe(Type<ParticleMove>& type);

    float speed = 0.1f;  // metres per frame along its own -z

private:
    void OnFrame() override;
};

/// Slides layers of a background sideways, each at its own speed.
class ParallaxComponent : public Component {
public:
    static void Describe(Type<ParallaxComponent>& type);

    std::vector<Ref<SceneObject>> objects;
    std::vector<float> speeds;  // metres per second along each object's own x, one per object
    float speed = 9;            // not read

private:
    void OnFrame() override;
};

/// Layers of a background that follow the device's tilt within a range around where they started, or,
/// without the tilt, slide on their own for the first 35 seconds.
class ParallaxComponentOld : public Component {
public:
    static constexpr float FREE_SLIDE_TIME = 35;  // seconds

    static void Describe(Type<ParallaxComponentOld>& type);

    std::vector<Ref<SceneObject>> objects;
    std::vector<float> speeds;
    float speed = 0;
    int multiplyFactorLeft = 0;  // how far a layer may go left of where it started, in `speed` times its speed
    int multiplyFactorRight = 0;
    bool accelerometter = false;
    bool canMakeParallax = false;
    std::vector<Vec2> restricts;  // for each object, the least and most local x
    // Not read.
    float minScroll = 0;
    float maxScroll = 0;
    float scrollRestriction = 0;
    float accelerationFactor = 0;
    float counter = 0;

private:
    void OnStart() override;
    void OnFrame() override;
    Routine StopFreeSlide();
};
