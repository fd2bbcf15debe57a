/*
 * Drives a vertical list inside a sideways strip with simulated drags, wheel turns and passing
 * time, then checks where the rows land on screen. The fixture records Row0's place and the view's
 * rectangle only after Load has run a frame, so the tests measure against a settled, untouched
 * layout. Screen y grows upwards, so a positive Scrolled means the rows have moved up.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/button.h"
#include "engine/ui/drag_item.h"
#include "engine/ui/panel_spring.h"
#include "engine/ui/widget_test_base.h"

namespace {

/// A list of twenty rows, on the first page of a strip that scrolls sideways.
class ScrollViewTest : public WidgetTest {
protected:
    ScrollViewTest() {
        Load(R"(<Object name="Strip"><Panel clips="true" size="400"/><ScrollView movement="Horizontal"/>
                  <Object name="List" template="ui/theme/scroll_list" size="400">
                    <Override path="View/Rows">
                      <Object name="Row{i}" repeat="20" template="ui/theme/button" size="320 56">
                        <DragItem restriction="PressAndHold" pressAndHoldDelay="0.5"/></Object>
                    </Override>
                  </Object>
                  <Object name="Page" position="400 0 0"><Widget size="400"/></Object></Object>)");
        start = At("Row0");
        frame = Get<Widget>("View").ScreenRect();
    }

    float Scrolled() const { return At("Row0").y - start.y; }
    static ScrollView& List() { return Get<ScrollView>("View"); }

    Vec2 start;
    Rect frame;
};

TEST_F(ScrollViewTest, OpensAtItsTopGlidesAfterAFlickAndKeepsItsFrameStill) {
    // Row0 is 56 high and lies 6 below the top edge, so its centre is 6 + 28 = 34 under
    // frame.max.y.
    EXPECT_NEAR(start.y, frame.max.y - 6 - 28, 0.1f);
    std::string heard;
    List().OnDragStarted.Add([&] { heard += "start "; });
    List().OnDragFinished.Add([&] { heard += "finish "; });
    Get<Button>("Row4").OnClicked.Add([&] { heard += "click "; });

    input.Drag(At("Row4"), At("Row4") + Vec2(20, 100), 200ms);
    const float atRelease = Scrolled();
    EXPECT_NEAR(atRelease, 100, 25);
    world.RunFor(3s);
    EXPECT_GT(Scrolled(), atRelease + 40);
    EXPECT_EQ(heard, "start finish ");
    EXPECT_TRUE(Covers("View", frame)) << "the strip has not moved either";

    List().ResetPosition();
    EXPECT_NEAR(Scrolled(), 0, 0.1f);
}

TEST_F(ScrollViewTest, SpringsBackFromBothEndsAndWhenRowsGo) {
    // Pulling down at the top end meets resistance: of the 200, the rows follow between 20 and
    // 150.
    input.Drag(At("Row0"), At("Row0") - Vec2(0, 200));
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    world.RunFor(2s);
    EXPECT_NEAR(Scrolled(), 0, 0.5f);

    input.TurnWheel(frame.Center(), -30);
    world.RunFor(3s);
    EXPECT_NEAR(At("Row19").y, frame.min.y + 6 + 28, 0.5f);

    // Only Row0 and Row1 stay, while the list is still scrolled for twenty rows; it has to return
    // to its top unprompted.
    for (int i = 2; i < 20; ++i) Named(fmt::format("Row{}", i)).SetActive(false);
    world.RunFor(2s);
    EXPECT_NEAR(Scrolled(), 0, 0.5f);
}

TEST_F(ScrollViewTest, ASidewaysDragMovesTheStripUnlessTheRowNamesItsViews) {
    // This ScrollDrag is given no view, so neither strip nor list moves, even once it is disabled.
    // The drags go left and up and cannot cancel out, so one check after both is enough.
    const Ref<ScrollDrag> drag = Named("Row2").AddComponent<ScrollDrag>();
    input.Drag(At("Row2"), At("Row2") + Vec2(-100, 20));
    drag->SetEnabled(false);
    input.Drag(At("Row2"), At("Row2") + Vec2(0, 100));
    EXPECT_TRUE(IsNear({At("Row0"), 0}, {start, 0}, 0.1f));

    input.Drag(At("Row3"), At("Row3") + Vec2(-100, 20));
    EXPECT_LT(At("Row0").x, start.x - 90);
    EXPECT_NEAR(Scrolled(), 0, 0.1f);
}

TEST_F(ScrollViewTest, HoldingPicksARowUpInsteadOfScrolling) {
    const Vec2 home = At("Row3");
    input.MouseDown(home);
    // Load stops the game's time, yet the hold still counts: 0.4 s falls short of the 0.5 s delay,
    // 0.6 s is past it.
    world.RunFor(0.4s);
    EXPECT_FALSE(Get<DragItem>("Row3").IsDragging());
    world.RunFor(0.2s);
    input.MouseMove(home + Vec2(0, 120));
    world.RunFrames();
    EXPECT_NEAR(At("Row3").y, home.y + 120, 0.1f);
    EXPECT_NEAR(Scrolled(), 0, 0.1f);

    input.MouseUp(home + Vec2(0, 120));
    world.RunFrames(2);
    EXPECT_NEAR(At("Row3").y, home.y, 0.1f);
}

TEST_F(ScrollViewTest, ASpringCentresARowEvenPastTheEndAndTheBarTakesOver) {
    // Centring the first row takes the list beyond its top end, and the spring must leave it
    // there.
    const Vec2 offset = List().OffsetToCenter(Named("Row0").GetTransform().Position());
    int arrivals = 0;
    PanelSpring::Begin(Named("View"), Named("View").GetTransform().LocalPosition() + Vec3(offset, 0), 8)
        .OnFinished.Add([&] { ++arrivals; });
    world.RunFor(2s);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(At("Row0").y, frame.Center().y, 0.1f);

    List().JumpTo(Named("Row10").GetTransform());
    EXPECT_NEAR(At("Row10").y, frame.Center().y, 0.1f);
    world.RunFrames();
    input.Drag(At("Thumb"), At("Thumb") - Vec2(0, 300));
    EXPECT_NEAR(List().Progress(), 1, 0.001f);
}

}  // namespace
