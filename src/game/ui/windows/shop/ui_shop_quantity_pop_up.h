#pragma once

#include "engine/core.h"

class Button;
class Label;
class Slider;

namespace Ui {
class UIShopWindow;
}  // namespace Ui

/// Asks how many of a stack to buy or sell. It shows the total and refuses one that the buyer cannot pay.
class UIShopQuantityPopUp : public Component {
public:
    static constexpr int MIN_QUANTITY = 1;
    static constexpr Color AFFORDABLE_COLOR = Color::BLACK;
    static constexpr Color UNAFFORDABLE_COLOR{1, 0, 0, 1};

    static void Describe(Type<UIShopQuantityPopUp>& type);

    /// The stack's size, the unit price, the buyer's mon, and whether the buyer is the player. It opens at one item.
    void SetShopQuantitySetup(int quantity, int price, int buyerMoney, bool isPlayer);
    /// From the slider: its ends are one item and the whole stack.
    void UpdateCurrentQuantity();
    void OnBuyButtonClick();
    void OnCancelButtonClick();

    Ref<Ui::UIShopWindow> uiShopWindow;
    Ref<Slider> quantitySlider;
    Ref<Button> buyButton;
    Ref<Label> buyButtonLabel;
    Ref<Label> currentQuantityLabel;
    Ref<Label> totalQuantityLabel;
    Ref<Label> totalPriceMonLabel;
    Color buyButtonStartColor = Color::WHITE;  // the confirm label's while the buyer can pay

    int currentQuantity = 0;
    int maxQuantity = 0;  // the stack's size less one
    int pricePerUnits = 0;
    int buyerTotalMoney = 0;
};
