/*
 * Finds the rectangle an image takes within its widget and draws the image in patches, mirrored
 * and cut to its fill. Flips and cuts are both measured on the whole DrawnRect, not on the patch,
 * so an image made of several patches turns and fills as one.
 */
#include "engine/ui/image_widget.h"

#include "engine/ui/painter.h"

void ImageWidget::Describe(Type<ImageWidget>& type) {
    type.Base<Widget>();
    type.Field("flip", &ImageWidget::flip);
    type.Field("fill", &ImageWidget::fill);
    type.Field("fillAmount", &ImageWidget::fillAmount);
    type.Field("invertFill", &ImageWidget::invertFill);
    type.Field("keepAspect", &ImageWidget::keepAspect);
}

Vec2 ImageWidget::Size() const {
    return size == Vec2() ? NaturalSize() : size;
}

Rect ImageWidget::DrawnRect() const {
    const Rect rect = LocalRect();
    const Vec2 natural = keepAspect ? NaturalSize() : Vec2();
    if (natural == Vec2()) return rect;
    const Vec2 scales = rect.Size() / natural;
    // The smaller scale wins: an image of 200 by 100 in a box of 100 by 100 is drawn at 100 by 50.
    const Vec2 fitted = natural * std::min(scales.x, scales.y);
    const Vec2 corner = -fitted * FractionOf(pivot);
    return {corner, corner + fitted};
}

void ImageWidget::DrawPatch(Painter& painter, Rect patch, Rect uv) const {
    const Rect whole = DrawnRect();
    const Vec2 center = whole.Center();
    for (const int axis : {0, 1}) {
        if (flip != Flip::Both && flip != (axis == 0 ? Flip::Horizontal : Flip::Vertical)) continue;
        // In an image from 0 to 100, a patch from 0 to 30 becomes one from 100 to 70. The swapped
        // ends, with `uv` left alone, are what mirrors the picture.
        patch.min[axis] = 2 * center[axis] - patch.min[axis];
        patch.max[axis] = 2 * center[axis] - patch.max[axis];
    }
    patch = {painter.Snap(patch.min), painter.Snap(patch.max)};
    const auto draw = [&](std::initializer_list<Painter::Cut> cuts) {
        painter.AddQuad(patch, uv, (color * tint).WithAlpha(1), cuts);
    };

    const float sense = invertFill ? -1 : 1;
    if (fillAmount >= 1) {
        draw({});
    } else if (!(fillAmount > 0)) {
        return;
    } else if (fill == Fill::Radial) {
        // A sector of more than half a turn is not convex, so each half of the image is drawn by itself.
        const float angle = fillAmount * 2 * PI;
        const Painter::Cut firstHalf{center, {sense, 0}};
        const Painter::Cut secondHalf{center, {-sense, 0}};
        // A cut's second vector points to the side that stays. At a fill of 0.75 the first half is
        // drawn whole, and this cut leaves the lower quarter of the second.
        const Painter::Cut behindHand{center, {-sense * std::cos(angle), std::sin(angle)}};
        if (fillAmount > 0.5f) draw({firstHalf});
        draw({fillAmount > 0.5f ? secondHalf : firstHalf, behindHand});
    } else {
        const Vec2 direction = fill == Fill::Horizontal ? Vec2(sense, 0) : Vec2(0, sense);
        draw({{center + direction * whole.Size() * (fillAmount - 0.5f), -direction}});
    }
}
