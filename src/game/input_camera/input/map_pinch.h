#pragma once

#include "engine/core.h"

class Camera;
class Label;
class ScrollView;
class Sprite;
class Stretch;
class Widget;
struct Gesture;
struct GestureEvents;

/// Zooms a view by scaling its transform while two fingers pinch, with dragging held off meanwhile.
class MapPinchComponent : public Component {
public:
    static void Describe(Type<MapPinchComponent>& type);

    Ref<SceneObject> map;
    Ref<ScrollView> dragScrollView;
    Ref<ScrollView> scrollView;
    Vec2 minScale{1};
    Vec2 maxScale{2};
    Vec2 currentScale{1};
    Ref<Label> debug;  // shows the last gesture
    bool isPinching = false;
    float lerpValue = 0.05f;

    void OnPinchIn(const Gesture& gesture);
    void OnPinchOut(const Gesture& gesture);
    void OnTouchUp(const Gesture& gesture);

private:
    void OnEnable() override;
    void OnDisable() override;

    void Apply();
    void ShowGesture(std::string_view name) const;
    Routine StepRoutine();

    GestureEvents* gestures = nullptr;
};

/// Zooms a view by resizing its widget, from its first size up to 400 layout pixels more.
class Map_Pinch : public Component {
public:
    static void Describe(Type<Map_Pinch>& type);

    Ref<Widget> map;  // its own widget when none is set
    Ref<Stretch> uiStretch;
    Vec2 minScale{};
    Vec2 maxScale{};
    Vec2 currentScale{};

    void OnPinchIn(const Gesture& gesture);
    void OnPinchOut(const Gesture& gesture);
    void OnPinchEnd(const Gesture& /*gesture*/) {}

private:
    void OnStart() override;
    void OnDestroy() override;

    void Resize(Vec2 size);

    GestureEvents* gestures = nullptr;
};

/// Zooms a view by scaling its transform, while designers switch it on through the view's events.
class UIPinchZoomComponent : public Component {
public:
    static void Describe(Type<UIPinchZoomComponent>& type);

    void EnablePinchZoom();
    void DisablePinchZoom();
    void OnPinchIn(const Gesture& gesture);
    void OnPinchOut(const Gesture& gesture);

    Ref<SceneObject> map;
    Ref<ScrollView> dragScrollView;
    Vec2 minScale{1};
    Vec2 maxScale{2};
    Vec2 currentScale{1};
    float lerpValue = 0.05f;

private:
    void OnDestroy() override { DisablePinchZoom(); }

    void Apply();

    GestureEvents* gestures = nullptr;
};

namespace Ui {

class UITransformableContainer;

/// Feeds a transformable container with the fingers: one or two drag it, two pinch it.
class UITouchTransformContainer : public Component {
public:
    struct TouchData {
        void ResetValues() { *this = {}; }

        bool isOn = false;
        Vec3 position{};       // on the screen
        Vec3 localPositon{};   // in the space that the container moves in
        Vec3 deltaPosition{};  // on the screen, in the last report
    };

    static void Describe(Type<UITouchTransformContainer>& type);

    void OnTouchStart(const Gesture& gesture);
    void OnTouchDown(const Gesture& gesture);
    void OnTouchUp(const Gesture& gesture);
    void OnPinchIn(const Gesture& gesture);
    void OnPinchOut(const Gesture& gesture);

    Ref<Camera> uiCamera;  // that of its widgets, unless set
    Ref<UITransformableContainer> transformableContainer;
    Ref<Sprite> spriteDebug;  // placed at the cursor
    Vec3 lastTouchCursorPosition{};
    std::array<TouchData, 2> touches;  // by finger index

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void Refresh(TouchData& touch, const Gesture& gesture) const;
    /// Where the container moves: its parent, in layout pixels.
    const Transform& Space() const;
    /// Both fingers' middle, or the one that is down.
    Vec3 Cursor() const;

    GestureEvents* gestures = nullptr;
};

}  // namespace Ui
