/*
 * Gives testers things to look at in a running scene: tinted shapes, debug lines, floating
 * messages, and two objects that move in relation to another one. Shapes are real scene objects
 * built by a shared helper or copied from a template, while lines are drawn afresh each frame and
 * only in debug builds. The orbiter measures its radius at the start and relies on it in every
 * later frame. The follower works out its pose anew each frame from its target, so it keeps no
 * state between frames.
 */
#include "game/core/debug/drawing_aids.h"

#include "engine/debug_gui/debug_panel.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/colliders.h"
#include "engine/platform/application.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes/primitives.h"
#include "game/core/utils/transform_utils.h"
#include "game/ui/framework/hud/hud_manager.h"

namespace {

constexpr float TWO_PI = 2 * PI;
constexpr Color BLUE{0, 0, 1, 1};
constexpr Color YELLOW{1, 0.92f, 0.016f, 1};
constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};

/// A plain shape of the given mesh, in a faint tint, that nothing bumps into.
Ref<SceneObject> MakeShape(std::string name, Mesh mesh, Color tint) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name));
    const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->GetMaterial().SetColor(tint);
    return object;
}

// Searches the children and inactive objects too, so that a part of a copied template that is
// switched on later does not bring a live collider with it.
void SwitchCollidersOff(SceneObject& object) {
    for (const Ref<Collider>& collider : object.GetComponentsInChildren<Collider>(Search::IncludeInactive)) {
        collider->SetEnabled(false);
    }
}

}  // namespace

// The axes should be unit length and at right angles, or the outline becomes an ellipse. The step
// must be above zero, since the loop ends only by adding it.
void DebugLines::Circle(Vec3 centre, Vec3 axisA, Vec3 axisB, float radius, float step, Color color) {
    const auto at = [&](float angle) { return centre + (axisA * std::cos(angle) + axisB * std::sin(angle)) * radius; };
    // A step need not divide a whole turn evenly, so the loop runs one step further to close the
    // gap. With a step of 0.1 the last line goes from 6.3 to 6.4, past the full turn at about
    // 6.283.
    for (float angle = 0; angle < TWO_PI + step; angle += step) DebugGui::Line(at(angle), at(angle + step), color);
}

// Shapes.

void CustomDebug::Describe(Type<CustomDebug>& type) {
    type.Field("colisionTemplate", &CustomDebug::colisionTemplate);
    type.Field("radius", &CustomDebug::radius);
    type.Field("arcDegrees", &CustomDebug::arcDegrees);
    type.Operation("createSphere", &CustomDebug::createSphere);
}

Ref<SceneObject> CustomDebug::createSphere(Vec3 position, float sphereRadius) {
    Ref<SceneObject> sphere;
    if (colisionTemplate) {
        sphere = Instantiate(*colisionTemplate, position, Quat(1, 0, 0, 0));
        // The template may be kept inactive in the scene, and its copy has to show.
        sphere->SetActive(true);
    } else {
        sphere = MakeShape("Sphere", Primitives::Sphere(0.5f, 12, 8), SPHERE_TINT);
        sphere->GetTransform().SetPosition(position);
    }
    SwitchCollidersOff(*sphere);
    // Replaces whatever scale the template had, equally on the three axes.
    sphere->GetTransform().SetLocalScale(Vec3(sphereRadius));
    return sphere;
}

void CustomDebug::DrawRect(const Rect& rect) {
    const Ref<SceneObject> quad = MakeShape("Rect", Primitives::Quad({1, 1}), RECT_TINT);
    quad->GetTransform().SetPosition({rect.min, 0});
    // The quad is flat, so its depth needs no scale.
    quad->GetTransform().SetLocalScale({rect.max, 1});
    createdObjects.push_back(quad);
    // Each rectangle starts one routine and each routine takes one entry off the list, so the list
    // empties once the last of them has run.
    StartRoutine(Fade());
}

Routine CustomDebug::Fade() {
    co_await Seconds(RECT_LIFETIME);
    if (createdObjects.empty()) co_return;
    // The quad may already be gone by now; its entry is still taken off the list below.
    if (const Ref<SceneObject> newest = createdObjects.back()) Destroy(*newest);
    createdObjects.pop_back();
}

// The orbiter.

void Radius::Describe(Type<Radius>& type) {
    // Required because the orbit is used at the start and in each frame without a test for null.
    type.Field("orbit", &Radius::orbit).Required();
    type.Field("speed", &Radius::speed);
    type.Operation("setAngle", &Radius::setAngle);
    type.Operation("getAngle", &Radius::getAngle);
}

void Radius::OnStart() {
    const Vec3 offset = orbit->Position() - GetTransform().Position();
    // Only the level distance counts. An offset of (3, 7, 4) gives a radius of 5, whatever the
    // height.
    radius = glm::length(Vec2(offset.x, offset.z));
    // The starting position is kept because each later placement on the circle is worked out from
    // it, not from the current position.
    mainPosition = GetTransform().Position();
}

void Radius::OnFrame() {
    DrawCircle();
    if (const float turn = Input::Axis("Horizontal"); turn != 0) {
        orbit->Rotate(Euler(0, turn, 0));
        // The orbit has to turn first, as its new heading gives the angle. Looking at it comes
        // last, since the direction depends on where this object has just been placed.
        setAngle(-ToEuler(orbit->Rotation()).y);
        GetTransform().LookAt(orbit->Position());
    }
    if (currentAngle >= 360) currentAngle = 0;
    if (currentAngle < 0) currentAngle = 359;
    if (Application::IsDebugBuild()) DebugGui::Line(GetTransform().Position(), orbit->Position(), GREEN);
}

void Radius::DrawCircle() const {
    if (!Application::IsDebugBuild()) return;
    DebugLines::Circle({}, WORLD_RIGHT, WORLD_FORWARD, radius, CIRCLE_STEP, BLUE);
    DebugGui::Line(Vec3(-radius, 0, 0), Vec3(radius, 0, 0), YELLOW);
    DebugGui::Line(Vec3(0, 0, -radius), Vec3(0, 0, radius), RED);
}

void Radius::setAngle(float angle) {
    // Angles are in degrees up to here, and the helper is given radians: 90 becomes about 1.571.
    GetTransform().SetPosition(
        TransformUtils::positionAround3D(orbit->Position(), mainPosition, radius, angle * DEGREES_TO_RADIANS));
}

float Radius::getAngle() const {
    Log::Info("{}", FormatFloat((orbit->Position().y - GetTransform().Position().y) / radius));
    return 0;
}

// The follower.

void CameraSample::Describe(Type<CameraSample>& type) {
    type.Field("target", &CameraSample::target).Required();
    type.Field("fixedTargetReference", &CameraSample::fixedTargetReference);
    type.Field("speedMove", &CameraSample::speedMove);
    type.Field("distance", &CameraSample::distance);
    type.Field("height", &CameraSample::height);
    type.Operation("move", &CameraSample::move);
    type.Operation("Rotate", &CameraSample::Rotate);
    type.Operation("createEmpty", &CameraSample::createEmpty);
}

void CameraSample::OnFrame() {
    Transform& own = GetTransform();
    // Taking the target's pose first makes the offset below follow the target's axes. With
    // distance 5 and height 2 the object moves by (-5, 2, 0) in those axes. LookAt must come last,
    // as it replaces the rotation the offset was measured with.
    own.SetPose(target->Position(), target->Rotation());
    own.Translate(own.DirectionToWorld({-distance, height, 0}));
    own.LookAt(target->Position());
}

void CameraSample::move() {
    Rotate({Input::Axis("L_XAxis_1"), 0, Input::Axis("L_YAxis_1")});
    // Scaled by the frame time, so the pace does not depend on the frame rate. At an axis value of
    // 1 and the default speed of 10, the target covers 100 units a second.
    const Vec3 step = Vec3(Input::Axis("Horizontal"), 0, Input::Axis("Vertical")) * Time::Delta() * speedMove * 10.0f;
    target->Translate(target->DirectionToWorld(step));
}

void CameraSample::Rotate(Vec3 /*direction*/) {
    target->SetRotation(TransformUtils::smothRotation(target->Rotation(), target->Forward(), 1));
}

Ref<SceneObject> CameraSample::createEmpty(std::string name) {
    const Ref<SceneObject> empty = SceneObject::Create(std::move(name));
    // The parent is set before the pose, because the local position and rotation are measured from
    // it. Without a reference the object stays at the top level.
    if (fixedTargetReference) empty->SetParent(fixedTargetReference->GetObject());
    empty->GetTransform().SetLocalPosition(GetTransform().LocalPosition());
    empty->GetTransform().SetLocalRotation(GetTransform().LocalRotation());
    return empty;
}

// Outlines.

void GizmoDrawer::Describe(Type<GizmoDrawer>& /*type*/) {}

void GizmoDrawer::OnFrame() {
    if (!Application::IsDebugBuild()) return;
    // Looked up each frame, so a collider added, removed or resized while the game runs is
    // reflected in the next outline.
    const Ref<SphereCollider> sphere = GetComponent<SphereCollider>();
    if (!sphere) return;
    const Vec3 centre = GetTransform().Position();
    // A thirty-second of a turn, or 11.25 degrees. The three circles lie in the world's planes, so
    // they do not tilt when the object turns.
    const float step = TWO_PI / 32;
    DebugLines::Circle(centre, WORLD_RIGHT, WORLD_FORWARD, sphere->Radius(), step, LINE_COLOR);
    DebugLines::Circle(centre, WORLD_RIGHT, WORLD_UP, sphere->Radius(), step, LINE_COLOR);
    DebugLines::Circle(centre, WORLD_FORWARD, WORLD_UP, sphere->Radius(), step, LINE_COLOR);
}

// Messages.

void VisualDebugComponent::Describe(Type<VisualDebugComponent>& type) {
    type.Operation("debug", &VisualDebugComponent::debug);
}

void VisualDebugComponent::debug(Ref<SceneObject> position, std::string message) {
    // Without a HUD in the scene the message is dropped.
    if (HudManager::instance) {
        HudManager::instance->CreateFloatingText(position, message, FloatingTextType::DamegeText, 0, false);
    }
}
