/*
 * Drives the HUD's small icons: prompts pinned over the world, the smart object's icon, and the
 * row of running effects. The pinned prompts share a base that projects their anchor through the
 * game camera and back out through the UI camera each frame. The smart object's icon leaves the
 * following to a separate component on its object. An effect's icon joins its grid in Setup,
 * counts its own time and removes itself.
 */
#include "game/ui/framework/hud/hud_icons.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/grid.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_box.h"
#include "game/core/utils/widget_utils.h"
#include "game/ui/framework/hud/hud_cameras.h"
#include "game/ui/framework/screen_followers.h"

void ScreenClampedIcon::OnCreate() {
    gameCamera = HudCameras::Game();
    uiCamera = HudCameras::Ui(GetObject());
}

void ScreenClampedIcon::SetTargetToFollow(Ref<Transform> anchor) {
    targetToFollow = anchor;
    UpdatePositionBasedOnTarget(anchor);
}

void ScreenClampedIcon::UpdatePositionBasedOnTarget(Ref<Transform> anchor) {
    // Without an anchor or either camera the icon stays where it was.
    if (!anchor || !gameCamera || !uiCamera) return;
    Vec3 viewport = gameCamera->WorldToViewportPoint(anchor->Position());
    // An anchor off screen holds its icon at the border: an x of 1.3 becomes 0.95, and -0.2
    // becomes 0.05.
    viewport.x = Clamp(viewport.x, VIEWPORT_BORDER, 1 - VIEWPORT_BORDER);
    viewport.y = Clamp(viewport.y, VIEWPORT_BORDER, 1 - VIEWPORT_BORDER);
    // An anchor behind the game camera has a negative depth, which would put the point behind the
    // UI camera as well.
    viewport.z = std::max(viewport.z, 0.0001f);
    Transform& transform = GetTransform();
    transform.SetPosition(uiCamera->ViewportToWorldPoint(viewport));
    const Vec3 local = transform.LocalPosition();
    // Rounding has to come after the world position is set, because it is the local coordinates
    // that must be whole: 120.4 becomes 120. The zero drops the depth carried over from the game
    // camera, so the icon lies in its parent's plane.
    transform.SetLocalPosition({std::round(local.x), std::round(local.y), 0});
}

void ScreenClampedIcon::OnFrame() {
    if (targetToFollow) UpdatePositionBasedOnTarget(targetToFollow);
}

void UIParryIcon::Describe(Type<UIParryIcon>& type) {
    type.Field("normalUiObject", &UIParryIcon::normalUiObject).Required();
    type.Field("perfectUiObject", &UIParryIcon::perfectUiObject).Required();
    type.Field("confirmedUiObject", &UIParryIcon::confirmedUiObject).Required();
}

// Switches the other two looks off as well, so it works from whichever look is showing.
void UIParryIcon::SetupPerfectState() const {
    normalUiObject->SetActive(false);
    confirmedUiObject->SetActive(false);
    perfectUiObject->SetActive(true);
}

void UIParryIcon::SetupConfirmedState() const {
    normalUiObject->SetActive(false);
    perfectUiObject->SetActive(false);
    confirmedUiObject->SetActive(true);
}

void UIParryIcon::DestroyParryIcon() {
    Destroy(GetObject());
}

// The confirmed look stays for CONFIRMED_TIME while the icon goes on following its anchor;
// DestroyParryIcon removes it without that wait.
void UIParryIcon::ConfirmAndDestroyInADelayedTime() {
    SetupConfirmedState();
    // The parry is done: in its last moment the sign belongs to nobody, and a tap on it would find no owner.
    if (const Ref<TouchBox> box = GetComponent<TouchBox>()) box->SetEnabled(false);
    StartRoutine(DelayedDestroy());
}

Routine UIParryIcon::DelayedDestroy() {
    co_await Seconds(CONFIRMED_TIME);
    DestroyParryIcon();
}

void UIBlockIcon::Describe(Type<UIBlockIcon>& /*type*/) {}

void UISmartObjectIcon::Describe(Type<UISmartObjectIcon>& type) {
    type.Field("iconPossibleAtlas", &UISmartObjectIcon::iconPossibleAtlas);
    type.Field("iconSprite", &UISmartObjectIcon::iconSprite).Required();
    type.Field("normalColor", &UISmartObjectIcon::normalColor);
    type.Field("activeColor", &UISmartObjectIcon::activeColor);
}

void UISmartObjectIcon::OnCreate() {
    uiWidget = GetComponent<Widget>();
}

void UISmartObjectIcon::SetSprite(std::string_view spriteName) const {
    const Atlas atlas = WidgetUtils::FindAtlasThatContainsSprite(spriteName, iconPossibleAtlas);
    // Atlas and name change together or not at all, since the name has to be found in the atlas it
    // is drawn from.
    if (!atlas) return;
    iconSprite->atlas = atlas;
    iconSprite->spriteName = std::string(spriteName);
}

void UISmartObjectIcon::SetTargetToFollow(Ref<Transform> anchor) const {
    const Ref<UIFollowTargetCustom> follower = GetComponent<UIFollowTargetCustom>();
    // The follower is optional: without one the icon stays where its layout put it.
    if (!follower) return;
    follower->target = anchor;
    follower->SetEnabled(true);
}

void UISmartObjectIcon::Show() {
    if (uiWidget) uiWidget->SetAlpha(1);
    isShowing = true;
}

// Only the alpha changes and the object stays active, so the follower keeps its position current
// for the next Show.
void UISmartObjectIcon::Hide() {
    if (uiWidget) uiWidget->SetAlpha(0);
    isShowing = false;
}

void UISmartObjectIcon::ChangeToNormal() const {
    iconSprite->color = normalColor;
}

void UISmartObjectIcon::ChangeToActive() const {
    iconSprite->color = activeColor;
}

namespace Ui {

void UIActiveEffect::Describe(Type<UIActiveEffect>& type) {
    type.Field("gridEffectsActivated", &UIActiveEffect::gridEffectsActivated);
    type.Field("sprite", &UIActiveEffect::sprite).Required();
    type.Field("borderSprite", &UIActiveEffect::borderSprite);
    type.Field("backgroundSprite", &UIActiveEffect::backgroundSprite);
    type.Field("cooldownSprite", &UIActiveEffect::cooldownSprite).Required();
}

// Restarts the count, so the time given runs from this call, in seconds.
void UIActiveEffect::Setup(const Atlas& atlas, std::string_view spriteName, float time) {
    cooldownSprite->fillAmount = 0;
    timer = 0;
    targetTime = time;
    if (atlas) sprite->atlas = atlas;
    sprite->spriteName = std::string(spriteName);
    if (gridEffectsActivated) {
        // The icon must be in the grid before Reposition, or the row would be laid out without it.
        gridEffectsActivated->AddChild(GetObject());
        gridEffectsActivated->Reposition();
    }
}

void UIActiveEffect::OnFrame() {
    timer += Time::Delta();
    // Returning here also keeps the fill below from going negative once the time has passed.
    if (timer > targetTime) {
        cooldownSprite->fillAmount = 0;
        // Out of the row at once, so that the others close up this frame.
        GetObject().SetActive(false);
        if (gridEffectsActivated) gridEffectsActivated->Reposition();
        Destroy(GetObject());
        return;
    }
    // The overlay shows the share of time left: 2.5 s into a 10 s effect it is 0.75 full.
    cooldownSprite->fillAmount = 1 - timer / targetTime;
}

}  // namespace Ui
