#pragma once

#include "engine/core.h"
#include "engine/platform/services/store.h"
#include "game/services/store/kavrel_iap_assets.h"
#include "game/ui/windows/shop/shop_state.h"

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
    /// Also lets go of the back key and closes window 35.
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

    bool isStoreWindowOpen = false;
    bool isOfferWindowOpen = false;
    std::string catalogItemId;  // the product that the buy button buys
    std::string originWindow;   // ORIGIN_SHOP or ORIGIN_OFFER

private:
    void OnCreate() override;
    void OnStart() override;

    // The store's answers, routed to the scene's manager.
    void OnInitialized();
    void OnInitializeFailed(StoreInitializationFailure reason);
    PurchaseResult ProcessPurchase(const StoreProduct& product);
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason);

    void BuyProductID(std::string_view productId);
    void AddItems(std::string_view id);
    void OnInAppNotificationConfirm();

    void OnShopStateChange(Ui::ShopState state);
    void OnBackButtonClick();
    void OnShopWindowCloseButtonClick();
    void OnInternetConnectErrorNotificationClose();

    Ref<Ui::UIShopWindow> uiShopWindow;
    Ref<Ui::UIOfferWindow> uiOfferWindow;
};

}  // namespace Iap
