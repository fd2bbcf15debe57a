#pragma once

#include "engine/ui/ui_component.h"

/// One of the nine notable points of a rectangle.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 FractionOf(Pivot pivot);
Vec2 PointOf(const Rect& rect, Pivot pivot);

/// Ties one edge of a widget to a point along another widget.
struct EdgeAnchor {
    static void Describe(Type<EdgeAnchor>& type);

    Ref<SceneObject> target;  // stands for the nearest widget on or above it; none is the parent
    float relative = 0;       // 0 is the target's left or bottom edge, 1 its right or top edge
    float absolute = 0;       // layout pixels added to that
};

enum class AnchorUpdate { OnEnable, EveryFrame, OnStart };

/// A rectangle of the UI, in layout pixels around its object's origin. By itself it draws nothing, but its alpha and
/// depth hold for everything below it.
class Widget : public UiComponent {
public:
    static void Describe(Type<Widget>& type);

    virtual Vec2 Size() const { return size; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 newSize) { size = glm::max(newSize, Vec2(0)); }
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = Clamp01(alpha); }

    /// In the object's own space.
    virtual Rect LocalRect() const;
    /// The upright rectangle around it, in another object's space, in the world, and in pixels of the screen.
    Rect RectIn(const Transform& space) const;
    Rect WorldRect() const;
    Rect ScreenRect() const;

    /// Applies the edge anchors now. An edge without one keeps the widget's size.
    void UpdateAnchors();

    void Arrange() override;
    void PassDown(Layering& layering, int order) const override;

    Color color;
    Color tint;  // multiplies the colour; a button shows its state with it
    Pivot pivot = Pivot::Center;
    int depth = 0;  // added to that of the widget above it
    std::optional<EdgeAnchor> leftAnchor;
    std::optional<EdgeAnchor> rightAnchor;
    std::optional<EdgeAnchor> bottomAnchor;
    std::optional<EdgeAnchor> topAnchor;
    AnchorUpdate anchorUpdate = AnchorUpdate::EveryFrame;

protected:
    void OnEnable() override;

    Vec2 size;

private:
    bool wasArranged = false;
};

/// The rectangle that `object` is laid out in, in its parent's space: that of the nearest widget on or above
/// `container`, which is the parent unless given.
std::optional<Rect> ContainerRect(const SceneObject& object, Ref<SceneObject> container = {});

/// An object's local position, but for a scrolled panel that of its frame.
Vec2 PivotPlace(const SceneObject& object);
void PlacePivot(SceneObject& object, Vec2 place);

/// The upright rectangle around `rect` of one object's space, in the world or in another object's space.
Rect RectToWorld(const Rect& rect, const Transform& from);
Rect RectToSpace(const Rect& rect, const Transform& from, const Transform& to);

/// The rectangle around all shown widgets below `object`, in its space. A panel that clips counts as its frame.
std::optional<Rect> ContentRect(const SceneObject& object);
