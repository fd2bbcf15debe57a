// The tabs of the shop window: what each lists, the filter, and the detail of the selected item.

#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "game/items/item.h"
#include "game/items/player_sheet_manager.h"
#include "game/items/trader.h"
#include "game/ui/framework/ui_switches.h"
#include "game/ui/windows/shop/ui_shop_slot_views.h"
#include "game/ui/windows/shop/ui_shop_window.h"

namespace Ui {

namespace {

// An upper limit: `UpdateShowcase` fills fewer cards when there are fewer views or fewer distinct
// items.
constexpr int SHOWCASE_SIZE = 3;
// The open filter menu: this much for each category, and the rest for its rim.
constexpr float FILTER_ROW_HEIGHT = 70;
constexpr float FILTER_RIM_HEIGHT = 50;

using Categorie = ItemsManager::ItemCategorieEnum;

/// Whether there is something for the smith to mend: worn, but not broken.
bool IsDamaged(const Item& item) {
    // Without attrition data an item cannot wear, so it never counts as damaged. A broken item is
    // left out even though its durability is below the maximum.
    const Ref<AttritionData>& attrition = item.attritionData;
    return attrition && !attrition->isBroken && attrition->GetCurrentDurability() < attrition->durability;
}

// Null when there is no manager or no data for the category. The callers read that differently:
// `FirstOfEachId` takes null as no filter, while `CategorieFristItemIndex` finds nothing. The
// pointer leads into the category's own data and is no copy.
const std::vector<ItemData::SubtypeEnum>* SubtypesOf(Categorie categorie) {
    const Ref<ItemsManager> items = ItemsManager::instance;
    const ItemsManager::CategorieData* data = items ? items->GetCategorieData(categorie) : nullptr;
    return data ? &data->subTypes : nullptr;
}

/// Shows the first views and hides the rest.
template <class View>
void ShowFirst(const std::vector<Ref<View>>& views, std::size_t shown) {
    for (std::size_t k = 0; k < views.size(); ++k) SetActive(views[k], k < shown);
}

// An index out of range, such as the -1 of an empty selection, gives a default entry: a null item
// or a price of 0. Price lists shorter than the desk are therefore tolerated.
template <class Entry>
Entry At(const std::vector<Entry>& list, int index) {
    return index >= 0 && index < Count(list) ? list[index] : Entry();
}

}  // namespace

// Walks the sequence in order and stops once `limit` entries are kept. Ids 7, empty, 7, 9 give the
// pairs (0, first 7) and (3, 9): the places are those in `sequence`, gaps and duplicates counted.
// Null `subtypes` lets every item through, but an empty list lets none.
std::vector<std::pair<int, Ref<Item>>> UIShopWindow::FirstOfEachId(const std::vector<Ref<Item>>& sequence,
                                                                   const std::vector<ItemData::SubtypeEnum>* subtypes,
                                                                   std::size_t limit) {
    std::vector<std::pair<int, Ref<Item>>> kept;
    for (int index = 0; index < Count(sequence) && kept.size() < limit; ++index) {
        const Ref<Item>& item = sequence[index];
        // Desks may hold empty entries, so this test has to come before `itemData` is read.
        if (!item) continue;
        const ItemData& data = *item->itemData;
        if (subtypes && !Contains(*subtypes, data.subtype)) continue;
        if (std::ranges::any_of(kept, [&](const auto& each) { return each.second->itemData->id == data.id; })) {
            continue;
        }
        kept.emplace_back(index, item);
    }
    return kept;
}

// Sets the state first, because `CategorieFristItemIndex` reads it to choose the desk. It then
// shows or hides the panels, switches the tabs' looks and refreshes the filter. The slots keep
// their old contents until `UpdateShop` runs.
void UIShopWindow::SetShopState(ShopState newState) {
    currentState = newState;
    switch (newState) {
        case ShopState::Buy:
            SetShowcaseActive(true);
            SetCatalogActive(false);
            catalogItemIndex = -1;
            break;
        case ShopState::InApp:
            SetCatalogActive(false);
            SetShowcaseActive(false);
            SetInAppScrollViewActive(true);
            if (inAppScrollViewPanel) inAppScrollViewPanel->ResetPosition();
            break;
        case ShopState::Upgrade:
            SetCatalogActive(false);
            SetShowcaseActive(false);
            break;
        case ShopState::Sell:
        case ShopState::Repair:
            // Sell and Repair start again from the vendor's first category, whereas the other tabs
            // keep the category last chosen. This must precede the search below, which depends on
            // it.
            if (shopkeeperItemsCategoriesData && !shopkeeperItemsCategoriesData->categories.empty()) {
                currentCategorie = shopkeeperItemsCategoriesData->categories.front();
            }
            catalogItemIndex = CategorieFristItemIndex(currentCategorie);
            break;
    }
    SetInAppCatalogBundleItemsActive(false);
    const bool lists = newState == ShopState::Buy || newState == ShopState::Sell || newState == ShopState::Repair;
    SetFiltersActive(lists);
    SetScrollViewActive(lists);
    SetUpgradeActive(newState == ShopState::Upgrade);
    SetInAppActive(newState == ShopState::InApp);
    const std::array<std::tuple<ShopState, Ref<SceneObject>, Ref<SceneObject>>, 5> tabs{{
        {ShopState::Buy, buyButtonActive, buyButtonInactive},
        {ShopState::InApp, suppliesButtonActive, suppliesButtonInactive},
        {ShopState::Upgrade, upgradeButtonActive, upgradeButtonInactive},
        {ShopState::Sell, sellButtonActive, sellButtonInactive},
        {ShopState::Repair, repairButtonActive, repairButtonInactive},
    }};
    // The tab equal to `newState` gets its selected look and the other four their unselected one,
    // so a new tab needs its own row in the table.
    for (const auto& [tab, selected, unselected] : tabs) {
        SetActive(selected, tab == newState);
        SetActive(unselected, tab != newState);
    }
    UpdateFilters();
    itemsScrollView->ResetPosition();
    // Raised last, so that listeners find the state, category and selection already updated.
    OnShopStateChange(newState);
}

// Buy searches the vendor's desk, Sell and Repair the player's. The result counts every desk
// entry, skipped ones included: if entries 0 and 1 are empty or of another category and entry 2
// fits, it is 2. That lets it index the price lists directly.
int UIShopWindow::CategorieFristItemIndex(ItemsManager::ItemCategorieEnum categorie) const {
    const Ref<Trader>& listed = currentState == ShopState::Buy ? shopkeeper : interactor;
    if (currentState == ShopState::InApp || currentState == ShopState::Upgrade || !listed) return -1;
    const std::vector<ItemData::SubtypeEnum>* subtypes = SubtypesOf(categorie);
    if (!subtypes) return -1;
    const std::vector<Ref<Item>>& desk = listed->negotiableDesk;
    for (int index = 0; index < Count(desk); ++index) {
        const Ref<Item>& item = desk[index];
        if (!item || !Contains(*subtypes, item->itemData->subtype)) continue;
        if (currentState == ShopState::Repair && !IsDamaged(*item)) continue;
        return index;
    }
    return -1;
}

// Rebuilds the current tab from the desks. Sell and Repair open the detail only if the category
// has something to offer there. The detail is refreshed last, since the cases above may have
// opened or closed it. A missing trader counts as an empty desk, which hides all the slots.
void UIShopWindow::UpdateShop() {
    switch (currentState) {
        case ShopState::Repair: {
            SetShowcaseActive(false);
            SetCatalogActive(interactor && CategorieFristItemIndex(currentCategorie) != -1);
            std::vector<Ref<Item>> damaged;
            if (interactor) {
                // Copying only the damaged items loses their places on the desk, so `FillList` has
                // to look them up again.
                std::ranges::copy_if(interactor->negotiableDesk, std::back_inserter(damaged),
                                     [](const Ref<Item>& item) { return item && IsDamaged(*item); });
            }
            FillList(damaged);
            break;
        }
        case ShopState::Sell:
            SetShowcaseActive(false);
            SetCatalogActive(interactor && CategorieFristItemIndex(currentCategorie) != -1);
            FillList(interactor ? interactor->negotiableDesk : std::vector<Ref<Item>>());
            break;
        case ShopState::Buy:
            if (isShowcaseActive) UpdateShowcase();
            FillList(shopkeeper ? shopkeeper->negotiableDesk : std::vector<Ref<Item>>());
            break;
        case ShopState::InApp:
        case ShopState::Upgrade: break;
    }
    if (isCatalogActive) UpdateCatalogItem();
}

void UIShopWindow::FillList(const std::vector<Ref<Item>>& sequence) {
    const auto kept = FirstOfEachId(sequence, SubtypesOf(currentCategorie), itemSlots.size());
    ShowFirst(itemSlots, kept.size());
    for (std::size_t k = 0; k < kept.size(); ++k) {
        // In Repair, `index` counts within the damaged items alone. With a sound item at desk
        // place 0 and a worn one at 1, the worn one arrives as 0 and must become 1 to match the
        // selection and the repair prices. `interactor` is not null here: without it the list is
        // empty and the loop never runs.
        auto [index, item] = kept[k];
        // The repairs list only the damaged items, but their places are those of the whole desk.
        if (currentState == ShopState::Repair) index = IndexOf(interactor->negotiableDesk, item);
        itemSlots[k]->UpdateSlot(item, index == catalogItemIndex);
        itemSlots[k]->SetSlot(index);
    }
}

void UIShopWindow::UpdateShowcase() {
    // A named empty vector keeps the conditional below a reference; a temporary there would make
    // it copy the whole desk.
    const std::vector<Ref<Item>> none;
    const std::vector<Ref<Item>>& desk = shopkeeper ? shopkeeper->negotiableDesk : none;
    const std::size_t cards = std::min<std::size_t>(SHOWCASE_SIZE, showcaseItemSlots.size());
    const auto kept = FirstOfEachId(desk, SubtypesOf(currentCategorie), cards);
    ShowFirst(showcaseItemSlots, kept.size());
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const auto& [index, item] = kept[k];
        // The price is looked up by desk place, not by card: a second card that shows desk entry 4
        // takes price 4.
        showcaseItemSlots[k]->UpdateSlot(item, At(shopkeeperItemsPrices, index));
        showcaseItemSlots[k]->SetSlot(index);
    }
}

// Filters by the current category, which opening the Upgrade tab does not change. The cards get no
// desk place, because these items come from the caller's list and not from a desk.
void UIShopWindow::SetUpgradeItems(const std::vector<Ref<Item>>& items) const {
    const auto kept = FirstOfEachId(items, SubtypesOf(currentCategorie), upgradeItems.size());
    ShowFirst(upgradeItems, kept.size());
    for (std::size_t k = 0; k < kept.size(); ++k) upgradeItems[k]->UpdateSlot(kept[k].second, 0);
}

void UIShopWindow::UpdateFilters() {
    if (!shopkeeperItemsCategoriesData) return;
    const std::vector<Categorie>& categories = shopkeeperItemsCategoriesData->categories;
    const ItemsManager& items = *ItemsManager::instance;
    if (const ItemsManager::CategorieData* current = items.GetCategorieData(currentCategorie)) {
        filterMenuButtonSprite->spriteName = current->spriteName;
    }
    // Four categories give 70 * 4 + 50 = 330. The height follows the number of categories, even if
    // there are fewer buttons.
    filterOpenBacground->SetHeight(FILTER_ROW_HEIGHT * static_cast<float>(categories.size()) + FILTER_RIM_HEIGHT);
    ShowFirst(filterOpenButtons, categories.size());
    // Bounded by both lists, as the vendor's categories and the window's buttons may differ in
    // number.
    for (std::size_t k = 0; k < std::min(categories.size(), filterOpenButtons.size()); ++k) {
        const ItemsManager::CategorieData* data = items.GetCategorieData(categories[k]);
        filterOpenButtons[k]->UpdateFilterCategorie(data ? data->spriteName : "", categories[k]);
    }
}

// The category must change before the search and the search must precede `UpdateShop`, which marks
// the selected slot and refreshes the detail by the new index. When nothing fits, the detail is
// closed first so that it is not refilled with an empty item.
void UIShopWindow::OnFilterClick(ItemsManager::ItemCategorieEnum categorie) {
    currentCategorie = categorie;
    catalogItemIndex = CategorieFristItemIndex(categorie);
    if (catalogItemIndex == -1) SetCatalogActive(false);
    UpdateShop();
    itemsScrollView->ResetPosition();
    OnFilterOutsideClick();
}

// The detail.

void UIShopWindow::UpdateCatalogItem() {
    // Must outlive `deskOf`, which returns a reference to it when the trader is missing.
    const std::vector<Ref<Item>> none;
    const auto deskOf = [&](const Ref<Trader>& trader) -> const std::vector<Ref<Item>>& {
        return trader ? trader->negotiableDesk : none;
    };
    std::string_view action;
    Ref<Item> item;
    int price = 0;
    switch (currentState) {
        case ShopState::Buy:
            item = At(deskOf(shopkeeper), catalogItemIndex);
            price = At(shopkeeperItemsPrices, catalogItemIndex);
            action = "Buy";
            break;
        case ShopState::Sell:
            item = At(deskOf(interactor), catalogItemIndex);
            price = At(interactorItemsPrices, catalogItemIndex);
            action = "Sell";
            break;
        case ShopState::Repair:
            item = At(deskOf(interactor), catalogItemIndex);
            price = At(repairItemsPrices, catalogItemIndex);
            action = "Repair";
            break;
        case ShopState::InApp:
        // In the store tab the detail belongs to `PopulateInAppCatalog` and the bundle handlers,
        // so it is left alone here.
        case ShopState::Upgrade: return;
    }
    // Dropping the handles that test false keeps `fills` from growing with each selection.
    std::erase_if(fills, [](const RoutineHandle& fill) { return !fill; });
    fills.push_back(StartRoutine(FillCatalogItem(item, price, currentState != ShopState::Buy)));
    actionButtonLabel->text = action;
}

// Item and price are passed by value because they are used after a wait. The second wait puts the
// release of unused content one frame after the detail has changed its picture, when the previous
// one is no longer shown here.
Routine UIShopWindow::FillCatalogItem(Ref<Item> item, int price, bool showDurability) {
    co_await EndOfFrame();
    ShowItemDetail(item, FormatGrouped(price), true, showDurability, {.protectionPercent = true});
    co_await EndOfFrame();
    Service<Content>().ReleaseUnused();
}

// Shared by the desk items and the bundle entries; the caller formats the price and says whether
// it is in mon. A null item clears the picture, hides the frame, stats and bar, and returns before
// `itemData` is read.
void UIShopWindow::ShowItemDetail(const Ref<Item>& item, const std::string& priceText, bool isPriceInMon,
                                  bool showDurability, const ItemStatStyle& style) {
    if (!item) {
        itemTexture->texture = nullptr;
        frameSprite->GetObject().SetActive(false);
        statPanel.HideAll();
        itemDurabilityBar->GetObject().SetActive(false);
        return;
    }
    const ItemData& data = *item->itemData;
    itemName->text = data.name;
    itemTexture->texture = ItemsManager::GetItemResourcesTexture(item);
    frameSprite->GetObject().SetActive(true);
    frameSprite->spriteName = PlayerSheetManager::GetItemQualityFrameSpriteName(data.quality);
    itemPrice->text = priceText;
    itemPriceMon->SetActive(isPriceInMon);
    itemDescription->text = data.description;
    itemInAppDescription->GetObject().SetActive(false);
    const Ref<AttritionData>& attrition = item->attritionData;
    // The bar and its label need both a caller that wants durability and an item that can wear, so
    // neither appears in Buy or for a bundle's entry.
    const bool wears = showDurability && attrition;
    itemDurabilityBar->GetObject().SetActive(wears);
    itemDurabilityOrQuantityLabel->GetObject().SetActive(wears);
    if (wears) {
        // `breakPoint` is compared with a fraction, not with durability points. At 25 of 100 the
        // fraction is 0.25, so a break point of 0.3 gives the below colour and one of 0.25 the
        // above colour. The label reads 25/100, with decimals cut off.
        const float fraction = attrition->GetCurrentDurability() / attrition->durability;
        itemDurabilityBar->SetValue(fraction);
        itemDurabilityBarForeground->color = fraction < attrition->breakPoint
                                                 ? PlayerSheetManager::DURABILITY_BELOW_BREAK_POINT_COLOR
                                                 : PlayerSheetManager::DURABILITY_ABOVE_BREAK_POINT_COLOR;
        itemDurabilityOrQuantityLabel->text = fmt::format("{}/{}", static_cast<int>(attrition->GetCurrentDurability()),
                                                          static_cast<int>(attrition->durability));
    }
    // The count of a stack takes the label's text, but leaves it hidden where durability is not shown.
    if (data.useQuantity && data.quantity > 1) itemDurabilityOrQuantityLabel->text = std::to_string(data.quantity);
    statPanel.Fill(item.Get(), style);
}

}  // namespace Ui
