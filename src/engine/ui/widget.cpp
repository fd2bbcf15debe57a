/*
 * Does the geometry of widgets: takes rectangles from one space to another, turns edge anchors
 * into a size and a place, and measures the content below an object. Arranging a widget finds the
 * rectangle of each anchor's target in the parent's space, settles the size, and then moves the
 * object so that its pivot lands in place. Parents are arranged first, so an anchor to the parent
 * sees its final rectangle, while one to a widget later in the pass sees what that widget had
 * before.
 */
#include "engine/ui/widget.h"

#include "engine/ui/panel.h"
#include "engine/ui/ui_root.h"

namespace {

// All four corners are converted, because after a turn or a mirroring any of them may be the
// outermost. A turned rectangle therefore comes back larger than it was.
template <class Convert>
Rect Around(const Rect& rect, Convert convert) {
    Bounds bounds;
    for (const float x : {rect.min.x, rect.max.x}) {
        for (const float y : {rect.min.y, rect.max.y}) bounds.Include(convert(Vec3(x, y, 0)));
    }
    return {Vec2(bounds.min), Vec2(bounds.max)};
}

/// From an object's space to its parent's. Unlike a way through the world, it holds while an ancestor is scaled to 0.
Mat4 LocalMatrix(const Transform& transform) {
    return ComposeMatrix(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
}

Rect Transformed(const Rect& rect, const Mat4& matrix) {
    return Around(rect, [&](Vec3 point) { return Vec3(matrix * Vec4(point, 1)); });
}

// `toTop` leads from the space of `object` to the one being measured in, and grows by one local
// matrix per level.
void IncludeChildren(const SceneObject& object, const Mat4& toTop, Bounds& bounds) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (!child.IsActive()) continue;
        const Mat4 matrix = toTop * LocalMatrix(child.GetTransform());
        // Begun afresh for each child, so a clip or lift found below comes from the child's own
        // components and not from above.
        Layering layering;
        const Widget* widget = nullptr;
        ForEachUiComponent(child, [&](const UiComponent& component) {
            component.PassDown(layering, 0);
            if (!widget) widget = dynamic_cast<const Widget*>(&component);
        });
        if (layering.isLifted) continue;
        // A panel without a clip adds nothing itself, but its children are still measured.
        const bool isBarePanel = !layering.clip && dynamic_cast<const Panel*>(widget);
        if (widget && !isBarePanel) {
            const Rect rect = Transformed(widget->LocalRect(), matrix);
            bounds.Include({Vec3(rect.min, 0), Vec3(rect.max, 0)});
        }
        if (!layering.clip) IncludeChildren(child, matrix, bounds);
    }
}

}  // namespace

Vec2 FractionOf(Pivot pivot) {
    const int index = static_cast<int>(pivot);
    // Relies on the order of `Pivot`, row by row from the top: Right is 5, so column 2 and row 1
    // give (1, 0.5).
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

Vec2 PointOf(const Rect& rect, Pivot pivot) {
    return rect.min + rect.Size() * FractionOf(pivot);
}

Rect RectToWorld(const Rect& rect, const Transform& from) {
    return Transformed(rect, from.Matrix());
}

Rect RectToSpace(const Rect& rect, const Transform& from, const Transform& to) {
    // Also spares an object that is scaled to nothing the way through the world, which could not
    // be undone.
    if (&from == &to) return rect;
    return Around(rect, [&](Vec3 point) { return to.PointToLocal(from.PointToWorld(point)); });
}

std::optional<Rect> ContainerRect(const SceneObject& object, Ref<SceneObject> container) {
    const Ref<SceneObject> parent = object.Parent();
    if (!parent) return std::nullopt;
    const Ref<Widget> widget = (container ? container : parent)->GetComponentInParents<Widget>();
    if (!widget) return std::nullopt;
    // Given in the parent's space because that is where the object's local position counts.
    return widget->RectIn(parent->GetTransform());
}

std::optional<Rect> ContentRect(const SceneObject& object) {
    Bounds bounds;
    // Starting from the identity leaves the object's own transform out of the result.
    IncludeChildren(object, Mat4(1), bounds);
    if (bounds.IsEmpty()) return std::nullopt;
    return Rect{Vec2(bounds.min), Vec2(bounds.max)};
}

void EdgeAnchor::Describe(Type<EdgeAnchor>& type) {
    type.Field("target", &EdgeAnchor::target);
    type.Field("relative", &EdgeAnchor::relative);
    type.Field("absolute", &EdgeAnchor::absolute);
}

void Widget::Describe(Type<Widget>& type) {
    type.Field("size", &Widget::size);
    type.Field("color", &Widget::color);
    type.Field("pivot", &Widget::pivot);
    type.Field("depth", &Widget::depth);
    type.Field("leftAnchor", &Widget::leftAnchor);
    type.Field("rightAnchor", &Widget::rightAnchor);
    type.Field("bottomAnchor", &Widget::bottomAnchor);
    type.Field("topAnchor", &Widget::topAnchor);
    type.Field("anchorUpdate", &Widget::anchorUpdate);
    type.Operation("SetAlpha", &Widget::SetAlpha);
}

Rect Widget::LocalRect() const {
    const Vec2 extent = Size();
    // Puts the pivot at the origin: 100 by 40 with pivot Left reaches from (0, -20) to (100, 20).
    const Vec2 corner = -extent * FractionOf(pivot);
    return {corner, corner + extent};
}

Rect Widget::RectIn(const Transform& space) const {
    return RectToSpace(LocalRect(), GetTransform(), space);
}

Rect Widget::WorldRect() const {
    return RectToWorld(LocalRect(), GetTransform());
}

Rect Widget::ScreenRect() const {
    return UiRoot::WorldToScreen(WorldRect());
}

void Widget::UpdateAnchors() {
    if (!leftAnchor && !rightAnchor && !bottomAnchor && !topAnchor) return;

    const auto edgeOf = [this](const std::optional<EdgeAnchor>& anchor, int axis) -> std::optional<float> {
        const std::optional<Rect> target = anchor ? ContainerRect(GetObject(), anchor->target) : std::nullopt;
        if (!target) return std::nullopt;
        // On a target from 0 to 200, a relative 0.5 and an absolute 10 give 110. An anchor that
        // finds no widget counts as none.
        return target->min[axis] + target->Size()[axis] * anchor->relative + anchor->absolute;
    };
    Vec2 place = PivotPlace(GetObject());
    for (const int axis : {0, 1}) {
        const std::optional<float> low = edgeOf(axis == 0 ? leftAnchor : bottomAnchor, axis);
        const std::optional<float> high = edgeOf(axis == 0 ? rightAnchor : topAnchor, axis);
        // Must come before the pivot is placed, which reads the size. Edges that cross give 0, not
        // a negative size.
        if (low && high) size[axis] = std::max(*high - *low, 0.0f);
        const float fraction = FractionOf(pivot)[axis];
        if (low) {
            // With the low edge at 10, a width of 80 and a centred pivot, the place is 50. When
            // both edges are tied, the low one places the widget.
            place[axis] = *low + Size()[axis] * fraction;
        } else if (high) {
            place[axis] = *high - Size()[axis] * (1 - fraction);
        }
    }
    PlacePivot(GetObject(), place);
}

void Widget::OnEnable() {
    // This mode applies the anchors anew at each enabling; OnStart does so only until the first
    // layout pass, since nothing else resets the flag.
    if (anchorUpdate == AnchorUpdate::OnEnable) wasArranged = false;
    // Gives code that runs before the end of the frame a usable rectangle. The flag stays false,
    // so the layout pass repeats it once the parents are settled.
    if (!wasArranged) UpdateAnchors();
}

void Widget::Arrange() {
    if (anchorUpdate == AnchorUpdate::EveryFrame || !wasArranged) UpdateAnchors();
    wasArranged = true;
}

void Widget::PassDown(Layering& layering, int /*order*/) const {
    layering.alpha *= color.a * tint.a;
    layering.depth += depth;
}

Vec2 PivotPlace(const SceneObject& object) {
    const Transform& transform = object.GetTransform();
    const Ref<Panel> panel = object.GetComponent<Panel>();
    // The offset is in the panel's own units and the position in the parent's, hence the scale. At
    // scale 1, a position of 30 with an offset of -30 gives a frame at 0.
    return Vec2(transform.LocalPosition()) + (panel ? panel->clipOffset * Vec2(transform.LocalScale()) : Vec2());
}

void PlacePivot(SceneObject& object, Vec2 place) {
    constexpr float TOLERANCE = 0.005f;  // rounding must not make a steady layout move in every frame
    // Moving by the difference keeps a panel's scrolling and an object's z as they are.
    const Vec2 move = place - PivotPlace(object);
    Transform& transform = object.GetTransform();
    // A container that is scaled to nothing gives no finite place.
    if (const float distance = Length(move); distance > TOLERANCE && std::isfinite(distance)) {
        transform.SetLocalPosition(transform.LocalPosition() + Vec3(move, 0));
    }
}
