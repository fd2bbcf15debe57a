/*
 * Follows items through the hero's backpack, equipment, quest bag, trades and pickups, and then
 * through the initializer that fills an inventory at the start. Tests compare whole slot lists by
 * id, so an item's place counts as much as its presence. Many of them work at the edge of
 * capacity: a full backpack, a taken slot, a box of extra places taken off, or a chest with room
 * for one thing.
 */
#include <gmock/gmock.h>

#include "game/characters/combat/weapon_base.h"
#include "game/items/items_collector.h"
#include "game/level_objects/pickups/dumb_collectable_item_component.h"
#include "inventory_fixture.h"

namespace {

std::vector<std::string> Ids(const std::vector<Ref<Item>>& slots) {
    std::vector<std::string> ids;
    ids.reserve(slots.size());
    // An empty slot becomes an empty string and is not left out, so positions in the result match
    // slot numbers.
    for (const Ref<Item>& item : slots) ids.push_back(item ? item->itemData->id : "");
    return ids;
}

}  // namespace

TEST_F(InventoryTest, AStackJoinsTheOneHeldEvenInTheEquipmentOfAFullBackpack) {
    Load();
    // The arrows lie in a ready slot, outside the backpack, so filling the backpack does not touch
    // them.
    const Ref<Item> quiver = Wear("M_Arrows", 3);
    FillBackpack();
    std::vector<Ref<Item>> packed;
    backpack->OnItemPacked.Add([&](Ref<Item> item) { packed.push_back(item); });
    const Ref<Item> more = Make("M_Arrows");
    backpack->Pack(more);
    EXPECT_EQ(quiver->itemData->quantity, 40);
    // The event names the stack that was already held, not the one that was handed in.
    EXPECT_THAT(packed, testing::ElementsAre(quiver));
    // The merged item is only gone after a frame, so the reference is checked after this one.
    world.RunFrames();
    EXPECT_FALSE(more);

    const Ref<Item> painting = Make("T_Ink_Painting");
    // Paintings do not stack, so a full backpack has no place for another. Pack may still be
    // called and simply leaves the item out.
    EXPECT_FALSE(backpack->CanPack(painting));
    backpack->Pack(painting);
    EXPECT_FALSE(painting->IsInsideBackpack());
    // The held stack itself finds no room either, and stays where it is.
    backpack->Pack(quiver);
    EXPECT_TRUE(quiver->IsInsideEquipment());
    EXPECT_EQ(quiver->itemData->quantity, 40);
    EXPECT_EQ(packed.size(), 1u);
}

TEST_F(InventoryTest, PackingFillsTheLowestEmptySlotAndOrganizingClosesTheGaps) {
    Load();
    Pack("W_Katana", 0);
    Pack("W_Yari", 2);
    Pack("W_Kanabo", 4);
    Pack("A_Tatami");
    // Slots 0, 2 and 4 were asked for by number, so 1 is the lowest free one. The equipment's
    // lookup by id also finds what lies in the backpack.
    EXPECT_EQ(backpack->GetItemIndex(equipment->TryGetItemById("A_Tatami")), 1);
    backpack->Unpack(1);
    backpack->OrganizeItems();
    EXPECT_THAT(Ids(backpack->slots),
                testing::ElementsAre("W_Katana", "W_Yari", "W_Kanabo", "", "", "", "", "", "", "", "", ""));
    // The kanabo now lies in place 2 while its slotIndex still says 4. After organizing, a place
    // has to be read from the slots themselves.
    EXPECT_EQ(equipment->TryGetItemById("W_Kanabo")->slotIndex, 4);  // the items keep their old index
}

TEST_F(InventoryTest, ABoxWidensTheBackpackAndItsItemsWaitWhileItIsOff) {
    Load();
    const Ref<Item> box = Wear("P_Slot_D", PACK_SLOT);
    // Twelve natural places and six from the box.
    ASSERT_EQ(backpack->GetTotalCapacity(), 18);
    FillBackpack();
    // Leaves 12 and 15 as the only filled places beyond the natural twelve. Unpack just takes an
    // item out, so its object is destroyed separately.
    for (const int slot : {13, 14, 16, 17}) DestroyNow(backpack->Unpack(slot)->GetObject());
    const Ref<Item> first = backpack->slots[12];
    const Ref<Item> second = backpack->slots[15];

    equipment->Unequip(box);
    backpack->Pack(box);
    EXPECT_EQ(backpack->GetTotalCapacity(), 12);
    EXPECT_THAT(backpack->itemsExceedOfNaturalBackpack, testing::ElementsAre(first, second));
    // While they wait, the items have no place in the backpack, though they are not lost.
    EXPECT_FALSE(backpack->GetItemIndex(first));

    // Back on, the two come back at the end of the natural slots.
    backpack->Unpack(box);
    // With place 0 emptied, eleven natural items remain, so the two that waited follow them at 11
    // and 12.
    DestroyNow(backpack->Unpack(0)->GetObject());
    equipment->Equip(box, PACK_SLOT);
    EXPECT_EQ(backpack->GetTotalCapacity(), 18);
    EXPECT_EQ(backpack->GetItemIndex(first), 11);
    EXPECT_EQ(backpack->GetItemIndex(second), 12);
    EXPECT_TRUE(backpack->itemsExceedOfNaturalBackpack.empty());
}

TEST_F(InventoryTest, TheQuestBagHoldsTen) {
    Load();
    int received = 0;
    backpack->OnReceivedQuestItem.Add([&](Ref<Item>) { ++received; });
    for (int i = 0; i < 11; ++i) backpack->ReceiveQuestItem(Make("Q_Sealed_Letter"));
    // The event is raised for the eleventh letter too, although only ten are kept, so hearing it
    // does not prove that the item is in the bag.
    EXPECT_EQ(received, 11);
    EXPECT_EQ(std::ranges::count_if(backpack->questSlots, [](const Ref<Item>& item) { return bool(item); }), 10);
    const Ref<Item> letter = backpack->GetQuestItemById("Q_Sealed_Letter");
    EXPECT_TRUE(letter->IsInsideBackpackQuest());
    EXPECT_FALSE(letter->GetObject().IsActive());
}

TEST_F(InventoryTest, EquippingTakesAFittingSlotOrRefuses) {
    Load();
    const Ref<Item> helm = Make("H_Jingasa");
    equipment->Equip(helm, 0);  // a weapon slot cannot hold it
    // The slot asked for is only a wish: when it cannot hold the thing, a fitting free one is
    // taken, here the helm slot 7.
    EXPECT_EQ(equipment->GetItemIndex(helm), 7);
    EXPECT_TRUE(helm->IsInsideEquipment());

    const Ref<Item> second = Make("H_Kabuto");
    equipment->Equip(second);
    // The single helm slot is taken, and the worn helm is not swapped out.
    EXPECT_FALSE(second->IsInsideEquipment());
    EXPECT_TRUE(log.Has("[EquipComponent] You cant equip this item.Kabuto"));

    const Ref<Item> bushel = Make("C_Rice_Bushel");
    equipment->Equip(bushel, 3);
    EXPECT_FALSE(equipment->GetItemIndex(bushel));
    // The fixed slot 2 counts among those that can hold a weapon.
    EXPECT_THAT(equipment->GetSlotsAbleToHoldItem(ItemData::SlotTypeEnum::Weapon, false),
                testing::ElementsAre(0, 1, 2));
    // A number past the nineteen slots gives a plain no.
    EXPECT_FALSE(equipment->CanTheSlotHold(40, ItemData::SlotTypeEnum::Weapon));
}

TEST_F(InventoryTest, ADroppedWeaponIsUnequippedAndLaidBesideItsOwner) {
    Load();
    const Ref<Item> yari = Wear("W_Yari", 0);
    // Wearing a weapon in slot 0 makes it the hero's primary weapon, and dropping it must undo
    // that.
    ASSERT_EQ(hero->primaryWeapon, yari->GetComponent<WeaponBase>());
    equipment->Drop(yari);
    EXPECT_FALSE(hero->primaryWeapon);
    EXPECT_FALSE(equipment->GetItemIndex(yari));
    EXPECT_FALSE(yari->owner);
    EXPECT_FALSE(yari->slotIndex);
    // The weapon itself lives on: the drop makes a pickup object that refers to it.
    const auto& pickup = ComponentAt<DumbCollectableItemComponent>("Pickup");
    EXPECT_EQ(pickup.theRealItem, yari);
    EXPECT_TRUE(IsBeside(pickup, *hero));
}

TEST_F(InventoryTest, ATradeDeskListsEquipmentThenBackpackThenFreePlaces) {
    Load();
    Wear("W_Katana", 0);
    Wear("W_Tanto", 2);  // fixed, so never on a desk
    Wear("P_Slot_S", PACK_SLOT);
    for (const std::string_view id : {"C_Onigiri", "Q_Sealed_Letter", "T_Koban"}) Pack(id);
    // The small box makes fifteen places, three of them in use, so twelve free ones end the list.
    // The letter is left off the desk but still takes up its place, and the worn box is not
    // offered either.
    const auto desk = equipment->GenerateItemsDesk({}, true);
    EXPECT_THAT(Ids(desk), testing::ElementsAre("W_Katana", "C_Onigiri", "T_Koban", "", "", "", "", "", "", "", "", "",
                                                "", "", ""));
    const auto food = equipment->GenerateItemsDesk(std::vector{ItemData::SubtypeEnum::Food}, false);
    EXPECT_EQ(Ids(food).front(), "C_Onigiri");
    // The one food item and the same twelve free places; the filter does not reduce the room.
    EXPECT_EQ(food.size(), 1u + 12);
}

TEST_F(InventoryTest, ATransferMergesAStackAndNeedsRoom) {
    Load(R"(<Object name="Chest"><Backpack naturalCapacity="1"/><EquipmentManager/></Object>)");
    auto& chest = ComponentAt<EquipmentManager>("Chest");
    const Ref<Item> onigiri = Pack("C_Onigiri");
    EquipmentManager::TransferItem(onigiri, equipment, &chest);
    EXPECT_EQ(chest.backpack->slots[0], onigiri);
    EXPECT_FALSE(backpack->GetItemIndex(onigiri));

    const Ref<Item> more = Pack("C_Onigiri");
    // The chest's only place is taken, yet the rice goes in because it joins the stack there.
    EquipmentManager::TransferItem(more, equipment, &chest);
    EXPECT_EQ(onigiri->itemData->quantity, 6);

    const Ref<Item> koban = Pack("T_Ink_Painting");
    EquipmentManager::TransferItem(koban, equipment, &chest);
    // A painting cannot join the rice, and with no place left it stays with the hero.
    EXPECT_TRUE(backpack->GetItemIndex(koban));
}

TEST_F(InventoryTest, TheCollectorPicksUpWithinReachOrGivesUpWhenFull) {
    Load();
    auto& collector = ComponentAt<ItemsCollector>("Hero");
    const Ref<DumbCollectableItemComponent> near =
        ItemsManager::instance->SpawnDumbCollectableObject(Make("C_Green_Tea"));
    // One unit from the hero at (3, 0, 1). The reach is given as a squared distance of 2, so 1 is
    // within it.
    near->GetTransform().SetPosition({3, 0, 2});
    collector.SetDumbItemToCollect(near);
    world.RunFrames();
    EXPECT_FALSE(near);
    EXPECT_TRUE(equipment->TryGetItemById("C_Green_Tea"));

    FillBackpack();
    const Ref<DumbCollectableItemComponent> painting =
        ItemsManager::instance->SpawnDumbCollectableObject(Make("T_Ink_Painting"));
    // Half a unit away, a square of 0.25, so only the full backpack can stop him.
    painting->GetTransform().SetPosition({3, 0, 1.5f});
    collector.SetDumbItemToCollect(painting);
    world.RunFrames(3);
    EXPECT_TRUE(painting);
    // He forgets the item after the first refusal, which is why three frames give just one
    // message.
    EXPECT_FALSE(collector.GetDumbItemToCollect());
    EXPECT_EQ(log.CountOf("You can't carry it, your inventory is full! "), 1);
}

class InventoryInitializerTest : public InventoryTest {};

TEST_F(InventoryInitializerTest, ACharacterTakesTheItemsOfTheHighestLevelItHasReached) {
    Load(R"(
        <Object name="Guard"><CharacterComponent level="7"/><Backpack/>
          <EquipmentManager><slotsConfig><Slot holdTypes="Weapon"/></slotsConfig></EquipmentManager>
          <InventoryInitializer>
            <setupAddItemsByLevel>
              <Level fromCharacterLevel="1" equipmentItems="W_Tanto"/>
              <Level fromCharacterLevel="5" equipmentItems="W_Yari" backpackItems="C_Onigiri, T_Koban"/>
              <Level fromCharacterLevel="10" equipmentItems="W_Naginata"/>
            </setupAddItemsByLevel>
          </InventoryInitializer>
        </Object>)");
    // At level 7 the rows for 1 and 5 are reached and the one for 10 is not. Rows do not add up:
    // only the row for 5 is used, so the tanto of the first is absent.
    const auto& guard = ComponentAt<EquipmentManager>("Guard");
    EXPECT_EQ(Ids(guard.slots), std::vector<std::string>{"W_Yari"});
    EXPECT_THAT(Ids(guard.backpack->slots),
                testing::ElementsAre("C_Onigiri", "T_Koban", "", "", "", "", "", "", "", "", "", ""));
    EXPECT_EQ(guard.slots[0]->owner, &ObjectAt("Guard"));
    // The hero's comes only from his save.
    EXPECT_TRUE(std::ranges::all_of(equipment->slots, [](const Ref<Item>& item) { return !item; }));
}

TEST_F(InventoryInitializerTest, AVendorTakesItsTypedItemsAndThenDrawsUntilItsBackpackIsFull) {
    Load(R"(
        <Object name="Vendor"><CharacterComponent/><Backpack/><EquipmentManager/>
          <InventoryInitializer backPackPresetId="Merchant_mundane" backpackItems="R_Iron_Ingot, T_Koban, X_Incense_Sticks, R_Copper_Ore"/>
        </Object>)");
    // Its preset gives eleven: five fixed ones, then six draws. Eight fit beside the typed four.
    const auto& vendor = ComponentAt<InventoryInitializer>("Vendor");
    // Four typed and eleven from the preset would be fifteen; the list is cut at the twelve places
    // of the backpack.
    ASSERT_EQ(vendor.backpackItems.size(), 12u);
    // The comparison stops after eight, before the drawn items, whose ids are not known
    // beforehand.
    EXPECT_THAT(std::vector(vendor.backpackItems.begin(), vendor.backpackItems.begin() + 8),
                testing::ElementsAre("R_Iron_Ingot", "T_Koban", "X_Incense_Sticks", "R_Copper_Ore", "C_Onigiri",
                                     "C_Green_Tea", "C_Bandage", "M_Arrows"));
    EXPECT_EQ(ComponentAt<Backpack>("Vendor").slots[4]->itemData->id, "C_Onigiri");
}

TEST_F(InventoryInitializerTest, SavedItemsComeBackInTheirSlotsAndAnUnknownOneIsLoggedAndSkipped) {
    Load();
    auto& initializer = ComponentAt<InventoryInitializer>("Hero");
    // The position in the list is the slot number, and an empty entry is an empty slot.
    InventoryInitializer::SavedItems savedBackpack{
        StringDictionary{{"Id", "C_Onigiri"}, {"Quantity", "2"}},
        std::nullopt,
        StringDictionary{{"Id", "W_Katana"}, {"Quantity", "1"}, {"PercentOfDurability", "0.25"}},
        StringDictionary{{"Id", "W_Lost_Sword"}, {"Quantity", "1"}},
    };
    savedBackpack.resize(14);
    savedBackpack[13] = StringDictionary{{"Id", "T_Koban"}, {"Quantity", "3"}};
    InventoryInitializer::SavedItems savedEquipment(19);
    // Saved item 13 lies beyond the twelve natural places; it has somewhere to go because this box
    // widens the backpack to fifteen.
    savedEquipment[PACK_SLOT] = StringDictionary{{"Id", "P_Slot_S"}, {"Quantity", "1"}};
    initializer.ClearListOfItems();
    initializer.Setup(savedBackpack, savedEquipment);

    EXPECT_THAT(Ids(backpack->slots), testing::ElementsAre("C_Onigiri", "", "W_Katana", "", "", "", "", "", "", "", "",
                                                           "", "", "T_Koban", ""));
    EXPECT_EQ(backpack->slots[0]->itemData->quantity, 2);
    // A quarter of the katana's full durability, which is therefore 200.
    EXPECT_EQ(backpack->slots[2]->attritionData->GetCurrentDurability(), 50);
    EXPECT_EQ(backpack->slots[13]->itemData->quantity, 3);
    // The unknown sword costs one error and leaves slot 3 empty, while the entry after it is still
    // restored.
    EXPECT_EQ(log.TakeErrors("[ItemsManager] There is no key W_Lost_Sword on dictionary itemsMatrix registered."), 1);
}
