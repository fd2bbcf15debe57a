/*
 * Names the ids under which UIManager registers, shows and closes windows, and whose spelling its
 * log messages print through EnumName.
 */
#pragma once

namespace Ui {

/// Every window of the game. Content and log lines use these names as they are spelled.
enum class UIEnumIdentifier {
    // Being first, this has the value zero, so an id that is value-initialised, as
    // InspectorWindowData::id and testWindowToOpen are, means this window and not the lack of one.
    UIWorldMapWindow,
    UIDefeatedWindow,
    UIWorldMapLevelDetailWindow,
    UIWorldMapTravelWindow,
    UIWorldMapCantFastTravelWindow,
    UIMainMenuWindow,
    UILoadingWindow,
    UIHudWindow,
    UIPlayerSheetWindow,
    UIPauseWindow,
    UISplashWindow,
    UITutorialWindow,
    UIVictoryWindow,
    deprecated_UI3dIconsWindow,
    UIKiPowersDescriptionWindow,
    UIDebugWindow,
    UICutsceneWindow,
    UIItemDescriptionWindow,
    UIShopWindow,
    UIStoreWindow,
    UINotifyWindow,
    UICreditsWindow,
    UIPlayerStorageWindow,
    UIDailyRewardsWindow,
    UIArenaMenuWindow,
    UINewVersionAvailableWindow,
    UIPreObbDownloaderWindow,
    UISkillsDescriptionWindow,
    UIWorldMapUnlockLevelWindow,
    UIWorldMapEnoughKeyWindow,
    UIShopUpgradeWindow,
    UIWorldMapLevelBlockedWindow,
    UIOptionsWindow,
    UISaveConflicWindow,
    UITimedRewardWindow,
    UIOfferWindow,
};

}  // namespace Ui
