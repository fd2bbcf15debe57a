/*
 * Tests the route driver itself on a small made-up scene: taps must land where they are aimed,
 * steps that a player could not do must throw with the right reason, and a relaunch must keep what
 * was saved while the clock moves on. The fixture starts the program and loads the widgets before
 * each test. The buttons it finds then write to one shared string, from which a test reads what
 * was clicked and in what order.
 */
#include "playthrough/playthrough.h"

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/platform/clock.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"

namespace {

/// The driver must fail wherever a player would, or the routes prove nothing.
class RouteDriverTest : public Playthrough {
protected:
    RouteDriverTest() {
        Launch("--scene Garden");
        world->LoadObjects(R"(
            <Object name="Eye" tag="MainCamera" position="0 0 -10"><Camera/></Object>
            <Object name="Ui" template="ui/theme/root">
              <Object name="Left" position="-300 0 0">
                <Object name="Ok" template="ui/theme/button" text="Yes"/>
              </Object>
              <Object name="Right" position="300 0 0">
                <Object name="Ok" template="ui/theme/button" text="Surely"/>
              </Object>
              <Object name="Faded" position="0 200 0">
                <Panel color="ink 0"/>
                <Object name="Ghost" template="ui/theme/button" text="Boo"/>
              </Object>
              <Object name="Far" template="ui/theme/button" position="2000 0 0" text="Away"/>
              <Object name="Veil" template="ui/theme/blocker" active="false"/>
            </Object>)");
        for (const Ref<Button>& button : Scenes::FindAll<Button>()) {
            // Both reachable buttons are named Ok, so the parent's name tells them apart.
            button->OnClicked.Add([this, button] { clicks += button->GetObject().Parent()->name + " "; });
        }
    }

    template <class Step>
    static void ExpectRefusal(std::string_view reason, const Step& step) {
        EXPECT_THAT(step, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
    }

    std::string clicks;
};

TEST_F(RouteDriverTest, TapsWidgetsByPathOrTextAndTheWorldBetweenThem) {
    Tap("Right/Ok");
    // Both Ok buttons lie under Ui; the test expects Left's, the first in the tree.
    Tap("Ui/Ok");
    TapText("Surely");
    EXPECT_EQ(clicks, "Right Left Right ");

    Vec2 tapped;
    Input::Gestures().OnTap.Add([&](const Gesture& tap) { tapped = tap.position; });
    Tap(Vec3(0, 0, 0));
    // The camera looks straight at the origin, which therefore falls in the middle of the screen,
    // between the two buttons.
    EXPECT_EQ(tapped, Vec2(640, 360));
}

TEST_F(RouteDriverTest, RefusesWhatAPlayerCouldNotSeeOrReach) {
    EXPECT_TRUE(Shows("Sure"));
    EXPECT_FALSE(Shows("Boo") || Shows("Away"));
    ExpectRefusal("not shown", [&] { Tap("Veil"); });
    ExpectRefusal("faded out", [&] { Tap("Ghost"); });
    ExpectRefusal("off the screen", [&] { Tap("Far"); });
    // The camera stands at z -10 and looks towards positive z, so this point is behind it.
    ExpectRefusal("out of view", [&] { Tap(Vec3(0, 0, -20)); });

    Scenes::FindObject("Ui")->FindChild("Veil")->SetActive(true);
    ExpectRefusal("lands on Ui/Veil", [&] { Tap("Left/Ok"); });
    ExpectRefusal("under Ui/Veil", [&] { Tap(Vec3(0, 0, 0)); });
    // A refused step must throw before it touches anything, so no click may have been recorded.
    EXPECT_EQ(clicks, "");
}

TEST_F(RouteDriverTest, ARelaunchKeepsTheSaveFolderAndMovesTheClockOn) {
    Preferences::SetInt("Visits", 3);
    const DateTime leftAt = WallClock::UtcNow();
    Relaunch("--scene Garden", TimeSpan::FromHours(5));
    EXPECT_EQ(Preferences::GetInt("Visits"), 3);
    // The tolerance of 0.01 hours, 36 seconds, leaves room for the restart itself.
    EXPECT_NEAR((WallClock::UtcNow() - leftAt).TotalHours(), 5, 0.01);
}

}  // namespace
