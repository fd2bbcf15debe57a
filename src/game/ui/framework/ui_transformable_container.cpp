/*
 * Pans and zooms a widget by moving a target position and scale that OnFrame eases the transform
 * towards. Pan and Zoom change only the targets and don't check the bounds; OnFrame measures the
 * screen again and clamps the target before each step. AbruptCentralizeOnChild is the exception,
 * as it also moves the transform at once.
 */
#include "game/ui/framework/ui_transformable_container.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"

namespace Ui {

Ref<Camera> CameraOfWidgets(const SceneObject& widget) {
    const Ref<UiRoot> root = widget.GetComponentInParents<UiRoot>();
    return root ? root->camera : UiRoot::FirstCamera();
}

void UITransformableContainer::Describe(Type<UITransformableContainer>& type) {
    type.Field("uiCamera", &UITransformableContainer::uiCamera);
    type.Field("minScale", &UITransformableContainer::minScale);
    type.Field("maxScale", &UITransformableContainer::maxScale);
    type.Field("panSmoothness", &UITransformableContainer::panSmoothness);
    type.Field("pinchSmoothness", &UITransformableContainer::pinchSmoothness);
}

// The camera has to be found before MeasureScreen uses it. The target scale starts at the current
// one, so the view doesn't zoom by itself on the first frames.
void UITransformableContainer::OnCreate() {
    container = GetComponent<Widget>();
    if (!uiCamera) uiCamera = CameraOfWidgets(GetObject());
    MeasureScreen();
    targetPosition = {};
    targetScale = GetTransform().LocalScale();
}

// The corner is taken where the container moves, in layout pixels, and again every frame, since a window can be
// resized while the map is open.
void UITransformableContainer::MeasureScreen() {
    const Vec3 corner = uiCamera->ScreenToWorldPoint({Screen::Size(), 0});
    const Ref<SceneObject> parent = GetObject().Parent();
    uiCameraTopRightLimits =
        parent ? parent->GetTransform().PointToLocal(corner) : uiCamera->GetTransform().PointToLocal(corner);
}

void UITransformableContainer::OnFrame() {
    MeasureScreen();
    targetPosition = RestrictBounds(targetPosition);
    // Each step covers a share of the remaining distance: 0.016 s at a smoothness of 10 gives
    // 0.16. The cap at 1 keeps a long frame, such as 0.2 s giving 2, from overshooting the target.
    const float dt = Time::UnscaledDelta();
    Transform& transform = GetTransform();
    transform.SetLocalScale(Lerp(transform.LocalScale(), targetScale, std::min(dt * pinchSmoothness, 1.0f)));
    transform.SetLocalPosition(Lerp(transform.LocalPosition(), targetPosition, std::min(dt * panSmoothness, 1.0f)));
}

void UITransformableContainer::Pan(Vec3 delta) {
    targetPosition += delta;
}

// The limit is half the screen minus half the scaled widget. With a corner at x 960 and a widget
// 3000 wide at scale 1 it is 960 - 1500 = -540, so x stays within -540 and 540. This presumes a
// scaled widget no smaller than the screen, and a parent origin at the screen's centre.
Vec3 UITransformableContainer::RestrictBounds(Vec3 previewPositon) const {
    const Vec2 size = container ? container->Size() : Vec2(0);
    const auto clamp = [](float value, float limit) {
        if (value < limit) return limit;
        if (value > -limit) return -limit;
        return value;
    };
    previewPositon.x = clamp(previewPositon.x, uiCameraTopRightLimits.x - targetScale.x * size.x * 0.5f);
    previewPositon.y = clamp(previewPositon.y, uiCameraTopRightLimits.y - targetScale.y * size.y * 0.5f);
    return previewPositon;
}

void UITransformableContainer::Zoom(float delta) {
    const Vec3 scale = targetScale;
    const Vec3 position = targetPosition;
    const float d = PINCH_FACTOR * delta;
    targetScale = scale + Vec3(d);
    if (targetScale.x > maxScale) {
        targetScale = Vec3(maxScale);
        return;
    }
    if (targetScale.x < minScale) {
        targetScale = Vec3(minScale);
        return;
    }
    // Position grows by the same ratio as scale. At scale 1 and x 200, a delta of 100 gives d =
    // 0.1, scale 1.1 and x 220. When a scale limit is hit, the returns above leave the position
    // alone.
    targetPosition = position + Vec3(position.x / scale.x * d, position.y / scale.y * d, 0);
}

void UITransformableContainer::ZoomIn(float delta) {
    Zoom(delta);
}

void UITransformableContainer::ZoomOut(float delta) {
    Zoom(-delta);
}

void UITransformableContainer::AbruptCentralizeOnChild(const Transform& child) {
    const Ref<SceneObject> parent = child.GetObject().Parent();
    if (!parent || &*parent != &GetObject()) return;
    // A child at x 300 under a scale of 1.5 asks for x -450. Near the widget's edge the bounds
    // win, so the child may end up off centre.
    const Vec3 position = -child.LocalPosition() * GetTransform().LocalScale().x;
    targetPosition = RestrictBounds(position);
    GetTransform().SetLocalPosition(targetPosition);
}

}  // namespace Ui
