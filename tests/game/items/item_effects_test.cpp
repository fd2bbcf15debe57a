/*
 * Runs item effects in a loaded world and reads their results off the hero, his controller, his
 * trader and the weapon in his hand. Two paths lead to an effect: using an item, which WithEffect
 * prepares, and wearing one, where Equip applies the change and Unequip takes it back. Timed
 * effects advance only while a test runs the world, so their checks sit just before or just after
 * the moment something is due. Load has to come before anything that touches the hero or makes an
 * item.
 */
#include "game/items/item_effects.h"

#include "game/characters/combat/weapon_base.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/core/time_scale_manager.h"
#include "game/items/trader.h"
#include "game/level_objects/pickups/dumb_collectable_item_component.h"
#include "inventory_fixture.h"

class ItemEffectsTest : public InventoryTest {
protected:
    /// An item of the catalogue with this effect in place of its own.
    Ref<Item> WithEffect(std::string_view effectId, std::string arg0 = {}, std::string arg1 = {},
                         std::string arg2 = {}) {
        const Ref<Item> item = Make("C_Onigiri");
        // Cleared before Pack, because packing merges stackable items of the same id. A second
        // call in one test would otherwise join the first item, and the returned Ref would lose
        // its object.
        item->itemData->stackable = false;  // each its own
        backpack->Pack(item);
        // With the animation on, a use would also hold the game in PLAYER_ON_INTERACTION until its
        // wait is over.
        item->itemData->playAnimationWhenUsing = false;
        item->effectData->effectId = effectId;
        item->effectData->arg0 = std::move(arg0);
        item->effectData->arg1 = std::move(arg1);
        item->effectData->arg2 = std::move(arg2);
        // One use leaves 9 of the 10, so the item outlives it. Using up a last unit takes the item
        // out of its place and destroys it, which is a matter for other tests.
        item->itemData->quantity = 10;
        return item;
    }

    AbstractCharacterController& Controller() const { return ComponentAt<AbstractCharacterController>("Hero"); }
};

// The counts are exact, so adding or removing an effect means changing them here. A timed boost
// such as DamageBoost has no undo entry, since it ends by its own clock and not by Unequip.
TEST_F(ItemEffectsTest, TheRegistryHoldsEveryEffectAndTheLastingOnesCanBeUndone) {
    EXPECT_EQ(ItemEffects::EffectsDoFunc().size(), 39u);
    EXPECT_EQ(ItemEffects::EffectsUndoFunc().size(), 21u);
    EXPECT_EQ(ItemEffects::EffectsDoFunc().begin()->first, "Armor");
    EXPECT_FALSE(ItemEffects::EffectsUndoFunc().Contains(std::string_view("DamageBoost")));
    EXPECT_FALSE(ItemEffects::EffectsDoFunc().Contains(std::string_view("MoveSpeedBoost")));
}

// The table has 21 rows, as many as the undo registry has entries; a new effect with an undo needs
// a row here, and a stat in the snapshot if it changes one not yet listed.
TEST_F(ItemEffectsTest, EveryLastingChangeIsUndoneExactlyOnUnequip) {
    Load();
    struct Case {
        std::string_view id;
        std::string arg0, arg1, arg2;
    };
    // Reads everything afresh at each call, whole numbers turned into float so that one vector
    // holds them all. A failure prints the effect and the position in this list, counted from 0:
    // "Damage 9" points at attackPowerModifier. Keep that in mind when inserting a value.
    const auto stats = [&] {
        const auto& controller = Controller();
        const Trader& trader = ComponentAt<Trader>("Hero");
        return std::vector<float>{hero->toughness,
                                  controller.GetNormalMoveSpeed(),
                                  controller.GetCombatMoveSpeed(),
                                  float(hero->baseDefence),
                                  trader.buyTag,
                                  trader.sellTag,
                                  trader.repairTag,
                                  float(hero->attackerCriticalRangeSubtract),
                                  hero->attackerCriticalFactorMultiplier,
                                  hero->attackPowerModifier,
                                  hero->regenKi,
                                  hero->totalKi,
                                  hero->totalHealth,
                                  float(hero->baseAttack),
                                  hero->moneyCollectGainMultiplier,
                                  hero->attackRange,
                                  hero->defencePower,
                                  hero->regenHealth,
                                  controller.attackSpeed,
                                  hero->stealthFarRangeModifier,
                                  float(hero->stealthCloseDetectAngleSubtract),
                                  hero->stealthCloseRangeModifier,
                                  hero->xpGainMultiplier};
    };
    // A pure multiplier would leave a rate of 0 at 0, and the check that the snapshot changed
    // could not see it.
    hero->regenKi = 0.5f;
    // Taken once for the whole table, so a change that one effect leaves behind also shows up in
    // the rows after it.
    const std::vector<float> before = stats();
    for (const Case& c : std::vector<Case>{{"Armor", "1.2", "0.9", "5"},
                                           {"AddBaseDefence", "3"},
                                           {"Bargain", "0.9", "1.1", "0.8"},
                                           {"Critical", "2", "1.1"},
                                           {"Damage", "1.1"},
                                           {"Defensive", "4"},
                                           {"Degen", "0.8"},
                                           {"Ki", "20"},
                                           {"Jump"},
                                           {"Health", "20"},
                                           {"Martial", "5"},
                                           {"MoneyGain", "1.2"},
                                           {"MoveSpeed", "1.1"},
                                           {"Range", "1.1"},
                                           {"Reflex", "1.1"},
                                           {"RegenHealth", "1.5"},
                                           {"RegenRegen", "1.2", "1.3"},
                                           {"Speed", "1.1"},
                                           {"Stealth", "0.8", "10", "0.7"},
                                           {"Toughness", "1.15"},
                                           {"XpGain", "1.1"}}) {
        const Ref<Item> ring = Make("J_Jade_Ring");
        ring->effectData->effectId = c.id;
        ring->effectData->arg0 = c.arg0;
        ring->effectData->arg1 = c.arg1;
        ring->effectData->arg2 = c.arg2;
        backpack->Pack(ring);
        backpack->Unpack(ring);
        equipment->Equip(ring);
        // Jump is registered but moves none of these values, so for it only the way back is
        // checked.
        if (c.id != "Jump") EXPECT_NE(stats(), before) << c.id;
        equipment->Unequip(ring);  // the undo has taken effect within the call
        const std::vector<float> after = stats();
        // Near and not equal, because scaling a float and scaling it back may miss the start by
        // the last bit.
        for (std::size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(after[i], before[i], 1e-5f) << c.id << " " << i;
        EXPECT_TRUE(ring->GetObject().IsActive()) << c.id;
        // Unequipping keeps the ring's object alive, so it is removed here before the next row
        // makes its own.
        DestroyNow(ring->GetObject());
    }
}

// The second use multiplies on top of the first, 1.5 * 1.5 = 2.25, and each keeps its own end. In
// game time the first runs from 0 to 10 and the second from 3 to 13.
TEST_F(ItemEffectsTest, ABoostLastsItsTimeOfGameAndTwoOfThemStack) {
    Load();
    const Ref<Item> sake = WithEffect("DamageBoost", "1.5", "10");
    sake->Use();
    EXPECT_FLOAT_EQ(hero->attackPowerModifier, 1.5f);
    world.RunFor(3s);
    sake->Use();
    EXPECT_FLOAT_EQ(hero->attackPowerModifier, 2.25f);
    TimeScaleManager::instance->Pause(true);
    // Twenty seconds pass while paused, longer than either boost, and neither gets any older.
    world.RunFor(20s);
    EXPECT_FLOAT_EQ(hero->attackPowerModifier, 2.25f);
    TimeScaleManager::instance->Pause(false);
    // Game time is now 3 + 7.1 = 10.1, past the end of the first boost only. The next 3 seconds
    // bring it to 13.1, past the second.
    world.RunFor(7.1s);
    EXPECT_FLOAT_EQ(hero->attackPowerModifier, 1.5f);
    world.RunFor(3s);
    EXPECT_FLOAT_EQ(hero->attackPowerModifier, 1);
}

// Each row holds a way to read the value and the result expected from the value before. Four add a
// whole amount, and SpeedBoost multiplies. A boost of 4 seconds must still hold at 3.9 and be gone
// at 4.1, so rows do not overlap.
TEST_F(ItemEffectsTest, EachBoostOfAWholeAmountOrOfTheAttacksSpeedLastsItsTime) {
    Load();
    const struct {
        const char* id;
        const char* amount;
        std::function<float()> value;
        std::function<float(float)> boosted;
    } cases[] = {
        {"DefensiveBoost", "7", [&] { return float(hero->baseDefence); }, [](float v) { return v + 7; }},
        {"MartialBoost", "5", [&] { return float(hero->baseAttack); }, [](float v) { return v + 5; }},
        {"KiBoost", "20", [&] { return float(hero->totalKi); }, [](float v) { return v + 20; }},
        {"HealthBoost", "30", [&] { return float(hero->totalHealth); }, [](float v) { return v + 30; }},
        {"SpeedBoost", "1.25", [&] { return Controller().attackSpeed; }, [](float v) { return v * 1.25f; }},
    };
    for (const auto& each : cases) {
        const float before = each.value();
        WithEffect(each.id, each.amount, "4")->Use();
        EXPECT_FLOAT_EQ(each.value(), each.boosted(before)) << each.id;
        world.RunFor(3.9s);
        EXPECT_FLOAT_EQ(each.value(), each.boosted(before)) << each.id;
        world.RunFor(0.2s);
        EXPECT_FLOAT_EQ(each.value(), before) << each.id;
    }
}

// The revert must not depend on the item that started it. The boost is due to end 5 seconds after
// the use, and the item is gone soon after the first.
TEST_F(ItemEffectsTest, ABoostIsRevertedOnTimeThoughItsItemIsDestroyedMeanwhile) {
    Load();
    const Ref<Item> tonic = WithEffect("ReflexBoost", "2", "5");
    const float defence = hero->defencePower;
    tonic->Use();
    EXPECT_FLOAT_EQ(hero->defencePower, 2 * defence);
    world.RunFor(1s);
    // The rest of the stack joins another, and its own object goes.
    backpack->Unpack(tonic);
    // Made stackable only once it is out of the backpack, so that the new onigiri cannot join it
    // there. The merge then goes the way the test needs, from tonic into other.
    tonic->itemData->stackable = true;
    const Ref<Item> other = Pack("C_Onigiri");
    backpack->Pack(tonic);
    world.RunFrames();
    ASSERT_FALSE(tonic);
    // The catalogue's 3 plus the 9 left of the tonic's 10 after one use.
    EXPECT_EQ(other->itemData->quantity, 3 + 9);
    world.RunFor(4.1s);
    EXPECT_FLOAT_EQ(hero->defencePower, defence);
}

// The first tick comes with the use itself and the others a second apart, so 10 for 3 seconds
// makes three ticks: 20, 30, 40, 50. Natural regeneration is set to 0 to keep these sums exact.
TEST_F(ItemEffectsTest, RestoresComeByTicksAndStopWhenFull) {
    Load();
    hero->totalHealth = 100;
    hero->health = 20;
    hero->regenHealth = 0;
    hero->regenKi = 0;
    WithEffect("Healing", "10", "3")->Use();
    EXPECT_EQ(hero->health, 30);
    world.RunFor(1.05s);
    EXPECT_EQ(hero->health, 40);
    world.RunFor(1s);
    EXPECT_EQ(hero->health, 50);
    world.RunFor(3s);
    EXPECT_EQ(hero->health, 50);

    // Cut down between two ticks, he stays down.
    WithEffect("Healing", "10", "3")->Use();
    // The use has just raised health from 50 to 60, and two ticks are still due when the blow
    // lands.
    hero->DealDamage(70, {}, false);
    ASSERT_TRUE(hero->IsDead());
    world.RunFor(3s);
    EXPECT_TRUE(hero->IsDead());

    hero->totalKi = 100;
    hero->ki = 75;
    WithEffect("FocusBoost", "10", "5")->Use();
    EXPECT_EQ(hero->ki, 85);
    world.RunFor(1.05s);
    EXPECT_EQ(hero->ki, 95);
    world.RunFor(1s);
    EXPECT_EQ(hero->ki, 100);  // the gap of 5 fills it, and no tick follows

    hero->health = 100;
    WithEffect("Heal", "30")->Use();
    WithEffect("Focus", "30")->Use();
    EXPECT_EQ(hero->health, 100);
    EXPECT_EQ(hero->ki, 100);
}

// The text is read as a decimal number, so "050" is 50 and not the octal 40. With the multiplier
// of 2 applied it would be 100.
TEST_F(ItemEffectsTest, MonIsGrantedAsWrittenAndWithoutTheGainMultiplier) {
    Load();
    hero->moneyCollectGainMultiplier = 2;
    const int mon = hero->GetMon();
    WithEffect("Mon", "050")->Use();
    EXPECT_EQ(hero->GetMon(), mon + 50);
}

TEST_F(ItemEffectsTest, AStackThatDoesNotFitIsLeftOnTheGround) {
    Load();
    const Ref<Item> bundle = WithEffect("Quantity", "T_Ink_Painting", "1");
    // Filled only after WithEffect, which needs room to pack the bundle itself.
    FillBackpack();
    bundle->Use();
    EXPECT_TRUE(log.Has("[ItemEffects](Quantity)Cannot pack the generated item, the item is dropped."));
    const auto& pickup = ComponentAt<DumbCollectableItemComponent>("Pickup");
    EXPECT_TRUE(IsBeside(pickup, *hero));
}

// The first argument is the chance in percent. The second is the wear for DamageWeapon and, for
// BreakWeapon, the durability the blade must be below: 200 is spared, 195 is not.
TEST_F(ItemEffectsTest, ABadOilWearsOrBreaksTheBladeInHandByChance) {
    Load();
    const Ref<Item> katana = Wear("W_Katana", 0);
    hero->SetCurrentMeleeWeapon(katana->GetComponent<WeaponBase>());
    WithEffect("BreakWeapon", "100", "200")->Use();  // 200 is not below 200
    EXPECT_EQ(katana->attritionData->GetCurrentDurability(), 200);
    WithEffect("DamageWeapon", "100", "5")->Use();
    EXPECT_EQ(katana->attritionData->GetCurrentDurability(), 195);
    // At 195 the blade is already under the limit of 200, so only the chance of 0 keeps it whole.
    WithEffect("DamageWeapon", "0", "5")->Use();
    WithEffect("BreakWeapon", "0", "200")->Use();
    EXPECT_FALSE(katana->IsBroken());
    WithEffect("BreakWeapon", "100", "200")->Use();
    EXPECT_TRUE(katana->IsBroken());
    EXPECT_TRUE(log.Has("BreakWeapon"));
}

TEST_F(ItemEffectsTest, SomeEffectsChangeNothing) {
    Load();
    const float modifier = hero->attackPowerModifier;
    for (const std::string_view id : {"Slow", "Jump", "JumpBoost"}) WithEffect(id, "1", "2")->Use();
    world.RunFor(2.5s);
    EXPECT_EQ(hero->attackPowerModifier, modifier);
}

// The good arguments on either side of the bad one do not let part of the effect through. The
// error quotes the text that failed to convert.
TEST_F(ItemEffectsTest, AnArgumentThatIsNoNumberStopsTheEffect) {
    Load();
    const int defence = hero->baseDefence;
    WithEffect("Armor", "1.5", "fast", "3")->Use();
    EXPECT_GE(log.TakeErrors("fast"), 1);
    EXPECT_EQ(hero->baseDefence, defence);
}
