/*
 * Snaps a scroll view to one of this object's children when a drag ends. Recenter finds the view,
 * picks the child nearest to where the scroll is heading and may step to a neighbour after a short
 * swipe. CenterOn then remembers that child and starts a spring that moves the panel. The
 * remembered child matters to the next Recenter, which allows the step only if the nearest child
 * has not changed.
 */
#include "game/ui/framework/ui_center_scroll.h"

#include "engine/ui/panel_spring.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"

void UICenterScroll::Describe(Type<UICenterScroll>& type) {
    type.Field("springStrength", &UICenterScroll::springStrength);
    type.Field("nextPageThreshold", &UICenterScroll::nextPageThreshold);
    type.Operation("Recenter", &UICenterScroll::Recenter);
    type.Operation("OnDragFinished", &UICenterScroll::OnDragFinished);
}

namespace {

Vec3 PanelCenter(const ScrollView& view) {
    const Panel& panel = view.GetPanel();
    const Rect rect = panel.WorldRect();
    return {rect.Center(), panel.GetTransform().Position().z};
}

}  // namespace

void UICenterScroll::Recenter() {
    SceneObject& object = GetObject();
    if (object.ChildCount() == 0) return;
    if (!mScrollView) {
        const Ref<SceneObject> parent = object.Parent();
        if (parent) mScrollView = parent->GetComponentInParents<ScrollView>();
        // Disabling the component also stops later drags from searching again, since
        // OnDragFinished checks for it.
        if (!mScrollView) {
            Log::Warning("UICenterScroll requires ScrollView on a parent object in order to work");
            SetEnabled(false);
            return;
        }
    }
    if (!mScrollView->GetComponent<Panel>()) return;

    const Vec3 panelCenter = PanelCenter(*mScrollView);
    // Looks ahead along the momentum: with momentum 20 to the right and an amount of 35, the point
    // lies 70 left of the centre, where the content about to arrive is now.
    const Vec3 pickingPoint = panelCenter - mScrollView->momentum * (mScrollView->momentumAmount * 0.1f);
    mScrollView->momentum = {};

    int closestIndex = 0;
    float closestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < object.ChildCount(); ++i) {
        const float distance = SqrLength(object.Child(i).GetTransform().Position() - pickingPoint);
        if (distance < closestDistance) {
            closestDistance = distance;
            closestIndex = i;
        }
    }
    int chosen = closestIndex;
    const Ref<Pointer> touch = Pointer::Current();
    // A swipe too short to bring another child nearest can still turn the page. With a threshold
    // of 50, a horizontal drag of 80 goes from child 2 to child 1, and -80 to child 3; the first
    // and last child have no further step.
    if (nextPageThreshold > 0 && touch && mCenteredObject == &object.Child(closestIndex)) {
        const Vec2 drag = touch->totalDelta;
        const float delta = mScrollView->movement == ScrollView::Movement::Horizontal ? drag.x
                            : mScrollView->movement == ScrollView::Movement::Vertical ? drag.y
                                                                                      : Length(drag);
        if (delta > nextPageThreshold && closestIndex > 0) {
            chosen = closestIndex - 1;
        } else if (delta < -nextPageThreshold && closestIndex < object.ChildCount() - 1) {
            chosen = closestIndex + 1;
        }
    }
    CenterOn(object.Child(chosen).GetTransform(), panelCenter);
}

void UICenterScroll::CenterOn(Ref<Transform> target) {
    if (!mScrollView || !mScrollView->GetComponent<Panel>()) return;
    CenterOn(target, PanelCenter(*mScrollView));
}

void UICenterScroll::CenterOn(Ref<Transform> target, Vec3 panelCenter) {
    if (!target || !mScrollView || !mScrollView->GetComponent<Panel>()) {
        mCenteredObject = {};
        return;
    }
    mCenteredObject = target->GetObject();
    const Transform& panel = mScrollView->GetTransform();
    // A child 300 right of the centre moves a panel at x -100 to -400. Axes the view cannot scroll
    // are zeroed.
    Vec3 offset = panel.PointToLocal(target->Position()) - panel.PointToLocal(panelCenter);
    if (!mScrollView->CanMoveHorizontally()) offset.x = 0;
    if (!mScrollView->CanMoveVertically()) offset.y = 0;
    offset.z = 0;
    PanelSpring& spring = PanelSpring::Begin(mScrollView->GetObject(), panel.LocalPosition() - offset, springStrength);
    if (onFinished) spring.OnFinished.Add(onFinished);
}

void UICenterScroll::OnDragFinished() {
    if (IsEnabled()) Recenter();
}
