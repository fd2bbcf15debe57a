#pragma once

#include "engine/core.h"

// Aids for seeing what code does: shapes left in the world, lines over the picture, and a follower and an orbiter
// driven straight from the keys. The lines show in debug builds only.

/// Leaves faint shapes where code asks. No game code calls it.
class CustomDebug : public Component {
public:
    static constexpr Color SPHERE_TINT{0, 0.6f, 0, 0.01f};
    static constexpr Color RECT_TINT{0.3f, 0.3f, 0.3f, 0.03f};
    static constexpr float RECT_LIFETIME = 0.3f;  // seconds

    static void Describe(Type<CustomDebug>& type);

    /// A copy of `colisionTemplate`, or else a plain sphere, there and of that scale, with its colliders off.
    Ref<SceneObject> createSphere(Vec3 position, float sphereRadius);
    /// A quad from the rectangle's low corner, scaled by its high one, which goes after a moment.
    void DrawRect(const Rect& rect);
    bool isDebugEnabled() const { return false; }
    void DrawSpere(Vec3 /*position*/, float /*sphereRadius*/) {}
    void debugLocation(Vec3 /*position*/) {}
    void OnSceneGUI() {}
    void DebugArcRange() {}

    Ref<SceneObject> colisionTemplate;
    float radius = 0;
    float arcDegrees = 0;

private:
    /// Removes the newest rectangle.
    Routine Fade();

    std::vector<Ref<SceneObject>> createdObjects;  // newest last
};

/// Circles `orbit` at its level distance as the horizontal axis turns it, and draws the circle and its axes.
class Radius : public Component {
public:
    static void Describe(Type<Radius>& type);

    /// On the circle round the orbit, at this angle in degrees.
    void setAngle(float angle);
    /// Logs the height to the orbit over the radius, and gives 0.
    float getAngle() const;

    Ref<Transform> orbit;
    float speed = 5;  // not used

private:
    static constexpr float CIRCLE_STEP = 0.1f;  // radians

    void OnStart() override;
    void OnFrame() override;
    void DrawCircle() const;

    float radius = 1;
    float currentAngle = 0;  // degrees
    Vec3 mainPosition;
};

/// Keeps behind and above its target, looking at it.
class CameraSample : public Component {
public:
    static void Describe(Type<CameraSample>& type);

    /// Walks the target in its own axes by the walking keys.
    void move();
    /// Turns the target toward its own forward, a no-op that needs the direction for nothing.
    void Rotate(Vec3 direction);
    /// An empty object under `fixedTargetReference`, at this one's local pose.
    Ref<SceneObject> createEmpty(std::string name);

    Ref<Transform> target;
    Ref<Transform> fixedTargetReference;
    float speedMove = 10;
    float distance = 0;
    float height = 0;

private:
    void OnFrame() override;
};

/// Outlines its sphere collider in yellow.
class GizmoDrawer : public Component {
public:
    static constexpr Color LINE_COLOR{1, 0.92f, 0.016f, 1};

    static void Describe(Type<GizmoDrawer>& type);

private:
    void OnFrame() override;
};

/// Shows a message as floating damage text over an object.
class VisualDebugComponent : public Component {
public:
    static void Describe(Type<VisualDebugComponent>& type);

    void debug(Ref<SceneObject> position, std::string message);
};

namespace DebugLines {

/// A circle about the centre in the plane of the two axes, in steps of `step` radians, from angle 0 until the angle
/// passes a whole turn and one step more.
void Circle(Vec3 centre, Vec3 axisA, Vec3 axisB, float radius, float step, Color color);

}  // namespace DebugLines
