/*
 * Fills a window with one item's details and switches on the buttons that suit the place it was
 * opened from. Show empties the card through ResetPopUp; the method for the sheet, the shopkeeper
 * or the interactor then turns on its button row and calls PopulateItemDescription for the shared
 * part. These methods mostly switch things on, so they count on that reset to clear what the
 * previous item left. Button presses leave as events for a listener to act on.
 */
#include "game/ui/windows/player_sheet/ui_item_description_window.h"

#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/sprite.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/items/player_sheet_manager.h"
#include "game/ui/framework/hud/small_hud_widgets.h"
#include "game/ui/windows/player_sheet/description_window_parts.h"

namespace Ui {

// The attribute range must equal three bar ranges, so a maximum of 30 means 10 for each bar.
// Changing one constant without the other stops the build here.
static_assert(UIItemDescriptionWindow::ATTRIBUTE_MAX == 3 * UIIntensityBars::BAR_RANGE);

namespace {

// Rounds to a whole number before grouping the digits, so 1234.6 is shown as 1235.
std::string Money(float price) {
    return FormatGrouped(RoundToInt(price));
}

}  // namespace

void UIItemDescriptionWindow::Describe(Type<UIItemDescriptionWindow>& type) {
    using Window = UIItemDescriptionWindow;
    type.Base<UIBaseWindow>();
    type.Field("itemTexture", &Window::itemTexture).Required();
    type.Field("frameSprite", &Window::frameSprite).Required();
    type.Field("itemName", &Window::itemName).Required();
    type.Field("itemDescription", &Window::itemDescription).Required();
    type.Field("itemValueMon", &Window::itemValueMon);
    type.Field("itemDurabilityBar", &Window::itemDurabilityBar).Required();
    type.Field("itemDurabilityBarForeground", &Window::itemDurabilityBarForeground).Required();
    type.Field("itemQuantityOurDurabilityLabel", &Window::itemQuantityOurDurabilityLabel).Required();
    type.Field("statPanel", &Window::statPanel);
    type.Field("useButton", &Window::useButton).Required();
    type.Field("dropButton", &Window::dropButton).Required();
    type.Field("useButtonLabel", &Window::useButtonLabel).Required();
    type.Field("playersheetButtonsContainer", &Window::playersheetButtonsContainer).Required();
    type.Field("itemPlayerSheetMonValue", &Window::itemPlayerSheetMonValue).Required();
    type.Field("playerseetEquipButton", &Window::playerseetEquipButton).Required();
    type.Field("playersheetEquipButtonLabel", &Window::playersheetEquipButtonLabel).Required();
    type.Field("shopButtonsContainer", &Window::shopButtonsContainer).Required();
    type.Field("buyButton", &Window::buyButton).Required();
    type.Field("sellButton", &Window::sellButton).Required();
    type.Field("repairButton", &Window::repairButton).Required();
    type.Field("itemShopBuyMonValue", &Window::itemShopBuyMonValue).Required();
    type.Field("itemShopSellMonValue", &Window::itemShopSellMonValue).Required();
    type.Field("itemShopRepairMonValue", &Window::itemShopRepairMonValue).Required();

    type.Operation("OnCloseButtonClick", &Window::OnCloseButtonClick);
    type.Operation("OnEquipButtonClick", &Window::OnEquipButtonClick);
    type.Operation("OnUseButtonClick", &Window::OnUseButtonClick);
    type.Operation("OnDropButtonClick", &Window::OnDropButtonClick);
    type.Operation("OnBuyButtonClick", &Window::OnBuyButtonClick);
    type.Operation("OnSellButtonClick", &Window::OnSellButtonClick);
    type.Operation("OnRepairButtonClick", &Window::OnRepairButtonClick);
}

// The card is cleared after the base class has shown the window, so an item has to be filled in
// after Show. Filled in before, it would lose its buttons, bar and figures again.
void UIItemDescriptionWindow::Show() {
    UIBaseWindow::Show();
    ResetPopUp();
}

void UIItemDescriptionWindow::Close() {
    DescriptionWindowParts::Close(*this, *itemTexture);
}

void UIItemDescriptionWindow::ResetPopUp() const {
    for (const Ref<SceneObject>& hidden :
         {playersheetButtonsContainer, shopButtonsContainer, buyButton, sellButton, repairButton, useButton}) {
        hidden->SetActive(false);
    }
    itemDurabilityBar->GetObject().SetActive(false);
    statPanel.HideAll();
    itemQuantityOurDurabilityLabel->text.clear();
    // These two labels are optional parts of the panel, hence the null checks.
    if (statPanel.generalEffectDescriptionLabel) statPanel.generalEffectDescriptionLabel->text.clear();
    if (statPanel.weaponEffectDescription) statPanel.weaponEffectDescription->text.clear();
}

// Needs an item with itemData, as both are read unchecked. An item with attritionData gets the
// durability bar and its numbers; any other gets a quantity or an empty label.
void UIItemDescriptionWindow::PopulateItemDescription(Ref<Item> item) {
    const ItemData& data = *item->itemData;
    itemTexture->texture = ItemsManager::GetItemResourcesTexture(item);
    itemName->text = data.name;
    itemDescription->text = data.description;
    frameSprite->spriteName = PlayerSheetManager::GetItemQualityFrameSpriteName(data.quality);

    if (const Ref<AttritionData> attrition = item->attritionData) {
        const float current = attrition->GetCurrentDurability();
        const float ratio = current / attrition->durability;
        itemDurabilityBar->GetObject().SetActive(true);
        itemDurabilityBar->SetValue(ratio);
        // The ratio is compared, so breakPoint is a fraction of the full durability and not a
        // number of points. With 30 of 40 left the ratio is 0.75, and a ratio exactly at
        // breakPoint still gets the "above" colour.
        itemDurabilityBarForeground->color = ratio < attrition->breakPoint
                                                 ? PlayerSheetManager::DURABILITY_BELOW_BREAK_POINT_COLOR
                                                 : PlayerSheetManager::DURABILITY_ABOVE_BREAK_POINT_COLOR;
        // Truncated and not rounded: 36.9 of 40 reads "36/40", so the label does not overstate
        // what is left.
        itemQuantityOurDurabilityLabel->text =
            fmt::format("{}/{}", TruncateToInt(current), TruncateToInt(attrition->durability));
    } else {
        // A single item gets an empty label, and two show as "2". The bar is not touched in this
        // branch and stays hidden only because ResetPopUp hid it.
        const bool showsQuantity = data.useQuantity && data.quantity >= 2;
        itemQuantityOurDurabilityLabel->text = showsQuantity ? std::to_string(data.quantity) : std::string();
    }

    statPanel.Fill(item.Get(), STAT_STYLE);
}

void UIItemDescriptionWindow::PopulatePlayerSheetItemDescription(Ref<Item> item, float price, bool isBackpackItem) {
    playersheetButtonsContainer->SetActive(true);
    PopulateItemDescription(item);
    const ItemData& data = *item->itemData;
    if (data.useButtonShow) {
        useButton->SetActive(true);
        dropButton->SetActive(true);
        useButtonLabel->text = data.useButtonLabel;
    }
    const bool isQuest = data.type == ItemData::TypeEnum::Quest;
    // Only what is in the backpack can be let go of, and never a quest item.
    const bool canDrop = isBackpackItem && !isQuest;
    // Settles the drop button on each call, with or without a use button. ResetPopUp does not
    // touch it, so without this line the previous item's setting could remain.
    dropButton->SetActive(canDrop);
    playersheetEquipButtonLabel->text = canDrop ? "Equip" : "Unequip";
    // An item whose slot type is None has no place to be worn, so it gets no equip button.
    playerseetEquipButton->SetActive(data.slotType != ItemData::SlotTypeEnum::None);
    itemPlayerSheetMonValue->text = Money(price);
}

// Turns on the Buy button only; Sell and Repair are off because ResetPopUp ran before.
void UIItemDescriptionWindow::PopulateShopkeeperItemDescription(Ref<Item> item, float price) {
    shopButtonsContainer->SetActive(true);
    PopulateItemDescription(item);
    buyButton->SetActive(true);
    itemShopBuyMonValue->text = Money(price);
}

// Both prices are whole numbers already and skip the rounding in Money. Without attritionData the
// repair price is ignored and the Repair button stays hidden, as ResetPopUp left it.
void UIItemDescriptionWindow::PopulateInteractorItemDescription(Ref<Item> item, int price, int repairPrice) {
    shopButtonsContainer->SetActive(true);
    PopulateItemDescription(item);
    sellButton->SetActive(true);
    itemShopSellMonValue->text = FormatGrouped(price);
    if (item->attritionData) {
        repairButton->SetActive(true);
        itemShopRepairMonValue->text = FormatGrouped(repairPrice);
    }
}

}  // namespace Ui
