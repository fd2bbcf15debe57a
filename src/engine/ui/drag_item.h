#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/ui_component.h"

/// Lets the pointer carry its object. On the way it is drawn over everything and unclipped, without leaving its
/// parent; on release it goes to the `DropTarget` below it, or back to where it was.
class DragItem : public UiComponent, public PointerHandler {
public:
    /// What picks it up: any drag, a drag that begins along one axis, or holding still.
    enum class Restriction { None, Horizontal, Vertical, PressAndHold };

    static void Describe(Type<DragItem>& type);

    bool IsDragging() const { return isDragging; }
    void PassDown(Layering& layering, int order) const override;

    Restriction restriction = Restriction::None;
    float pressAndHoldDelay = 1;  // real seconds
    bool interactable = true;

protected:
    /// Sets `isPressed`, `pointer` and `dragStartTime`. An override may also cancel a press by clearing them.
    void OnPress(bool pressed) override;
    /// Picks the item up once it has been held for long enough.
    void OnFrame() override;
    void OnDisable() override;

    /// Picks the item up with `pointer`.
    void StartDragging();
    virtual void OnDragDropStart() {}
    /// Moves the item by layout pixels.
    virtual void OnDragDropMove(Vec2 delta);
    /// Puts the item down. `surface` is what lies under the pointer, if anything.
    virtual void OnDragDropRelease(Ref<SceneObject> surface);

    Ref<Pointer> pointer;
    bool isPressed = false;
    float dragStartTime = 0;  // real time

private:
    void OnDragStart() override;
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override;
    void StopDragging(Ref<SceneObject> surface);

    Ref<Pointer> carrier;
    Vec3 homePosition;
    bool isDragging = false;
};

/// Adopts a `DragItem` that is dropped on or below its object.
class DropTarget : public Component {
public:
    static void Describe(Type<DropTarget>& type);

    /// The item keeps its local position, unless a grid places it.
    void Receive(DragItem& item) const;

    Ref<SceneObject> container;  // the new parent; its own object unless set
    bool holdsOne = false;       // an item that is there already changes places with the new one
};
