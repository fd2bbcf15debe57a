/*
 * Carries an object along with the pointer that picked it up and offers it to a drop target on
 * release. A press stores the pointer and a deadline; a drag start or the check on each frame then
 * leads to StartDragging, and from there on only events of `carrier` count. A drag's end and
 * disabling both pass through StopDragging, so the release hook is the one place that decides
 * where the item lands.
 */
#include "engine/ui/drag_item.h"

#include "engine/ui/grid.h"
#include "engine/ui/ui_root.h"

namespace {

void MoveInto(SceneObject& item, SceneObject& parent) {
    item.SetParent(parent, Keep::LocalPose);
    // A grid that loses the object is not told here; it finds its count changed at its next
    // Arrange.
    if (const Ref<Grid> grid = parent.GetComponent<Grid>()) grid->Reposition();
}

}  // namespace

void DragItem::Describe(Type<DragItem>& type) {
    type.Field("restriction", &DragItem::restriction);
    type.Field("pressAndHoldDelay", &DragItem::pressAndHoldDelay);
    type.Field("interactable", &DragItem::interactable);
}

void DragItem::PassDown(Layering& layering, int /*order*/) const {
    if (!isDragging) return;
    layering.isLifted = true;
    layering.clip.reset();
}

void DragItem::OnPress(bool pressed) {
    // Another pointer's press or release during a drag must not replace the state of the one that
    // carries the item.
    if (isDragging && Pointer::Current() != carrier) return;
    isPressed = pressed && interactable;
    pointer = isPressed ? Pointer::Current() : nullptr;
    dragStartTime = Time::Real() + pressAndHoldDelay;
}

void DragItem::OnFrame() {
    if (restriction != Restriction::PressAndHold || !isPressed || isDragging || !pointer) return;
    if (dragStartTime < Time::Real() && !pointer->captor && pointer->hovered == &GetObject()) StartDragging();
}

void DragItem::OnDragStart() {
    if (!interactable || !pointer || pointer != Pointer::Current() || pointer->captor) return;
    // A total of (6, -4) is sideways, and a tie such as (5, 5) counts as vertical. PressAndHold
    // equals neither, so a drag start never lifts such an item.
    const bool isSideways = std::abs(pointer->totalDelta.x) > std::abs(pointer->totalDelta.y);
    if (restriction == Restriction::None ||
        restriction == (isSideways ? Restriction::Horizontal : Restriction::Vertical)) {
        StartDragging();
    }
}

void DragItem::StartDragging() {
    if (isDragging || !pointer) return;
    isDragging = true;
    carrier = pointer;
    carrier->Capture(*this);
    // Also a release without any move must end this drag.
    carrier->isDragging = true;
    homePosition = GetTransform().LocalPosition();
    OnDragDropStart();
}

void DragItem::OnDrag(Vec2 delta) {
    if (isDragging && Pointer::Current() == carrier) OnDragDropMove(delta);
}

void DragItem::OnDragDropMove(Vec2 delta) {
    GetTransform().Translate(Vec3(delta * UiRoot::WorldScale(), 0));
}

void DragItem::OnDragEnd() {
    if (isDragging && Pointer::Current() == carrier) StopDragging(carrier->hovered);
}

void DragItem::OnDisable() {
    isPressed = false;
    if (isDragging) StopDragging({});
}

void DragItem::StopDragging(Ref<SceneObject> surface) {
    // Cleared before the hook, so that a disable during the release finds no drag to stop a second
    // time.
    isDragging = false;
    carrier = nullptr;
    OnDragDropRelease(surface);
}

void DragItem::OnDragDropRelease(Ref<SceneObject> surface) {
    // Comes before any change of parent, which keeps the local pose: the item takes this offset
    // along unless a grid places it.
    GetTransform().SetLocalPosition(homePosition);
    const Ref<DropTarget> target = surface ? surface->GetComponentInParents<DropTarget>() : nullptr;
    if (target && target->IsEnabled()) {
        target->Receive(*this);
    } else if (const Ref<Grid> grid = GetObject().Parent()->GetComponent<Grid>()) {
        grid->Reposition();
    }
}

void DropTarget::Describe(Type<DropTarget>& type) {
    type.Field("container", &DropTarget::container);
    type.Field("holdsOne", &DropTarget::holdsOne);
}

void DropTarget::Receive(DragItem& item) const {
    SceneObject& home = container ? *container : GetObject();
    SceneObject& formerHome = *item.GetObject().Parent();
    if (&home == &formerHome) return;
    // Looked up before the item moves in, or the search could find the item itself.
    if (const Ref<DragItem> tenant = holdsOne ? home.GetComponentInChildren<DragItem>() : nullptr) {
        MoveInto(tenant->GetObject(), formerHome);
    }
    MoveInto(item.GetObject(), home);
}
