#pragma once

#include "engine/input/touch.h"
#include "engine/ui/pointer.h"

/// Claims the touches that come down on touch boxes, and turns them into the events of `PointerHandler`.
class PointerRouter final : private TouchClaimant {
public:
    PointerRouter();
    ~PointerRouter();
    PointerRouter(const PointerRouter&) = delete;
    PointerRouter& operator=(const PointerRouter&) = delete;

    /// Call it once a frame, after input was read.
    void Update();

    Ref<Pointer> current;
    Ref<SceneObject> lastHovered;
    Vec2 lastPosition;

private:
    bool ClaimTouch(const Touch& touch) override;
    bool ClaimWheel(Vec2 position, float notches) override;

    void Place(Pointer& pointer, Vec2 position);
    void Press(Pointer& pointer);
    void Move(Pointer& pointer);
    void Release(Pointer& pointer);
    void Click(const Ref<SceneObject>& object);
    void FollowMouse();

    std::vector<std::unique_ptr<Pointer>> pointers;
    Ref<SceneObject> underMouse;
    std::optional<Vec2> mousePosition;
    Ref<SceneObject> lastClicked;
    float lastClickTime = 0;
};
