/*
 * Shows what a vendor's next level costs and brings, and passes taps on the Yes button and the
 * previews to whoever set the callbacks. The window decides nothing itself: the caller says which
 * parts of the cost are met and switches the Yes button on or off separately. `Initialize` has to
 * come before that switching, since the button's normal colours are read there. A preview item
 * finds the window on its parent and reports its index to it.
 */
#include "game/ui/windows/shop/ui_shop_upgrade_window.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/items/item.h"
#include "game/ui/windows/item_icon.h"

namespace Ui {

void UIShopUpgradeWindow::Describe(Type<UIShopUpgradeWindow>& type) {
    type.Base<UIBaseWindow>();
    type.Field("vendorTitle", &UIShopUpgradeWindow::vendorTitle).Required();
    type.Field("upgradeDialog", &UIShopUpgradeWindow::upgradeDialog).Required();
    type.Field("vendorLevelLabel", &UIShopUpgradeWindow::vendorLevelLabel).Required();
    type.Field("vendorButton", &UIShopUpgradeWindow::vendorButton).Required();
    type.Field("yesButton", &UIShopUpgradeWindow::yesButton).Required();
    type.Field("yesButtonLabel", &UIShopUpgradeWindow::yesButtonLabel).Required();
    type.Field("yesButtonDisableColor", &UIShopUpgradeWindow::yesButtonDisableColor);
    type.Field("items", &UIShopUpgradeWindow::items);
    type.Field("monQuantity", &UIShopUpgradeWindow::monQuantity).Required();
    type.Field("kokuQuantity", &UIShopUpgradeWindow::kokuQuantity).Required();
    type.Field("scrollQuantity", &UIShopUpgradeWindow::scrollQuantity).Required();
    type.Field("scrollName", &UIShopUpgradeWindow::scrollName).Required();
    type.Field("monCheck", &UIShopUpgradeWindow::monCheck).Required();
    type.Field("kokuCheck", &UIShopUpgradeWindow::kokuCheck).Required();
    type.Field("scrollCheck", &UIShopUpgradeWindow::scrollCheck).Required();
    type.Operation("OnYesButtonClick", &UIShopUpgradeWindow::OnYesButtonClick);
    type.Operation("OnItemClick", &UIShopUpgradeWindow::OnItemClick);
}

void UIShopUpgradeWindow::Initialize() {
    yesButtonSprite = yesButton->GetComponent<Sprite>();
    // A button without a sprite on the same object is allowed; the colour then keeps its default,
    // and the switching below leaves the sprite out.
    if (yesButtonSprite) yesButtonEnableColor = yesButtonSprite->color;
    yesButtonLabelEnableColor = yesButtonLabel->color;
    UIBaseWindow::Initialize();
}

void UIShopUpgradeWindow::ConfigureWindow(const VendorsManager::VendorLevelData& vendorLevelData,
                                          std::string_view vendorButtonSpriteName, int vendorLevel,
                                          std::string_view vendorUpgradeItemName, bool hasMonQuantity,
                                          bool hasKokuQuantity, bool hasUpgradeItemQuantity) const {
    vendorTitle->text = vendorLevelData.Title;
    vendorButton->spriteName = vendorButtonSpriteName;
    vendorLevelLabel->text = std::to_string(vendorLevel);
    // The template writes to fields by name, so this window and the shop window must keep the same
    // names for the cost's labels and checks.
    ShowUpgradeCost(*this, vendorLevelData, vendorUpgradeItemName, hasMonQuantity, hasKokuQuantity,
                    hasUpgradeItemQuantity);
}

void UIShopUpgradeWindow::SetItems(const std::vector<Ref<Item>>& newItems) const {
    // The loop runs over the previews, not the goods. With 4 previews and 2 items, the last two
    // previews are shown empty; with 6 items, the last two items are left out.
    for (int k = 0; k < Count(items); ++k) {
        const Ref<Item> item = k < Count(newItems) ? newItems[k] : Ref<Item>();
        if (items[k]) ItemIcon::Show(*items[k], item ? item->itemData.Get() : nullptr);
    }
}

void UIShopUpgradeWindow::EnableYesButton() const {
    yesButton->SetEnabled(true);
    if (yesButtonSprite) yesButtonSprite->color = yesButtonEnableColor;
    yesButtonLabel->color = yesButtonLabelEnableColor;
}

// Sprite and label share one colour here, while `EnableYesButton` gives each its own back.
void UIShopUpgradeWindow::DisableYesButton() const {
    yesButton->SetEnabled(false);
    if (yesButtonSprite) yesButtonSprite->color = yesButtonDisableColor;
    yesButtonLabel->color = yesButtonDisableColor;
}

void UIShopUpgradeWindow::OnYesButtonClick() {
    OnOutsideYesButtonClick();
}

void UIShopUpgradeWindow::OnItemClick(int itemIndex) {
    OnOutsideItemClick(itemIndex);
}

}  // namespace Ui

void UIShopUpgradeItem::Describe(Type<UIShopUpgradeItem>& type) {
    type.Field("itemIndex", &UIShopUpgradeItem::itemIndex);
    type.Operation("OnItemClick", &UIShopUpgradeItem::OnItemClick);
}

// Looks at the direct parent alone. If the window is not there, the reference stays empty and taps
// on this preview do nothing.
void UIShopUpgradeItem::OnCreate() {
    if (const Ref<SceneObject> parent = GetObject().Parent()) {
        uiWindowReference = parent->GetComponent<Ui::UIShopUpgradeWindow>();
    }
}

void UIShopUpgradeItem::OnItemClick() {
    if (uiWindowReference) uiWindowReference->OnItemClick(itemIndex);
}
