#pragma once

#include "engine/ui/ui_component.h"

/// Where its object takes the pointer and keeps it from the world. The topmost enabled box wins; one that is faded
/// out or clipped away takes nothing.
class TouchBox : public UiComponent {
public:
    static void Describe(Type<TouchBox>& type);

    /// The box that a touch at that pixel of the screen would land on.
    static Ref<TouchBox> TopmostAt(Vec2 pixel);

    Rect LocalRect() const;
    /// In pixels of the screen.
    Rect ScreenRect() const;
    /// For a point of the world.
    bool Contains(Vec3 point) const;

    Vec2 size;          // layout pixels; without one it follows the widget on its object
    Vec2 center;        // for a box with a size
    float padding = 0;  // layout pixels added on every side
    /// Its touches and the wheel over it make gestures as well, for a view that pans and zooms under it: a tap still
    /// clicks it, and a drag that starts on it moves the view.
    bool passGestures = false;
};
