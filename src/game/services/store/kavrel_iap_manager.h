#pragma once

#include <span>

#include "engine/core.h"
#include "engine/platform/services/store.h"
#include "game/services/store/kavrel_iap_assets.h"
#include "game/ui/windows/shop/shop_state.h"

class Item;

namespace Ui {
class UIOfferWindow;
class UIShopWindow;
}  // namespace Ui

namespace Iap {

/// Sells the catalogue's products through the platform's store, and binds the shop window's store tab and the offer
/// window to it. The store is set up once in the process; each scene that sells carries its own manager, and the
/// store's answers go to whichever manager is the scene's when they come. A purchase is granted at once when a level's
/// hero or the cached save can take it, and otherwise waits with the store until one can.
class KavrelIapManager : public Component, public Singleton<KavrelIapManager> {
public:
    static constexpr std::string_view BUTTON_SPRITE_NAME = "Gui_HUD_Character_iap_button";
    static constexpr std::string_view ORIGIN_SHOP = "shop";
    static constexpr std::string_view ORIGIN_OFFER = "offer";

    static void Describe(Type<KavrelIapManager>& type);

    static bool IsInitialized();
    void InitializePurchasing();
    /// Only a store of Apple's restores; elsewhere it logs that it cannot.
    void RestorePurchases();

    // The store tab of the shop window. Its openers, a shopkeeper or the world map, first add their handlers to
    // OnStoreWindowClose and OnConnectionProblem, and close the shop window themselves in the first.
    /// Opening it again while it is open only refills the tiles.
    void OpenStoreWindow(Ref<Ui::UIShopWindow> uiShopWindow);
    void PopulateStoreItens();
    void OutsideProductGotClicked(std::string_view iapItemId);
    /// The buy buttons of both windows.
    void RoutineBuy();
    void CloseStoreWindow();

    // The offer window.
    void ShowOfferPopup(Ref<Ui::UIOfferWindow> uiOfferWindow);
    void RandomizeOfferItem();
    void OutsideOfferGotClicked(std::string_view iapItemId);
    /// Also lets go of the back key and closes window 35. The window's close button and the back key run it.
    void CloseOfferWindow();
    void OnOfferWindowCloseButtonClick() { CloseOfferWindow(); }
    void OnOfferNotificationConfirm();

    /// The shop window that the last OpenStoreWindow bound; null when none is.
    Ref<Ui::UIShopWindow> UIShopWindow() const { return uiShopWindow; }

    /// Raised after a purchase is granted.
    Event<const StoreProduct&, const ProductExtraData&> OnStoreProductAcquired;
    /// Raised when the notice of a failed connection is closed.
    Event<> OnConnectionProblem;
    Event<> OnStoreWindowClose;
    Event<> OnOfferWindowClose;

    /// The real-money amount of a purchase in hundredths, as the analytics take it: 2.99 gives 299.
    static int RealMoneyCents(const StoreProduct& product);

    bool isStoreWindowOpen = false;
    bool isOfferWindowOpen = false;
    std::string catalogItemId;  // the product that the buy button buys
    std::string originWindow;   // ORIGIN_SHOP or ORIGIN_OFFER

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Sends each of the store's answers to the manager that is the scene's when it comes.
    static StoreListener CurrentManagerListener();
    /// A purchase is granted only where a hero or the cached save can take it, once the scene has loaded the save.
    bool CanGrant() const;
    void OnStateDataLoadFinish();
    PurchaseResult ProcessPurchase(const StoreProduct& product);
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason);

    void BuyProductID(std::string_view productId);
    /// A store that leaves the asking to the game: the window that bought asks.
    void AskPurchaseQuestion(const PurchaseQuestion& question);
    void AddItems(std::string_view id);
    void OnInAppNotificationConfirm();
    void RefreshShopMoney() const;
    /// A product's tiles in the order of `ids`: with the store, only those it offers, at its prices; without it, all
    /// at the catalogue's prices. The tiles left over are hidden.
    template <class Tile>
    static void FillTiles(const std::vector<Ref<Tile>>& tiles, std::span<const std::string_view> ids);
    /// A bundle's items, each with the count it grants; none for a product that is not a bundle.
    static std::vector<Ref<Item>> BundleItems(const ProductExtraData& extra);

    void OnShopStateChange(Ui::ShopState state);
    void OnBackButtonClick();
    void OnShopWindowCloseButtonClick();
    void OnOutsideInAppItemClick(std::string productId);
    void OnOutsideOfferItemClick(std::string productId);
    void OnOfferBackButtonClick();
    void ReportNoConnection(std::string_view notice);
    void ShowConnectionNotice(std::string_view notice);
    void OnInternetConnectErrorNotificationClose();

    Ref<Ui::UIShopWindow> uiShopWindow;
    Ref<Ui::UIOfferWindow> uiOfferWindow;
    bool saveLoaded = false;
};

}  // namespace Iap
