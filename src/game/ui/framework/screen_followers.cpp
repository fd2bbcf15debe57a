/*
 * Places interface elements by rewriting their position from OnFrame. Following a scene object
 * takes two projections: the game camera turns its world position into viewport coordinates, and a
 * UI camera turns those back into a point in the interface's own world. The cursor follower needs
 * no target and converts the pointer's last position directly.
 */
#include "game/ui/framework/screen_followers.h"

#include "engine/render/camera.h"
#include "engine/ui/pointer.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_root.h"

void UIFollowTarget::Describe(Type<UIFollowTarget>& type) {
    type.Field("target", &UIFollowTarget::target);
    type.Field("offset", &UIFollowTarget::offset);
}

void UIFollowTarget::OnFrame() {
    if (!target) return;
    const Ref<Camera> gameCamera = Camera::Main();
    const Ref<Camera> uiCamera = UiRoot::FirstCamera();
    if (!gameCamera || !uiCamera) return;
    const Vec3 viewport = gameCamera->WorldToViewportPoint(target->Position());
    const Vec3 point = uiCamera->ViewportToWorldPoint(viewport);
    Transform& transform = GetTransform();
    transform.SetPosition({point.x, point.y, 0});
    // The position was just set afresh, so the offset does not build up from frame to frame.
    transform.SetLocalPosition(transform.LocalPosition() + offset);
}

void UIFollowTargetCustom::Describe(Type<UIFollowTargetCustom>& type) {
    type.Field("target", &UIFollowTargetCustom::target);
    type.Field("disableIfInvisible", &UIFollowTargetCustom::disableIfInvisible);
}

void UIFollowTargetCustom::SetVisible(bool val) {
    mIsVisible = val;
    if (tweenScale) tweenScale->Play(val);
    // Only the children are switched, because the object itself must keep running OnFrame to
    // notice when the target comes back into view.
    for (const Ref<SceneObject>& child : GetObject().Children()) child->SetActive(val);
}

void UIFollowTargetCustom::OnCreate() {
    mTrans = GetTransform();
}

void UIFollowTargetCustom::OnStart() {
    tweenScale = GetComponent<ScaleTween>();
    if (!target) {
        Log::Error("Expected to have 'target' set to a valid transform {}", GetName());
        SetEnabled(false);
        return;
    }
    mGameCamera = Camera::Main();
    mUICamera = UiRoot::CameraForLayer(GetObject().layer);
    SetVisible(false);
}

void UIFollowTargetCustom::OnFrame() {
    // A follower that was given its target only after starting, or whose scene changed cameras, looks them up again.
    if (!mGameCamera) mGameCamera = Camera::Main();
    if (!mUICamera) mUICamera = UiRoot::CameraForLayer(GetObject().layer);
    if (!target || !mGameCamera || !mUICamera) return;
    const Vec3 viewport = mGameCamera->WorldToViewportPoint(target->Position());
    // The depth test rejects points behind the camera, whose x and y can still fall between 0 and
    // 1: (0.5, 0.5, -3) counts as hidden.
    const bool visible = viewport.z > 0 && viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1;
    if (disableIfInvisible && visible != mIsVisible) SetVisible(visible);
    if (!visible) return;
    const Vec3 point = mUICamera->ViewportToWorldPoint(viewport);
    // At 0.8 per frame a gap of 100 units shrinks to 20, then to 4, before rounding.
    mTrans->SetPosition(Lerp(mTrans->Position(), point, CATCH_UP_PER_FRAME));
    const Vec3 local = mTrans->LocalPosition();
    mTrans->SetLocalPosition({Round(local.x), Round(local.y), 0});
}

void FollowCursorComponent::Describe(Type<FollowCursorComponent>& /*type*/) {}

void FollowCursorComponent::OnFrame() {
    GetTransform().SetPosition(UiRoot::ScreenToWorld(Pointer::LastPosition()));
}
