/*
 * Turns touch gestures into zooming and dragging of views, in four separate components. Two scale
 * a transform by eased steps, one resizes a widget by whole steps, and the last passes pinches and
 * finger movement on to a container that does the work itself. The first three keep their own
 * current size or scale, change it with each pinch report, clamp it and then apply it. All of them
 * subscribe to the shared gesture events and hold a pointer to these, which stays null until they
 * first subscribe.
 */
#include "game/input_camera/input/map_pinch.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/anchor.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "game/ui/framework/ui_transformable_container.h"

namespace {

/// One step of an eased pinch: towards the scale that the fingers' distance would give in this frame.
Vec2 EasedPinch(Vec2 scale, const Gesture& gesture, float lerpValue, float sign) {
    const float dt = Time::Delta();
    // Frame time counts twice, here and in the blend below. At scale 1, with fingers 300 apart, a
    // frame of 0.02 s and lerpValue 0.05, the target is 1 + 300 * 0.02 = 7, the blend is 0.05 *
    // 0.02 = 0.001, and the new scale is 1.006.
    const Vec2 towards = scale + Vec2(sign * gesture.twoFingerDistance * dt);
    return Lerp(scale, towards, lerpValue * dt);
}

void ApplyScale(const Ref<SceneObject>& map, Vec2 scale) {
    // The depth scale stays 1, so only width and height zoom.
    if (map) map->GetTransform().SetLocalScale({scale, 1});
}

void SetDragging(const Ref<ScrollView>& view, bool enabled) {
    if (view) view->SetEnabled(enabled);
}

}  // namespace

void MapPinchComponent::Describe(Type<MapPinchComponent>& type) {
    type.Field("map", &MapPinchComponent::map).Required();
    type.Field("dragScrollView", &MapPinchComponent::dragScrollView);
    type.Field("scrollView", &MapPinchComponent::scrollView);
    type.Field("minScale", &MapPinchComponent::minScale);
    type.Field("maxScale", &MapPinchComponent::maxScale);
    type.Field("currentScale", &MapPinchComponent::currentScale);
    type.Field("debug", &MapPinchComponent::debug);
}

void MapPinchComponent::OnEnable() {
    gestures = &Input::Gestures();
    gestures->OnPinchIn.Add(this, &MapPinchComponent::OnPinchIn);
    gestures->OnPinchOut.Add(this, &MapPinchComponent::OnPinchOut);
    gestures->OnTouchUp.Add(this, &MapPinchComponent::OnTouchUp);
}

void MapPinchComponent::OnDisable() {
    // The pointer is null if the component was never enabled, and then there is nothing to take
    // back.
    if (!gestures) return;
    gestures->OnPinchIn.Remove(this, &MapPinchComponent::OnPinchIn);
    gestures->OnPinchOut.Remove(this, &MapPinchComponent::OnPinchOut);
    gestures->OnTouchUp.Remove(this, &MapPinchComponent::OnTouchUp);
}

void MapPinchComponent::OnPinchIn(const Gesture& gesture) {
    // A pinch in only shrinks, so the lower limit is the one to hold. At a minimum of 1, a step to
    // 0.994 is put back to 1. The clamp works on x and y separately.
    currentScale = glm::max(EasedPinch(currentScale, gesture, lerpValue, -1), minScale);
    Apply();
    ShowGesture("PinchIn");
}

void MapPinchComponent::OnPinchOut(const Gesture& gesture) {
    currentScale = glm::min(EasedPinch(currentScale, gesture, lerpValue, 1), maxScale);
    Apply();
    ShowGesture("PinchOut");
}

void MapPinchComponent::Apply() {
    ApplyScale(map, currentScale);
    // Otherwise the same two fingers would also drag the view. Each pinch report repeats this, so
    // dragging stays off even if a finger was lifted between two reports.
    SetDragging(dragScrollView, false);
    isPinching = true;
}

// Any finger's lift ends the pinch, even while the other one is still down, and gives dragging
// back.
void MapPinchComponent::OnTouchUp(const Gesture& /*gesture*/) {
    SetDragging(dragScrollView, true);
    isPinching = false;
    ShowGesture("touchend");
    StartRoutine(StepRoutine());
}

Routine MapPinchComponent::StepRoutine() {
    co_await EndOfFrame();
}

void MapPinchComponent::ShowGesture(std::string_view name) const {
    if (debug) debug->text = name;
}

void Map_Pinch::Describe(Type<Map_Pinch>& type) {
    type.Field("map", &Map_Pinch::map);
    type.Field("uiStretch", &Map_Pinch::uiStretch);
}

void Map_Pinch::OnStart() {
    gestures = &Input::Gestures();
    gestures->OnPinchIn.Add(this, &Map_Pinch::OnPinchIn);
    gestures->OnPinchOut.Add(this, &Map_Pinch::OnPinchOut);
    gestures->OnPinchEnd.Add(this, &Map_Pinch::OnPinchEnd);
    // This must come before the sizes below, which are read from the widget.
    if (!map) map = GetComponent<Widget>();
    // The size at start becomes the lower limit, so the view can't be made smaller than it was
    // laid out.
    currentScale = minScale = map->Size();
    // Both sides get the same 400, whatever their ratio: a widget of 600 by 400 may grow to 1000
    // by 800.
    maxScale = minScale + Vec2(400);
}

void Map_Pinch::OnDestroy() {
    // The events are bound in OnStart, so a component destroyed before it started has none to
    // remove.
    if (!gestures) return;
    gestures->OnPinchIn.Remove(this, &Map_Pinch::OnPinchIn);
    gestures->OnPinchOut.Remove(this, &Map_Pinch::OnPinchOut);
    gestures->OnPinchEnd.Remove(this, &Map_Pinch::OnPinchEnd);
}

void Map_Pinch::Resize(Vec2 size) {
    // The stretch would undo the new size in its next layout.
    if (uiStretch) uiStretch->runOnlyOnce = true;
    currentScale = size;
    map->SetSize(currentScale);
}

void Map_Pinch::OnPinchIn(const Gesture& gesture) {
    // No easing here: fingers 300 apart in a frame of 0.02 s take 6 pixels off each side.
    Resize(glm::max(currentScale - Vec2(gesture.twoFingerDistance * Time::Delta()), minScale));
}

void Map_Pinch::OnPinchOut(const Gesture& gesture) {
    Resize(glm::min(currentScale + Vec2(gesture.twoFingerDistance * Time::Delta()), maxScale));
    Log::Info("[Map_Pinch] {} x {}", currentScale.x, currentScale.y);
}

void UIPinchZoomComponent::Describe(Type<UIPinchZoomComponent>& type) {
    type.Field("map", &UIPinchZoomComponent::map).Required();
    type.Field("dragScrollView", &UIPinchZoomComponent::dragScrollView);
    type.Field("minScale", &UIPinchZoomComponent::minScale);
    type.Field("maxScale", &UIPinchZoomComponent::maxScale);
    type.Field("currentScale", &UIPinchZoomComponent::currentScale);
    type.Field("lerpValue", &UIPinchZoomComponent::lerpValue);
    type.Operation("EnablePinchZoom", &UIPinchZoomComponent::EnablePinchZoom);
    type.Operation("DisablePinchZoom", &UIPinchZoomComponent::DisablePinchZoom);
}

void UIPinchZoomComponent::EnablePinchZoom() {
    // Dropping the old subscriptions first lets designers call this twice in a row without each
    // pinch counting double.
    DisablePinchZoom();
    gestures = &Input::Gestures();
    gestures->OnPinchIn.Add(this, &UIPinchZoomComponent::OnPinchIn);
    gestures->OnPinchOut.Add(this, &UIPinchZoomComponent::OnPinchOut);
}

void UIPinchZoomComponent::DisablePinchZoom() {
    if (!gestures) return;
    gestures->OnPinchIn.Remove(this, &UIPinchZoomComponent::OnPinchIn);
    gestures->OnPinchOut.Remove(this, &UIPinchZoomComponent::OnPinchOut);
    // The null marks zooming as off, so a second call, or the one from OnDestroy, returns at once.
    gestures = nullptr;
}

// It shrinks as its pinch out grows: the views it serves want the scale within its limits either way.
void UIPinchZoomComponent::OnPinchIn(const Gesture& gesture) {
    currentScale = glm::max(EasedPinch(currentScale, gesture, lerpValue, -1), minScale);
    Apply();
}

void UIPinchZoomComponent::OnPinchOut(const Gesture& gesture) {
    currentScale = glm::min(EasedPinch(currentScale, gesture, lerpValue, 1), maxScale);
    Apply();
}

void UIPinchZoomComponent::Apply() {
    ApplyScale(map, currentScale);
    SetDragging(dragScrollView, false);
}

namespace Ui {

void UITouchTransformContainer::Describe(Type<UITouchTransformContainer>& type) {
    type.Field("uiCamera", &UITouchTransformContainer::uiCamera);
    type.Field("transformableContainer", &UITouchTransformContainer::transformableContainer).Required();
    type.Field("spriteDebug", &UITouchTransformContainer::spriteDebug);
}

void UITouchTransformContainer::OnCreate() {
    for (TouchData& touch : touches) touch.ResetValues();
    // A camera set in the scene data wins over the one found from the widgets.
    if (!uiCamera) uiCamera = CameraOfWidgets(GetObject());
}

void UITouchTransformContainer::OnEnable() {
    gestures = &Input::Gestures();
    gestures->OnTouchStart.Add(this, &UITouchTransformContainer::OnTouchStart);
    gestures->OnTouchDown.Add(this, &UITouchTransformContainer::OnTouchDown);
    gestures->OnTouchUp.Add(this, &UITouchTransformContainer::OnTouchUp);
    gestures->OnPinchIn.Add(this, &UITouchTransformContainer::OnPinchIn);
    gestures->OnPinchOut.Add(this, &UITouchTransformContainer::OnPinchOut);
}

void UITouchTransformContainer::OnDisable() {
    if (!gestures) return;
    gestures->OnTouchStart.Remove(this, &UITouchTransformContainer::OnTouchStart);
    gestures->OnTouchDown.Remove(this, &UITouchTransformContainer::OnTouchDown);
    gestures->OnTouchUp.Remove(this, &UITouchTransformContainer::OnTouchUp);
    gestures->OnPinchIn.Remove(this, &UITouchTransformContainer::OnPinchIn);
    gestures->OnPinchOut.Remove(this, &UITouchTransformContainer::OnPinchOut);
}

// The container moves in its parent's layout pixels, so the fingers are measured there rather than in the camera's
// world units.
void UITouchTransformContainer::Refresh(TouchData& touch, const Gesture& gesture) const {
    touch.position = {gesture.position, 0};
    const Vec3 world = uiCamera->ScreenToWorldPoint(touch.position);
    touch.localPositon = Space().PointToLocal(world);
    // The depth is dropped so that the drag stays in the container's plane.
    touch.localPositon.z = 0;
    touch.deltaPosition = {gesture.deltaPosition, 0};
}

const Transform& UITouchTransformContainer::Space() const {
    // The parent stays put while the container pans. Measured in the container's own space, a
    // resting finger would seem to move with each pan. Without a parent, the camera's space serves
    // instead.
    const Ref<SceneObject> parent = transformableContainer->GetObject().Parent();
    return parent ? parent->GetTransform() : uiCamera->GetTransform();
}

Vec3 UITouchTransformContainer::Cursor() const {
    Vec3 sum{};
    int on = 0;
    for (const TouchData& touch : touches) {
        if (!touch.isOn) continue;
        sum += touch.localPositon;
        ++on;
    }
    // Fingers at (100, 50) and (300, 150) give (200, 100). With one finger the sum is its own
    // position, and with none it is zero.
    return on == 2 ? sum * 0.5f : sum;
}

void UITouchTransformContainer::OnTouchStart(const Gesture& gesture) {
    if (gesture.fingerIndex == 0 || gesture.fingerIndex == 1) {
        TouchData& touch = touches[gesture.fingerIndex];
        touch.isOn = true;
        Refresh(touch, gesture);
    }
    // The start point is taken anew because a second finger moves the middle at once. From (100,
    // 50) to a middle of (200, 100), the container would otherwise jump by (100, 50) in the next
    // frame.
    lastTouchCursorPosition = Cursor();
}

void UITouchTransformContainer::OnTouchDown(const Gesture& gesture) {
    if (gesture.fingerIndex != 0 && gesture.fingerIndex != 1) return;
    TouchData& touch = touches[gesture.fingerIndex];
    // A finger whose start was not seen here stays ignored until it touches down again.
    if (touch.isOn) Refresh(touch, gesture);
}

void UITouchTransformContainer::OnTouchUp(const Gesture& gesture) {
    if (gesture.fingerIndex == 0 || gesture.fingerIndex == 1) touches[gesture.fingerIndex].ResetValues();
    // As in OnTouchStart, the cursor jumps when a finger leaves, and the new start point keeps
    // that jump out of the pan.
    lastTouchCursorPosition = Cursor();
}

void UITouchTransformContainer::OnFrame() {
    if (!touches[0].isOn && !touches[1].isOn) return;
    const Vec3 cursor = Cursor();
    // Reports only update the fingers, and the pan happens here once a frame, by the whole way
    // since the last one.
    transformableContainer->Pan(cursor - lastTouchCursorPosition);
    lastTouchCursorPosition = cursor;
    if (spriteDebug) spriteDebug->GetTransform().SetPosition(Space().PointToWorld(cursor));
}

void UITouchTransformContainer::OnPinchOut(const Gesture& gesture) {
    // The change is passed on unclamped, as this class holds no zoom limits.
    transformableContainer->ZoomIn(gesture.pinchDelta);
}

void UITouchTransformContainer::OnPinchIn(const Gesture& gesture) {
    transformableContainer->ZoomOut(gesture.pinchDelta);
}

}  // namespace Ui
