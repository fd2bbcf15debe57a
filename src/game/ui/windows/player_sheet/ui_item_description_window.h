#pragma once

#include "game/ui/framework/ui_base_window.h"
#include "game/ui/windows/item_stat_panel.h"

class Item;
class Label;
class Picture;
class ProgressBar;
class Sprite;

namespace Ui {

/// One item close up, over the sheet or the daily rewards: its picture and texts, its wear or quantity, the figures
/// of a weapon or an armour, and the buttons for what may be done with it there. Its controller decides what they do.
class UIItemDescriptionWindow : public UIBaseWindow {
public:
    static constexpr float ATTRIBUTE_MAX = 30;  // the most that the three intensity bars show
    static constexpr float RANGER_MULTIPLIER = ItemStatFigures::RANGER_MULTIPLIER;
    static constexpr float DAMEGE_MULTIPLIER = ItemStatFigures::DAMEGE_MULTIPLIER;
    static constexpr float SPEED_MULTIPLIER = ItemStatFigures::SPEED_MULTIPLIER;
    static constexpr float DEFENSE_MULTIPLIER = ItemStatFigures::DEFENSE_MULTIPLIER;
    static constexpr float CRITICAL_MULTIPLIER = ItemStatFigures::CRITICAL_MULTIPLIER;
    static constexpr float PROTECTION_MULTIPLIER = 100;
    static constexpr float PROTECTION_BASE = ItemStatFigures::PROTECTION_BASE;
    static constexpr float ENCUMBRANCE_DIVIDER = ItemStatFigures::ENCUMBRANCE_DIVIDER;
    static constexpr float ENCUMBRANCE_BASE = ItemStatFigures::ENCUMBRANCE_BASE;
    static constexpr float DEFLECTION_DIVISOR = ItemStatFigures::DEFLECTION_DIVISOR;
    static constexpr ItemStatStyle STAT_STYLE{
        .protectionFactor = PROTECTION_MULTIPLIER, .protectionPercent = true, .descriptionWindow = true};

    static void Describe(Type<UIItemDescriptionWindow>& type);

    /// Then starts from an empty card.
    void Show() override;
    /// Also lets go of the item's picture.
    void Close() override;

    /// Hides both button rows, the durability bar and the figures, and empties the texts that only some items have.
    /// The drop button stays as it was.
    void ResetPopUp() const;
    /// What every item shows.
    void PopulateItemDescription(Ref<Item> item);
    /// With the sheet's buttons: equip or unequip, use, and drop for what is in the backpack. `price` is its value.
    void PopulatePlayerSheetItemDescription(Ref<Item> item, float price, bool isBackpackItem);
    /// With a Buy button at `price`.
    void PopulateShopkeeperItemDescription(Ref<Item> item, float price);
    /// With a Sell button at `price`, and a Repair button at `repairPrice` for an item that wears.
    void PopulateInteractorItemDescription(Ref<Item> item, int price, int repairPrice);

    // The buttons'. Each raises its event whether or not the window takes presses.
    void OnCloseButtonClick() { OnItemDescriptionCloseButtonClick(); }
    void OnEquipButtonClick() { OnItemDescriptionEquipButtonClick(); }
    void OnUseButtonClick() { OnItemDescriptionUseButtonClick(); }
    void OnDropButtonClick() { OnItemDescriptionDropButtonClick(); }
    void OnBuyButtonClick() { OnItemDescriptionBuyButtonClick(); }
    void OnSellButtonClick() { OnItemDescriptionSellButtonClick(); }
    void OnRepairButtonClick() { OnItemDescriptionRepairButtonClick(); }

    Event<> OnItemDescriptionCloseButtonClick;
    Event<> OnItemDescriptionEquipButtonClick;
    Event<> OnItemDescriptionUseButtonClick;
    Event<> OnItemDescriptionDropButtonClick;
    Event<> OnItemDescriptionBuyButtonClick;
    Event<> OnItemDescriptionSellButtonClick;
    Event<> OnItemDescriptionRepairButtonClick;

    Ref<Picture> itemTexture;
    Ref<Sprite> frameSprite;  // the quality's
    Ref<Label> itemName;
    Ref<Label> itemDescription;
    Ref<Label> itemValueMon;  // the window leaves it alone
    Ref<ProgressBar> itemDurabilityBar;
    Ref<Sprite> itemDurabilityBarForeground;
    Ref<Label> itemQuantityOurDurabilityLabel;  // "37/40", or a quantity of two or more
    ItemStatPanel statPanel;                    // with the effect line and the intensity bars
    Ref<SceneObject> useButton;
    Ref<SceneObject> dropButton;
    Ref<Label> useButtonLabel;
    Ref<SceneObject> playersheetButtonsContainer;
    Ref<Label> itemPlayerSheetMonValue;
    Ref<SceneObject> playerseetEquipButton;
    Ref<Label> playersheetEquipButtonLabel;
    Ref<SceneObject> shopButtonsContainer;
    Ref<SceneObject> buyButton;
    Ref<SceneObject> sellButton;
    Ref<SceneObject> repairButton;
    Ref<Label> itemShopBuyMonValue;
    Ref<Label> itemShopSellMonValue;
    Ref<Label> itemShopRepairMonValue;
};

}  // namespace Ui
