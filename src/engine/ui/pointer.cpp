/*
 * Answers from the state that the `UiSystem` router last recorded, and converts a pointer's pixels
 * through the world into an object's space.
 */
#include "engine/ui/pointer.h"

#include "engine/ui/ui_root.h"
#include "engine/ui/ui_system.h"

Ref<Pointer> Pointer::Current() {
    return Service<UiSystem>().router.current;
}

Ref<SceneObject> Pointer::HoveredObject() {
    return Service<UiSystem>().router.lastHovered;
}

Vec2 Pointer::LastPosition() {
    return Service<UiSystem>().router.lastPosition;
}

Vec2 Pointer::PositionIn(const Transform& space) const {
    return Vec2(space.PointToLocal(UiRoot::ScreenToWorld(position)));
}
