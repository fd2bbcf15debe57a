/*
 * Runs the steps that give and take items, wear down weapons, unlock skills and chests, and count
 * statistics, then reads the outcome from the hero, his backpack and the managers. Load adds a
 * guard with a backpack of his own to the loot level, so a test can tell a gift to the hero from
 * one to somebody else. Many cases also check that a step with nothing to do still reports done,
 * because a sequence waiting for it would otherwise stand still.
 */
#include "game/scripting/steps/item_steps.h"

#include "game/core/statistics_manager.h"
#include "game/items/item_records.h"
#include "game/level_objects/loot_fixture.h"
#include "game/level_objects/smart_objects/loot_holder.h"
#include "game/scripting/scene_steps.h"

namespace {

/// The inventory's hero with his HUD and notices; a guard who carries a backpack, and the road's challenges.
class ItemStepsTest : public SceneStepsTest<LootTest> {
protected:
    // The guard has a backpack but no weapon, which the weapon test relies on. The level allows
    // two collected things at 5 experience each, so a wrongly granted reward could show.
    void Load(std::string_view steps) {
        LoadLevel(fmt::format(R"(
            <Object name="Guard" position="-3 0 3"><CharacterComponent/><Backpack/></Object>
            <Object name="Statistics"><StatisticsManager><basisStatisticsInspector>
              <Level gameState="Level_001" gameLevel="1">
                <enemyStatistic count="12" xpUnit="40"/><collectStatistic name="Lanterns lit" count="2" xpUnit="5"/>
              </Level>
            </basisStatisticsInspector></StatisticsManager></Object>
            {})",
                              steps));
    }
    /// Each packed item's id, slot by slot.
    static std::vector<std::string> Packed(const Backpack& bag) {
        std::vector<std::string> ids;
        for (const Ref<Item>& item : bag.slots) {
            // Empty slots are left out, so the result keeps the items' order but not their slot
            // numbers.
            if (item) ids.push_back(item->itemData->id);
        }
        return ids;
    }
};

TEST_F(ItemStepsTest, AsAStepAGiftGoesToItsCharacterAndADesignersCallGivesItAgain) {
    Load(Step("Gift", "GiveItemGameAction", R"(items="W_Yari, C_Bandage" characterController="/Hero")"));
    // The backpack is emptied first, so that afterwards it holds the gift and nothing else.
    backpack->DestroyAllPackedItems();
    EXPECT_EQ(*Run("Gift"), 1);
    EXPECT_EQ(Packed(*backpack), (std::vector<std::string>{"W_Yari", "C_Bandage"}));
    // Two items bring one notice each, and then one for the whole gift.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Item received", "Item received", "Items received"}));
    GiveItemGameAction& gift = ComponentAt<GiveItemGameAction>("Gift");
    EXPECT_FALSE(gift.IsEnabled());

    // The step has switched its component off after its run, yet a direct call still works and
    // packs a second W_Yari.
    gift.GiveItemToCharacter(hero);
    EXPECT_EQ(std::ranges::count(Packed(*backpack), "W_Yari"), 2);
}

TEST_F(ItemStepsTest, AGiftToAnotherCharacterIsPackedUnannouncedAndOneWithoutAReceiverGoesOn) {
    Load(Step("ToGuard", "GiveItemGameAction", R"(items="W_Yari" characterController="/Guard")") +
         Step("ToNoOne", "GiveItemGameAction", R"(items="W_Katana")"));
    // Taken before the gifts, to show that neither of them ends up with the hero by mistake.
    const std::vector<std::string> heroHad = Packed(*backpack);
    EXPECT_EQ(*Run("ToGuard"), 1);
    EXPECT_EQ(*Run("ToNoOne"), 1);
    EXPECT_EQ(Packed(ComponentAt<Backpack>("Guard")), std::vector<std::string>{"W_Yari"});
    EXPECT_EQ(Packed(*backpack), heroHad);
    EXPECT_TRUE(Pickups().empty());
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(ItemStepsTest, AQuestItemIsTakenBackOnceAndDestroyed) {
    Load(Step("Take", "RemoveQuestItemGameAction", R"(questItemId="Q_Sealed_Letter" targetBackpack="/Hero")") +
         Step("TakeNothing", "RemoveQuestItemGameAction", R"(targetBackpack="/Hero")"));
    const Ref<Item> letter = Make("Q_Sealed_Letter");
    backpack->ReceiveQuestItem(letter);
    // This step names no item, so it must leave the letter alone and still report done.
    EXPECT_EQ(*Run("TakeNothing"), 1);
    EXPECT_EQ(backpack->GetQuestItemById("Q_Sealed_Letter"), letter);

    EXPECT_EQ(*Run("Take"), 1);
    EXPECT_FALSE(backpack->GetQuestItemById("Q_Sealed_Letter"));
    // The letter left the backpack at once; after a frame the reference reads empty, which shows
    // that the item was destroyed and not just unpacked.
    world.RunFrames();
    EXPECT_FALSE(letter);
    // The letter is already gone, and the step still reports done.
    EXPECT_EQ(*Run("Take"), 1);
}

TEST_F(ItemStepsTest, BreakingAWeaponHalvesThePrimaryOnesDurabilityEachTimeElseTheSecondarysAndAtZeroItBreaks) {
    Load(Step("Break", "BreakWeaponGameAction", R"(character="/Hero")") +
         Step("BreakGuards", "BreakWeaponGameAction", R"(character="/Guard")"));
    AttritionData& katana = *Wear("W_Katana", 0)->attritionData;
    AttritionData& yari = *Wear("W_Yari", 1)->attritionData;
    // Starting from 1 makes the halving easy to follow: 1 becomes 0.5, then 0.25, while the weapon
    // in the second slot keeps its value.
    katana.SetCurrentDurability(1);
    const float yariDurability = yari.GetCurrentDurability();
    EXPECT_EQ(*Run("Break"), 1);
    EXPECT_FLOAT_EQ(katana.GetCurrentDurability(), 0.5f);
    Run("Break");
    EXPECT_FLOAT_EQ(katana.GetCurrentDurability(), 0.25f);
    EXPECT_FLOAT_EQ(yari.GetCurrentDurability(), yariDurability);

    equipment->Unequip(equipment->TryGetItemById("W_Katana"));
    yari.SetCurrentDurability(0);
    // The flag is cleared by hand after the durability is set to 0, so that finding it set
    // afterwards is the work of the step.
    yari.isBroken = false;
    Run("Break");
    EXPECT_TRUE(yari.isBroken);

    EXPECT_EQ(*Run("BreakGuards"), 1) << "who has no weapon";
}

TEST_F(ItemStepsTest, ASkillIsUnlockedOnce) {
    Load(Step("Learn", "UnlockSkillGameAction", R"(id="Swimming")"));
    // The list starts with another skill, to show that the new one is appended after it and that a
    // second run adds no duplicate.
    hero->unlockedSkillsIds = {SkillId::QuickDraw};
    EXPECT_EQ(*Run("Learn"), 1);
    EXPECT_EQ(*Run("Learn"), 1);
    EXPECT_EQ(hero->unlockedSkillsIds, (std::vector<SkillId>{SkillId::QuickDraw, SkillId::Swimming}));
}

TEST_F(ItemStepsTest, AStatisticIsCountedForTheTryWithoutGrantingItsExperience) {
    Load(Step("Lantern", "TriggerStatisticsGameAction", R"(statisticToTrigger="Collect")"));
    StatisticsManager& statistics = *StatisticsManager::instance;
    // A try has to be open before the step runs, since the count is read from it.
    statistics.StartNewStatisticTry(GameState::STATE::Level_001);
    const float xp = hero->GetXp();
    EXPECT_EQ(*Run("Lantern"), 1);
    EXPECT_EQ(statistics.newStatisticTry->Counter(StatisticTriggerType::Collect)->count, 1);
    EXPECT_EQ(statistics.newStatisticTry->Counter(StatisticTriggerType::Enemy)->count, 0);
    // The count went up, but the experience must stay as it was before the step.
    EXPECT_FLOAT_EQ(hero->GetXp(), xp);
}

TEST_F(ItemStepsTest, AChestIsUnlockedAndAnAnalyticsMomentGoesOnAtOnce) {
    Load(R"(<Object name="Chest" template="props/loot_chest_locked" position="3 0 3" loot="None"/>)" +
         Step("Unlock", "LootholderGameAction", R"(lootHolderTarget="/Chest")") +
         R"(<Object name="Moment"><GameAction/>
              <RecordAnalyticsGameAction analyticsEventName="gate_opened">
                <analyticsEventParameters><Parameter name="gate" value="north"/></analyticsEventParameters>
              </RecordAnalyticsGameAction>
            </Object>)");
    // The chest has to be locked at first, or finding it open later would prove nothing.
    ASSERT_TRUE(ComponentAt<SmartObjects::LootHolder>("Chest").IsLocked());
    EXPECT_EQ(*Run("Unlock"), 1);
    EXPECT_FALSE(ComponentAt<SmartObjects::LootHolder>("Chest").IsLocked());
    // This step leaves no trace in the scene, so only its immediate report is checked.
    EXPECT_EQ(*Run("Moment"), 1);
}

}  // namespace
