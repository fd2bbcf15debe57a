/*
 * Draws an icon for an item in the world and turns a tap or a released key into one event,
 * `OnClick`. SetSprite and SetTargetToFollow fill it in, while Show and Hide switch it through the
 * alpha of the widget that OnCreate looks up. They also keep `isShown`, which decides whether
 * OnFrame reacts to input.
 */
#include "game/ui/windows/ui_3d_item_icon.h"

#include "engine/input/input.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "game/characters/controllers/player_controller.h"
#include "game/core/utils/widget_utils.h"
#include "game/items/player_sheet_manager.h"
#include "game/ui/framework/screen_followers.h"
#include "game/ui/framework/ui_manager.h"

void UI3dItemIcon::Describe(Type<UI3dItemIcon>& type) {
    type.Field("iconSprite", &UI3dItemIcon::iconSprite).Required();
    type.Field("frameSprite", &UI3dItemIcon::frameSprite).Required();
    type.Field("brokenSprite", &UI3dItemIcon::brokenSprite).Required();
    type.Operation("GotClicked", &UI3dItemIcon::GotClicked);
}

void UI3dItemIcon::OnCreate() {
    uiWidget = GetComponent<Widget>();
}

void UI3dItemIcon::OnStart() {
    playerController = PlayerController::instance;
}

void UI3dItemIcon::OnFrame() {
    // The guard is let go near every item now and then; only an icon that the player can see answers it.
    if (!isShown) return;
    if (Input::KeyReleased(Key::LeftAlt) || Input::ButtonReleased("Xbox_Controller_Button_A")) OnClick();
}

void UI3dItemIcon::SetSprite(std::string_view spriteName, ItemData::QualityEnum quality, bool brokenItem) const {
    // Frame and tag are set ahead of the early returns, so they match the new item even when no
    // picture is found.
    frameSprite->spriteName = PlayerSheetManager::GetItemQualityFrameSpriteName(quality);
    brokenSprite->spriteName = brokenItem ? BROKEN_TAG_SPRITE : NO_TAG_SPRITE;
    if (!Ui::UIManager::instance) return;
    const Atlas atlas = WidgetUtils::FindAtlasThatContainsSprite(spriteName, Ui::UIManager::instance->itemAtlas);
    if (!atlas) return;
    // Atlas and name change together, and only after the search has succeeded, so a failed search
    // leaves the old pair intact.
    iconSprite->atlas = atlas;
    iconSprite->spriteName = spriteName;
}

void UI3dItemIcon::SetTargetToFollow(Ref<Transform> targetToFollow) const {
    const Ref<UIFollowTargetCustom> follower = GetComponent<UIFollowTargetCustom>();
    if (!follower) return;
    follower->target = targetToFollow;
    follower->SetEnabled(true);
}

void UI3dItemIcon::Show() {
    // The flag below is set even without a widget, so input does not depend on there being one to
    // fade.
    if (uiWidget) uiWidget->SetAlpha(1);
    isShown = true;
}

void UI3dItemIcon::Hide() {
    if (uiWidget) uiWidget->SetAlpha(0);
    isShown = false;
}

void UI3dItemIcon::GotClicked() {
    OnClick();
}
