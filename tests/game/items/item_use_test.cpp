/*
 * Follows Item::Use from the rules that may refuse it, through the effect or the lock, to what it
 * costs: a unit of the stack or a point of durability. A use can last for seconds of game time, so
 * the tests run the world past its end before they count. Locks, a foe and an item to depend on
 * are set up around the hero where a rule asks for them.
 */
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/core/time_scale_manager.h"
#include "game/level_objects/pickups/key_to_activate_logic.h"
#include "inventory_fixture.h"

class ItemUseTest : public InventoryTest {
protected:
    int Uses(const Ref<Item>& item) {
        int uses = 0;
        item->OnUse.Add([&uses] { ++uses; });
        item->Use();
        return uses;
    }
};

// OnUse tells that a use was attempted, not that it worked, so listeners must not take it for
// success. The refused use also keeps an empty stack at 0 instead of counting below it.
TEST_F(ItemUseTest, AUseIsAnnouncedEvenWhenTheRulesRefuseIt) {
    Load();
    EXPECT_EQ(Uses(Pack("T_Koban")), 1);  // nothing to do at all
    const Ref<Item> empty = Pack("C_Onigiri");
    empty->itemData->quantity = 0;
    EXPECT_EQ(Uses(empty), 1);
    EXPECT_EQ(empty->itemData->quantity, 0);
}

// Leaving the slot and being destroyed are two separate steps. The slot is free at once, while the
// object stays for the 30 seconds of the boost and goes a few frames after it ends.
TEST_F(ItemUseTest, TheLastUnitLeavesItsSlotAndGoesOnlyOnceItsEffectIsOver) {
    Load();
    const Ref<Item> sake = Wear("C_Sake", 3);
    ASSERT_EQ(sake->itemData->quantity, 1);
    sake->Use();
    EXPECT_FALSE(equipment->GetItemIndex(sake));
    EXPECT_FLOAT_EQ(hero->attackPowerModifier, 1.5f);
    world.RunFor(29s);
    EXPECT_TRUE(sake);
    world.RunFor(1.1s);
    EXPECT_FLOAT_EQ(hero->attackPowerModifier, 1);
    world.RunFrames(2);
    EXPECT_FALSE(sake);
}

// The other order of ends: the effect is instant, so the object goes within three frames, yet the
// interaction state must still be released later. If that hung on the item, the game would stay in
// PLAYER_ON_INTERACTION.
TEST_F(ItemUseTest, TheAnimationOfALastUseEndsAfterItsWaitThoughTheItemIsGone) {
    Load();
    const Ref<Item> onigiri = Pack("C_Onigiri");
    onigiri->itemData->quantity = 1;
    hero->totalHealth = 100;
    hero->health = 10;
    // No regeneration, so the step from 10 to 40 is the item's alone.
    hero->regenHealth = 0;
    onigiri->Use();
    EXPECT_EQ(GameManager::GetGameplayState(), GameplayState::PLAYER_ON_INTERACTION);
    world.RunFrames(3);
    ASSERT_FALSE(onigiri);
    EXPECT_EQ(hero->health, 40);
    world.RunFor(1.1s);
    EXPECT_EQ(GameManager::GetGameplayState(), GameplayState::NORMAL);
}

TEST_F(ItemUseTest, AToolWearsByEachUseAndBreaksAtItsBreakPoint) {
    Load(R"(<Object name="Chest" position="3 0 2"><KeyToActivateLogic keyExpectedId="Lock"/></Object>)");
    auto& lock = ComponentAt<KeyToActivateLogic>("Chest");
    int opened = 0;
    // The lock accepts the tool but the attempt fails, so it stays closed and can be tried again;
    // wear is charged all the same.
    lock.LogicActivationTest = {&lock, [](Ref<Item>) { return false; }};  // a lock that resists
    lock.OnLogicActivated.Add([&opened] { ++opened; });
    const Ref<Item> picks = Pack("K_Lockpick");
    std::vector<std::string> events;
    picks->OnWeakened.Add([&](Ref<Item>) { events.emplace_back("weakened"); });
    picks->OnBroken.Add([&](Ref<Item>) { events.emplace_back("broken"); });

    picks->attritionData->SetCurrentDurability(5);
    picks->Use();
    world.RunFor(5.1s);
    EXPECT_EQ(picks->attritionData->GetCurrentDurability(), 4);
    EXPECT_TRUE(events.empty());

    picks->Use();
    world.RunFor(5.1s);
    // The second use would bring 4 down to 3. That reaches the break point, and a tool in use
    // breaks there: both events come, weakened first, and the durability drops to 0.
    EXPECT_EQ(events, (std::vector<std::string>{"weakened", "broken"}));
    EXPECT_EQ(picks->attritionData->GetCurrentDurability(), 0);
    EXPECT_TRUE(picks->IsBroken());
    EXPECT_EQ(opened, 0);

    picks->Use();  // broken: refused
    // A refused use raises neither event again.
    world.RunFrames(2);
    EXPECT_EQ(events.size(), 2u);
}

// A key is spent only when a lock opens: 2 stays 2 with the chest out of reach, becomes 1 when it
// opens, and stays 1 once no closed lock is left. The refused use must also return the game to
// NORMAL.
TEST_F(ItemUseTest, AKeyNeedsAMatchingLockInReachAndOpensItOnce) {
    Load(R"(<Object name="Chest" position="3 0 9"><KeyToActivateLogic keyExpectedId="Gold"/></Object>)");
    auto& lock = ComponentAt<KeyToActivateLogic>("Chest");
    int opened = 0;
    lock.OnLogicActivated.Add([&opened] { ++opened; });
    const Ref<Item> key = Pack("K_GoldKey");
    key->itemData->quantity = 2;
    key->Use();
    world.RunFor(2.1s);
    EXPECT_TRUE(log.Has("CANT BE USED. There is no expected ActivatedBy object around!"));
    EXPECT_EQ(key->itemData->quantity, 2);
    EXPECT_EQ(GameManager::GetGameplayState(), GameplayState::NORMAL);

    lock.GetTransform().SetPosition({3, 0, 2});
    key->Use();
    world.RunFor(2.1s);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(key->itemData->quantity, 1);
    key->Use();
    world.RunFor(2.1s);
    EXPECT_EQ(opened, 1);  // an opened lock is no longer found
    EXPECT_EQ(key->itemData->quantity, 1);
}

// Far is declared before Near but opened after it, so distance decides and not the order in the
// scene. The nearest lock of all wants another key and is passed over. Names are appended as locks
// open, which makes the last two expectations equal.
TEST_F(ItemUseTest, AKeyOpensTheNearestLockThatTakesItByEitherOfItsKeysAndThenTheNext) {
    Load(R"(
        <Object name="Nearest" position="3 0 1.5"><KeyToActivateLogic keyExpectedId="Bronze"/></Object>
        <Object name="Far" position="3 0 3.5">
          <KeyToActivateLogic keyExpectedId="Silver" keyExpectedAlternateId="Gold"/>
        </Object>
        <Object name="Near" position="3 0 2"><KeyToActivateLogic keyExpectedId="Gold"/></Object>)");
    std::string opened;
    for (const std::string_view name : {"Nearest", "Far", "Near"}) {
        ComponentAt<KeyToActivateLogic>(name).OnLogicActivated.Add([&opened, name] { opened += name; });
    }
    EXPECT_EQ(ComponentAt<KeyToActivateLogic>("Near").keyExpectedAlternate, "None");
    const Ref<Item> key = Pack("K_GoldKey");
    key->itemData->quantity = 3;
    for (const std::string_view expected : {"Near", "NearFar", "NearFar"}) {
        key->Use();
        world.RunFor(2.1s);
        EXPECT_EQ(opened, expected);
    }
    EXPECT_EQ(key->itemData->quantity, 1);  // the last use found no lock
}

TEST_F(ItemUseTest, AnItemThatDependsOnAnotherUsesItFirstAndNothingWithoutIt) {
    Load();
    const Ref<Item> bundle = Pack("C_Arrow_Bundle");
    // The component is added and also assigned, because Use goes by the item's own dependenceData
    // reference.
    bundle->dependenceData = bundle->GetObject().AddComponent<DependenceData>();
    bundle->dependenceData->dependenceItemId = "T_Koban";
    bundle->Use();
    // A few frames let a pending destruction happen, so that finding the bundle alive means
    // something.
    world.RunFrames(3);
    EXPECT_TRUE(bundle);
    EXPECT_FALSE(equipment->TryGetItemById("M_Arrows"));

    const Ref<Item> koban = Pack("T_Koban");
    int kobanUses = 0;
    koban->OnUse.Add([&kobanUses] { ++kobanUses; });
    bundle->Use();
    world.RunFor(1.1s);
    EXPECT_EQ(kobanUses, 1);
    ASSERT_TRUE(equipment->TryGetItemById("M_Arrows"));
    EXPECT_EQ(equipment->TryGetItemById("M_Arrows")->itemData->quantity, 20);
}

// With the lock logic taken away the use needs no chest, and the only thing left to see is the
// wear of one point.
TEST_F(ItemUseTest, AnEffectNamedNoneIsSkippedButTheWearStillComes) {
    Load();
    const Ref<Item> picks = Pack("K_Lockpick");
    picks->keyLogicActivationData = {};
    picks->effectData = picks->GetObject().AddComponent<EffectData>();
    picks->effectData->effectId = "None";
    picks->Use();
    world.RunFor(5.1s);
    EXPECT_EQ(picks->attritionData->GetCurrentDurability(), 9);
}

TEST_F(ItemUseTest, UseInCombatIsRefusedUnlessTheItemAllowsIt) {
    Load(R"(<Object name="Foe" tag="Enemy" layer="Character" position="3 0 3"><CharacterComponent/></Object>)");
    hero->SetLockTarget(&ComponentAt<CharacterComponent>("Foe"));
    // Being in combat follows from the locked target. Were it not so, the sake would simply be
    // drunk and the refusal never tested.
    ASSERT_TRUE(hero->InCombatMode());
    const Ref<Item> sake = Pack("C_Sake");
    sake->Use();
    EXPECT_TRUE(log.Has("[Item]This item cant be used in combate mode."));
    EXPECT_EQ(sake->itemData->quantity, 1);
    const Ref<Item> tea = Pack("C_Green_Tea");
    tea->Use();
    EXPECT_EQ(tea->itemData->quantity, 1);
}
