/*
 * Gives a panel its frame, hands alpha, order and clipping down to what lies below it, and scrolls
 * by shifting the object against its frame.
 */
#include "engine/ui/panel.h"

#include "engine/ui/ui_root.h"

void Panel::Describe(Type<Panel>& type) {
    type.Base<Widget>();
    type.Field("clips", &Panel::clips);
    type.Field("clipOffset", &Panel::clipOffset);
}

Vec2 Panel::Size() const {
    return size == Vec2() ? UiRoot::LayoutSize() : size;
}

Rect Panel::LocalRect() const {
    const Rect rect = Widget::LocalRect();
    return {rect.min + clipOffset, rect.max + clipOffset};
}

void Panel::PassDown(Layering& layering, int order) const {
    layering.alpha *= color.a * tint.a;
    if (depth != 0) {
        layering.panelDepth += depth;
        layering.panelOrder = order;
        layering.depth = 0;
    }
    if (clips) layering.clip = layering.clip ? layering.clip->Intersection(WorldRect()) : WorldRect();
}

void Panel::MoveContent(Vec2 offset) {
    if (offset == Vec2()) return;
    Transform& transform = GetTransform();
    // The offset is in the object's space but the position in its parent's: 10 at scale 0.5 moves
    // it by 5.
    transform.SetLocalPosition(transform.LocalPosition() + Vec3(offset, 0) * transform.LocalScale());
    clipOffset -= offset;
}
