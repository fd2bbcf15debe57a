#pragma once

#include "engine/ui/widget.h"

/// A sheet of widgets, such as a window or the view of a list. Its depth, added to that of the panel above it, orders
/// it against other panels whatever the depths of their widgets. Without a size it is as large as the screen.
class Panel : public Widget {
public:
    static void Describe(Type<Panel>& type);

    Vec2 Size() const override;
    Rect LocalRect() const override;
    void PassDown(Layering& layering, int order) const override;

    /// Moves the object and its content, in its own space, while the frame stays where it is on the screen.
    void MoveContent(Vec2 offset);

    bool clips = false;  // cuts off drawing and touches at its frame
    Vec2 clipOffset;     // of the frame from the object's origin
};
