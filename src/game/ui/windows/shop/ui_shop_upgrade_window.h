#pragma once

#include "game/items/vendors_manager.h"
#include "game/ui/framework/ui_base_window.h"

class Button;
class Item;
class Label;
class Sprite;

namespace Ui {

/// The cost of a vendor's next level in his speech, with a check for each part that the player has, as the upgrade
/// window and the shop window's upgrade tab both show it.
template <class Window>
void ShowUpgradeCost(const Window& window, const VendorsManager::VendorLevelData& vendorLevelData,
                     std::string_view vendorUpgradeItemName, bool hasMonQuantity, bool hasKokuQuantity,
                     bool hasUpgradeItemQuantity) {
    window.upgradeDialog->text = vendorLevelData.Dialog;
    window.monQuantity->text = std::to_string(vendorLevelData.Price);
    window.kokuQuantity->text = std::to_string(vendorLevelData.Koku);
    window.scrollQuantity->text = std::to_string(vendorLevelData.Item);
    window.scrollName->text = vendorUpgradeItemName;
    window.monCheck->SetActive(hasMonQuantity);
    window.kokuCheck->SetActive(hasKokuQuantity);
    window.scrollCheck->SetActive(hasUpgradeItemQuantity);
}

/// A vendor's upgrade on a screen of its own: his title, portrait and level, his speech, the cost with a check for
/// each part that the player has, and the goods of the next level. The shop window's upgrade tab does this work in
/// the game; this one keeps its place among the windows.
class UIShopUpgradeWindow : public UIBaseWindow {
public:
    static void Describe(Type<UIShopUpgradeWindow>& type);

    /// Also takes the normal colours of the Yes button.
    void Initialize() override;

    void ConfigureWindow(const VendorsManager::VendorLevelData& vendorLevelData,
                         std::string_view vendorButtonSpriteName, int vendorLevel,
                         std::string_view vendorUpgradeItemName, bool hasMonQuantity, bool hasKokuQuantity,
                         bool hasUpgradeItemQuantity) const;
    /// One item for each preview; a preview without one shows an empty slot.
    void SetItems(const std::vector<Ref<Item>>& newItems) const;
    void EnableYesButton() const;
    void DisableYesButton() const;
    void OnYesButtonClick();
    void OnItemClick(int itemIndex);

    Ref<Label> vendorTitle;
    Ref<Label> upgradeDialog;
    Ref<Label> vendorLevelLabel;
    Ref<Sprite> vendorButton;  // the vendor's portrait
    Ref<Button> yesButton;
    Ref<Label> yesButtonLabel;
    Color yesButtonDisableColor{0.5f, 0.5f, 0.5f, 1};
    std::vector<Ref<Sprite>> items;  // the next level's goods
    Ref<Label> monQuantity;
    Ref<Label> kokuQuantity;
    Ref<Label> scrollQuantity;
    Ref<Label> scrollName;
    Ref<SceneObject> monCheck;
    Ref<SceneObject> kokuCheck;
    Ref<SceneObject> scrollCheck;
    Ref<Sprite> yesButtonSprite;  // these three are taken at `Initialize`
    Color yesButtonEnableColor = Color::WHITE;
    Color yesButtonLabelEnableColor = Color::WHITE;
    Callback<void()> OnOutsideYesButtonClick;
    Callback<void(int)> OnOutsideItemClick;
};

}  // namespace Ui

/// A preview of the upgrade window, which tells it its place when tapped.
class UIShopUpgradeItem : public Component {
public:
    static void Describe(Type<UIShopUpgradeItem>& type);

    void OnItemClick();

    int itemIndex = 0;
    Ref<Ui::UIShopUpgradeWindow> uiWindowReference;  // the window on the parent object

private:
    void OnCreate() override;
};
