/*
 * Sizes and places a thumb from the state of a scroll view, and turns presses and drags on the
 * track back into progress. It never stores progress itself: each change goes to the view, and
 * `Arrange` reads it from there.
 */
#include "engine/ui/scroll_bar.h"

void ScrollBar::Describe(Type<ScrollBar>& type) {
    type.Field("scrollView", &ScrollBar::scrollView).Required();
    type.Field("thumb", &ScrollBar::thumb).Required();
}

void ScrollBar::Arrange() {
    constexpr float SHORTEST_THUMB = 32;  // layout pixels
    const float visible = scrollView->VisibleFraction();
    isNeeded = visible < 0.999f;
    if (!isNeeded) return;

    const int axis = scrollView->MainAxis();
    const Rect track = GetComponent<Widget>()->LocalRect();
    Vec2 size = track.Size();
    // On a track of 200 with a tenth visible, the thumb would be 20 long and is made 32.
    size[axis] = Clamp(size[axis] * visible, SHORTEST_THUMB, size[axis]);
    const float progress = scrollView->Progress();
    // Vertical progress runs down from the top, hence the reversed share. Across the axis the
    // sizes are equal, so the share has no effect.
    const Vec2 corner = track.min + (track.Size() - size) * Vec2(progress, 1 - progress);
    thumb->SetSize(size);
    PlacePivot(thumb->GetObject(), PointOf({corner, corner + size}, thumb->pivot));
}

void ScrollBar::PassDown(Layering& layering, int /*order*/) const {
    if (!isNeeded) layering.alpha = 0;
}

void ScrollBar::OnPress(bool isPressed) {
    if (!isPressed) return;
    Pointer& pointer = *Pointer::Current();
    pointer.Capture(*this);
    const int axis = scrollView->MainAxis();
    const Rect grip = thumb->RectIn(GetTransform());
    const Vec2 point = pointer.PositionIn(GetTransform());
    // A press beside the thumb centres it on the pointer; one on the thumb waits for a drag.
    if (point[axis] < grip.min[axis] || point[axis] > grip.max[axis]) MoveThumb(point - grip.Center());
}

void ScrollBar::OnDrag(Vec2 delta) {
    MoveThumb(delta);
}

void ScrollBar::MoveThumb(Vec2 offset) const {
    const int axis = scrollView->MainAxis();
    const float travel = (GetComponent<Widget>()->Size() - thumb->Size())[axis];
    // Dragging 42 along a travel of 168 adds 0.25.
    if (travel > 0) scrollView->SetProgress(scrollView->Progress() + (axis == 0 ? offset.x : -offset.y) / travel);
}
