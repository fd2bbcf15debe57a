/*
 * Loads a small scene with three lists and two description panels on one master strip, and runs
 * the sliding shop controller through it. The fixture adds the grids and assigns the four scroll
 * views by hand, and each test then calls initialize() before it scrolls or fades. World time has
 * to run between a command and its check, because the spring and the fade both play over several
 * frames.
 */
#include "game/ui/windows/shop/shop_abstract_controller.h"

#include "engine/platform/screen.h"
#include "engine/ui/panel_spring.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tweens.h"
#include "game/ui/framework/layout_components.h"
#include "support/world_test.h"

namespace {

/// The sliding panel has no kind of its own in the game yet.
class SlidingShop : public ShopAbstractController {};

/// Three lists on one master strip, each with a grid of slots, and the two description panels between them.
class ShopAbstractControllerTest : public WorldTest {
protected:
    void SetUp() override {
        // Half of this width, 640, is the offset that the scrolling expectations below are built
        // on.
        world.Get<ScreenState>().width = 1280;
        world.LoadObjects(R"(
            <Object name="UI" template="ui/theme/root">
              <Object name="Shop">
                <Widget size="960 600"/>
                <AlphaTween from="0" to="1" duration="0.2" enabled="false"/>
                <Object name="Master">
                  <Panel clips="true" size="960 600"/><TouchBox/><ScrollView movement="Horizontal"/>
                  <Object name="Buy" template="ui/theme/scroll_list" position="-300 0 0"/>
                  <Object name="ItemToBuyDescription" position="100 0 0">
                    <Widget size="300 500"/><ShopItemDescriptionComponent/>
                  </Object>
                  <Object name="Sell" template="ui/theme/scroll_list" position="500 0 0"/>
                  <Object name="ItemToSellDescription" position="900 0 0">
                    <Widget size="300 500"/><ShopItemDescriptionComponent/>
                  </Object>
                  <Object name="Repair" template="ui/theme/scroll_list" position="1300 0 0"/>
                </Object>
              </Object>
            </Object>)");
        for (const char* list : {"Buy", "Sell", "Repair"}) {
            SceneObject& rows = ObjectAt(fmt::format("UI/Shop/Master/{}/View/Rows", list));
            // The template's rows get their widget and grid here, before initialize(), because the
            // test expects the controller to hand back these very grids. The three grids share the
            // Buy list's sprite as reference.
            rows.AddComponent<Widget>();
            rows.AddComponent<GridController>()->refSprite = ObjectAt("UI/Shop/Master/Buy").GetComponent<Sprite>();
        }
        shop = ObjectAt("UI/Shop").AddComponent<SlidingShop>();
        shop->masterScrollView = ObjectAt("UI/Shop/Master").GetComponent<ScrollView>();
        shop->buyScrollView = ObjectAt("UI/Shop/Master/Buy/View").GetComponent<ScrollView>();
        shop->sellScrollView = ObjectAt("UI/Shop/Master/Sell/View").GetComponent<ScrollView>();
        shop->repairScrollView = ObjectAt("UI/Shop/Master/Repair/View").GetComponent<ScrollView>();
        world.RunFrames(2);
    }

    float MasterX() const { return shop->masterScrollView->GetTransform().LocalPosition().x; }

    Ref<SlidingShop> shop;
};

TEST_F(ShopAbstractControllerTest, FindsItsPartsAndSpringsFromListToList) {
    shop->initialize();
    EXPECT_EQ(shop->getBuyItemDescription()->GetObject().name, "ItemToBuyDescription");
    EXPECT_EQ(shop->getSellItemDescription()->GetObject().name, "ItemToSellDescription");
    EXPECT_EQ(shop->getBuyGrid(), ObjectAt("UI/Shop/Master/Buy/View/Rows").GetComponent<GridController>());
    EXPECT_EQ(shop->getRepairGrid(), ObjectAt("UI/Shop/Master/Repair/View/Rows").GetComponent<GridController>());
    EXPECT_EQ(shop->getMasterScrollView(), shop->masterScrollView);
    EXPECT_TRUE(shop->tween);

    // Half the screen's width in pixels to the left of the description panel's place.
    shop->scrollToSell();
    world.RunFor(2s);
    // The sell description stands at x 900 on the strip, so the strip comes to rest at -900 - 640
    // = -1540. For the buy description at x 100 it is -740.
    EXPECT_NEAR(MasterX(), -900 - 640, 0.5f);
    shop->scrollToBuy();
    world.RunFor(2s);
    EXPECT_NEAR(MasterX(), -100 - 640, 0.5f);
    // The spring switches itself off once it has arrived.
    EXPECT_FALSE(shop->springPanel->IsEnabled());
    shop->scrollToRepair();
    // The spring is still on its way after this short time, so the check reads its target and not
    // the strip's position. The target brings the right edge of the content to x 640.
    world.RunFor(0.1s);
    EXPECT_NEAR(shop->springPanel->target.x, 640 - ContentRect(shop->masterScrollView->GetObject())->max.x, 0.5f);
}

TEST_F(ShopAbstractControllerTest, FadesInAndOutInTurn) {
    shop->initialize();
    shop->switchVisible(true);
    // The flag is true after opening, and the next toggle plays towards 1 again before flipping
    // it. Only the toggle after that, starting from false, fades to 0.
    EXPECT_TRUE(shop->isHide);
    // Longer than the tween's 0.2 seconds, so the factor has reached its end.
    world.RunFor(0.5s);
    EXPECT_FLOAT_EQ(shop->tween->Factor(), 1);
    shop->switchCurrentVisible();  // the way it was last played, once more
    EXPECT_FALSE(shop->isHide);
    world.RunFor(0.5s);
    EXPECT_FLOAT_EQ(shop->tween->Factor(), 1);
    shop->switchCurrentVisible();
    EXPECT_TRUE(shop->isHide);
    world.RunFor(0.5s);
    EXPECT_FLOAT_EQ(shop->tween->Factor(), 0);
}

}  // namespace
