// The store products in the shop window's detail: a product, or a bundle and the items it holds.

#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/sprite.h"
#include "game/items/item.h"
#include "game/ui/framework/ui_switches.h"
#include "game/ui/windows/shop/ui_shop_in_app_views.h"
#include "game/ui/windows/shop/ui_shop_window.h"

namespace Ui {

// Closes the product list, opens the detail and starts the fill that writes the product's texts at
// the end of the frame. A single product stops there and leaves the last bundle's data and items
// as they were. A bundle is also stored in the window, with itself rather than one of its entries
// selected.
void UIShopWindow::PopulateInAppCatalog(std::string_view productName, std::string_view textureName,
                                        std::string_view flavor, std::string_view description, std::string_view price,
                                        bool isBundle, std::vector<Ref<Item>> items) {
    SetInAppScrollViewActive(false);
    SetCatalogActive(true);
    SetInAppCatalogBundleItemsActive(isBundle);
    InAppBundleData product{std::string(productName), std::string(textureName), std::string(flavor),
                            std::string(description), std::string(price)};
    // The routine takes its own copy of the product, which it needs after its wait and which
    // leaves `product` free to be moved from below.
    fills.push_back(StartRoutine(FillInAppProduct(product)));
    actionButtonLabel->text = "Buy";
    itemDurabilityOrQuantityLabel->GetObject().SetActive(false);
    if (!isBundle) return;
    inAppBundleData = std::move(product);
    KeepBundleItems(inAppBundleItems, std::move(items));
    isInAppCatalogBundleSelected = true;
    RefreshInAppBundle();
}

void UIShopWindow::RefreshInAppBundle() {
    if (inAppCatalogBundle)
        inAppCatalogBundle->UpdateBundleSlot(inAppBundleData.textureName, isInAppCatalogBundleSelected);
    // The result maps each entry to its place in `inAppBundleItems`, so this must run again
    // whenever those items change. While the bundle itself is selected, -1 stands for no entry.
    inAppBundleItemsIndex = ShowBundleEntries(inAppCatalogItemSlots, inAppBundleItems,
                                              isInAppCatalogBundleSelected ? -1 : currentInAppCatalogItemIndex);
}

// `index` is an entry's place, not an item's. With `inAppBundleItemsIndex` {0, 2}, entry 1 shows
// `inAppBundleItems[2]`. An index out of range leaves `item` null, which empties the detail. The
// price stays that of the whole bundle.
void UIShopWindow::OnInAppCatalogItemClick(int index) {
    isInAppCatalogBundleSelected = false;
    currentInAppCatalogItemIndex = index;
    Ref<Item> item;
    if (index >= 0 && index < Count(inAppBundleItemsIndex)) item = inAppBundleItems[inAppBundleItemsIndex[index]];
    fills.push_back(StartRoutine(FillBundleItem(item, inAppBundleData.price)));
    RefreshInAppBundle();
}

void UIShopWindow::OnInAppCatalogBundleClick() {
    isInAppCatalogBundleSelected = true;
    fills.push_back(StartRoutine(FillInAppProduct(inAppBundleData)));
    RefreshInAppBundle();
}

// Takes its data by value because it is suspended until the end of the frame, when the caller's
// strings may be gone. A product has no quality frame or stats and its price is ready text, so the
// frame, the mon icon and the stat panels are hidden.
Routine UIShopWindow::FillInAppProduct(InAppBundleData data) {
    co_await EndOfFrame();
    itemName->text = data.productName;
    ShowPicture(*itemTexture, ItemsManager::GetInAppTexture(data.textureName));
    frameSprite->GetObject().SetActive(false);
    itemPrice->text = data.price;
    itemPriceMon->SetActive(false);
    itemDescription->text = data.flavor;
    itemInAppDescription->GetObject().SetActive(true);
    itemInAppDescription->text = data.description;
    statPanel.HideAll();
}

Routine UIShopWindow::FillBundleItem(Ref<Item> item, std::string price) {
    co_await EndOfFrame();
    actionButtonLabel->text = "Buy";
    if (item) ShowPicture(*itemTexture, ItemsManager::GetItemResourcesTexture(item));
    ShowItemDetail(item, price, false, false, {});
}

}  // namespace Ui
