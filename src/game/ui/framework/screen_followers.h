#pragma once

#include "engine/core.h"

class Camera;
class ScaleTween;

/// Pins an element over a scene object, with an offset in local coordinates; no smoothing, no hiding.
class UIFollowTarget : public Component {
public:
    static void Describe(Type<UIFollowTarget>& type);

    void SetTarget(Ref<Transform> newTarget) { target = newTarget; }
    void SetOffset(Vec3 newOffset) { offset = newOffset; }

    Ref<Transform> target;
    Vec3 offset;

private:
    void OnFrame() override;
};

/// Eases an element towards the screen point of a scene object, on whole units, and hides its children while the
/// object is off screen. Callers set `target` and enable it together.
class UIFollowTargetCustom : public Component {
public:
    static constexpr float CATCH_UP_PER_FRAME = 0.8f;

    static void Describe(Type<UIFollowTargetCustom>& type);

    void SetVisible(bool val);

    Ref<Transform> target;
    bool disableIfInvisible = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Ref<ScaleTween> tweenScale;  // may be absent
    Ref<Transform> mTrans;
    Ref<Camera> mGameCamera;
    Ref<Camera> mUICamera;
    bool mIsVisible = false;
};

/// Puts its object at the pointer.
class FollowCursorComponent : public Component {
public:
    static void Describe(Type<FollowCursorComponent>& type);

private:
    void OnFrame() override;
};
