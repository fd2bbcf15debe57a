/*
 * Plays smart object interactions and throws pickups in a running world, then checks what the hero
 * receives, what falls to the ground and in which order listeners hear of it. The interaction
 * tests start from the three givers loaded in SetUp: Use hands the hero's interactor to an object
 * and plays it, and the lever's timer then leads to the free, the end and the gift. Time moves on
 * only when a test runs the world, and Toasts() itself runs it for 20 seconds, so checks on things
 * in flight have to come before it. ThrowTest needs just the level and skips the interactions.
 */
#include "engine/animation/animator.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/characters/character_component.h"
#include "game/characters/controllers/anim_hashes.h"
#include "game/level_objects/pickups/throw_object_component.h"
#include "game/level_objects/smart_objects/give_item.h"
#include "game/level_objects/smart_objects/simple_interactions.h"
#include "loot_fixture.h"

namespace {

using SmartObjects::SmartObject;

/// A lever two steps before the hero with a gift on its end, a shelf with a gift on its free, and a gift that the
/// hero walks into, off to his side.
class InteractionsTest : public LootTest {
protected:
    // The Cache's box reaches from x 11 to 13 and z 0 to 2, and its centre is raised by 1 so that
    // it stands on the ground. A test that wants an entry must place a character outside that area
    // first, let frames pass and then move him in.
    void SetUp() override {
        LoadLevel(R"(
            <Object name="Lever" position="3 0 3">
              <SmartObject/>
              <BlankInteraction timer="1.5" interactionType="PullAndPushObjects"/>
              <GiveItem items="W_Yari, H_Jingasa, W_Katana" giveTrigger="SmartObjectEndInteraction"/>
            </Object>
            <Object name="Shelf" position="-3 0 3">
              <SmartObject/>
              <GiveItem items="Q_Sealed_Letter" giveTrigger="SmartObjectFreeInteraction" isQuest="true"/>
            </Object>
            <Object name="Cache" position="12 0 1">
              <BoxCollider isTrigger="true" size="2 2 2" center="0 1 0"/>
              <GiveItem items="T_Koban" giveTrigger="OnPlayerEntry"/>
            </Object>)");
    }

    bool HeroAnimating() const { return hero->GetComponent<Animator>()->GetBool(AnimHashes::InteractionObjects); }
};

TEST_F(InteractionsTest, ABlankInteractionAnimatesTheHeroForItsTimeThenFreesAndEndsAndCanRunAgain) {
    std::string events;
    SmartObject& lever = ComponentAt<SmartObject>("Lever");
    lever.OnFreeInteraction.Add(&lever, [&] { events += "free "; });
    lever.OnEndInteraction.Add(&lever, [&] { events += "end "; });
    // The listeners are added once, before the loop, so the second run reaches the same two.
    // Clearing the string lets each run be compared from nothing, and an event heard twice would
    // show as a longer string.
    for (int run = 0; run < 2; ++run) {
        events.clear();
        Use("Lever");
        world.RunFrames();
        EXPECT_TRUE(HeroAnimating());
        // The first frames and these 1.4 seconds stay short of the 1.5 second timer, and the 0.2
        // seconds after them carry past it. Free and end must therefore both fall in that second
        // stretch.
        world.RunFor(1.4s);
        EXPECT_EQ(events, "");
        world.RunFor(0.2s);
        EXPECT_EQ(events, "free end ");
        EXPECT_FALSE(HeroAnimating());
        EXPECT_FALSE(lever.IsInteracting());
    }
}

TEST_F(InteractionsTest, WhatDoesNotFitIsThrownOutBeforeTheGiverAndEachPackedItemIsToldThenTheWhole) {
    FillBackpack();
    // Two free slots for three gifts: they are filled in the order of the items attribute, so the
    // yari takes slot 0, the jingasa slot 1, and the katana is left over.
    backpack->Unpack(0);
    backpack->Unpack(1);
    Use("Lever");
    // Stops on the frame the pickup appears, since the checks below need it still near its start.
    // Two seconds leave room beyond the lever's 1.5.
    ASSERT_TRUE(world.RunUntil([] { return !Pickups().empty(); }, 2s));
    EXPECT_EQ(backpack->slots[0]->itemData->id, "W_Yari");
    EXPECT_EQ(backpack->slots[1]->itemData->id, "H_Jingasa");
    const std::vector<Ref<DumbCollectableItemComponent>> dropped = Pickups();
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0]->theRealItem->itemData->id, "W_Katana");
    // Not kinematic means that it is still flying. The same flag turning true is what the wait
    // below takes as landed.
    EXPECT_FALSE(dropped[0]->GetComponent<RigidBody>()->isKinematic);
    // One unit above the lever's own position; the tolerance covers what it may have moved by the
    // time it is seen.
    EXPECT_TRUE(IsNear(dropped[0]->GetTransform().Position(), {3, 1, 3}, 0.05f));
    ASSERT_TRUE(world.RunUntil([&] { return dropped[0]->GetComponent<RigidBody>()->isKinematic; }, 3s));
    EXPECT_GT(dropped[0]->GetTransform().Position().z, 3);  // along the lever's forward
    // Two single notices for the two packed items, then one for the whole gift in the plural. The
    // katana on the ground gets none of its own.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Item received", "Item received", "Items received"}));

    // Given once: the next end gives nothing.
    Use("Lever");
    // The gift has filled the two free slots again, so a second giving would have to throw its
    // items out, and the count of pickups would rise above 1.
    world.RunFor(1.6s);
    EXPECT_EQ(Pickups().size(), 1u);
    EXPECT_FALSE(ComponentAt<GiveItem>("Lever").IsEnabled());
}

TEST_F(InteractionsTest, OneItemIsToldTwiceAndAQuestItemAlreadyHeldIsNeitherGivenNorTold) {
    // A giver built in code and called directly, with no trigger involved. Its one item gives the
    // notice for the item and then the one for the whole, here in the singular.
    GiveItem& single = *ObjectAt("Cache").AddComponent<GiveItem>();
    single.items = {"C_Bandage"};
    single.GiveItemToCharacter(hero);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Item received", "Item received"}));

    // The list keeps growing from one call of Toasts() to the next, so it is emptied to see just
    // what the next gift tells.
    toasts.clear();
    Use("Shelf");
    // The shelf has no blank interaction whose timer would free it, so the test does that by hand,
    // and the free is the giver's trigger.
    ComponentAt<SmartObject>("Shelf").FreeInteraction();
    ASSERT_TRUE(backpack->GetQuestItemById("Q_Sealed_Letter"));
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Quest item received"}));

    toasts.clear();
    // A fresh giver, so that what holds the gift back is the letter already held and not that the
    // first giver has spent itself.
    GiveItem& again = *ObjectAt("Shelf").AddComponent<GiveItem>();
    again.items = {"Q_Sealed_Letter"};
    again.isQuest = true;
    again.GiveItemToCharacter(hero);
    EXPECT_TRUE(Toasts().empty());
    // Empty slots convert to false, so this counts the filled ones: still a single letter.
    EXPECT_EQ(std::ranges::count_if(backpack->questSlots, [](const Ref<Item>& item) { return bool(item); }), 1);
}

TEST_F(InteractionsTest, AGiftOnEntryIsForTheHeroAloneAndOnlyOnce) {
    const Ref<SceneObject> bandit = SceneObject::Create("Bandit");
    bandit->tag = "Enemy";
    bandit->GetTransform().SetPosition({12, 0, 6});
    bandit->AddComponent<CapsuleCollider>();
    // Kinematic, so that he stays where SetPosition puts him and physics does not move him.
    bandit->AddComponent<RigidBody>()->isKinematic = true;
    bandit->AddComponent<CharacterComponent>();
    bandit->AddComponent<Backpack>();
    // He starts at z 6, outside the box, and these frames let him exist there before he is moved
    // in, which makes the move an entry.
    world.RunFrames();
    bandit->GetTransform().SetPosition({12, 0, 1});
    world.RunFrames(3);
    // The collider goes off when the gift is given, so its still being on shows that the bandit
    // has not used up the hero's gift.
    EXPECT_TRUE(ComponentAt<BoxCollider>("Cache").IsEnabled());
    EXPECT_EQ(bandit->GetComponent<Backpack>()->GetQuantityOfItemsPacked(), 0);

    hero->GetTransform().SetPosition({12, 0, 1});
    world.RunFrames(3);
    EXPECT_FALSE(ComponentAt<BoxCollider>("Cache").IsEnabled());
    ASSERT_TRUE(equipment->TryGetItemById("T_Koban"));
    // Taken after the first gift, so the check does not depend on how many koban one gift holds.
    const int kobans = equipment->TryGetItemById("T_Koban")->itemData->quantity;
    // Out of the box and back in, to make a second real entry.
    hero->GetTransform().SetPosition({3, 0, 1});
    world.RunFrames(3);
    hero->GetTransform().SetPosition({12, 0, 1});
    world.RunFrames(3);
    EXPECT_EQ(equipment->TryGetItemById("T_Koban")->itemData->quantity, kobans);
}

TEST_F(InteractionsTest, AnObjectThatGoesOnItsEndLetsTheOtherListenersAndTheEndItselfRunFirst) {
    SmartObject& lever = ComponentAt<SmartObject>("Lever");
    const Ref<SceneObject> leverObject = lever.GetObject();
    // Added before the two listeners below, so it stands ahead of them on the same event. Were the
    // object destroyed at once, they might never be called.
    leverObject->AddComponent<SmartObjects::DestroyOnInteractionEnd>();
    bool heardAfter = false;
    bool cleaned = false;
    // Registered under the hero, who is still there after the lever has gone.
    lever.OnEndInteraction.Add(hero, [&] { heardAfter = true; });
    lever.OnInteractorCleaned.Add(hero, [&] { cleaned = true; });
    Use("Lever");
    ASSERT_TRUE(world.RunUntil([&] { return heardAfter; }, 2s));
    EXPECT_TRUE(cleaned);
    EXPECT_TRUE(equipment->TryGetItemById("W_Yari"));  // the gift on the same end
    // The reference turns empty once the object is destroyed; the plain reference to the lever's
    // component must not be used from here on.
    EXPECT_FALSE(leverObject);
}

/// A body thrown over two floors: the ground, on which it comes to rest, and a plank on another layer.
class ThrowTest : public LootTest {};

TEST_F(ThrowTest, AThrownObjectFliesUnderGravityAndRestsOnlyOnTheLayersOfItsMask) {
    LoadLevel(R"(
        <Object name="Plank" position="10 0.5 1"><BoxCollider size="2 0.2 2"/></Object>)");
    const auto throwAt = [](Vec3 position) {
        const Ref<DumbCollectableItemComponent> pickup =
            ItemsManager::instance->SpawnDumbCollectableObject(ItemsManager::instance->InstantiateItem("C_Onigiri"));
        // Placed before the throw, so that the flight starts from this point.
        pickup->GetTransform().SetPosition(position);
        pickup->GetComponent<ThrowObjectComponent>()->Throw({0, 1, 0});
        return pickup->GetComponent<RigidBody>();
    };
    const Ref<RigidBody> onGround = throwAt({0, 1, 4});
    // The plank's top is at y 0.6 (0.5 and half of 0.2), so this one starts 0.4 above it, while
    // the other is well clear of it.
    const Ref<RigidBody> onPlank = throwAt({10, 1, 1});
    world.RunFor(0.1s);
    EXPECT_GT(onGround->GetTransform().Position().y, 1);  // the push lifts it first
    ASSERT_TRUE(world.RunUntil([&] { return onGround->isKinematic; }, 3s));
    EXPECT_NEAR(onGround->GetTransform().Position().y, 0, 0.1f);  // where it touched, within a step's fall
    EXPECT_FALSE(onGround->useGravity);
    // Exact equality is meant: a body at rest is kinematic and without gravity, so a further
    // second may not shift it at all.
    const Vec3 rest = onGround->GetTransform().Position();
    world.RunFor(1s);
    EXPECT_EQ(onGround->GetTransform().Position(), rest);
    // The plank holds the other up, but it does not freeze it.
    EXPECT_FALSE(onPlank->isKinematic);
    EXPECT_TRUE(onPlank->useGravity);
}

}  // namespace
