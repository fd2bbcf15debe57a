/*
 * Registers the store's products, shows them in the shop's store tab and the offer window, and
 * grants what the store reports as bought. A tap on a tile records its id in `catalogItemId`, and
 * `RoutineBuy` takes that id to the store. The answer comes back later through the listener,
 * either to `ProcessPurchase` or to `OnPurchaseFailed`. Granting waits until the save is loaded,
 * and what was held back is replayed by `OnStateDataLoadFinish`. Both windows share
 * `catalogItemId` and `originWindow`, the latter deciding which window asks questions and tells of
 * stored items.
 */
#include "game/services/store/kavrel_iap_manager.h"

#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services/online_services.h"
#include "game/characters/player_component.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/items/player_sheet_manager.h"
#include "game/persistence/cached_persistence_controller.h"
#include "game/persistence/persistence_manager.h"
#include "game/services/ads/admob_manager.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/granted_items.h"
#include "game/services/store/kavrel_iap_item_ids.h"
#include "game/ui/framework/notify_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/windows/shop/ui_offer_window.h"
#include "game/ui/windows/shop/ui_shop_in_app_views.h"
#include "game/ui/windows/shop/ui_shop_window.h"

namespace Iap {

namespace {

constexpr std::string_view NO_CONNECTION_LOG = "[KavrelIapManager]No Internet Connection!";
// The notices of a store that could not be reached: opening the store tab, opening the offers, and buying.
constexpr std::string_view STORE_TAB_CONNECTION_FAILED =
    "Connection failed, check your internet connection and try again [error_1]";
constexpr std::string_view OFFER_CONNECTION_FAILED =
    "Connection failed, check your internet connection and try again [error_2]";
constexpr std::string_view BUY_CONNECTION_FAILED =
    "Connection failed, check your internet connection and try again [error_3]";

/// The mon that the store tab's header shows: the hero's in a level, else the cached save's.
std::optional<int> CurrentMoney() {
    // The hero comes first because `ProcessPurchase` also pays the hero when there is one, so the
    // header shows the balance that was just changed. With neither holder the result is empty,
    // which is not the same as a balance of 0.
    if (PlayerComponent::instance) return PlayerComponent::instance->GetMon();
    if (CachedPersistenceController::instance) return CachedPersistenceController::instance->GetMoney();
    return std::nullopt;
}

}  // namespace

/// The store's answers go to the manager of the scene that is current when they come, not to the one that asked,
/// which a scene change may have destroyed. With no manager, a purchase waits with the store.
StoreListener KavrelIapManager::CurrentManagerListener() {
    // The callbacks capture nothing and look up `instance` on each call, so the listener can
    // outlive the manager that handed it over.
    return {
        .onInitialized = [] { Log::Info("OnInitialized: PASS"); },
        .onInitializeFailed =
            [](StoreInitializationFailure reason) {
                Log::Info("OnInitializeFailed InitializationFailureReason:{}", EnumName(reason));
            },
        .processPurchase = [](const StoreProduct& product) -> PurchaseResult {
            if (const Ref<KavrelIapManager> manager = KavrelIapManager::instance) {
                return manager->ProcessPurchase(product);
            }
            Log::Info("[KavrelIapManager] {} waits with the store until a scene can grant it.", product.id);
            // Pending leaves the purchase in the store's list, where `OnStateDataLoadFinish` of a
            // later manager looks for it.
            return PurchaseResult::Pending;
        },
        .onPurchaseFailed =
            [](const StoreProduct& product, PurchaseFailure reason) {
                if (const Ref<KavrelIapManager> manager = KavrelIapManager::instance) {
                    manager->OnPurchaseFailed(product, reason);
                } else {
                    // With no manager there is no shop window here to unblock, so the failure is
                    // only logged.
                    Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}",
                              product.storeSpecificId, EnumName(reason));
                }
            },
    };
}

void KavrelIapManager::Describe(Type<KavrelIapManager>& type) {
    type.Operation("InitializePurchasing", &KavrelIapManager::InitializePurchasing);
    type.Operation("RestorePurchases", &KavrelIapManager::RestorePurchases);
    type.Operation("RoutineBuy", &KavrelIapManager::RoutineBuy);
    type.Operation("CloseStoreWindow", &KavrelIapManager::CloseStoreWindow);
    type.Operation("CloseOfferWindow", &KavrelIapManager::CloseOfferWindow);
}

void KavrelIapManager::OnCreate() {
    // A manager that fails to claim the instance stops here and never subscribes. `OnStart` and
    // `OnDestroy` make the matching test, so a duplicate neither starts the store nor clears the
    // real manager's state.
    if (!ClaimInstance(Log::Level::Info)) return;
    if (PersistenceManager::instance) {
        PersistenceManager::instance->OnStateDataLoadFinish.Add(this, &KavrelIapManager::OnStateDataLoadFinish);
    }
}

void KavrelIapManager::OnStart() {
    if (instance != this) return;
    if (!IsInitialized()) InitializePurchasing();
}

void KavrelIapManager::OnDestroy() {
    if (instance != this) return;
    // Cleared only by the manager that holds it. From here on the listener finds no manager and
    // leaves new purchases pending.
    instance = nullptr;
    if (PersistenceManager::instance) {
        PersistenceManager::instance->OnStateDataLoadFinish.Remove(this, &KavrelIapManager::OnStateDataLoadFinish);
    }
}

bool KavrelIapManager::IsInitialized() {
    // The manager keeps no flag of its own. The store is asked each time, so a new scene's manager
    // finds a store that an earlier one has already started.
    return OnlineServices::Store().IsInitialized();
}

// Returns without waiting for the store's answer: until `IsInitialized` turns true, tiles show the
// built-in prices and buying ends in the connection notice. Every id in `IdList` is registered as
// a consumable, the no-ads product included.
void KavrelIapManager::InitializePurchasing() {
    if (IsInitialized()) return;
    std::vector<ProductDefinition> products;
    products.reserve(KavrelIapItemIds::IdList.size());
    for (const std::string_view id : KavrelIapItemIds::IdList)
        products.push_back({std::string(id), ProductType::Consumable});
    OnlineServices::Store().Initialize(std::move(products), CurrentManagerListener());
}

void KavrelIapManager::RestorePurchases() {
    if (!IsInitialized()) {
        Log::Info("RestorePurchases FAIL. Not initialized.");
        return;
    }
    StoreService& store = OnlineServices::Store();
    if (!store.CanRestore()) {
        Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = {}",
                  EnumName(Application::Platform()));
        return;
    }
    Log::Info("RestorePurchases started ...");
    // The callback only logs the result. Nothing is granted from it.
    store.RestoreTransactions([](bool result) {
        Log::Info("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
                  result ? "True" : "False");
    });
}

// Buying and granting.

bool KavrelIapManager::CanGrant() const {
    // Both parts are needed: the save must have finished loading, and there must be a hero or a
    // cached save to take the mon. `ProcessPurchase` relies on this when it uses the cached save
    // without a null test of its own.
    return saveLoaded && (PlayerComponent::instance || CachedPersistenceController::instance);
}

void KavrelIapManager::OnStateDataLoadFinish() {
    // Set before the replay below, since `ProcessPurchase` would otherwise answer Pending for
    // every product. It is set even when the store is not ready, so that purchases reported later
    // through the listener can be granted.
    saveLoaded = true;
    if (!IsInitialized()) return;
    // What was bought while no scene could take it.
    StoreService& store = OnlineServices::Store();
    for (const StoreProduct& product : store.PendingPurchases()) {
        // In the listener the result is returned to the store. Here this loop is the caller, so it
        // must confirm a granted purchase itself, or the purchase would stay in the pending list
        // and could be granted again at the next load. One that is still Pending is left alone.
        if (ProcessPurchase(product) == PurchaseResult::Complete) store.ConfirmPendingPurchase(product.id);
    }
}

// Starts a purchase but grants nothing. The first check returns without touching the input block,
// because `RoutineBuy` raises the block only after it has found the store initialized.
void KavrelIapManager::BuyProductID(std::string_view productId) {
    if (!IsInitialized()) {
        Log::Info("BuyProductID FAIL. Not initialized.");
        return;
    }
    StoreService& store = OnlineServices::Store();
    const StoreProduct* product = store.FindProduct(productId);
    if (!product || !product->availableToPurchase) {
        Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        // The buy button raised the block; nothing will come to lift it.
        if (uiShopWindow) uiShopWindow->SetActiveShopInputsBlock(false);
        return;
    }
    Log::Info("Purchasing product asychronously: '{}'", product->id);
    store.InitiatePurchase(product->id);
    // The store may need an answer from the player before it goes on. A null question means there
    // is nothing to ask.
    if (const PurchaseQuestion* question = store.Question()) AskPurchaseQuestion(*question);
}

// Looks for a panel in the offer window first if the purchase began there, then in the shop
// window. A purchase that began in the shop never uses the offer window's panel.
void KavrelIapManager::AskPurchaseQuestion(const PurchaseQuestion& question) {
    Ref<Ui::UIStoreQuestion> panel;
    if (originWindow == ORIGIN_OFFER && uiOfferWindow) panel = uiOfferWindow->storeQuestion;
    if (!panel && uiShopWindow) panel = uiShopWindow->storeQuestion;
    if (!panel) {
        Log::Warning("[KavrelIapManager] No window can ask \"{}\"; the purchase is refused.", question.text);
        // Without a panel nobody could answer, so the purchase is refused at once rather than left
        // waiting on its question.
        OnlineServices::Store().Answer(false);
        return;
    }
    panel->Ask(question, OnlineServices::Store().Notice());
}

// Grants one purchase and tells the store whether it is done. The Pending return comes before any
// change, so a purchase that is held back has granted nothing and can be run again in full. Once
// past that check, the method goes through to Complete.
PurchaseResult KavrelIapManager::ProcessPurchase(const StoreProduct& product) {
    if (!CanGrant()) {
        Log::Info("[KavrelIapManager] {} waits with the store until a scene with the save can grant it.", product.id);
        return PurchaseResult::Pending;
    }
    const std::string& id = product.id;
    const ProductExtraData extra = KavrelIapAssets::GetExtraData(id);
    // Only one balance is paid, the hero's or the cached save's, and that same side is then saved.
    // Paying precedes the save so that the new mon is part of it.
    if (PlayerComponent::instance) {
        PlayerComponent::instance->AddMon(extra.Mon());
        RefreshShopMoney();
        if (PersistenceManager::instance) PersistenceManager::instance->SaveStateData();
    } else {
        CachedPersistenceController::instance->AddMoney(extra.Mon());
        RefreshShopMoney();
        CachedPersistenceController::instance->CachedSaveStateData();
    }
    if (extra.IsNoAds()) {
        // Kept also when no ad manager is there to hear it, which reads it as it starts.
        Preferences::SetInt(AdmobManager::NO_ADS_PREFERENCE, 1);
        if (const Ref<AdmobManager> admob = AdmobManager::instance) {
            admob->EnableNoAds();
        } else {
            Log::Warning("No Admob Found");
        }
    }
    // Looks the row up again by id and saves after each item it packs, so the save made above need
    // not cover the items.
    AddItems(id);
    if (const Ref<AnalyticsManager> analytics = AnalyticsManager::instance) {
        analytics->PlayerSpentRealMoney(RealMoneyCents(product));
    }
    OnStoreProductAcquired(product, KavrelIapAssets::GetExtraData(id));
    if (uiShopWindow && NotifyManager::instance) uiShopWindow->SetActivePurchaseCertificate(true);
    // Lifts the block that `RoutineBuy` raised. `OnPurchaseFailed` and the product check in
    // `BuyProductID` do the same for purchases that do not go through.
    if (uiShopWindow) uiShopWindow->SetActiveShopInputsBlock(false);
    return PurchaseResult::Complete;
}

int KavrelIapManager::RealMoneyCents(const StoreProduct& product) {
    // Rounding matters because a price such as 4.99 has no exact float: times 100 it can land just
    // below 499, and truncation would give 498. No currency is converted, so the result is in
    // hundredths of whatever unit `localizedPrice` uses.
    return RoundToInt(static_cast<float>(product.localizedPrice) * 100.0f);
}

void KavrelIapManager::OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) {
    if (uiShopWindow) uiShopWindow->SetActiveShopInputsBlock(false);
    Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.storeSpecificId,
              EnumName(reason));
}

// Makes the product's items and packs them into the level's inventory or the cached save. A
// stackable entry becomes one item carrying the whole count, any other becomes separate items of
// quantity 1. With a count of 3, that is one item of quantity 3, or three items.
void KavrelIapManager::AddItems(std::string_view id) {
    const ProductExtraData extra = KavrelIapAssets::GetExtraData(id);
    const ProductExtraData::ItemCounts* items = extra.ItemsIds();
    if (!items || !ItemsManager::instance) return;
    bool stored = false;
    for (const auto& [itemId, count] : *items) {
        const auto make = [&itemId] { return ItemsManager::instance->InstantiateItem(itemId, {{{"Quantity", "1"}}}); };
        std::vector<Ref<Item>> made{make()};
        // An id that yields no item skips its own entry only. The remaining entries are still
        // granted.
        if (!made.front()) continue;
        // The first item made shows whether its kind stacks, so it has to exist before the rest
        // can be decided.
        if (made.front()->itemData->stackable) {
            made.front()->itemData->quantity = count;
        } else {
            // Starts at 1 because the first item is already made: a count of 3 adds two more, a
            // count of 1 adds none.
            for (int more = 1; more < count; ++more) made.push_back(make());
        }
        for (const Ref<Item>& item : made) {
            if (!item) continue;
            if (PlayerSheetManager::instance) {
                // `|=` always evaluates its right side, so every item is packed even after
                // `stored` has become true. Writing `stored || ...` would stop packing after the
                // first item that went to storage. The flag records whether at least one item went
                // there.
                stored |= GrantedItems::PackInLevel(item) == GrantedItems::Place::Storage;
                if (PersistenceManager::instance) PersistenceManager::instance->SaveStateData();
            } else if (CachedPersistenceController::instance) {
                stored |= GrantedItems::PackInCachedSave(item) == GrantedItems::Place::Storage;
                CachedPersistenceController::instance->CachedSaveStateData();
            } else {
                continue;
            }
            RefreshShopMoney();
        }
    }
    if (!stored) return;
    // The window that bought tells of the chest. The shop window stays bound after it closes, so a purchase from the
    // offer window would otherwise leave the notice in a shop that is not on screen.
    if (originWindow == ORIGIN_OFFER && uiOfferWindow && isOfferWindowOpen) {
        uiOfferWindow->SetOfferStorageNotificationActive(true);
    } else if (uiShopWindow) {
        uiShopWindow->SetInAppStorageNotificationActive(true);
        // Bound only while the notice is up. `OnInAppNotificationConfirm` takes the binding off
        // again, whereas the offer window's counterpart stays bound from `ShowOfferPopup` to
        // `CloseOfferWindow`.
        uiShopWindow->OnInAppNotificationConfirm.Add(this, &KavrelIapManager::OnInAppNotificationConfirm);
    }
}

void KavrelIapManager::OnInAppNotificationConfirm() {
    if (!uiShopWindow) return;
    uiShopWindow->SetInAppStorageNotificationActive(false);
    uiShopWindow->OnInAppNotificationConfirm.Remove(this, &KavrelIapManager::OnInAppNotificationConfirm);
}

void KavrelIapManager::RefreshShopMoney() const {
    const std::optional<int> money = CurrentMoney();
    // Tests whether there is a balance, not its size, so a balance of 0 is shown. With no balance
    // holder the header keeps its former text.
    if (uiShopWindow && money) uiShopWindow->UpdateShopkeeperAndInteractorMoney(BUTTON_SPRITE_NAME, *money);
}

// The store tab of the shop window.

void KavrelIapManager::OpenStoreWindow(Ref<Ui::UIShopWindow> window) {
    // The tab's button runs this on every press; a second binding would buy twice on one tap.
    if (isStoreWindowOpen && window == uiShopWindow) {
        PopulateStoreItens();
        return;
    }
    // Must come before `uiShopWindow` is replaced, since closing removes the handlers from the
    // window held there. It must also precede the registration of the back button callback, which
    // closing would take away again.
    if (isStoreWindowOpen) CloseStoreWindow();
    originWindow = ORIGIN_SHOP;
    if (Ui::UIManager::instance)
        Ui::UIManager::instance->RegisterOnBackButtonCallback({this, &KavrelIapManager::OnBackButtonClick});
    uiShopWindow = window;
    // Each binding made here has its removal in `CloseStoreWindow`. A handler added to one must be
    // added to the other, or it will outlast the tab.
    window->OnOutsideInAppItemClick.Add(this, &KavrelIapManager::OnOutsideInAppItemClick);
    window->OnShopStateChange.Add(this, &KavrelIapManager::OnShopStateChange);
    window->OnInAppBuyButtonClick.Add(this, &KavrelIapManager::RoutineBuy);
    window->OnShopWindowCloseButtonClick.Add(this, &KavrelIapManager::OnShopWindowCloseButtonClick);
    window->SetShopKeeperLevelAndTitleActive(false);
    // Runs even without a connection: the tiles then show the catalogue's prices beneath the
    // notice. It also marks the tab as open, which the test at the top of this method reads.
    PopulateStoreItens();
    if (!IsInitialized()) ReportNoConnection(STORE_TAB_CONNECTION_FAILED);
}

// Fills tiles from the front in the order of `ids` and switches off those left over. Online, a
// product that is not found or not for sale is passed over without leaving a gap: 13 ids with one
// unavailable fill the first 12 of 15 tiles and hide the last 3. Offline nothing is passed over,
// and the built-in prices are shown. When there are fewer tiles than products, the products at the
// end are left out.
template <class Tile>
void KavrelIapManager::FillTiles(const std::vector<Ref<Tile>>& tiles, std::span<const std::string_view> ids) {
    std::size_t filled = 0;
    const bool online = IsInitialized();
    for (const std::string_view id : ids) {
        if (filled >= tiles.size()) break;
        std::string price;
        if (online) {
            const StoreProduct* product = OnlineServices::Store().FindProduct(id);
            if (!product || !product->availableToPurchase) continue;
            price = product->localizedPriceString;
        }
        const ProductExtraData extra = KavrelIapAssets::GetExtraData(id);
        if (!online) price = extra.PriceString();
        // The count moves on only here, after the availability check, so an id that was passed
        // over uses up no tile.
        const Ref<Tile>& tile = tiles[filled++];
        tile->GetObject().SetActive(true);
        tile->UpdatePackSlot(extra.Title(), extra.SpriteName(), extra.Tease(), price, extra.IsBundle(),
                             extra.IsBestDeal(), extra.IsTopSeller(), extra.UseMore(), extra.UseOff(), extra.Percent());
        // The tile keeps the product id, which `ShowOfferPopup` reads back from a card's `slot` to
        // choose the first offer.
        tile->SetSlot(std::string(id));
    }
    // Tiles may still be on from an earlier filling, so the unused ones are switched off each
    // time.
    for (std::size_t rest = filled; rest < tiles.size(); ++rest) tiles[rest]->GetObject().SetActive(false);
}

void KavrelIapManager::PopulateStoreItens() {
    if (!uiShopWindow) return;
    FillTiles(uiShopWindow->inAppItemSlots, KavrelIapItemIds::IdList);
    RefreshShopMoney();
    isStoreWindowOpen = true;
}

// Makes items for display only; nothing is packed or saved. Each entry gives one item with the
// full count as its quantity, stackable or not, unlike `AddItems`, which makes separate items. The
// result is empty for a product not marked as a bundle, even if it grants items.
std::vector<Ref<Item>> KavrelIapManager::BundleItems(const ProductExtraData& extra) {
    std::vector<Ref<Item>> items;
    if (!extra.IsBundle() || !extra.ItemsIds() || !ItemsManager::instance) return items;
    for (const auto& [itemId, count] : *extra.ItemsIds()) {
        items.push_back(ItemsManager::instance->InstantiateItem(itemId, {{{"Quantity", std::to_string(count)}}}));
    }
    return items;
}

void KavrelIapManager::OutsideProductGotClicked(std::string_view iapItemId) {
    // Recorded before the checks, so that `RoutineBuy` knows the latest choice even if the details
    // cannot be shown.
    catalogItemId = iapItemId;
    if (!IsInitialized() || !uiShopWindow) return;
    const StoreProduct* product = OnlineServices::Store().FindProduct(iapItemId);
    const ProductExtraData extra = KavrelIapAssets::GetExtraData(iapItemId);
    uiShopWindow->PopulateInAppCatalog(extra.Title(), extra.SpriteName(), extra.Flavor(), extra.Description(),
                                       product ? product->localizedPriceString : extra.PriceString(), extra.IsBundle(),
                                       BundleItems(extra));
}

void KavrelIapManager::RoutineBuy() {
    if (IsInitialized()) {
        // Raised before the purchase starts, because `BuyProductID` may lift it again before it
        // returns. In the other order a product that is not for sale would leave the shop blocked.
        // A purchase from the offer window leaves the shop's block alone.
        if (originWindow == ORIGIN_SHOP && uiShopWindow) uiShopWindow->SetActiveShopInputsBlock(true);
        BuyProductID(catalogItemId);
        return;
    }
    Log::Info("RoutineBuy, connection problem");
    CloseStoreWindow();
    ShowConnectionNotice(BUY_CONNECTION_FAILED);
}

// Takes the manager's handlers off the shop window but keeps `uiShopWindow`, so an answer that
// arrives after closing can still lift the input block. It may run more than once for one opening,
// as when a connection notice closes after a failed buy, and `OnStoreWindowClose` fires each time.
void KavrelIapManager::CloseStoreWindow() {
    originWindow = ORIGIN_SHOP;
    if (Ui::UIManager::instance) {
        Ui::UIManager::instance->UnregisterOnBackButtonCallback({this, &KavrelIapManager::OnBackButtonClick});
    }
    if (uiShopWindow) {
        uiShopWindow->OnOutsideInAppItemClick.Remove(this, &KavrelIapManager::OnOutsideInAppItemClick);
        uiShopWindow->OnShopStateChange.Remove(this, &KavrelIapManager::OnShopStateChange);
        uiShopWindow->OnInAppBuyButtonClick.Remove(this, &KavrelIapManager::RoutineBuy);
        uiShopWindow->OnShopWindowCloseButtonClick.Remove(this, &KavrelIapManager::OnShopWindowCloseButtonClick);
    }
    isStoreWindowOpen = false;
    OnStoreWindowClose();
}

void KavrelIapManager::OnShopStateChange(Ui::ShopState state) {
    if (state == Ui::ShopState::InApp) {
        PopulateStoreItens();
    } else {
        // Leaving the in-app tab also removes this handler, so a later return to the tab is not
        // seen here and has to go through `OpenStoreWindow`.
        CloseStoreWindow();
    }
}

void KavrelIapManager::OnBackButtonClick() {
    CloseStoreWindow();
}

void KavrelIapManager::OnShopWindowCloseButtonClick() {
    CloseStoreWindow();
}

void KavrelIapManager::OnOutsideInAppItemClick(std::string productId) {
    OutsideProductGotClicked(productId);
}

void KavrelIapManager::ReportNoConnection(std::string_view notice) {
    Log::Error("{}", NO_CONNECTION_LOG);
    ShowConnectionNotice(notice);
}

void KavrelIapManager::ShowConnectionNotice(std::string_view notice) {
    // Without a notify manager nothing is shown and no handler is bound, so the closing that
    // follows a dismissed notice does not happen either.
    if (!NotifyManager::instance) return;
    NotifyManager::instance->ShowCenterNotification(notice);
    NotifyManager::instance->OnCenterNotificationClose.Add(this,
                                                           &KavrelIapManager::OnInternetConnectErrorNotificationClose);
}

void KavrelIapManager::OnInternetConnectErrorNotificationClose() {
    // The event belongs to the shared notify manager, not to this one notice. Unless the handler
    // is removed, the closing of an unrelated notice would also close the store tab.
    if (NotifyManager::instance) {
        NotifyManager::instance->OnCenterNotificationClose.Remove(
            this, &KavrelIapManager::OnInternetConnectErrorNotificationClose);
    }
    OnConnectionProblem();
    CloseStoreWindow();
}

// The offer window.

void KavrelIapManager::ShowOfferPopup(Ref<Ui::UIOfferWindow> window) {
    // Showing the same window again only refills its cards. Binding a second time would make one
    // press of the accept button run `RoutineBuy` twice.
    if (isOfferWindowOpen && window == uiOfferWindow) {
        RandomizeOfferItem();
        return;
    }
    originWindow = ORIGIN_OFFER;
    if (Ui::UIManager::instance) {
        Ui::UIManager::instance->RegisterOnBackButtonCallback({this, &KavrelIapManager::OnOfferBackButtonClick});
    }
    uiOfferWindow = window;
    window->OnOutsideOfferItemClick.Add(this, &KavrelIapManager::OnOutsideOfferItemClick);
    window->OnAcceptOfferButtonClick.Add(this, &KavrelIapManager::RoutineBuy);
    window->OnCloseOfferButtonClick.Add(this, &KavrelIapManager::OnOfferWindowCloseButtonClick);
    window->OnOfferNotificationConfirm.Add(this, &KavrelIapManager::OnOfferNotificationConfirm);
    // Must precede the loop below, which depends on the active state and the `slot` that filling
    // gives each card.
    RandomizeOfferItem();
    // The window opens on its first card's offer rather than on an empty picture and price.
    for (const Ref<Ui::UIOfferItem>& card : window->offerItemSlot) {
        if (!card || !card->GetObject().IsActive()) continue;
        OutsideOfferGotClicked(card->slot);
        break;
    }
    if (!IsInitialized()) ReportNoConnection(OFFER_CONNECTION_FAILED);
}

void KavrelIapManager::RandomizeOfferItem() {
    if (!uiOfferWindow) return;
    // The cards follow the fixed order of `OfferIdList`; nothing is drawn at random.
    FillTiles(uiOfferWindow->offerItemSlot, KavrelIapItemIds::OfferIdList);
    RefreshShopMoney();
    isOfferWindowOpen = true;
}

void KavrelIapManager::OutsideOfferGotClicked(std::string_view iapItemId) {
    catalogItemId = iapItemId;
    // Set on each click because the shop's methods change the same field. It sends the store's
    // question and the notice of stored items to the offer window.
    originWindow = ORIGIN_OFFER;
    if (!IsInitialized() || !uiOfferWindow) return;
    const StoreProduct* product = OnlineServices::Store().FindProduct(iapItemId);
    const ProductExtraData extra = KavrelIapAssets::GetExtraData(iapItemId);
    uiOfferWindow->PopulateOfferItem(extra.Title(), extra.SpriteName(), extra.Flavor(), extra.Description(),
                                     product ? product->localizedPriceString : extra.PriceString(), extra.IsBundle(),
                                     BundleItems(extra));
}

void KavrelIapManager::OnOutsideOfferItemClick(std::string productId) {
    OutsideOfferGotClicked(productId);
}

// Unlike `CloseStoreWindow`, this also closes the window itself through the UI manager, after the
// handlers are off and `OnOfferWindowClose` has fired. `uiOfferWindow` stays set, so `AddItems`
// tests `isOfferWindowOpen` as well before it puts a notice there.
void KavrelIapManager::CloseOfferWindow() {
    originWindow = ORIGIN_OFFER;
    if (uiOfferWindow) {
        uiOfferWindow->OnOutsideOfferItemClick.Remove(this, &KavrelIapManager::OnOutsideOfferItemClick);
        uiOfferWindow->OnAcceptOfferButtonClick.Remove(this, &KavrelIapManager::RoutineBuy);
        uiOfferWindow->OnCloseOfferButtonClick.Remove(this, &KavrelIapManager::OnOfferWindowCloseButtonClick);
        uiOfferWindow->OnOfferNotificationConfirm.Remove(this, &KavrelIapManager::OnOfferNotificationConfirm);
    }
    isOfferWindowOpen = false;
    OnOfferWindowClose();
    if (Ui::UIManager::instance) {
        Ui::UIManager::instance->UnregisterOnBackButtonCallback({this, &KavrelIapManager::OnOfferBackButtonClick});
        Ui::UIManager::instance->CloseWindow(Ui::UIEnumIdentifier::UIOfferWindow);
    }
}

void KavrelIapManager::OnOfferBackButtonClick() {
    CloseOfferWindow();
}

void KavrelIapManager::OnOfferNotificationConfirm() {
    if (uiOfferWindow) uiOfferWindow->SetOfferStorageNotificationActive(false);
}

}  // namespace Iap
