/*
 * Scrolls a panel's content by drag, wheel, momentum or a given progress, and pulls it back from
 * beyond its ends. During a drag, `Drag` moves the content and tracks its speed; afterwards
 * `OnLateFrame` lets it glide and spring back. `momentum` is in world units a second, while frame,
 * content and overshoot are in the panel's space, and `MoveInWorld` converts between them.
 * `TakeOver` stops a panel spring and wakes the late frames; `Park` silences them.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/panel_spring.h"
#include "engine/ui/ui_root.h"

namespace {

constexpr float RESTING_SPEED = 8;         // layout pixels a second
constexpr float CATCHING_SPEED = 200;      // a press on a list that glides faster only stops it
constexpr float SPRING_BACK_RATE = 14;     // per second
constexpr float BRAKING_RATE = 30;         // per second, beyond the ends
constexpr float SPEED_TRACKING_RATE = 25;  // per second
constexpr float PULL_GIVE = 60;            // layout pixels beyond an end at which a drag has half its effect
constexpr float SHORTEST_MOVE = 0.1f;      // layout pixels

/// The part of a distance that decays in that time.
float Decay(float rate, float elapsed) {
    return 1 - std::exp(-rate * elapsed);
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("onDragStarted", &ScrollView::onDragStarted);
    type.Field("onDragFinished", &ScrollView::onDragFinished);
    type.Field("movement", &ScrollView::movement);
    type.Field("contentPivot", &ScrollView::contentPivot);
    type.Field("padding", &ScrollView::padding);
    type.Field("restrictWithinPanel", &ScrollView::restrictWithinPanel);
    type.Field("momentumAmount", &ScrollView::momentumAmount);
    type.Field("wheelStep", &ScrollView::wheelStep);
    type.Operation("ResetPosition", &ScrollView::ResetPosition);
}

Vec2 ScrollView::Axes() const {
    // Each flag becomes 0 or 1, so multiplying by this removes movement along a locked axis.
    return Vec2(CanMoveHorizontally(), CanMoveVertically());
}

Rect ScrollView::Content() const {
    const Rect frame = GetPanel().LocalRect();
    const std::optional<Rect> widgets = ContentRect(GetObject());
    if (!widgets) return frame;
    const Rect padded{widgets->min - padding, widgets->max + padding};
    const Vec2 lack = glm::max(frame.Size() - padded.Size(), Vec2(0));
    // Short content is extended to the size of the frame, on the side away from the pivot: a lack
    // of 40 at fraction 1 goes wholly below the minimum. So content that fits rests at its pivot.
    return {padded.min - lack * FractionOf(contentPivot), padded.max + lack * (1.0f - FractionOf(contentPivot))};
}

Vec2 ScrollView::Overshoot() const {
    if (!restrictWithinPanel) return {};
    const Rect frame = GetPanel().LocalRect();
    const Rect content = Content();
    // The result is the move that brings the content back: a frame from 0 to 100 over content from
    // 10 to 150 gives -10. As content is at least as large as the frame, only one end can
    // contribute per axis.
    return (glm::min(frame.min - content.min, Vec2(0)) + glm::max(frame.max - content.max, Vec2(0))) * Axes();
}

void ScrollView::TakeOver() {
    isParked = false;
    if (const Ref<PanelSpring> spring = GetComponent<PanelSpring>()) spring->SetEnabled(false);
}

void ScrollView::Park() {
    isParked = true;
    momentum = {};
}

void ScrollView::ResetPosition() {
    TakeOver();
    momentum = {};
    // Rows that were only just added have not been placed yet.
    ArrangeBelow(GetObject());
    Panel& panel = GetPanel();
    panel.MoveContent((PointOf(panel.LocalRect(), contentPivot) - PointOf(Content(), contentPivot)) * Axes());
}

Vec2 ScrollView::OffsetToCenter(Vec3 point) const {
    return (GetPanel().LocalRect().Center() - Vec2(GetTransform().PointToLocal(point))) * Axes();
}

void ScrollView::JumpTo(const Transform& target) {
    TakeOver();
    // This must follow `TakeOver`, which clears the flag. Parked, the view is not pulled back if
    // the jump passed an end.
    Park();
    GetPanel().MoveContent(OffsetToCenter(target.Position()));
}

float ScrollView::VisibleFraction() const {
    const int axis = MainAxis();
    return GetPanel().Size()[axis] / Content().Size()[axis];
}

float ScrollView::Progress() const {
    const Rect frame = GetPanel().LocalRect();
    const Rect content = Content();
    const Vec2 travel = content.Size() - frame.Size();
    // Horizontal progress counts from the left, vertical from the top: with content of 300 in a
    // frame of 100, 50 hidden above gives 0.25.
    return MainAxis() == 0 ? InverseLerp(0, travel.x, frame.min.x - content.min.x)
                           : InverseLerp(0, travel.y, content.max.y - frame.max.y);
}

void ScrollView::SetProgress(float progress) {
    TakeOver();
    momentum = {};
    const Vec2 travel = Content().Size() - GetPanel().Size();
    const float change = Clamp01(progress) - Progress();
    GetPanel().MoveContent(Backwards() * -travel * change);
}

void ScrollView::Grab(Pointer& pointer) {
    if (dragger) return;
    // Catching a fast list must not also click the row under the finger.
    if (Length(momentum) > CATCHING_SPEED * UiRoot::WorldScale()) pointer.canClick = false;
    momentum = {};
}

bool ScrollView::Drag(Pointer& pointer) {
    if (dragger != &pointer) {
        const Vec2 along = pointer.totalDelta * Axes();
        // The view takes the pointer only if it moved further along its axes than across them: (9,
        // 12) starts a vertical list but not a horizontal one. Answering false leaves the pointer
        // to the next view outward.
        if (dragger || pointer.captor || Length(along) <= Length(pointer.totalDelta - along)) return false;
        pointer.Capture(*this);
        dragger = pointer;
        TakeOver();
        OnDragStarted();
        onDragStarted();
    }
    const Vec2 back = Overshoot();
    Vec2 move = pointer.delta * Axes();
    for (const int axis : {0, 1}) {
        // Only a pull further out is slowed: 60 beyond the end halves it, 120 leaves a third. The
        // way back is free.
        if (move[axis] * back[axis] < 0) move[axis] /= 1 + std::abs(back[axis]) / PULL_GIVE;
    }
    const Vec3 worldMove(move * UiRoot::WorldScale(), 0);
    MoveInWorld(worldMove);
    // A frame of no length would divide by zero.
    if (const float elapsed = Time::UnscaledDelta(); elapsed > 0) {
        // The speed is smoothed, so one uneven frame does not decide the glide, and a finger that
        // rests before lifting lets it fade.
        momentum = Lerp(momentum, worldMove / elapsed, Decay(SPEED_TRACKING_RATE, elapsed));
    }
    return true;
}

void ScrollView::EndDrag() {
    // The router and `OnDisable` may both get here; only the first call reports the end.
    if (!std::exchange(dragger, nullptr)) return;
    OnDragFinished();
    onDragFinished();
}

bool ScrollView::Wheel(float notches) {
    if (wheelStep == 0 || dragger || VisibleFraction() > 0.999f) return false;
    TakeOver();
    const Vec2 distance = Backwards() * notches * wheelStep * UiRoot::WorldScale();
    if (GlideTime() > 0) {
        // A glide covers about its speed times `GlideTime`, so 90 units with 0.3 seconds need 300
        // a second. Further notches add up.
        momentum += Vec3(distance / GlideTime(), 0);
    } else {
        MoveInWorld(Vec3(distance, 0));
    }
    return true;
}

void ScrollView::MoveInWorld(Vec3 offset) const {
    const Vec2 scale(GetTransform().Scale());
    if (scale.x != 0 && scale.y != 0) GetPanel().MoveContent(Vec2(offset) / scale * Axes());
}

void ScrollView::OnLateFrame() {
    // The flag is used up even if a drag or parking skips the rest.
    const bool isFirstFrame = std::exchange(isAppearing, false);
    if (dragger || isParked) return;
    if (isFirstFrame) {
        // A list opens at rest, rather than slide into place.
        ArrangeBelow(GetObject());
        return GetPanel().MoveContent(Overshoot());
    }
    const float elapsed = Time::UnscaledDelta();
    const Vec2 back = Overshoot();
    // A negative product means that momentum runs away from the resting place, which calls for the
    // stronger braking.
    Glide(elapsed, Dot(back, Vec2(momentum)) < 0);
    GetPanel().MoveContent(Length(back) < SHORTEST_MOVE ? Vec2() : back * Decay(SPRING_BACK_RATE, elapsed));
}

void ScrollView::Glide(float elapsed, bool isPastEnd) {
    if (GlideTime() <= 0 || Length(momentum) < RESTING_SPEED * UiRoot::WorldScale()) {
        momentum = {};
        return;
    }
    const float rate = isPastEnd ? BRAKING_RATE : 1 / GlideTime();
    const Vec3 lost = momentum * Decay(rate, elapsed);
    momentum -= lost;
    // This is the exact distance covered while the speed decays, so the glide does not depend on
    // the frame rate: 100 at a rate of 2 loses 63 in half a second and moves 32.
    MoveInWorld(lost / rate);
}

void ScrollView::OnDisable() {
    momentum = {};
    // Without this, a view switched off during a drag would keep its dragger and refuse later
    // ones.
    EndDrag();
}

void ScrollDrag::Describe(Type<ScrollDrag>& type) {
    type.Field("scrollView", &ScrollDrag::scrollView);
}
