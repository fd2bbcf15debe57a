#pragma once

#include "engine/ui/panel.h"
#include "engine/ui/pointer.h"

/// Scrolls the content of the clipping `Panel` on its object, in real time. Drags and the wheel reach it from every
/// touch box on or below that object; of nested views, the one that moves along the drag takes it.
class ScrollView : public Component {
public:
    enum class Movement { Horizontal, Vertical, Free };

    static void Describe(Type<ScrollView>& type);

    Panel& GetPanel() const { return *GetComponent<Panel>(); }
    bool CanMoveHorizontally() const { return movement != Movement::Vertical; }
    bool CanMoveVertically() const { return movement != Movement::Horizontal; }
    bool IsDragging() const { return static_cast<bool>(dragger); }

    /// Shows the start of the content at once.
    void ResetPosition();
    /// How far the content must move, in the panel's space, for a point of the world to be in the middle of the frame.
    Vec2 OffsetToCenter(Vec3 point) const;
    /// Centres the target at once. The view then stays there, even past the content's end, until it is scrolled.
    void JumpTo(const Transform& target);
    /// Ends the glide, and keeps the view from springing back until it is scrolled.
    void Park();

    /// 1 for y, or 0 for x in a view that only moves sideways.
    int MainAxis() const { return CanMoveVertically() ? 1 : 0; }
    /// Along the main axis: how much of the content it shows, and how far it is from the start, 0 to 1.
    float VisibleFraction() const;
    float Progress() const;
    void SetProgress(float progress);

    // For the pointer's router.
    void Grab(Pointer& pointer);
    /// Takes the pointer if it is free and goes this view's way. Tells whether it follows that pointer.
    bool Drag(Pointer& pointer);
    void EndDrag();
    /// False when there is nothing to scroll.
    bool Wheel(float notches);

    Event<> OnDragStarted;
    Event<> OnDragFinished;
    Calls onDragStarted;
    Calls onDragFinished;
    Movement movement = Movement::Vertical;
    Pivot contentPivot = Pivot::TopLeft;  // where content that is smaller than the frame rests, and where it starts
    float padding = 0;                    // layout pixels around the content
    bool restrictWithinPanel = true;      // springs back from beyond the content's ends
    Vec3 momentum;                        // the content's glide, in world units a second
    float momentumAmount = 3;             // a flick carries as far as this many tenths of a second at its speed
    float wheelStep = 90;                 // layout pixels a notch

private:
    void OnEnable() override { isAppearing = true; }
    void OnLateFrame() override;
    void OnDisable() override;

    Vec2 Axes() const;
    /// The way the content moves to show its start.
    Vec2 Backwards() const { return MainAxis() == 0 ? Vec2(1, 0) : Vec2(0, -1); }
    float GlideTime() const { return momentumAmount * 0.1f; }
    /// With its padding, and no smaller than the frame.
    Rect Content() const;
    /// The move that would bring the content back within its ends.
    Vec2 Overshoot() const;
    void TakeOver();
    void MoveInWorld(Vec3 offset) const;
    void Glide(float elapsed, bool isPastEnd);

    Ref<Pointer> dragger;
    bool isParked = false;
    bool isAppearing = false;
};

/// Names a scroll view that drags on its object's `TouchBox` move. An object that has any of these scrolls only the
/// views of the enabled ones.
class ScrollDrag : public Component {
public:
    static void Describe(Type<ScrollDrag>& type);

    Ref<ScrollView> View() const { return scrollView ? scrollView : GetComponentInParents<ScrollView>(); }

    Ref<ScrollView> scrollView;  // the nearest one above unless set
};
