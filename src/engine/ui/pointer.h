#pragma once

#include "engine/core.h"

/// A finger, or the mouse with its button down, that came down on a touch box. It is gone after its release.
class Pointer : public Object {
public:
    /// The one whose events are being delivered; empty at any other time.
    static Ref<Pointer> Current();
    /// The object under the latest pointer or the mouse, and where that is, in pixels of the screen.
    static Ref<SceneObject> HoveredObject();
    static Vec2 LastPosition();

    /// Keeps the pointer from scroll views and drag items. From now on every move is a drag, and there is no click.
    void Capture(Component& component) {
        captor = component;
        canClick = false;
    }
    /// Where it is in an object's space.
    Vec2 PositionIn(const Transform& space) const;

    int finger = 0;
    Vec2 position;             // pixels of the screen
    Vec2 delta;                // layout pixels since the last frame
    Vec2 totalDelta;           // layout pixels since it came down
    Ref<SceneObject> pressed;  // where it came down
    Ref<SceneObject> hovered;  // what it is over now
    Ref<Component> captor;
    bool isDragging = false;
    bool canClick = true;
};

/// For a component that hears of the pointer on its object's `TouchBox`, while it is enabled:
/// `class MapPoint : public Component, public PointerHandler`.
class PointerHandler {
public:
    virtual void OnHover(bool /*isOver*/) {}
    virtual void OnPress(bool /*isPressed*/) {}
    /// After the release, when that was over the same box and there was no drag.
    virtual void OnClick() {}
    /// After the second `OnClick`.
    virtual void OnDoubleClick() {}
    virtual void OnDragStart() {}
    /// In layout pixels.
    virtual void OnDrag(Vec2 /*delta*/) {}
    /// Before the release.
    virtual void OnDragEnd() {}
    /// A drag that began on another object has ended over this one.
    virtual void OnDrop(SceneObject& /*dragged*/) {}
    /// The wheel turned; positive is away from the user.
    virtual void OnScroll(float /*notches*/) {}

protected:
    ~PointerHandler() = default;
};
