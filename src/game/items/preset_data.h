/*
 * Defines the ids that tell item presets apart and the plain records that carry them. A preset has
 * one id field for each family, a list of fixed item strings, and a list of entries that pair a
 * percentage with a bundle name. Five of the six families start with None, so a fresh preset
 * belongs to none of those until an id is set.
 */
#pragma once

#include "engine/core.h"

/// A vendor's goods, by trade and grade.
enum class CharacterPresetIdEnum {
    None,
    Smith_mundane,
    Smith_common,
    Smith_advanced,
    Smith_superior,
    Smith_masterful,
    Smith_magnificent,
    Smith_mythical,
    Smith_imperial,
    Smith_celestial,
    Merchant_mundane,
    Merchant_common,
    Merchant_advanced,
    Merchant_superior,
    Merchant_masterful,
    Merchant_magnificent,
    Merchant_mythical,
    Merchant_imperial,
    Merchant_celestial,
    Cook_mundane,
    Cook_common,
    Cook_advanced,
    Cook_superior,
    Cook_masterful,
    Cook_magnificent,
    Cook_mythical,
    Cook_imperial,
    Cook_celestial,
    Priest_mundane,
    Priest_common,
    Priest_advanced,
    Priest_superior,
    Priest_masterful,
    Priest_magnificent,
    Priest_mythical,
    Priest_imperial,
    Priest_celestial,
    Knave_mundane,
    Knave_common,
    Knave_advanced,
    Knave_superior,
    Knave_masterful,
    Knave_magnificent,
    Knave_mythical,
    Knave_imperial,
    Knave_celestial,
    // Farmer and Sage have one grade only, unlike the five trades above with nine each.
    Farmer_mundane,
    Sage_mundane
};

// Three sorts of loot in six grades each, without the vendors' advanced, imperial and celestial.
// Grades therefore do not match by position: superior is the fourth grade of a smith but the third
// here.
enum class LootPresetIdEnum {
    None,
    Loot_Ordinary_mundane,
    Loot_Ordinary_common,
    Loot_Ordinary_superior,
    Loot_Ordinary_masterful,
    Loot_Ordinary_magnificent,
    Loot_Ordinary_mythical,
    Loot_Valuable_mundane,
    Loot_Valuable_common,
    Loot_Valuable_superior,
    Loot_Valuable_masterful,
    Loot_Valuable_magnificent,
    Loot_Valuable_mythical,
    Loot_Treasure_mundane,
    Loot_Treasure_common,
    Loot_Treasure_superior,
    Loot_Treasure_masterful,
    Loot_Treasure_magnificent,
    Loot_Treasure_mythical
};

// None takes 0, so a value runs one ahead of the rank in its name: rank 3 has the value 4.
enum class DailyRewardPresetIdEnum {
    None,
    DailyReward_rank_0_ashigaru,
    DailyReward_rank_1_bushi,
    DailyReward_rank_2_taisho,
    DailyReward_rank_3_hatamoto,
    DailyReward_rank_4_metsuke,
    DailyReward_rank_5_karo
};

enum class SupplyPresetIdEnum { None, Supply_rank_0_ashigaru };
enum class TaskDifficultyEnum { Easy, Normal, Hard, Hell };
enum class PremiumRewardPresetIdEnum { None, Loot_Premium_Bronze, Loot_Premium_Silver, Loot_Premium_Gold };

/// A chance of one item out of a bundle.
struct PresetDataElement {
    static void Describe(Type<PresetDataElement>& type);

    int percent = 0;
    std::string bundleName;
};

/// A recipe for a list of items. It is found by the one id that is of its own kind.
struct PresetData {
    static void Describe(Type<PresetData>& type);

    CharacterPresetIdEnum characterPresetId{};
    LootPresetIdEnum lootPresetId{};
    DailyRewardPresetIdEnum dailyRewardPresetId{};
    SupplyPresetIdEnum supplyPresetId{};
    // Starts as Easy, the zero value of an enum without None, so this field alone cannot show that
    // a preset is not a task reward.
    TaskDifficultyEnum taskRewardPresetId{};
    PremiumRewardPresetIdEnum premiumRewardPresetId{};
    std::vector<std::string> fixedItems;
    std::vector<PresetDataElement> elements;
};
