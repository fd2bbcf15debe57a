#pragma once

#include "game/ui/framework/ui_base_window.h"

class Label;
class Panel;
class Sprite;

namespace Ui {

class UIStoreWindow;

/// One product of the store window: its picture, name, price and, for a pack of mon, the amount and a percentage tag.
/// The picture, the amount and the tag may be left out.
class UIStoreProduct : public Component {
public:
    static void Describe(Type<UIStoreProduct>& type);

    void OnClick();
    const std::string& IapItemId() const { return iapItemId; }
    void CacheIapItemId(std::string_view id) { iapItemId = id; }
    void SetTitle(std::string_view title) const;
    void SetPriceAndCurrency(std::string_view priceAndCurrency) const;
    void SetMonPackAmount(int monPackAmount) const;
    /// From the first store-product atlas that holds it.
    void SetSprite(std::string_view spriteName) const;
    void SetPercentTag(bool hasPercent, float percent) const;

    std::string iapItemId;
    Ref<UIStoreWindow> uiStoreWindow;
    Ref<Sprite> spriteIlustration;
    Ref<Label> labelName;
    Ref<Label> labelPrice;
    Ref<SceneObject> percentContainer;
    Ref<Label> labelPercent;
    Ref<Label> labelMonQuantity;
};

/// A store screen of its own: packs of mon, one product of lucky charms, the player's money, and a notice while the
/// connection is tested. The shop window's store tab does this work in the game; this one keeps its place among the
/// windows.
class UIStoreWindow : public UIBaseWindow {
public:
    static void Describe(Type<UIStoreWindow>& type);

    void UpdateMoney(int money) const;
    void SetActiveCheckingNetworkConnection(bool active) const;
    /// Into the next resource view; there must be one left.
    void PupulateResourceProduct(std::string_view iapItemId, std::string_view priceAndCurrency, int monPackAmount,
                                 std::string_view spriteName, std::string_view title, bool hasPercent, float percent);
    void PopulateLuckyCharmsProduct(std::string_view iapItemId, std::string_view priceAndCurrency,
                                    std::string_view title) const;
    /// Hides every filled view, so that the next product fills the first again.
    void CleanProducts();
    void ProductGotClicked(const UIStoreProduct& product);
    void CloseButtonClick();

    Ref<Label> labelMon;
    std::vector<Ref<UIStoreProduct>> resourceProducts;
    Ref<UIStoreProduct> luckyCharmsProduct;
    Ref<::Panel> checkingNetworkConnectionPanel;
    int resourceProductsCursor = -1;  // the last resource view filled
    Callback<void(std::string)> OnOutsideProductGotClicked;
    Callback<void()> OnOutsideButtonCloseClicked;
};

}  // namespace Ui
