/*
 * Turns a camera's settings and transform into matrices, and converts points between the world,
 * the viewport and the screen. The conversions and the projection share one helper for the visible
 * extent, so they agree on what the view covers. The aspect comes from the pixel size, which is
 * the target's if one is set and the screen's otherwise. Enabled cameras stand in the render
 * system's list, which the static finders search.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/render/canvas.h"
#include "engine/render/render_system.h"

namespace {

constexpr float LARGEST_TARGET = 4096;

/// Half the width and height that the camera takes in at a distance.
Vec2 HalfExtent(const Camera& camera, float distance) {
    const float aspect = camera.Aspect();
    if (camera.orthographic) return {camera.orthographicSize * aspect, camera.orthographicSize};
    // The height at distance 1 is the larger of what the two angles ask for, so a narrow view
    // grows taller instead of losing width. With both at 60 degrees and an aspect of 0.5, it is
    // max(0.577, 1.155) = 1.155, and the half width is 0.577, exactly 60 degrees across.
    const float height = std::max(std::tan(camera.fieldOfView * DEGREES_TO_RADIANS / 2),
                                  std::tan(camera.minHorizontalFieldOfView * DEGREES_TO_RADIANS / 2) / aspect);
    return {distance * height * aspect, distance * height};
}

Ref<Camera> FirstCamera(const auto& fits) {
    const std::vector<Camera*>& cameras = Service<RenderSystem>().stage.cameras;
    const auto found = std::ranges::find_if(cameras, fits);
    // Null when no enabled camera fits, so callers must check.
    return found != cameras.end() ? *found : nullptr;
}

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.CreatedFirst();
    type.Field("orthographic", &Camera::orthographic);
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("minHorizontalFieldOfView", &Camera::minHorizontalFieldOfView);
    type.Field("orthographicSize", &Camera::orthographicSize);
    type.Field("nearPlane", &Camera::nearPlane);
    type.Field("farPlane", &Camera::farPlane);
    type.Field("depth", &Camera::depth);
    type.Field("cullingMask", &Camera::cullingMask);
    type.Field("clear", &Camera::clear);
    type.Field("background", &Camera::background);
    type.Field("targetSize", &Camera::targetSize);
    type.Field("passes", &Camera::passes);
    type.Field("depthTexture", &Camera::depthTexture);
}

Ref<Camera> Camera::Main() {
    return FirstCamera([](const Camera* camera) { return camera->GetObject().tag == "MainCamera"; });
}

Ref<Camera> Camera::ForLayer(int layer) {
    return FirstCamera([layer](const Camera* camera) { return camera->cullingMask.Has(layer); });
}

Vec2 Camera::PixelSize() const {
    // Only x decides whether a target is used. A size of (5000, 0.5) becomes (4096, 1); the floor
    // of 1 keeps Aspect from dividing by zero.
    if (targetSize.x > 0) return glm::clamp(glm::floor(targetSize), 1.0f, LARGEST_TARGET);
    return glm::max(Screen::Size(), 1.0f);
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Mat4 Camera::Projection() const {
    // A frustum is given by its extent on the near plane, so that is the distance to measure at.
    const Vec2 half = HalfExtent(*this, nearPlane);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Mat4 Camera::WorldToClip() const {
    const Transform& transform = GetTransform();
    // The scale is fixed at 1 so that the object's own scale does not stretch the view. The shake
    // applies in the camera's own space and moves only the picture: the point conversions below
    // leave it out.
    return Projection() * glm::inverse(ComposeMatrix(transform.Position(), transform.Rotation(), Vec3(1)) * shake);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 local = GetTransform().DirectionToLocal(point - GetTransform().Position());
    const Vec2 half = HalfExtent(*this, local.z);
    // In perspective the extent shrinks to nothing at the camera's own depth, where the division
    // below would fail.
    if (half.y == 0) return {0, 0, local.z};
    // Maps -half..half to 0..1. With a half width of 10, a local x of 5 gives 5 / 10 * 0.5 + 0.5 =
    // 0.75.
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfExtent(*this, point.z), point.z);
    return GetTransform().Position() + GetTransform().DirectionToWorld(local);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    // Measured at distance 1, the offset together with a z of 1 is already the perspective
    // direction. Orthographic rays all run parallel, and only their origins differ.
    const Vec2 offset = (point / PixelSize() * 2.0f - 1.0f) * HalfExtent(*this, 1);
    const Vec3 direction = orthographic ? WORLD_FORWARD : Normalized(Vec3(offset, 1));
    return {ScreenToWorldPoint({point, nearPlane}), GetTransform().DirectionToWorld(direction)};
}

const Resource<Texture>& Camera::Target() {
    if (targetSize.x <= 0) {
        target = nullptr;
    } else if (const Vec2 size = PixelSize(); !target || target->Size() != size) {
        // Made anew only when the pixel size has changed, so repeated calls share one texture.
        target = Resource<Texture>(std::make_shared<Texture>(Image(RoundToInt(size.x), RoundToInt(size.y))));
    }
    return target;
}

void Camera::AddDrawer(Ref<CanvasDrawer> drawer) {
    // Null entries are swept out at each addition, so they do not pile up.
    std::erase(drawers, nullptr);
    if (!Contains(drawers, drawer)) drawers.push_back(drawer);
}

void Camera::RemoveDrawer(Ref<CanvasDrawer> drawer) {
    std::erase(drawers, drawer);
}

void Camera::OnEnable() {
    Service<RenderSystem>().stage.cameras.push_back(this);
}

void Camera::OnDisable() {
    // The list holds plain pointers, so a camera must leave it before it is destroyed.
    std::erase(Service<RenderSystem>().stage.cameras, this);
}
