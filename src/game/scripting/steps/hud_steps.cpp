/*
 * Steps through which a sequence controls the HUD's buttons, notifications, gesture hints and side
 * tutorials. Each passes its fields to the HUD, notify or tutorial manager, reached through its
 * static instance, and then calls Done. The permissions they write live in the HUD manager and
 * outlast the step, so where two steps write the same one, the later wins. Only the gesture step
 * can stay open after its activation, when it is told to wait for the tutorial manager's event.
 */
#include "game/scripting/steps/hud_steps.h"

#include "engine/render/texture.h"
#include "game/scripting/tutorial/tutorial_manager.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/notify_manager.h"

void ActiveHudGameAction::Describe(Type<ActiveHudGameAction>& type) {
    type.Field("active", &ActiveHudGameAction::active);
}

void ActiveHudGameAction::OnActivated() {
    // The field defaults to false, so a step left as it is takes the buttons away.
    if (active) {
        HudManager::instance->EnableHudButtons();
    } else {
        HudManager::instance->DisableHudButtons();
    }
    Done();
}

void CombatHudGameAction::Describe(Type<CombatHudGameAction>& type) {
    type.Field("canShowExitCombatButton", &CombatHudGameAction::canShowExitCombatButton);
}

void CombatHudGameAction::OnActivated() {
    // Sets the permission without asking for a refresh, unlike CanShowHUDCombatButtonsGameAction,
    // which writes the same flag. With no HUD there is nothing to set, and the sequence goes on.
    if (const Ref<HudManager> hud = HudManager::instance) hud->canShowExitCombatButton = canShowExitCombatButton;
    Done();
}

void CanShowHUDCombatButtonsGameAction::Describe(Type<CanShowHUDCombatButtonsGameAction>& type) {
    type.Field("canShowChangeWeaponButton", &CanShowHUDCombatButtonsGameAction::canShowChangeWeaponButton);
    type.Field("canShowExitCombatButton", &CanShowHUDCombatButtonsGameAction::canShowExitCombatButton);
    type.Field("canShowReadyItems", &CanShowHUDCombatButtonsGameAction::canShowReadyItems);
    type.Field("canShowReadyKipower", &CanShowHUDCombatButtonsGameAction::canShowReadyKipower);
}

void CanShowHUDCombatButtonsGameAction::OnActivated() {
    HudManager& hud = *HudManager::instance;
    // All four permissions are written each time and default to false, so a step that sets only
    // canShowReadyItems forbids the other three.
    hud.canShowChangeWeaponButton = canShowChangeWeaponButton;
    hud.canShowExitCombatButton = canShowExitCombatButton;
    hud.canShowReadyItems = canShowReadyItems;
    hud.canShowReadyKipower = canShowReadyKipower;
    // Must come after the four flags, or the HUD would be refreshed from the old values.
    hud.RefreshCombatHud();
    Done();
}

void CanShowVendorsButtonsGameAction::Describe(Type<CanShowVendorsButtonsGameAction>& type) {
    type.Field("canShowVendorsButtons", &CanShowVendorsButtonsGameAction::canShowVendorsButtons);
    type.Field("canShowSmithButton", &CanShowVendorsButtonsGameAction::canShowSmithButton);
    type.Field("canShowMerchantButton", &CanShowVendorsButtonsGameAction::canShowMerchantButton);
    type.Field("canShowCookButton", &CanShowVendorsButtonsGameAction::canShowCookButton);
    type.Field("canShowPriestButton", &CanShowVendorsButtonsGameAction::canShowPriestButton);
    type.Field("canShowKnaveButton", &CanShowVendorsButtonsGameAction::canShowKnaveButton);
    type.Field("canShowWorldMapButton", &CanShowVendorsButtonsGameAction::canShowWorldMapButton);
    type.Field("canShowIAPVendorMapButton", &CanShowVendorsButtonsGameAction::canShowIAPVendorMapButton);
}

void CanShowVendorsButtonsGameAction::OnActivated() {
    HudManager& hud = *HudManager::instance;
    // The group's switch defaults to false and the single buttons' to true. A step left as it is
    // therefore forbids the group while permitting each button in it, and one that sets only
    // canShowVendorsButtons permits them all. To hold back one vendor, permit the group and clear
    // that vendor's field.
    hud.SetCanShowVendorsButtons(canShowVendorsButtons);
    hud.SetCanShowSmithButton(canShowSmithButton);
    hud.SetCanShowMerchantButton(canShowMerchantButton);
    hud.SetCanShowCookButton(canShowCookButton);
    hud.SetCanShowPriestButton(canShowPriestButton);
    hud.SetCanShowKnaveButton(canShowKnaveButton);
    hud.SetCanShowWorldMapButton(canShowWorldMapButton);
    hud.SetCanShowIAPVendorButton(canShowIAPVendorMapButton);
    Done();
}

void ShowTimedRewardGameAction::Describe(Type<ShowTimedRewardGameAction>& type) {
    type.Field("showTimedRewardButton", &ShowTimedRewardGameAction::showTimedRewardButton);
}

void ShowTimedRewardGameAction::OnActivated() {
    // Hides the button unless the field is set, since it defaults to false.
    HudManager::instance->SetTimedRewardButtonActive(showTimedRewardButton);
    Done();
}

void ShowNotificationGameAction::Describe(Type<ShowNotificationGameAction>& type) {
    type.Field("type", &ShowNotificationGameAction::type);
    type.Field("text", &ShowNotificationGameAction::text);
    type.Field("haveTitle", &ShowNotificationGameAction::haveTitle);
    type.Field("titleText", &ShowNotificationGameAction::titleText);
    type.Field("customNotificationResourceName", &ShowNotificationGameAction::customNotificationResourceName);
    type.Field("sideOffView", &ShowNotificationGameAction::sideOffView);
    type.Field("time", &ShowNotificationGameAction::time);
}

void ShowNotificationGameAction::OnActivated() {
    NotifyManager& notify = *NotifyManager::instance;
    // Each kind reads only some of the fields: SimplePush the text and the side, Center the text
    // and title, Top the text and time, Custom the text, title and picture. The rest are ignored.
    switch (type) {
        case NotificationType::SimplePush: notify.ShowSimplePushNotification(text, sideOffView); break;
        case NotificationType::Center: notify.ShowCenterNotification(text, haveTitle, titleText); break;
        case NotificationType::Top: notify.ShowTopNotification(text, time); break;
        // The picture's path is the fixed folder followed by the name: "Gift" is looked up as
        // "HUD/CustomNotification/Gift". The name therefore carries no folder of its own.
        case NotificationType::Custom:
            // A missing picture is a designer's fault, but the notice and the sequence go on without it.
            customNotificationResourceImage =
                Resource<Texture>::Find(fmt::format("{}{}", CUSTOM_NOTIFICATION_PATH, customNotificationResourceName));
            if (!customNotificationResourceImage)
                Log::Error("[ShowNotificationGameAction] Could not load the picture {}{}", CUSTOM_NOTIFICATION_PATH,
                           customNotificationResourceName);
            // The picture is empty here when the search found none, so the notice has to accept
            // that.
            notify.ShowCustomNotification(text, haveTitle, titleText, customNotificationResourceImage);
            break;
    }
    Done();
}

void ShowGestureGameAction::Describe(Type<ShowGestureGameAction>& type) {
    type.Field("gestureType", &ShowGestureGameAction::gestureType);
    type.Field("waitGestureFinish", &ShowGestureGameAction::waitGestureFinish);
    type.Field("targetTransform", &ShowGestureGameAction::targetTransform);
}

void ShowGestureGameAction::OnActivated() {
    const Ref<TutorialManager> tutorials = TutorialManager::instance;
    tutorials->ShowGesture(gestureType, targetTransform);
    // Without the wait the hand keeps playing while later steps run, and a CloseGestureGameAction
    // can take it down.
    if (!waitGestureFinish) return Done();
    // The handler is told nothing about which gesture finished, so it cannot tell this step's hint
    // from another.
    Await(tutorials, &TutorialManager::OnGestureFinished, {this, [this] { Done(); }});
}

void CloseGestureGameAction::OnActivated() {
    // Names no gesture, so it applies to whichever one the manager is showing.
    TutorialManager::instance->CloseGesture();
    Done();
}

void ShowSideTutorialGameAction::Describe(Type<ShowSideTutorialGameAction>& type) {
    type.Field("tutorialID", &ShowSideTutorialGameAction::tutorialID);
    type.Field("canSkip", &ShowSideTutorialGameAction::canSkip);
}

void ShowSideTutorialGameAction::OnActivated() {
    // The step does not wait for the tutorial to be read or even opened. If it was queued, a
    // ShowNextSideTutorialStepGameAction that follows turns the page of the one still open, not of
    // this one.
    TutorialManager::instance->ShowSideTutorial(tutorialID, canSkip);
    Done();
}

void ShowNextSideTutorialStepGameAction::OnActivated() {
    // The player may have closed the tutorial before the sequence came here.
    const Ref<TutorialManager> tutorials = TutorialManager::instance;
    // Goes through the button's own click handler, so the page turns just as it does for the
    // player. Having no tutorial manager is treated like having no open tutorial: nothing is
    // turned and the step is done.
    if (tutorials && tutorials->IsSideTutorialOpen()) tutorials->OnSideTutorialNextButtonClick();
    Done();
}
