// The offer window's item views that show one item each, and the switch of a store screen once No Ads is owned.

#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/sprite.h"
#include "game/items/item.h"
#include "game/items/item_records.h"
#include "game/items/items_manager.h"
#include "game/items/player_sheet_manager.h"
#include "game/services/ads/admob_manager.h"
#include "game/ui/windows/item_icon.h"
#include "game/ui/windows/shop/no_ads_item_view_updater.h"
#include "game/ui/windows/shop/ui_offer_window.h"
#include "support/world_test.h"

namespace {

// Runs with a level's managers, since the item catalogue, the quality frames and the ad manager
// are used. The views are built bare, so each test has to fill in the labels, sprites and
// containers its view writes to.
class OfferViewsTest : public WorldTest {
protected:
    void SetUp() override {
        world.LoadObjects(R"(<Object template="managers/level"/>)");
        world.RunFrames(1);
    }

    static Ref<Item> Armour(std::string_view protection) {
        const Ref<Item> item = ItemsManager::instance->InstantiateItem("A_Kusari");
        // The protection is kept as text and is a factor, so "1.3" means 0.3 above the neutral 1.
        item->effectData->arg0 = protection;
        return item;
    }
    /// The armour panel of a card, with its protection label.
    static void GiveArmourPanel(ItemStatPanel& panel) {
        panel.helmAndArmorContainer = SceneObject::Create("Armour");
        panel.helmAndArmorProtectionLabel = Make<Label>("Protection");
        panel.weaponContainer = SceneObject::Create("Weapon");
        panel.generalContainer = SceneObject::Create("General");
    }
};

TEST_F(OfferViewsTest, ArmourShowsItsProtectionTenfoldOnAnOfferCardAndAHundredfoldOnAShowcaseCard) {
    const Ref<Ui::UIOfferItem> offer = Make<Ui::UIOfferItem>();
    offer->nameLabel = Make<Label>();
    offer->texture = Make<Picture>();
    offer->offerDescription = Make<Label>();
    GiveArmourPanel(offer->statPanel);
    const Ref<Ui::UIOfferShowcaseItem> showcase = Make<Ui::UIOfferShowcaseItem>();
    showcase->nameLabel = Make<Label>();
    showcase->texture = Make<Picture>();
    showcase->frameSprite = Make<Sprite>();
    showcase->priceLabel = Make<Label>();
    GiveArmourPanel(showcase->statPanel);
    // Gives the new components a frame to start before their slots are filled.
    world.RunFrames(1);

    const Ref<Item> armour = Armour("1.3");
    // The offer card takes its price as finished text, while the showcase card takes a number and
    // groups its digits: 12500 becomes "12,500".
    offer->UpdateSlot(armour, "US$2.99");
    showcase->UpdateSlot(armour, 12500);
    world.RunFrames(2);
    // Only the part above 1 is shown: 0.3 times ten is 3 here, and 0.3 times a hundred is 30 on
    // the showcase card.
    EXPECT_EQ(offer->statPanel.helmAndArmorProtectionLabel->text, "3");
    EXPECT_EQ(showcase->statPanel.helmAndArmorProtectionLabel->text, "30");
    EXPECT_EQ(showcase->priceLabel->text, "12,500");
    EXPECT_EQ(showcase->frameSprite->spriteName,
              PlayerSheetManager::GetItemQualityFrameSpriteName(armour->itemData->quality));
    EXPECT_TRUE(showcase->statPanel.helmAndArmorContainer->IsActive());
    EXPECT_FALSE(showcase->statPanel.weaponContainer->IsActive());

    // Without an item the card keeps no frame and no figures.
    showcase->UpdateSlot({}, 0);
    // The card was filled before, so this also shows that the earlier armour's frame, figures and
    // picture are cleared and not left standing.
    world.RunFrames(2);
    EXPECT_FALSE(showcase->frameSprite->GetObject().IsActive());
    EXPECT_FALSE(showcase->statPanel.helmAndArmorContainer->IsActive());
    EXPECT_FALSE(showcase->texture->texture);
}

TEST_F(OfferViewsTest, AnItemCellCountsOnlyWhatStacksAndFramesItByItsQuality) {
    const Ref<UIOfferDragAndDropItem> cell = Make<UIOfferDragAndDropItem>();
    cell->sprite = Make<Sprite>("Icon");
    cell->frameSprite = Make<Sprite>("Frame");
    cell->quantityLabel = Make<Label>("Count");
    cell->currentItemSprite = SceneObject::Create("Chosen");
    world.RunFrames(1);

    // A stack of seven, to have a count worth showing; the quantity is handed over as text.
    const Ref<Item> charms = ItemsManager::instance->InstantiateItem("C_Charm_Ressurect", {{{"Quantity", "7"}}});
    // The second argument marks the cell as the chosen one, which shows currentItemSprite.
    cell->UpdateSlot(charms, true);
    world.RunFrames(1);
    EXPECT_TRUE(cell->quantityLabel->GetObject().IsActive());
    EXPECT_EQ(cell->quantityLabel->text, "7");
    EXPECT_TRUE(cell->currentItemSprite->IsActive());

    const Ref<Item> katana = ItemsManager::instance->InstantiateItem("W_Katana_sup");
    cell->UpdateSlot(katana, false);
    world.RunFrames(1);
    // The label was showing 7 a moment ago, so an item that does not stack has to hide it again.
    EXPECT_FALSE(cell->quantityLabel->GetObject().IsActive());
    EXPECT_FALSE(cell->currentItemSprite->IsActive());
    EXPECT_EQ(cell->frameSprite->spriteName,
              PlayerSheetManager::GetItemQualityFrameSpriteName(katana->itemData->quality));
    EXPECT_EQ(cell->sprite->spriteName, katana->itemData->spriteIconName);

    cell->UpdateSlot({}, false);
    world.RunFrames(1);
    // An empty cell gets a sprite of its own and does not keep the katana's icon.
    EXPECT_EQ(cell->sprite->spriteName, Ui::ItemIcon::NO_ITEM_SPRITE);
    EXPECT_FALSE(cell->quantityLabel->GetObject().IsActive());

    // A bundle's entry counts the same way.
    const Ref<Ui::UIOfferInAppCatalogItem> entry = Make<Ui::UIOfferInAppCatalogItem>();
    entry->sprite = Make<Sprite>("Icon");
    entry->quantityLabel = Make<Label>("Count");
    entry->currentItemSprite = SceneObject::Create("Chosen");
    world.RunFrames(1);
    // The flag does two jobs: it is the expected visibility of the count, and it is also passed on
    // as the mark of the chosen item. The charms come first, so the katana must undo both.
    for (const auto& [item, counted] : {std::pair{charms, true}, std::pair{katana, false}}) {
        entry->UpdateItemSlot(item, counted);
        world.RunFrames(1);
        EXPECT_EQ(entry->quantityLabel->GetObject().IsActive(), counted) << item->itemData->id;
        EXPECT_EQ(entry->currentItemSprite->IsActive(), counted) << item->itemData->id;
        EXPECT_EQ(entry->sprite->spriteName, item->itemData->spriteIconName);
        if (counted) EXPECT_EQ(entry->quantityLabel->text, "7");
    }
}

TEST_F(OfferViewsTest, AStoreScreenTurnsOnceNoAdsIsOwnedAndStaysWithoutAnAdManager) {
    struct Screen {
        Ref<NoAdsItemViewUpdater> updater;
        Ref<SceneObject> sells;
        Ref<SceneObject> owned;
        // Both halves must have changed; a screen showing neither or both objects does not count
        // as turned.
        bool Turned() const { return !sells->IsActive() && owned->IsActive(); }
    };
    // Builds a screen in its selling state: the owned part is hidden by hand, and the updater gets
    // one object to hide and one to show.
    const auto make = [] {
        Screen screen{Make<NoAdsItemViewUpdater>(), SceneObject::Create("Sells"), SceneObject::Create("Owned")};
        screen.owned->SetActive(false);
        screen.updater->_objsToDisable = {screen.sells};
        screen.updater->_objsToEnable = {screen.owned};
        return screen;
    };

    const Screen selling = make();
    world.RunFor(0.1s);
    // The updater has had time to look, and without the purchase it leaves the screen alone.
    EXPECT_FALSE(selling.Turned());

    // Bought while the screen was hidden: it looks again as it shows.
    selling.updater->GetObject().SetActive(false);
    // The updater's object is inactive during the purchase, so what turns the screen is the look
    // it takes on being shown again.
    AdmobManager::instance->EnableNoAds();
    selling.updater->GetObject().SetActive(true);
    world.RunFor(0.1s);
    EXPECT_TRUE(selling.Turned());
    EXPECT_FALSE(log.Has(NoAdsItemViewUpdater::NO_AD_MANAGER));

    // Destroyed at once and not at the end of a frame, so the next screen finds no manager from
    // its start.
    DestroyNow(Ref<Component>(AdmobManager::instance));
    const Screen alone = make();
    world.RunFor(0.1s);
    EXPECT_TRUE(log.Has(NoAdsItemViewUpdater::NO_AD_MANAGER));
    // Without a manager the updater logs a message and does not take No Ads as owned.
    EXPECT_FALSE(alone.Turned());
    // Called directly, the switch itself works without a manager to ask.
    alone.updater->UpdateVisual();
    EXPECT_TRUE(alone.Turned());
}

}  // namespace
