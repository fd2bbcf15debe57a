/*
 * Opens the offer window and fills it in two steps: the UI manager shows the window, then the
 * purchase manager, when there is one, binds it to what it sells. The described fields and the
 * ShowOfferWindow operation are the names under which the type registry knows them, so renaming
 * one breaks whatever refers to it by that name.
 */
#include "game/services/store/offer_manager.h"

#include "game/services/store/kavrel_iap_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/windows/shop/ui_offer_window.h"

void OfferManager::OfferInformation::Describe(Type<OfferInformation>& type) {
    type.Field("OfferItemName", &OfferInformation::OfferItemName);
    type.Field("offerID", &OfferInformation::offerID);
    type.Field("hasEquivalentIAP", &OfferInformation::hasEquivalentIAP);
    type.Field("offerItemDescription", &OfferInformation::offerItemDescription);
    type.Field("offerItemTexture", &OfferInformation::offerItemTexture);
    type.Field("offerTitle", &OfferInformation::offerTitle);
    type.Field("offerMessage", &OfferInformation::offerMessage);
    type.Field("offerTimeInDays", &OfferInformation::offerTimeInDays);
    type.Field("offerOriginalPrice", &OfferInformation::offerOriginalPrice);
    type.Field("offerNewPrice", &OfferInformation::offerNewPrice);
}

void OfferManager::Describe(Type<OfferManager>& type) {
    type.Field("limitedTimeOffer", &OfferManager::limitedTimeOffer);
    type.Operation("ShowOfferWindow", &OfferManager::ShowOfferWindow);
}

void OfferManager::OnCreate() {
    ClaimInstance();
}

void OfferManager::ShowOfferWindow() {
    isShowingOfferWindow = true;
    uiOfferWindow = Ui::UIManager::instance->ShowWindow<Ui::UIOfferWindow>(Ui::UIEnumIdentifier::UIOfferWindow);
    if (!uiOfferWindow) return;
    // The window's own preparation comes first, so ShowOfferPopup receives a window that is
    // already open and set up.
    uiOfferWindow->OnOfferPopupShow();
    // The window is a view: without the purchase manager it shows only what its layout holds.
    if (const Ref<Iap::KavrelIapManager> store = Iap::KavrelIapManager::instance) store->ShowOfferPopup(uiOfferWindow);
}

void OfferData::Describe(Type<OfferData>&) {}
