/*
 * Registers the component types of the game's windows with the type registry, so that one call
 * covers them all. Each window is listed together with the rows, slots or items that belong to it.
 * The includes above supply the class definitions, so a new type needs both its header and an
 * entry in the function.
 */
#include "game/ui/windows/windows_types.h"

#include "game/ui/windows/item_stat_panel.h"
#include "game/ui/windows/menus/ui_daily_rewards_window.h"
#include "game/ui/windows/menus/ui_main_menu_window.h"
#include "game/ui/windows/menus/ui_options_window.h"
#include "game/ui/windows/menus/ui_service_windows.h"
#include "game/ui/windows/menus/ui_timed_reward_window.h"
#include "game/ui/windows/player_sheet/ui_item_description_window.h"
#include "game/ui/windows/player_sheet/ui_ki_powers_description_window.h"
#include "game/ui/windows/player_sheet/ui_player_sheet_button.h"
#include "game/ui/windows/player_sheet/ui_player_sheet_item_and_ki_power.h"
#include "game/ui/windows/player_sheet/ui_player_sheet_skill.h"
#include "game/ui/windows/player_sheet/ui_player_sheet_window.h"
#include "game/ui/windows/player_sheet/ui_skills_description_window.h"
#include "game/ui/windows/shop/no_ads_item_view_updater.h"
#include "game/ui/windows/shop/shop_abstract_controller.h"
#include "game/ui/windows/shop/ui_offer_window.h"
#include "game/ui/windows/shop/ui_shop_in_app_views.h"
#include "game/ui/windows/shop/ui_shop_quantity_pop_up.h"
#include "game/ui/windows/shop/ui_shop_slot_views.h"
#include "game/ui/windows/shop/ui_shop_upgrade_window.h"
#include "game/ui/windows/shop/ui_shop_window.h"
#include "game/ui/windows/shop/ui_store_window.h"
#include "game/ui/windows/storage/ui_player_storage_window.h"
#include "game/ui/windows/ui_3d_item_icon.h"
#include "game/ui/windows/ui_arena_menu_window.h"
#include "game/ui/windows/ui_defeated_window.h"
#include "game/ui/windows/ui_forfeit_pop_up_slot.h"
#include "game/ui/windows/ui_pause_window.h"
#include "game/ui/windows/ui_victory_window.h"
#include "game/ui/windows/world_map/ui_world_map_level_detail_window.h"
#include "game/ui/windows/world_map/ui_world_map_message_windows.h"
#include "game/ui/windows/world_map/ui_world_map_window.h"

// Runs straight through without conditions and keeps nothing itself; everything goes into the
// registry passed in. The function stands outside the Ui namespace, so types declared inside it
// carry the prefix and global ones do not.
void RegisterWindowsTypes(TypeRegistry& types) {
    types.Add<Ui::UIMainMenuWindow>();
    types.Add<UIForfeitPopUpSlot>();
    types.Add<UI3dItemIcon>();
    types.Add<Ui::UIArenaMenuWindow>();
    // The map window gathers its UIWorldMapPoint children when it initializes, so the point type
    // is listed beside it.
    types.Add<Ui::UIWorldMapWindow, Ui::UIWorldMapPoint, Ui::UIWorldMapLevelDetailWindow>();
    // These three are the map's message windows, which share a single header.
    types.Add<Ui::UIWorldMapUnlockLevel, Ui::UIWorldMapEnoughKeyWindow, Ui::UIWorldMapLevelBlockedWindow>();
    // The window refers to its rows as UIVictoryLine components, so both types are needed.
    // VictoryLineController comes from the same header but lies outside the Ui namespace.
    types.Add<Ui::UIVictoryWindow, Ui::UIVictoryLine, VictoryLineController>();
    types.Add<Ui::UIPauseWindow, MenuInGameController, Ui::UIDefeatedWindow>();
    types.Add<Ui::UIItemDescriptionWindow, Ui::UIKiPowersDescriptionWindow, Ui::UISkillsDescriptionWindow>();
    types.Add<Ui::UIPlayerSheetWindow, Ui::UIPlayerSheetItemAndKiPower, Ui::UIPlayerSheetSkill, UIPlayerSheetButton>();
    types.Add<Ui::UIPlayerStorageWindow, Ui::UIPlayerStorageDragAndDropItem>();
    types.Add<Ui::UIShopWindow, UIShopDragAndDropItem, Ui::UIShopShowcaseItem, UIShopFilterCategorie>();
    types.Add<UIShopQuantityPopUp, Ui::UIStoreWindow, Ui::UIStoreProduct>();
    types.Add<Ui::UIShopUpgradeWindow, UIShopUpgradeItem, ShopAbstractController, ShopItemDescriptionComponent>();

    // The store's views: the shop's store tab and the offer window.
    types.Add<Ui::UIShopInAppItem, Ui::UIShopInAppCatalogBundle, Ui::UIShopInAppCatalogItem, Ui::UIStoreQuestion>();
    // The offer window has item, bundle and showcase types of its own, separate from those of the
    // store tab above, and they have to be listed separately even where the names are alike.
    types.Add<Ui::UIOfferWindow, Ui::UIOfferItem, Ui::UIOfferInAppCatalogBundle>();
    types.Add<Ui::UIOfferShowcaseItem, UIOfferDragAndDropItem, NoAdsItemViewUpdater>();
    types.Add<Ui::UIOfferInAppCatalogItem>();

    // The timed-reward and daily-rewards windows.
    types.Add<Ui::UITimedRewardWindow, Ui::UITimedRewardItem>();
    types.Add<Ui::UIDailyRewardsWindow, Ui::UIDailyRewardsDay>();

    // The options, credits and service windows.
    types.Add<UIOptionsWindow, Ui::UICreditsWindow>();
    // One call may mix global types with types from Ui; only the spelling differs.
    types.Add<UISaveConflictWindow, Ui::UIPreObbDownloaderWindow, Ui::UINewVersionAvailableWindow>();
}
