/*
 * Lets the player choose how many of a stack to trade, turning the slider's position into a count
 * and a total price. The setup call stores the stack's size, the unit price and the buyer's money,
 * and later recalculations read those fields again. The choice goes back to the shop window, which
 * is also left to hide the pop-up.
 */
#include "game/ui/windows/shop/ui_shop_quantity_pop_up.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/ui/windows/shop/ui_shop_window.h"

void UIShopQuantityPopUp::Describe(Type<UIShopQuantityPopUp>& type) {
    type.Field("uiShopWindow", &UIShopQuantityPopUp::uiShopWindow).Required();
    type.Field("quantitySlider", &UIShopQuantityPopUp::quantitySlider).Required();
    type.Field("buyButton", &UIShopQuantityPopUp::buyButton).Required();
    type.Field("buyButtonLabel", &UIShopQuantityPopUp::buyButtonLabel).Required();
    type.Field("currentQuantityLabel", &UIShopQuantityPopUp::currentQuantityLabel).Required();
    type.Field("totalQuantityLabel", &UIShopQuantityPopUp::totalQuantityLabel).Required();
    type.Field("totalPriceMonLabel", &UIShopQuantityPopUp::totalPriceMonLabel).Required();
    type.Field("buyButtonStartColor", &UIShopQuantityPopUp::buyButtonStartColor);
    type.Operation("UpdateCurrentQuantity", &UIShopQuantityPopUp::UpdateCurrentQuantity);
    type.Operation("OnBuyButtonClick", &UIShopQuantityPopUp::OnBuyButtonClick);
    type.Operation("OnCancelButtonClick", &UIShopQuantityPopUp::OnCancelButtonClick);
}

void UIShopQuantityPopUp::SetShopQuantitySetup(int quantity, int price, int buyerMoney, bool isPlayer) {
    buyButtonLabel->text = isPlayer ? "Buy" : "Sell";
    // In whole numbers, so any stack of two or more starts at the slider's low end. An empty stack is never offered;
    // it would start there too.
    quantitySlider->SetValue(quantity > 0 ? static_cast<float>(MIN_QUANTITY / quantity) : 0.0f);
    maxQuantity = quantity - 1;
    totalQuantityLabel->text = std::to_string(quantity);
    pricePerUnits = price;
    buyerTotalMoney = buyerMoney;
    // Has to come last: the count and the price are worked out from the fields just stored.
    UpdateCurrentQuantity();
}

void UIShopQuantityPopUp::UpdateCurrentQuantity() {
    // The slider's share of the stack above the first item, rounded down. For a stack of 5,
    // `maxQuantity` is 4: a value of 0 gives 1, 0.5 gives 3, and 5 is reached just at 1.
    currentQuantity = static_cast<int>(std::floor(1.0f + quantitySlider->Value() * static_cast<float>(maxQuantity)));
    const int total = currentQuantity * pricePerUnits;
    currentQuantityLabel->text = std::to_string(currentQuantity);
    totalPriceMonLabel->text = std::to_string(total);
    // Money equal to the total is enough: with 60 mon, 3 at 20 can be paid and 4 cannot.
    const bool canPay = buyerTotalMoney >= total;
    totalPriceMonLabel->color = canPay ? AFFORDABLE_COLOR : UNAFFORDABLE_COLOR;
    buyButton->SetEnabled(canPay);
    buyButtonLabel->color = canPay ? buyButtonStartColor : buyButton->disabledColor;
}

void UIShopQuantityPopUp::OnBuyButtonClick() {
    uiShopWindow->OnQuantityPopUpBuyButtonClicked(currentQuantity);
}

void UIShopQuantityPopUp::OnCancelButtonClick() {
    uiShopWindow->OnQuantityPopUpCancelClicked();
}
