/*
 * Follows touches that came down on touch boxes and turns their changes into handler events and
 * scroll view calls. `ClaimTouch` only records a pointer; `Update` later finds its touch by
 * finger, then places, presses, moves and releases it. While a pointer moves, a scroll view can
 * become its captor, and the release ends that drag. Mouse hover is followed only in frames
 * without touches or releases.
 */
#include "engine/ui/pointer_router.h"

#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/touch_box.h"
#include "engine/ui/ui_root.h"

namespace {

constexpr float DRAG_THRESHOLD = 12;        // layout pixels
constexpr float DOUBLE_CLICK_TIME = 0.35f;  // real seconds

Ref<SceneObject> ObjectAt(Vec2 pixel) {
    const Ref<TouchBox> box = TouchBox::TopmostAt(pixel);
    return box ? Ref<SceneObject>(box->GetObject()) : Ref<SceneObject>();
}

/// Whether what lands on the box is kept from the gestures.
bool KeepsGestures(const Ref<SceneObject>& object) {
    const Ref<TouchBox> box = object->GetComponent<TouchBox>();
    return !box || !box->passGestures;
}

/// Any handler may destroy the object or switch it off.
template <class... Params, class... Args>
void Notify(Ref<SceneObject> object, void (PointerHandler::*event)(Params...), Args&&... arguments) {
    // The reference and the count are tested again on each round, since the last handler may have
    // changed either.
    for (int i = 0; object && i < object->ComponentCount(); ++i) {
        Component& component = object->ComponentAt(i);
        auto* handler = dynamic_cast<PointerHandler*>(&component);
        // The arguments are not forwarded, because several handlers on one object may receive the
        // same ones.
        if (handler && component.IsActiveAndEnabled()) component.Guarded([&] { (handler->*event)(arguments...); });
    }
}

/// The views that the pointer on an object can scroll, the nearest first, until `action` answers true.
template <class Action>
bool AnyScrollView(Ref<SceneObject> object, Action action) {
    const auto offer = [&](Ref<ScrollView> view) {
        bool isTaken = false;
        if (view && view->IsActiveAndEnabled()) view->Guarded([&] { isTaken = action(*view); });
        return isTaken;
    };
    bool namesViews = false;
    for (int i = 0; object && i < object->ComponentCount(); ++i) {
        const auto* drag = dynamic_cast<ScrollDrag*>(&object->ComponentAt(i));
        if (!drag) continue;
        // Even a disabled `ScrollDrag`, or one whose view is empty, keeps the search from going on
        // to the parents.
        namesViews = true;
        if (drag->IsEnabled() && offer(drag->View())) return true;
    }
    for (; object && !namesViews; object = object ? object->Parent() : nullptr) {
        if (offer(object->GetComponent<ScrollView>())) return true;
    }
    return false;
}

}  // namespace

PointerRouter::PointerRouter() {
    Input::AddClaimant(*this);
}

PointerRouter::~PointerRouter() {
    Input::RemoveClaimant(*this);
}

bool PointerRouter::ClaimTouch(const Touch& touch) {
    const Ref<SceneObject> object = ObjectAt(touch.position);
    if (!object) return false;
    Pointer& pointer = *pointers.emplace_back(std::make_unique<Pointer>());
    pointer.finger = touch.finger;
    // The first `Place` measures from here, so the pointer does not start with a jump from the
    // origin.
    pointer.position = touch.position;
    pointer.pressed = object;
    // A box that passes gestures leaves the touch unclaimed, yet its pointer is followed all the
    // same.
    return KeepsGestures(object);
}

bool PointerRouter::ClaimWheel(Vec2 position, float notches) {
    const Ref<SceneObject> object = ObjectAt(position);
    if (!object) return false;
    Notify(object, &PointerHandler::OnScroll, notches);
    AnyScrollView(object, [notches](ScrollView& view) { return view.Wheel(notches); });
    return KeepsGestures(object);
}

void PointerRouter::Update() {
    const std::span<const Touch> touches = Input::Touches();
    for (std::unique_ptr<Pointer>& pointer : pointers) {
        current = pointer.get();
        const auto touch = std::ranges::find(touches, pointer->finger, &Touch::finger);
        const bool isLost = touch == touches.end();
        if (isLost) {
            // A touch that vanished without ending still gets its release, so that presses stay
            // paired, but it makes no click.
            pointer->canClick = false;
        } else {
            Place(*pointer, touch->position);
            // A touch that ends is moved first, so its last stretch is dragged before the release.
            touch->phase == TouchPhase::Began ? Press(*pointer) : Move(*pointer);
        }
        if (isLost || touch->phase == TouchPhase::Ended) {
            Release(*pointer);
            // The slot stays empty until after the loop, as erasing it here would upset the
            // iteration.
            pointer.reset();
        }
    }
    current = nullptr;
    if (std::erase(pointers, nullptr) == 0 && touches.empty()) FollowMouse();
}

void PointerRouter::Place(Pointer& pointer, Vec2 position) {
    pointer.delta = (position - pointer.position) / UiRoot::PixelScale();
    pointer.totalDelta += pointer.delta;
    lastPosition = pointer.position = position;
    lastHovered = pointer.hovered = ObjectAt(position);
}

void PointerRouter::Press(Pointer& pointer) {
    AnyScrollView(pointer.pressed, [&](ScrollView& view) {
        view.Grab(pointer);
        // Answering false offers the pointer to each view in reach, so a press can stop an outer
        // list as well as an inner one.
        return false;
    });
    Notify(pointer.pressed, &PointerHandler::OnPress, true);
}

void PointerRouter::Move(Pointer& pointer) {
    if (!pointer.isDragging) {
        if (Length(pointer.totalDelta) <= (pointer.captor ? 0 : DRAG_THRESHOLD)) return;
        pointer.isDragging = true;
        pointer.canClick = false;
        // The first drag makes up for the distance held back by the threshold: moves of 8 and then
        // 6 deliver nothing, then 14.
        pointer.delta = pointer.totalDelta;
        Notify(pointer.pressed, &PointerHandler::OnDragStart);
    }
    if (pointer.delta != Vec2()) Notify(pointer.pressed, &PointerHandler::OnDrag, pointer.delta);

    // Views are asked even when the finger rests, because a move of zero lets their tracked speed
    // fade.
    const bool isScrolling = AnyScrollView(pointer.pressed, [&](ScrollView& view) { return view.Drag(pointer); });
    // The capturing view may be out of reach by now, for example switched off, and would otherwise
    // keep its drag.
    if (const Ref<ScrollView> view = pointer.captor.As<ScrollView>(); view && !isScrolling) {
        view->Guarded([&] { view->EndDrag(); });
    }
}

void PointerRouter::Release(Pointer& pointer) {
    const Ref<ScrollView> view = pointer.captor.As<ScrollView>();
    if (view) view->Guarded([&] { view->EndDrag(); });
    if (pointer.isDragging) {
        Notify(pointer.pressed, &PointerHandler::OnDragEnd);
        // A drag that scrolled a view drops nothing.
        if (!view && pointer.pressed && pointer.hovered != pointer.pressed) {
            Notify(pointer.hovered, &PointerHandler::OnDrop, *pointer.pressed);
        }
    }
    Notify(pointer.pressed, &PointerHandler::OnPress, false);
    if (pointer.canClick && pointer.hovered == pointer.pressed) Click(pointer.pressed);
}

void PointerRouter::Click(const Ref<SceneObject>& object) {
    const bool isDouble = object == lastClicked && Time::Real() - lastClickTime < DOUBLE_CLICK_TIME;
    // A double click clears the memory, so a third quick click counts as single: clicks at 0, 0.2
    // and 0.4 seconds are single, double, single.
    lastClicked = isDouble ? nullptr : object;
    lastClickTime = Time::Real();
    Notify(object, &PointerHandler::OnClick);
    if (isDouble) Notify(object, &PointerHandler::OnDoubleClick);
}

void PointerRouter::FollowMouse() {
    const Vec2 position = Input::MousePosition();
    // The first position has nothing to compare with and counts as no move. With a still mouse,
    // hover does not change even if objects move under it.
    if (std::exchange(mousePosition, position).value_or(position) == position) return;
    lastPosition = position;
    lastHovered = ObjectAt(position);
    if (lastHovered == underMouse) return;
    // `underMouse` already holds the new object when the old one hears that the hover is over.
    Notify(std::exchange(underMouse, lastHovered), &PointerHandler::OnHover, false);
    Notify(underMouse, &PointerHandler::OnHover, true);
}
