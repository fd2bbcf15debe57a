/*
 * Fills the views of a store screen with products handed in from outside and reports clicks back
 * out. A caller populates the products one by one, and each call stores the product's id in the
 * view that shows it. A click travels from the view to its window, which passes only that id to a
 * callback, so no purchase is made here. One cursor marks how far the row of resource views is
 * filled, so CleanProducts must run before the row is filled anew.
 */
#include "game/ui/windows/shop/ui_store_window.h"

#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "game/core/utils/convert_utils.h"
#include "game/core/utils/widget_utils.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_switches.h"

namespace Ui {

// A product.

void UIStoreProduct::Describe(Type<UIStoreProduct>& type) {
    type.Field("iapItemId", &UIStoreProduct::iapItemId);
    // Required fields are used below without a null check, while the optional references are
    // tested first, so a Required mark can't be dropped without adding a test.
    type.Field("uiStoreWindow", &UIStoreProduct::uiStoreWindow).Required();
    type.Field("spriteIlustration", &UIStoreProduct::spriteIlustration);
    type.Field("labelName", &UIStoreProduct::labelName).Required();
    type.Field("labelPrice", &UIStoreProduct::labelPrice).Required();
    type.Field("percentContainer", &UIStoreProduct::percentContainer);
    type.Field("labelPercent", &UIStoreProduct::labelPercent);
    type.Field("labelMonQuantity", &UIStoreProduct::labelMonQuantity);
    type.Operation("OnClick", &UIStoreProduct::OnClick);
}

void UIStoreProduct::OnClick() {
    uiStoreWindow->ProductGotClicked(*this);
}

void UIStoreProduct::SetTitle(std::string_view title) const {
    labelName->text = title;
}

void UIStoreProduct::SetPriceAndCurrency(std::string_view priceAndCurrency) const {
    labelPrice->text = priceAndCurrency;
}

void UIStoreProduct::SetMonPackAmount(int monPackAmount) const {
    // A view without this label simply shows no amount.
    if (labelMonQuantity) labelMonQuantity->text = std::to_string(monPackAmount);
}

void UIStoreProduct::SetSprite(std::string_view spriteName) const {
    if (!spriteIlustration) return;
    // The atlas is chosen before the name is set. If there is no manager, or no atlas holds the
    // sprite, the old atlas stays and only the name changes.
    if (const Ref<UIManager> manager = UIManager::instance) {
        if (const Atlas atlas = WidgetUtils::FindAtlasThatContainsSprite(spriteName, manager->iapProductAtlas)) {
            spriteIlustration->atlas = atlas;
        }
    }
    spriteIlustration->spriteName = spriteName;
}

void UIStoreProduct::SetPercentTag(bool hasPercent, float percent) const {
    // The tag needs both its container and its label; with one missing, neither is touched. When
    // hasPercent is false the label keeps its old text, hidden along with the container.
    if (!percentContainer || !labelPercent) return;
    percentContainer->SetActive(hasPercent);
    if (hasPercent) labelPercent->text = ConvertUtils::ToText(percent) + "%";
}

// The window.

void UIStoreWindow::Describe(Type<UIStoreWindow>& type) {
    type.Base<UIBaseWindow>();
    type.Field("labelMon", &UIStoreWindow::labelMon).Required();
    type.Field("resourceProducts", &UIStoreWindow::resourceProducts);
    type.Field("luckyCharmsProduct", &UIStoreWindow::luckyCharmsProduct).Required();
    type.Field("checkingNetworkConnectionPanel", &UIStoreWindow::checkingNetworkConnectionPanel).Required();
    type.Operation("CloseButtonClick", &UIStoreWindow::CloseButtonClick);
}

void UIStoreWindow::UpdateMoney(int money) const {
    labelMon->text = std::to_string(money);
}

void UIStoreWindow::SetActiveCheckingNetworkConnection(bool active) const {
    SetActive(checkingNetworkConnectionPanel, active);
}

void UIStoreWindow::PupulateResourceProduct(std::string_view iapItemId, std::string_view priceAndCurrency,
                                            int monPackAmount, std::string_view spriteName, std::string_view title,
                                            bool hasPercent, float percent) {
    // The cursor is the index of the last filled view and starts at -1. With three views, calls
    // fill 0, 1 and 2; a fourth finds 2 + 1 >= 3, logs the id and returns with the cursor unmoved.
    // An empty list rejects the first call in the same way.
    if (resourceProductsCursor + 1 >= Count(resourceProducts)) {
        Log::Error("[UIStoreWindow] No resource product view is left for {}", iapItemId);
        return;
    }
    UIStoreProduct& product = *resourceProducts[++resourceProductsCursor];
    product.GetObject().SetActive(true);
    product.CacheIapItemId(iapItemId);
    product.SetTitle(title);
    product.SetPriceAndCurrency(priceAndCurrency);
    product.SetMonPackAmount(monPackAmount);
    product.SetSprite(spriteName);
    product.SetPercentTag(hasPercent, percent);
}

void UIStoreWindow::PopulateLuckyCharmsProduct(std::string_view iapItemId, std::string_view priceAndCurrency,
                                               std::string_view title) const {
    // This product has a view of its own, so the cursor is not involved and a second call
    // overwrites the first. Picture, amount and percentage tag are left as they are.
    luckyCharmsProduct->GetObject().SetActive(true);
    luckyCharmsProduct->CacheIapItemId(iapItemId);
    luckyCharmsProduct->SetPriceAndCurrency(priceAndCurrency);
    luckyCharmsProduct->SetTitle(title);
}

void UIStoreWindow::CleanProducts() {
    // Walks back from the last filled view and leaves the cursor at -1, the value that
    // PupulateResourceProduct needs to start at view 0. Views past the cursor are not touched.
    // With nothing filled, the loop does not run.
    for (; resourceProductsCursor >= 0; --resourceProductsCursor) {
        SetActive(resourceProducts[resourceProductsCursor], false);
    }
    luckyCharmsProduct->GetObject().SetActive(false);
}

void UIStoreWindow::ProductGotClicked(const UIStoreProduct& product) {
    // The id is the one last cached in the view, so it must be set before the view can be clicked.
    OnOutsideProductGotClicked(product.IapItemId());
}

void UIStoreWindow::CloseButtonClick() {
    OnOutsideButtonCloseClicked();
}

}  // namespace Ui
