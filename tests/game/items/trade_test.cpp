/*
 * Plays out trades and repairs between the hero and a vendor in a loaded scene, then checks
 * prices, mon, stacks, owners and the notice texts. The fixture stocks the vendor and listens to
 * the trade events, turning each reported transaction into a line of text that tests can compare.
 * Most trades go through TradeService, which is given the item and the two traders. The price
 * tests call its calculations directly, and the desk test looks at what a trader would offer. The
 * long random test ties these together by checking that units and mon are conserved after each
 * step.
 */
#include <random>

#include <gmock/gmock.h>

#include "engine/ui/label.h"
#include "game/items/negative_money_value_exception.h"
#include "game/items/trade_service.h"
#include "game/items/trader.h"
#include "inventory_fixture.h"
#include "support/notify_registry.h"

namespace {

// An empty slot becomes an empty string instead of being left out, so two lists are equal when the
// same ids stand in the same places.
std::vector<std::string> Ids(const std::vector<Ref<Item>>& desk) {
    std::vector<std::string> ids;
    ids.reserve(desk.size());
    for (const Ref<Item>& item : desk) ids.push_back(item ? item->itemData->id : "");
    return ids;
}

}  // namespace

/// The hero and a vendor who buys at half and sells at one and a half, with the notices on screen.
class TradeTest : public InventoryTest {
protected:
    // The lookups have to follow Load, because the vendor exists once the scene text has been
    // loaded. The tags make the numbers below easy to trace: an item priced 100 costs the hero 150
    // and brings him 50.
    void SetUp() override {
        Load(fmt::format("{}{}", NOTIFY_REGISTRY, R"(
            <Object name="Vendor" position="0 0 5">
              <CharacterComponent name="Ayame" totalHealth="100" health="100"/>
              <Backpack/>
              <EquipmentManager/>
              <Trader buyTag="0.5" sellTag="1.5" repairTag="0.5"/>
            </Object>)"));
        player = &ComponentAt<Trader>("Hero");
        vendor = &ComponentAt<Trader>("Vendor");
        vendorBackpack = &ComponentAt<Backpack>("Vendor");
        // A transaction is kept as item, quantity, seller, buyer and total price, for instance
        // "M_Arrows x3 Vendor>Hero 9". The price is for the whole quantity, not for a unit.
        const TradeService::OnTransactionHappenedDelegate record(
            &vendor->GetObject(),
            [this](Ref<Item> item, int quantity, Ref<Trader> seller, Ref<Trader> buyer, int price) {
                transactions.push_back(fmt::format("{} x{} {}>{} {}", item->itemData->id, quantity, seller->GetName(),
                                                   buyer->GetName(), price));
            });
        Service<TradeService::Events>().OnTransactionHappened.Add(record);
    }

    // The quantity is set before packing, so the stack enters the bag at its full size. The test
    // keeps the returned reference to follow that same item through a trade.
    Ref<Item> Stock(std::string_view id, int quantity = 1) const {
        const Ref<Item> item = Make(id);
        item->itemData->quantity = quantity;
        vendorBackpack->Pack(item);
        return item;
    }
    // This reads the label whether or not the notice is on screen, so it can return the text of an
    // earlier trade. A test that expects no notice has to use NoticeShown instead.
    static std::string Notice() { return ComponentAt<Label>("UI/Notify/Center/Frame/Text").text; }
    static bool NoticeShown() { return ObjectAt("UI/Notify/Center").IsActive(); }
    int Mon(const Trader& trader) const { return trader.characterComponent->GetMon(); }

    Trader* player = nullptr;
    Trader* vendor = nullptr;
    Backpack* vendorBackpack = nullptr;
    std::vector<std::string> transactions;
};

TEST_F(TradeTest, PricesFloorEachWornUnitInSinglePrecision) {
    struct Case {
        std::string id;
        float durability;  // of the whole; negative for none
        int price;
        int quantity;
        float sellTag;
        float buyTag;
        int expected;
    };
    // Flooring happens per unit, before the quantity is applied. Three lockpicks at 100 x 1.5 x
    // 0.5 x 5/10 are 37 each and 111 together, where flooring the sum of 112.5 would give 112.
    // Four onigiri give 8, not 10, for the same reason.
    for (const Case& c : std::vector<Case>{
             {"K_Lockpick", 5, 100, 3, 1.5f, 0.5f, 111},  // a half-worn unit of 37.5 is 37
             {"C_Onigiri", -1, 10, 4, 1, 0.25f, 8},       // 2.5 a unit floors to 2
             {"W_Katana", 200, 100, 1, 1, 0.25f, 25},     // as the sheet and the forfeit pop-up price it
             {"W_Katana", 0, 100, 1, 1.5f, 0.5f, 0},      // a broken blade is worth nothing
             {"C_Onigiri", -1, 90, 1, 1.3f, 1.0f, 116},   // 90 x 1.3 is 116.99999 in single precision
             {"C_Onigiri", -1, 180, 2, 1.3f, 0.5f, 232},  // and so is 180 x 1.3 x 0.5, in each unit
         }) {
        const Ref<Item> item = Make(c.id);
        item->itemData->price = c.price;
        // A negative durability marks an item whose attritionData must not be touched. For the
        // others the full durability is set here too, so the worn share follows from the table: 5
        // of 10 is a half, 200 of 200 is a whole.
        if (c.durability >= 0) {
            item->attritionData->durability = c.id == "K_Lockpick" ? 10 : 200;
            item->attritionData->SetCurrentDurability(c.durability);
        }
        EXPECT_EQ(TradeService::CalculateTransactionPrice(*item, c.quantity, c.sellTag, c.buyTag), c.expected)
            << c.id << " at " << c.price;
    }
    const Ref<Item> katana = Make("W_Katana");
    // This overload takes the seller first and the buyer second, and their order decides which tag
    // of the vendor applies. At a price of 100, two units sold by the vendor cost 100 x 1.5 x 2,
    // and one bought by the vendor brings 100 x 0.5.
    EXPECT_EQ(TradeService::CalculateTransactionPrice(*katana, 2, *vendor, *player), 300);  // vendor sells, x1.5
    EXPECT_EQ(TradeService::CalculateTransactionPrice(*katana, 1, *player, *vendor), 50);   // vendor buys, x0.5
}

TEST_F(TradeTest, RepairsCostTheWornShareOfBothMultipliersWithTheFractionDropped) {
    const Ref<Item> pick = Make("K_Lockpick");
    pick->itemData->price = 100;
    pick->attritionData->SetCurrentDurability(3);
    // Three of ten points are left, so 0.7 is worn, and 50 is the price of 100 times the vendor's
    // repairTag of 0.5.
    EXPECT_EQ(TradeService::CalculateRepairPrice(*pick, *player, *vendor), 35);  // 0.7 x 50
    pick->attritionData->SetCurrentDurability(10);
    EXPECT_EQ(TradeService::CalculateRepairPrice(*pick, *player, *vendor), 0);
    pick->attritionData->SetCurrentDurability(9.99f);
    EXPECT_EQ(TradeService::CalculateRepairPrice(*pick, *player, *vendor), 0);  // 0.05 drops to nothing
    // An item that does not wear has a repair price of 0, the same answer as for an undamaged one,
    // so the price alone cannot tell the two apart.
    EXPECT_EQ(TradeService::CalculateRepairPrice(*Make("C_Onigiri"), *player, *vendor), 0);
}

TEST_F(TradeTest, BuyingPartOfAStackSplitsItAndTheWholeMovesTheStackItselfIntoTheOneHeld) {
    hero->SetMon(100);
    const Ref<Item> arrows = Stock("M_Arrows", 10);  // 2 a unit, 3 with the vendor's multiplier
    TradeService::DoTransaction(arrows, 3, vendor, player);
    const Ref<Item> bought = equipment->TryGetItemById("M_Arrows");
    ASSERT_TRUE(bought);
    // Buying part of a stack creates a new item for the buyer. The vendor's item keeps its
    // identity, shrinks from 10 to 7 and stays in the bag.
    EXPECT_NE(bought, arrows);
    EXPECT_EQ(bought->itemData->quantity, 3);
    EXPECT_EQ(bought->owner, Ref<SceneObject>(hero->GetObject()));
    EXPECT_EQ(arrows->itemData->quantity, 7);
    EXPECT_TRUE(vendorBackpack->GetItemIndex(arrows));
    EXPECT_EQ(Mon(*player), 91);
    EXPECT_EQ(Mon(*vendor), 9);
    EXPECT_EQ(Notice(), "Purchase confirmed");

    // With a full backpack the rest still joins the stack he holds; the vendor's goes, bought to the last mon.
    FillBackpack();
    // Seven arrows at 3 mon cost 21, which takes the hero from 91 to 70. The full backpack does
    // not refuse them, because they join a stack he already holds and need no slot.
    TradeService::DoTransaction(arrows, 7, vendor, player);
    EXPECT_EQ(bought->itemData->quantity, 10);
    EXPECT_FALSE(vendorBackpack->GetItemIndex(arrows));
    EXPECT_EQ(Mon(*player), 70);
    // The merged stack is checked after a frame has run, so that its destruction has taken effect
    // and the reference reads as empty.
    world.RunFrames();
    EXPECT_FALSE(arrows);  // merged into his, and destroyed
    EXPECT_THAT(transactions, testing::ElementsAre("M_Arrows x3 Vendor>Hero 9", "M_Arrows x7 Vendor>Hero 21"));
}

TEST_F(TradeTest, SellingTakesTheItemFromWhereverTheSellerHasItAndPaysHim) {
    const Ref<Item> katana = Wear("W_Katana", 0);
    const Ref<Item> painting = Pack("T_Ink_Painting");
    // Starting the hero at zero makes his balance exactly what he was paid. The vendor needs at
    // least 450 for both items, 50 for the katana and 400 for the painting.
    hero->SetMon(0);
    vendor->characterComponent->SetMon(1000);
    TradeService::DoTransaction(katana, 1, player, vendor);
    TradeService::DoTransaction(painting, 1, player, vendor);
    EXPECT_FALSE(equipment->GetItemAt(0));
    EXPECT_FALSE(backpack->GetItemIndex(painting));
    // The sold katana must also stop counting as equipped. Clearing the slot alone would leave the
    // item with a wrong idea of where it is.
    EXPECT_FALSE(katana->IsInsideEquipment());
    EXPECT_EQ(vendorBackpack->GetItemIndex(katana), 0);
    EXPECT_EQ(vendorBackpack->GetItemIndex(painting), 1);
    EXPECT_EQ(painting->owner, Ref<SceneObject>(vendor->GetObject()));
    EXPECT_EQ(Mon(*player), 50 + 400);
    EXPECT_EQ(Mon(*vendor), 1000 - 450);
    EXPECT_EQ(Notice(), "Merchandise sold");
}

TEST_F(TradeTest, ARefusalChangesNothingAndSaysWhy) {
    struct Case {
        std::string what;
        std::function<void()> trade;
        std::string notice;
    };
    // Both purses are too small for the trades below: 149 is one short of the katana's 150, and 10
    // is far below the painting's 400.
    hero->SetMon(149);
    vendor->characterComponent->SetMon(10);
    const Ref<Item> katana = Stock("W_Katana");  // 150 to him
    const Ref<Item> letter = Stock("Q_Sealed_Letter");
    const Ref<Item> painting = Pack("T_Ink_Painting");  // 400 to the vendor
    // The order of the cases matters, because the bags stay full once filled. The two cases that
    // fill them come last, or the ones about money would report a full bag instead.
    for (const Case& c : std::vector<Case>{
             {"not negotiable", [&] { TradeService::DoTransaction(letter, 1, vendor, player); },
              "Item is not negotiable."},
             {"he cannot afford", [&] { TradeService::DoTransaction(katana, 1, vendor, player); },
              "You don't have enough coins"},
             {"the vendor cannot afford", [&] { TradeService::DoTransaction(painting, 1, player, vendor); },
              "Ayame don't have enough coins"},
             {"his bag is full",
              [&] {
                  // The hero still has 149 mon, too little for the katana, yet the notice is about
                  // his bag. Room is therefore checked ahead of money, and the next case shows the
                  // same for the vendor.
                  FillBackpack();
                  TradeService::DoTransaction(katana, 1, vendor, player);
              },
              "You can't carry it, your inventory is full!"},
             {"the vendor's bag is full",
              [&] {
                  while (vendorBackpack->TryGetEmptySlotIndex()) vendorBackpack->Pack(Make("O_Geta"));
                  TradeService::DoTransaction(painting, 1, player, vendor);
              },
              "The shopkeeper can't carry it, their inventory is full!"},
         }) {
        const std::vector<std::string> his = Ids(backpack->slots);
        const std::vector<std::string> hers = Ids(vendorBackpack->slots);
        c.trade();
        EXPECT_EQ(Notice(), c.notice) << c.what;
        EXPECT_EQ(Mon(*player), 149) << c.what;
        EXPECT_EQ(Mon(*vendor), 10) << c.what;
        // In the two "full" cases the trade step itself packs filler items after the lists were
        // taken, so the slots differ even though the trade was refused.
        if (c.what.find("full") == std::string::npos) {
            EXPECT_EQ(Ids(backpack->slots), his) << c.what;
            EXPECT_EQ(Ids(vendorBackpack->slots), hers) << c.what;
        }
    }
    EXPECT_EQ(vendorBackpack->GetItemIndex(katana), 0);
    EXPECT_TRUE(backpack->GetItemIndex(painting));
    EXPECT_TRUE(transactions.empty());
}

TEST_F(TradeTest, ARepairMendsEvenABrokenItemForItsPriceAndNeedsTheMon) {
    const Ref<Item> katana = Wear("W_Katana", 0);
    katana->attritionData->SetCurrentDurability(0);
    ASSERT_TRUE(katana->IsBroken());
    // A broken katana is worn through, so its repair costs the whole 100 x 0.5 = 50. One mon less
    // must leave it broken.
    hero->SetMon(49);
    TradeService::DoRepair(katana, player, vendor);  // 100 x 0.5
    EXPECT_TRUE(katana->IsBroken());
    EXPECT_EQ(Notice(), "You don't have enough coins");

    // A purse equal to the price is enough. The mon goes to the vendor and the blade returns to
    // its full 200.
    hero->SetMon(50);
    TradeService::DoRepair(katana, player, vendor);
    EXPECT_FALSE(katana->IsBroken());
    EXPECT_FLOAT_EQ(katana->attritionData->GetCurrentDurability(), 200);
    EXPECT_EQ(Mon(*player), 0);
    EXPECT_EQ(Mon(*vendor), 50);
    EXPECT_EQ(Notice(), "Item repaired");

    // Something that does not wear is only logged.
    ObjectAt("UI/Notify/Center").SetActive(false);
    // The notice was hidden just before this call, so finding it still hidden shows that the
    // repair raised none. Its text would not tell, since the label may still hold the previous
    // message.
    TradeService::DoRepair(Pack("C_Onigiri"), player, vendor);
    EXPECT_FALSE(NoticeShown());
    EXPECT_TRUE(log.Has("[TradeService] (FAILED) Item doesn't have attrition."));
}

TEST_F(TradeTest, TheDeskListsTheBestAndDearestFirstAndKeepsItsEmptyPlacesLast) {
    for (const auto& [id, quality, price] : std::vector<std::tuple<std::string, ItemData::QualityEnum, int>>{
             {"J_Iron_Ring", ItemData::QualityEnum::Regular, 50},
             {"O_Geta", ItemData::QualityEnum::Superior, 10},
             {"O_Abacus", ItemData::QualityEnum::None, 0},
             {"J_Jade_Ring", ItemData::QualityEnum::Regular, 80},
             {"O_Cat_Bell", ItemData::QualityEnum::Regular, 80},
             {"Q_Sealed_Letter", ItemData::QualityEnum::Celestial, 0},  // not for sale
         }) {
        const Ref<Item> item = Pack(id);
        item->itemData->quality = quality;
        item->itemData->price = price;
    }
    Wear("W_Tanto", 2);  // the fixed slot is never offered
    player->RefreshNegotiableDesk(EquipmentManager::allItemSubtypes());
    // Quality outranks price: the Superior geta at 10 stands before the Regular items at 80. Jade
    // ring and cat bell tie on both, and the one packed first leads. The sealed letter is absent
    // despite its Celestial quality.
    EXPECT_THAT(Ids(player->negotiableDesk), testing::ElementsAre("O_Geta", "J_Jade_Ring", "O_Cat_Bell", "J_Iron_Ring",
                                                                  "O_Abacus", "", "", "", "", "", ""));
    // Narrowing the subtypes shortens the desk itself. Six empty places follow the matches in both
    // calls, so it has 11 places for five items and 8 for two.
    player->RefreshNegotiableDesk({ItemData::SubtypeEnum::Jewel});
    EXPECT_THAT(Ids(player->negotiableDesk),
                testing::ElementsAre("J_Jade_Ring", "J_Iron_Ring", "", "", "", "", "", ""));
}

TEST_F(TradeTest, ManyRandomTradesAndRepairsNeitherMakeNorLoseAnItemOrAMon) {
    hero->SetMon(3000);
    vendor->characterComponent->SetMon(3000);
    for (const auto& [id, quantity] : std::vector<std::pair<std::string, int>>{
             {"M_Arrows", 30}, {"C_Onigiri", 5}, {"W_Katana", 1}, {"A_Tatami", 1}, {"K_Lockpick", 1}, {"T_Koban", 3}}) {
        Stock(id, quantity);
    }
    Wear("M_Arrows", 3)->itemData->quantity = 12;
    Wear("W_Yari", 0);
    Pack("C_Onigiri")->itemData->quantity = 2;
    Pack("T_Ink_Painting");
    // Units are summed per id over the backpack and equipment of both traders. Counting items
    // would not work, since splitting and merging stacks changes their number while the units stay
    // the same.
    const auto totals = [&] {
        std::map<std::string, int> units;
        for (const std::vector<Ref<Item>>* row :
             {&backpack->slots, &equipment->slots, &vendorBackpack->slots, &vendor->equipment->slots}) {
            for (const Ref<Item>& item : *row) {
                if (item) units[item->itemData->id] += item->itemData->quantity;
            }
        }
        return std::pair(units, Mon(*player) + Mon(*vendor));
    };
    const auto before = totals();
    // The fixed seed gives the same draws on each run, so a failing step can be reproduced. Adding
    // or removing a draw below changes all the steps after it.
    std::mt19937 draw(7);
    for (int step = 0; step < 300; ++step) {
        const bool heroSells = draw() % 2 == 0;
        Trader& seller = heroSells ? *player : *vendor;
        Trader& buyer = heroSells ? *vendor : *player;
        seller.RefreshNegotiableDesk(EquipmentManager::allItemSubtypes());
        std::vector<Ref<Item>> offered;
        for (const Ref<Item>& item : seller.negotiableDesk) {
            if (item) offered.push_back(item);
        }
        // Besides skipping a seller with nothing to offer, this keeps the modulo below from
        // dividing by zero.
        if (offered.empty()) continue;
        const Ref<Item> item = offered[draw() % offered.size()];
        // The second draw happens just for items that wear, and about one in four of those steps
        // is a repair. The durability set here is not part of the totals.
        if (item->attritionData && draw() % 4 == 0) {
            item->attritionData->SetCurrentDurability(static_cast<float>(draw() % 100));
            // The first trader pays for the repair and the second receives the mon, so the sum of
            // both purses must stay the same.
            TradeService::DoRepair(item, &seller, &buyer);
        } else {
            // The modulo gives 0 to quantity - 1, so adding one covers everything from a single
            // unit to the whole stack.
            const int quantity = 1 + static_cast<int>(draw() % item->itemData->quantity);
            TradeService::DoTransaction(item, quantity, &seller, &buyer);
        }
        world.RunFrames();
        // Refused trades are checked as well, since they too must leave the totals alone. The
        // assertion ends the test at the first step that breaks them.
        ASSERT_EQ(totals(), before) << "after step " << step;
    }
    // Without this check the test could pass on refusals alone, which conserve everything
    // trivially.
    EXPECT_GT(transactions.size(), 100u);
}

TEST_F(TradeTest, AffordingNeedsTheWholePrice) {
    hero->SetMon(30);
    EXPECT_TRUE(player->CanAfford(30));
    EXPECT_FALSE(player->CanAfford(31));
    EXPECT_TRUE(player->CanAfford(0));

    const NegativeMoneyValueException plain;
    EXPECT_STREQ(plain.what(), "No Negative Money Value is Alowed");
    // The inner exception is carried as an exception_ptr, so rethrowing it gives back its own
    // type, while what() returns the outer message.
    const NegativeMoneyValueException wrapped("-5 mon", std::make_exception_ptr(std::out_of_range("below zero")));
    EXPECT_STREQ(wrapped.what(), "-5 mon");
    EXPECT_THROW(std::rethrow_exception(wrapped.innerException), std::out_of_range);
}
