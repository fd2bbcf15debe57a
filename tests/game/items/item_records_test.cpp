/*
 * Checks the plain data records of an item without a world: filled from a catalogue row by
 * SetupMatrixData, then from a save by SetupInstanceData, and written back by
 * GeneratePersistenceData. Durability is the delicate part, because assigning it also decides the
 * worn and broken flags, while loading a row can set them otherwise.
 */
#include "game/items/item_records.h"

#include <gtest/gtest.h>

#include "game/items/item_data.h"

namespace {

struct DurabilityCase {
    float value;
    float stored;
    bool isBroken;
    bool isWeakened;
};

}  // namespace

// The break point is a share of the full durability, here 0.3 * 10 = 3. Reaching it only weakens;
// broken needs 0, and a negative value is stored as 0. The last row repeats the first to show that
// both flags are cleared again.
TEST(ItemRecordsTest, AssigningTheDurabilityDecidesWearAndBreakAnew) {
    AttritionData attrition;
    attrition.breakPoint = 0.3f;
    attrition.durability = 10;
    for (const auto& [value, stored, isBroken, isWeakened] : std::vector<DurabilityCase>{{10, 10, false, false},
                                                                                         {3, 3, false, true},
                                                                                         {0, 0, true, true},
                                                                                         {-0.5f, 0, true, true},
                                                                                         {10, 10, false, false}}) {
        attrition.SetCurrentDurability(value);
        EXPECT_EQ(attrition.GetCurrentDurability(), stored) << value;
        EXPECT_EQ(attrition.isBroken, isBroken) << value;
        EXPECT_EQ(attrition.isWeakened, isWeakened) << value;
    }
}

// A row may call an item broken at 6 of 8, and that stands until a durability is assigned. The
// other way round, a row without CurrentDurability leaves 0 and still not broken, as no assignment
// has judged it.
TEST(ItemRecordsTest, TheRowHasTheLastWordOnBeingBrokenUntilTheNextAssignment) {
    AttritionData attrition;
    attrition.SetupMatrixData(
        {{"BreakPoint", "0.25"}, {"Durability", "8"}, {"CurrentDurability", "6"}, {"IsBroken", "True"}});
    EXPECT_TRUE(attrition.isBroken);
    attrition.SetCurrentDurability(5);
    EXPECT_FALSE(attrition.isBroken);

    AttritionData withoutCurrent;
    withoutCurrent.SetupMatrixData({{"BreakPoint", "0.25"}, {"Durability", "8"}});
    EXPECT_EQ(withoutCurrent.GetCurrentDurability(), 0);
    EXPECT_FALSE(withoutCurrent.isBroken);
}

TEST(ItemRecordsTest, SavedValuesRestoreQuantityAndDurabilityWithEitherDecimalMark) {
    for (const std::string_view percent : {"0.5", "0,5"}) {
        AttritionData attrition;
        attrition.SetupMatrixData({{"BreakPoint", "0.2"}, {"Durability", "10"}, {"CurrentDurability", "10"}});
        attrition.SetupInstanceData({{"PercentOfDurability", std::string(percent)}});
        // The saved share replaces the row's 10: 0.5 * 10 = 5.
        EXPECT_EQ(attrition.GetCurrentDurability(), 5) << percent;
    }
    AttritionData kept;
    kept.SetupMatrixData({{"Durability", "10"}, {"CurrentDurability", "7"}});
    kept.SetupInstanceData({{"Quantity", "2"}});
    // Without a saved share the durability of the row stays.
    EXPECT_EQ(kept.GetCurrentDurability(), 7);

    ItemData data;
    data.SetupMatrixData({{"Id", "A"}, {"Quantity", "4"}});
    data.SetupInstanceData({});
    // Quantity differs from durability here: a save that lacks it gives 0, not the 4 of the row.
    EXPECT_EQ(data.quantity, 0);
}

// Both records write into one dictionary, the item before its attrition. The share is 1 / 3 with
// seven decimals. The template id is matched without regard to case.
TEST(ItemRecordsTest, AnItemIsSavedAsIdQuantityAndShareOfDurabilityInThatOrder) {
    ItemData data;
    data.SetupMatrixData({{"Id", "W_Katana"}, {"Quantity", "1"}, {"PrefabId", "weapon_melee_1hslash"}});
    EXPECT_EQ(data.templateId, ItemData::TemplateIdEnum::Weapon_Melee_1hSlash);
    AttritionData attrition;
    attrition.SetupMatrixData({{"Durability", "3"}, {"CurrentDurability", "1"}});
    StringDictionary saved;
    data.GeneratePersistenceData(saved);
    attrition.GeneratePersistenceData(saved);
    EXPECT_EQ(saved, (StringDictionary{{"Id", "W_Katana"}, {"Quantity", "1"}, {"PercentOfDurability", "0.3333333"}}));
}

// A bad number and an unknown enum name raise the same exception type.
TEST(ItemRecordsTest, AValueThatDoesNotConvertStopsTheRecord) {
    ItemData data;
    EXPECT_THROW(data.SetupMatrixData({{"Id", "A"}, {"Quantity", "many"}}), std::invalid_argument);
    EXPECT_THROW(data.SetupMatrixData({{"Id", "A"}, {"Type", "Spoon"}}), std::invalid_argument);
}
