/*
 * Tests chests from lock to loot: how a lock is named and rated, which of the hero's tools is
 * tried on it and with what chance, and what flies out once it is open. Use plays the chest's
 * smart object; while locked, the chest looks for a fitting tool and uses it or shows a notice,
 * and once unlocked it opens and throws its items and coins after a timed sequence. Results are
 * read from the chest's state, the banner, the log and the pickups in the scene. Where chance
 * plays a part, the tests read the die ahead, push the odds beyond doubt or accept a range.
 */
#include "game/level_objects/smart_objects/loot_holder.h"

#include "engine/animation/animator.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/sprite.h"
#include "game/characters/controllers/anim_hashes.h"
#include "game/level_objects/pickups/flying_pickups.h"
#include "game/level_objects/pickups/key_to_activate_logic.h"
#include "game/ui/framework/hud/hud_icons.h"
#include "loot_fixture.h"

namespace {

using SmartObjects::LootHolder;
using Lock = LootHolder::LockQualityEnum;

/// Before the hero, two steps ahead and facing him: a chest behind an amateur lock that picks open, and a warded one
/// that only its bronze key opens. Neither draws loot of its own.
class LootHolderTest : public LootTest {
protected:
    // The Chest has five pushes for three items and a fixed purse of 3 mon, and with its loot
    // preset set to None the tests know its content exactly. Skill is set to 0 so that a test's
    // odds come from the tool and the lock unless it sets a skill itself.
    void SetUp() override {
        LoadLevel(R"(
            <Object name="Chest" template="props/loot_chest_locked" position="3 0 3" loot="None" mon="3">
              <LootHolder inputReceiverCollider=".:BoxCollider" items="C_Onigiri, T_Ink_Painting, C_Green_Tea">
                <possibleForces>0 2 -1, 0.5 2 -1, -0.5 2 -1, 0 2.2 -0.6, 0 1.6 -1.2</possibleForces>
              </LootHolder>
            </Object>
            <Object name="Warded" template="props/loot_chest_warded" position="6 0 3" premium="None"/>
            <Object name="Expert" template="props/loot_chest_locked" position="-6 0 3" lock="Superior" loot="None"/>)");
        chest = &ComponentAt<LootHolder>("Chest");
        hero->skillPickLock = 0;
    }

    /// A pick of that effectiveness, in the backpack or in a ready slot.
    Ref<Item> Pick(int effectiveness, std::optional<int> readySlot = {}) const {
        // A ready slot means the item is worn, otherwise it goes into the backpack. The
        // effectiveness is then overwritten on this one item, so picks of the same id can differ
        // in strength.
        const Ref<Item> pick = readySlot ? Wear("K_Lockpick", readySlot) : Pack("K_Lockpick");
        pick->keyLogicActivationData->effectiveness = effectiveness;
        return pick;
    }
    // The listener keeps its own reference to the item but only refers to the list, so the list
    // must outlive any use of the item.
    static void RecordUses(const Ref<Item>& item, std::vector<Ref<Item>>& used) {
        item->OnUse.Add(&item->GetObject(), [&used, item] { used.push_back(item); });
    }

    LootHolder* chest = nullptr;
};

TEST_F(LootHolderTest, TheLockTableGivesEachLockItsNameAndQualityAtStart) {
    EXPECT_EQ(chest->LockQualityName(), "Amateur Lock");
    EXPECT_EQ(chest->LockQuality(), 20);
    EXPECT_EQ(ComponentAt<LootHolder>("Warded").LockQualityName(), "Magical Bronze Lock");
    // Read from the table itself, with no chest needed. The quality counts against the one who
    // picks the lock, so the -20 of None helps him, and two locks may share a quality, as the two
    // at 160 do, and still differ in name.
    for (const auto& [lock, name, quality] :
         std::vector<std::tuple<Lock, std::string_view, int>>{{Lock::None, "Rudimentary Lock", -20},
                                                              {Lock::Superior, "Expert Lock", 60},
                                                              {Lock::Celestial, "Celestial Lock", 160},
                                                              {Lock::Platinum, "Magical Platinum Lock", 160}}) {
        EXPECT_EQ(LootHolder::LockDataOf(lock).name, name);
        EXPECT_EQ(LootHolder::LockDataOf(lock).quality, quality);
    }
}

TEST_F(LootHolderTest, ALockedChestHasItsLockedIconAndItsColliderOffUntilItIsUnlocked) {
    // Takes the first icon found as that of the Chest, which is the first of the chests SetUp
    // loads.
    const Ref<UISmartObjectIcon> icon = Scenes::FindAll<UISmartObjectIcon>().at(0);
    EXPECT_EQ(icon->iconSprite->spriteName, "chest_locked");
    // This is the box that inputReceiverCollider names: it takes input for the open chest, so it
    // stays off while the lock holds.
    EXPECT_FALSE(ComponentAt<BoxCollider>("Chest").IsEnabled());
    chest->Unlock();
    EXPECT_FALSE(chest->IsLocked());
    EXPECT_EQ(icon->iconSprite->spriteName, "chest");
    EXPECT_TRUE(ComponentAt<BoxCollider>("Chest").IsEnabled());
}

TEST_F(LootHolderTest, ThePickLockChanceIsSkillAndTwiceTheToolAgainstTheLockAndTheDieIsAlwaysRolled) {
    const Ref<Item> pick = Pick(0);
    struct Case {
        std::string_view chest;
        int skill;
        int effectiveness;
        int chance;
    };
    // The chances follow 30 + skill + 2 x effectiveness - quality. For the Chest, of quality 20,
    // skill 5 and effectiveness 10 give 30 + 5 + 20 - 20 = 35. The Expert's 60 gives 30 - 60 =
    // -30, and the warded lock's 100 gives 30 + 80 - 100 = 10 with a tool of 40. The case of 8
    // lies just under the limit of 10, below which the lock is refused outright.
    for (const auto& [path, skill, effectiveness, chance] : std::vector<Case>{{"Chest", 0, 0, 10},
                                                                              {"Chest", 5, 10, 35},
                                                                              {"Chest", 90, 0, 100},
                                                                              {"Chest", 0, -1, 8},
                                                                              {"Expert", 0, 0, -30},
                                                                              {"Warded", 0, 40, 10},
                                                                              {"Warded", 0, 0, -70}}) {
        LootHolder& lock = ComponentAt<LootHolder>(path);
        hero->skillPickLock = skill;
        pick->keyLogicActivationData->effectiveness = effectiveness;
        // Clears the notice of the case before, which would otherwise be read as this one's.
        ComponentAt<NotifyManager>("Services").CloseTopNotification();
        // A copy of the random stream: rolling on it shows the number the chest is about to draw
        // without taking that number from the real stream.
        RandomStream rolling = Random::Stream();
        const int roll = rolling.Range(1, 101);

        const bool opened = lock.KeyLogicActivationTest(pick);
        RandomStream now = Random::Stream();
        // Both streams give the same next bits only if the chest has drawn as often as the copy,
        // which is once. That holds for the refused cases too, so a hopeless lock shifts later
        // random results just as a fair try does.
        EXPECT_EQ(now.NextBits(), rolling.NextBits()) << "one die is rolled in every case";
        if (chance < 10) {
            EXPECT_FALSE(opened) << chance;
            EXPECT_EQ(Banner(), "This Lock is too complex to be opened with your current Skill and Tools");
        } else {
            // A roll equal to the chance still opens the lock.
            EXPECT_EQ(opened, chance >= roll) << chance << " against " << roll;
            EXPECT_EQ(Banner(), opened ? "" : fmt::format("Skill [Pick Lock] failed. Chance: {}%", chance));
        }
    }
}

TEST_F(LootHolderTest, TheBestSoundMatchingToolIsUsedFirstFoundOnATieAndABrokenOneIsNeverChosen) {
    std::vector<Ref<Item>> used;
    // A tool fits when its kind is found in the lock's name, so this key is passed over however
    // good it is.
    const Ref<Item> gold = Pack("K_GoldKey");  // "Gold" is no part of "Amateur Lock"
    RecordUses(gold, used);
    const Ref<Item> weak = Pick(3);
    const Ref<Item> strong = Pick(5);
    const Ref<Item> worn = Pick(5, 3);  // ties with the first found, in the backpack
    // By far the strongest, so it would win if its being broken were not looked at.
    const Ref<Item> broken = Pick(50, 4);
    broken->attritionData->isBroken = true;
    // All are recorded, so the check below shows both that a single tool was used and which one it
    // was.
    for (const Ref<Item>& item : {weak, strong, worn, broken}) RecordUses(item, used);

    Use("Chest");
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0], strong);
    EXPECT_TRUE(log.Has("You have the key!"));
    // The interaction ends at once; the use goes on by itself.
    EXPECT_FALSE(ComponentAt<SmartObjects::SmartObject>("Chest").IsInteracting());
}

TEST_F(LootHolderTest, WithoutAMatchingToolTheChestOnlyNamesItsLock) {
    Pack("K_GoldKey");
    // Nothing usable is left: the key does not fit the lock's name, and the pick fits but is
    // broken. No tool is tried, so the notice names the lock and gives no chance.
    Pick(50)->attritionData->isBroken = true;
    Use("Chest");
    EXPECT_EQ(Banner(), "LOCKED!\nAmateur Lock");
    EXPECT_TRUE(chest->IsLocked());
    EXPECT_FALSE(ComponentAt<SmartObjects::SmartObject>("Chest").IsInteracting());
}

TEST_F(LootHolderTest, ALockedChestWhoseOnlyTapAreaGoesOffWithTheLockIsTold) {
    // Tapped, it could never say which lock it is, nor try the hero's keys.
    world.LoadObjects(R"(
        <Object name="Sealed" template="props/loot_chest_locked" position="-3 0 6" loot="None">
          <LootHolder inputReceiverCollider="./Tap:BoxCollider"/>
          <SmartObject useInteractionIcon="false"/>
        </Object>)");
    // The check runs when the chest starts, so a frame has to pass before its message can be in
    // the log.
    world.RunFrames();
    EXPECT_EQ(log.TakeErrors("[LootHolder] /Sealed: inputReceiverCollider is the only collider that taps find"), 1);
}

TEST_F(LootHolderTest, APickThatBeatsTheLockOpensItOnceAndTheWardedChestSaysItsWardWasDispelled) {
    hero->skillPickLock = 100;
    // With skill 100 the chance is 30 + 100 + 20 - 20 = 130, above the highest roll, so the
    // outcome does not hang on the die.
    Pick(10);
    Use("Chest");
    EXPECT_FALSE(chest->IsLocked());
    EXPECT_EQ(Banner(), "UNLOCKED!\nSkill [Pick Lock] succeeded!");
    // Its lock has left the registry, so a second pick finds no lock there.
    const Ref<KeyToActivateLogic> lock = chest->GetComponent<KeyToActivateLogic>();
    // Counting instead of searching for one shows that no second entry was left behind.
    EXPECT_EQ(std::ranges::count(GameManager::instance->listOfKeysToActivateLogic, lock), 0);

    // Puts him before the warded chest, as far from it as he stood from the first.
    hero->GetTransform().SetPosition({6, 0, 1});
    const Ref<Item> key = Pack("K_BronzeKey");
    Use("Warded");
    world.RunFrames();
    // The reference turns empty when the item is destroyed, and the frames above give that time to
    // happen.
    EXPECT_FALSE(key);  // the only one, used up
    EXPECT_FALSE(ComponentAt<LootHolder>("Warded").IsLocked());
    EXPECT_EQ(Banner(), "UNLOCKED!\nMagical ward was dispelled");

    // Unlocking an unlocked chest says nothing.
    ComponentAt<NotifyManager>("Services").CloseTopNotification();
    // Called directly, past any search for a tool. The notice was closed first, so an empty banner
    // shows that nothing new was said.
    ComponentAt<LootHolder>("Warded").OnKeyLogicActivated();
    EXPECT_EQ(Banner(), "");
}

TEST_F(LootHolderTest, AnOpenedChestThrowsEachItemWithAPushOfItsOwnAndItsCoinsThenNeverOpensAgain) {
    // Put second and not last, so that the items after it prove that an unknown id is skipped and
    // does not end the throwing.
    chest->items.insert(chest->items.begin() + 1, "X_Unknown");
    chest->Unlock();
    Use("Chest");
    EXPECT_TRUE(chest->IsOpened());
    // Opening turns the interaction off at once, long before the loot appears, so the hero cannot
    // start it again in between.
    EXPECT_FALSE(ComponentAt<SmartObjects::SmartObject>("Chest").IsInteractionEnabled());

    // The hero kneels half a second in, the lid opens a second in, and the loot flies out after one more.
    world.RunFor(0.6s);
    EXPECT_TRUE(hero->GetComponent<Animator>()->GetBool(AnimHashes::InteractionObjects));
    // That makes 1.9 seconds, just short of the two at which the loot flies; the wait below allows
    // until 2.2.
    world.RunFor(1.3s);
    EXPECT_TRUE(Pickups().empty());
    ASSERT_TRUE(world.RunUntil([] { return !Pickups().empty(); }, 0.3s));
    EXPECT_EQ(log.TakeErrors("[LootHolder] Loot is trying to create an item that the ItemsManager doesnt know. Id: "
                             "X_Unknown"),
              1);
    EXPECT_EQ(chest->possibleForces.size(), 4u);  // one of five is dropped at random, for four ids
    std::vector<std::string> thrown;
    for (const Ref<DumbCollectableItemComponent>& pickup : Pickups()) {
        thrown.push_back(pickup->theRealItem->itemData->id);
        // Loot starts one unit above the chest. The tolerance leaves room for the little it has
        // flown when it is seen.
        EXPECT_TRUE(IsNear(pickup->GetTransform().Position(), chest->GetTransform().Position() + Vec3(0, 1, 0), 0.3f));
        EXPECT_FALSE(pickup->GetComponent<RigidBody>()->isKinematic);
    }
    // The order of the list is kept, with the unknown id simply left out.
    EXPECT_EQ(thrown, (std::vector<std::string>{"C_Onigiri", "T_Ink_Painting", "C_Green_Tea"}));
    const std::vector<Ref<MonComponent>> coins = Scenes::FindAll<MonComponent>();
    // One coin for each of the 3 mon set on the chest, scattered within 2.5 units of it along x
    // and z.
    EXPECT_EQ(coins.size(), 3u);
    for (const Ref<MonComponent>& coin : coins) {
        const Vec3 offset = coin->GetTransform().Position() - chest->GetTransform().Position();
        EXPECT_LE(std::abs(offset.x), 2.5f);
        EXPECT_LE(std::abs(offset.z), 2.5f);
    }
    // The interaction ends with the throw and not with the landing: the hero is free again while
    // the loot is still in the air.
    EXPECT_FALSE(hero->GetComponent<Animator>()->GetBool(AnimHashes::InteractionObjects));
    EXPECT_FALSE(ComponentAt<SmartObjects::SmartObject>("Chest").IsInteracting());

    // The loot lands in front of the chest, where the hero stands, and rests there.
    ASSERT_TRUE(world.RunUntil(
        [] {
            return std::ranges::all_of(Pickups(), [](const Ref<DumbCollectableItemComponent>& pickup) {
                return pickup->GetComponent<RigidBody>()->isKinematic;
            });
        },
        5s));
    for (const Ref<DumbCollectableItemComponent>& pickup : Pickups()) {
        // The five pushes all have a negative z and the chest is not turned, so whichever push was
        // dropped, the loot comes down on the hero's side.
        EXPECT_LT(pickup->GetTransform().Position().z, chest->GetTransform().Position().z);
        EXPECT_NEAR(pickup->GetTransform().Position().y, 0, 0.3f);
    }
}

TEST_F(LootHolderTest, AKindListedBeforeTheChestStillHearsItsPlay) {
    // The chest takes its smart object's play for itself; what listens to it must come after, wherever it is listed.
    world.LoadObjects(R"(
        <Object name="Trunk" position="-3 0 3">
          <SmartObject/>
          <BlankInteraction timer="0.2"/>
          <ClipPlayer clips="loot_chest"/>
          <LootHolder openning="loot_chest:Open"/>
        </Object>)");
    world.RunFrames();
    Use("Trunk");
    // Checked with no frame in between: the trunk counts as opened as soon as it is played.
    EXPECT_TRUE(ComponentAt<LootHolder>("Trunk").IsOpened());
    // Longer than the blank interaction's 0.2 seconds. That timer only starts if the interaction
    // has heard the play, although it is listed before the chest.
    world.RunFor(0.3s);
    EXPECT_FALSE(ComponentAt<SmartObjects::SmartObject>("Trunk").IsInteracting());  // the blank one's end
}

TEST_F(LootHolderTest, APushIsInTheChestsOwnAxes) {
    // Turned to face +x, a push to its right goes towards -z.
    chest->GetTransform().SetRotation(Euler(0, 90, 0));
    chest->items = {"C_Onigiri"};
    // One push for one item, so nothing is left to the random choice of pushes.
    chest->possibleForces = {{1, 0, 0}};
    chest->Unlock();
    Use("Chest");
    ASSERT_TRUE(world.RunUntil([] { return !Pickups().empty(); }, 3s));
    // Measured from where the item is first seen, so that only its movement counts and not its
    // starting point.
    const Vec3 start = Pickups()[0]->GetTransform().Position();
    world.RunFor(0.2s);
    const Vec3 moved = Pickups()[0]->GetTransform().Position() - start;
    EXPECT_LT(moved.z, -0.05f);
    // Hardly any movement along x: the push was turned with the chest and not merely mixed with
    // the world's axes.
    EXPECT_NEAR(moved.x, 0, 0.01f);
}

TEST_F(LootHolderTest, LootIsCappedByThePushesAndAPremiumChestDrawsOnlyFromItsPremiumPreset) {
    // The chest should hold between least and most items, both included. The two differ where the
    // preset draws at random, and are equal where the number of pushes or the list settles it.
    struct Case {
        std::string_view preset;
        bool premium;
        std::size_t pushes;
        std::string fixed;
        std::size_t least, most;
    };
    for (const auto& [preset, premium, pushes, fixed, least, most] : std::vector<Case>{
             // The ordinary preset always gives an onigiri, and perhaps two more.
             {"Loot_Ordinary_mundane", false, 7, "", 1, 3},
             {"Loot_Ordinary_mundane", false, 1, "", 1, 1},
             // A designer's list longer than the pushes keeps only as many as there are.
             {"None", false, 2, "T_Koban, T_Ink_Painting, T_Koban", 2, 2},
             {"Loot_Ordinary_mundane", true, 7, "", 0, 0},
         }) {
        std::string forces;
        // Repeats one push as often as asked, with commas between; for 2 this gives "0 2 -1, 0 2
        // -1".
        for (std::size_t i = 0; i < pushes; ++i) forces += fmt::format("{}0 2 -1", i == 0 ? "" : ", ");
        world.LoadObjects(fmt::format(
            R"(<Object template="managers/items"/>
               <Object name="Chest" template="props/loot_chest" loot="{}">
                 <LootHolder isPremium="{}" items="{}" possibleForces="{}"/>
                 <SmartObject useInteractionIcon="false"/>
               </Object>)",
            preset, premium, fixed, forces));
        world.RunFrames();
        // Looked up anew after each load, because the member chest still points at the one that
        // SetUp found.
        const LootHolder& loaded = ComponentAt<LootHolder>("Chest");
        EXPECT_GE(loaded.items.size(), least) << preset << " " << pushes;
        EXPECT_LE(loaded.items.size(), most) << preset << " " << pushes;
        // Skipped when the chest may be empty, since at(0) would throw. A given list must keep its
        // own first item, and the preset's first is the certain onigiri.
        if (least > 0) EXPECT_EQ(loaded.items.at(0), fixed.empty() ? "C_Onigiri" : "T_Koban");
    }
}

}  // namespace
