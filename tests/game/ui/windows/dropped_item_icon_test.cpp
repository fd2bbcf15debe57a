/*
 * Lays items on the ground of a level and follows the icons that the HUD shows for them: what they
 * draw, when they can be seen, how a key, a pad button or a tap sends the hero for the item, and
 * that they go when it goes. The pickup gives access to its icon, the collector tells what the
 * hero is after, and the distance between hero and item decides the rest.
 */
#include "engine/ui/sprite.h"
#include "engine/ui/touch_box.h"
#include "engine/ui/widget.h"
#include "game/items/items_collector.h"
#include "game/level_objects/loot_fixture.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/hud/ui_hud_window.h"
#include "game/ui/framework/screen_followers.h"
#include "game/ui/windows/ui_3d_item_icon.h"

namespace {

/// Items laid on the ground of a level with its HUD, near the hero and far from him.
class DroppedItemIconTest : public LootTest {
protected:
    void SetUp() override { LoadLevel(); }

    static Ref<DumbCollectableItemComponent> Drop(const Ref<Item>& item, Vec3 at) {
        const Ref<DumbCollectableItemComponent> pickup = ItemsManager::instance->SpawnDumbCollectableObject(item);
        // The pickup is spawned first and placed afterwards, so its icon is there before the item
        // has its final position.
        pickup->GetTransform().SetPosition(at);
        return pickup;
    }
    /// What the hero's collector is sent to fetch.
    static Ref<Item> Target() {
        const Ref<DumbCollectableItemComponent> pickup =
            PlayerController::instance->GetComponent<ItemsCollector>()->GetDumbItemToCollect();
        // An empty Ref stands for no target, so the tests can compare the result without asking
        // first.
        return pickup ? pickup->theRealItem : Ref<Item>();
    }
    static float Alpha(const DumbCollectableItemComponent& pickup) {
        return pickup.UiItemIcon()->GetComponent<Widget>()->Alpha();
    }
};

TEST_F(DroppedItemIconTest, TheIconShowsThePictureInItsQualityFrameAndTheTagOnlyForABrokenItem) {
    const Ref<Item> sword = Make("W_Katana");
    sword->attritionData->isBroken = true;
    const Ref<Item> rice = Make("C_Onigiri");
    const Ref<Item> odd = Make("T_Ink_Painting");
    // A name that the icons do not have, to bring out the picture used in its place. The frame
    // must still follow the item's quality.
    odd->itemData->spriteIconName = "no_such_picture";
    struct Case {
        Ref<Item> item;
        std::string_view icon, frame, tag;
    };
    for (const auto& [item, icon, frame, tag] :
         std::vector<Case>{{sword, "katana", "GUI_Frame_Slot_Regular", "GUI_Item_broken_tag"},
                           {rice, "onigiri", "GUI_Frame_Slot_Regular", "GUI_Item_None"},
                           {odd, "GUI_inventory_none", "GUI_Frame_Slot_Masterful", "GUI_Item_None"}}) {
        const Ref<DumbCollectableItemComponent> pickup = Drop(item, {3, 0, 4});
        const UI3dItemIcon& shown = *pickup->UiItemIcon();
        // The icon hangs in the HUD's container and not under the pickup, so it needs the follower
        // checked below to stay over its item.
        EXPECT_EQ(shown.GetObject().Parent(),
                  Ref<SceneObject>(HudManager::instance->Window()->container3dItemIcons->GetObject()));
        EXPECT_EQ(shown.iconSprite->spriteName, icon) << item->itemData->id;
        // The right name alone would not do: the sprite draws nothing unless its atlas has a
        // picture of that name.
        EXPECT_TRUE(shown.iconSprite->atlas.Contains(icon));
        EXPECT_EQ(shown.frameSprite->spriteName, frame);
        EXPECT_EQ(shown.brokenSprite->spriteName, tag);
        EXPECT_TRUE(shown.frameSprite->atlas.Contains(frame));
        EXPECT_TRUE(shown.brokenSprite->atlas.Contains(tag));
        const Ref<UIFollowTargetCustom> follower = shown.GetComponent<UIFollowTargetCustom>();
        EXPECT_TRUE(follower->IsEnabled());
        EXPECT_EQ(follower->target, Ref<Transform>(pickup->GetTransform()));
    }
}

TEST_F(DroppedItemIconTest, TheIconShowsOnlyWhileTheHeroIsNearAndGoesWithItsItemAnyWay) {
    const Ref<DumbCollectableItemComponent> pickup = Drop(Make("C_Onigiri"), {3, 0, 6});  // 5 from him
    world.RunFrames();
    EXPECT_EQ(Alpha(*pickup), 1);
    // The hero moves and the pickup stays. The icon still exists at this distance but is fully
    // transparent, so the limit lies between 5 and 8.
    hero->GetTransform().SetPosition({3, 0, -2});  // 8 away
    world.RunFrames();
    EXPECT_EQ(Alpha(*pickup), 0);
    EXPECT_FALSE(pickup->UiItemIcon()->IsShown());

    // Taken while the pickup can still be asked. The Ref turns empty when the icon's object is
    // destroyed, which is what the last check reads.
    const Ref<SceneObject> icon = pickup->UiItemIcon()->GetObject();
    Destroy(pickup->GetObject());
    world.RunFrames(2);
    EXPECT_FALSE(icon);
}

TEST_F(DroppedItemIconTest, LettingGoOfTheGuardPicksOnlyAShownIcon) {
    // The guard is let go all the time in a fight: a far item must not send the hero off.
    const Ref<Item> near = Make("C_Onigiri");
    const Ref<Item> far = Make("C_Green_Tea");
    Drop(near, {4, 0, 3});
    Drop(far, {3, 0, 14});
    world.RunFrames();
    input.Press(Key::LeftAlt);
    world.RunFrames();
    EXPECT_EQ(Target(), near);

    // The first target must be cleared, or the check at the end would find it again. The hero then
    // stands at least 23 away from both items, so neither icon shows, and the pad's button must
    // choose nothing.
    PlayerController::instance->GetComponent<ItemsCollector>()->SetDumbItemToCollect({});
    hero->GetTransform().SetPosition({3, 0, -20});
    world.RunFrames(2);
    input.Press(PadButton::A);
    world.RunFrames();
    EXPECT_FALSE(Target());
}

TEST_F(DroppedItemIconTest, ATapOnTheIconWalksTheHeroToTheItemWhichHeThenCarriesAndItsIconGoes) {
    const Ref<Item> tea = Make("C_Green_Tea");
    const Ref<DumbCollectableItemComponent> pickup = Drop(tea, {6, 0, 4});
    const Ref<SceneObject> icon = pickup->UiItemIcon()->GetObject();
    world.RunFor(0.3s);
    input.Tap(icon->GetComponentInChildren<TouchBox>()->ScreenRect().Center());
    // The Ref to the pickup turns empty when the item is taken. The assertion ends the test if
    // that takes longer than 8 seconds, as the checks below suppose it.
    ASSERT_TRUE(world.RunUntil([&] { return !pickup; }, 8s));
    EXPECT_FALSE(icon);
    EXPECT_TRUE(equipment->TryGetItemById("C_Green_Tea"));
    // He must have gone there himself: an item handed over from afar would leave him where he was.
    EXPECT_LT(Distance(hero->GetTransform().Position(), {6, 0, 4}), 2);
}

}  // namespace
