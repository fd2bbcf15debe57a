/*
 * Works out where a box takes the pointer: the local rectangle with its padding is the base of
 * both the screen rectangle and the hit test.
 */
#include "engine/ui/touch_box.h"

#include "engine/ui/ui_root.h"
#include "engine/ui/ui_system.h"

void TouchBox::Describe(Type<TouchBox>& type) {
    type.Field("size", &TouchBox::size);
    type.Field("center", &TouchBox::center);
    type.Field("padding", &TouchBox::padding);
    type.Field("passGestures", &TouchBox::passGestures);
}

Ref<TouchBox> TouchBox::TopmostAt(Vec2 pixel) {
    return Service<UiSystem>().TopmostBoxAt(pixel);
}

Rect TouchBox::LocalRect() const {
    // With neither a size nor a widget, only the padding around `center` is left.
    const Ref<Widget> widget = size == Vec2() ? GetComponent<Widget>() : Ref<Widget>();
    const Rect rect = widget ? widget->LocalRect() : Rect{center - size / 2.0f, center + size / 2.0f};
    return {rect.min - padding, rect.max + padding};
}

Rect TouchBox::ScreenRect() const {
    return UiRoot::WorldToScreen(RectToWorld(LocalRect(), GetTransform()));
}

bool TouchBox::Contains(Vec3 point) const {
    // The first test also rules out a box that is scaled to nothing, which has no local points.
    const Rect rect = LocalRect();
    // The second test keeps a turned box from being hit in the corners of its upright bounds.
    return RectToWorld(rect, GetTransform()).Contains(Vec2(point)) &&
           rect.Contains(Vec2(GetTransform().PointToLocal(point)));
}
