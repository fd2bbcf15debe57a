/*
 * Builds small UI scenes from markup and checks how UICenterScroll brings a page to the middle,
 * and how it behaves with no ScrollView to move. The fixture lays out the pages, runs a frame and
 * keeps a pointer to the scroll. The second test loads a scene of its own and looks its component
 * up afresh.
 */
#include "engine/ui/scroll_view.h"
#include "game/ui/framework/ui_center_scroll.h"
#include "support/world_test.h"

namespace {

/// A view that scrolls sideways over three pages 300 apart, the first in the middle.
class CenterScrollTest : public WorldTest {
protected:
    void SetUp() override {
        world.LoadObjects(R"(<Object name="UI" template="ui/theme/root">
            <Object name="View"><Widget size="300 200"/><Panel clips="true" size="300 200"/><TouchBox/>
              <ScrollView movement="Horizontal" restrictWithinPanel="false"/>
              <Object name="Pages"><UICenterScroll springStrength="8" nextPageThreshold="40"/>
                <Object name="Page{i}" repeat="3" step="300 0 0"><Widget size="280 180"/></Object>
              </Object>
            </Object></Object>)");
        // The first test expects Page0 to be centred by the end of this frame, before any page is
        // asked for.
        world.RunFrames();
        scroll = &ComponentAt<UICenterScroll>("UI/View/Pages");
    }

    static float PageX(int index) {
        return ObjectAt(fmt::format("UI/View/Pages/Page{}", index)).GetTransform().Position().x;
    }

    UICenterScroll* scroll = nullptr;
};

TEST_F(CenterScrollTest, ItSpringsAChosenPageToTheMiddleAlongItsOwnAxisOnly) {
    EXPECT_EQ(scroll->centeredObject(), &ObjectAt("UI/View/Pages/Page0"));
    const float middle = PageX(0);
    const float height = ObjectAt("UI/View/Pages/Page2").GetTransform().Position().y;
    bool settled = false;
    // Set before CenterOn, so the end of the spring can't be missed; the wait below ends on this
    // flag or fails after three seconds.
    scroll->onFinished = {&ObjectAt("UI"), [&] { settled = true; }};
    scroll->CenterOn(ObjectAt("UI/View/Pages/Page2").GetTransform());
    ASSERT_TRUE(world.RunUntil([&] { return settled; }, 3s));
    EXPECT_NEAR(PageX(2), middle, 0.5f);
    EXPECT_EQ(ObjectAt("UI/View/Pages/Page2").GetTransform().Position().y, height);

    // Left near a page, it snaps to the nearest.
    scroll->Recenter();
    // Page2 already stands in the middle, so a second of running would show any drift to another
    // page.
    world.RunFor(1s);
    EXPECT_EQ(scroll->centeredObject(), &ObjectAt("UI/View/Pages/Page2"));
}

TEST_F(CenterScrollTest, WithoutAScrollViewAboveItWarnsOnceAndSwitchesOff) {
    world.LoadObjects(R"(<Object name="UI" template="ui/theme/root">
        <Object name="Loose"><UICenterScroll/><Object name="Page"/></Object></Object>)");
    world.RunFrames();
    EXPECT_EQ(log.CountOf("UICenterScroll requires ScrollView on a parent object in order to work"), 1);
    auto& loose = ComponentAt<UICenterScroll>("UI/Loose");
    EXPECT_FALSE(loose.IsEnabled());
    loose.CenterOn(ObjectAt("UI/Loose/Page").GetTransform());  // it never found a view, so nothing happens
    EXPECT_FALSE(loose.centeredObject());
}

}  // namespace
