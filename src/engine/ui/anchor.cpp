/*
 * Lays out widgets against the rectangle of a container: Anchor puts its object's pivot at a point
 * of it, and Stretch sizes a widget to it before placing that. Without a rectangle both leave
 * things as they are.
 */
#include "engine/ui/anchor.h"

#include "engine/ui/image_widget.h"

void Anchor::Describe(Type<Anchor>& type) {
    type.Field("side", &Anchor::side);
    type.Field("offset", &Anchor::offset);
    type.Field("relativeOffset", &Anchor::relativeOffset);
    type.Field("container", &Anchor::container);
    type.Field("narrowerThan", &Anchor::narrowerThan);
    type.Field("narrowOffset", &Anchor::narrowOffset);
}

void Anchor::Arrange() {
    if (const std::optional<Rect> rect = ContainerRect(GetObject(), container)) {
        const bool narrow = rect->Size().x < narrowerThan;
        // In a container 800 wide, a relativeOffset.x of 0.1 adds 80 to the chosen offset.
        PlacePivot(GetObject(),
                   PointOf(*rect, side) + relativeOffset * rect->Size() + (narrow ? narrowOffset : offset));
    }
}

void Stretch::Describe(Type<Stretch>& type) {
    type.Field("mode", &Stretch::mode);
    type.Field("margins", &Stretch::margins);
    type.Field("container", &Stretch::container);
    type.Field("runOnlyOnce", &Stretch::runOnlyOnce);
}

void Stretch::Arrange() {
    // Runs before the flag is set, or runOnlyOnce would block the first pass too. Enabling applies
    // the size without setting the flag.
    Apply();
    hasRun = true;
}

void Stretch::Apply() const {
    if (runOnlyOnce && hasRun) return;
    const Ref<Widget> widget = GetComponent<Widget>();
    const std::optional<Rect> outer = ContainerRect(GetObject(), container);
    if (!widget || !outer) return;

    const Rect room{outer->min + Vec2(margins.x, margins.y), outer->max - Vec2(margins.z, margins.w)};
    Vec2 size = room.Size();
    if (mode == Mode::Cover || mode == Mode::Fit) {
        const Ref<ImageWidget> image = widget.As<ImageWidget>();
        const Vec2 shape = image && image->NaturalSize() != Vec2() ? image->NaturalSize() : widget->Size();
        // For a room of 200 by 100 and a square shape of 100 the scales are 2 and 1: Cover gives
        // 200 by 200, Fit 100 by 100.
        const Vec2 scales = room.Size() / shape;
        size = shape * (mode == Mode::Cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y));
    }
    // A shape with a zero side can lead to an infinite or undefined size; the widget then stays as
    // it was.
    if (!std::isfinite(size.x + size.y)) return;

    // Placement goes by the pivot: a fraction of 0.5 falls on the room's centre, 0 half the size
    // before it.
    Vec2 place = room.Center() + size * (FractionOf(widget->pivot) - 0.5f);
    if (mode == Mode::Horizontal || mode == Mode::Vertical) {
        const int keptAxis = mode == Mode::Horizontal ? 1 : 0;
        size[keptAxis] = widget->Size()[keptAxis];
        place[keptAxis] = PivotPlace(GetObject())[keptAxis];
    }
    widget->SetSize(size);
    PlacePivot(GetObject(), place);
}
