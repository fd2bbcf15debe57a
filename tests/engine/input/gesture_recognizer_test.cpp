/*
 * Plays scripted mouse, finger and wheel input into a test world and checks which gestures are
 * reported, in what order and with what figures. The fixture listens to the gesture events and
 * keeps two records: story, the order of kinds as words, and reports, the full data by kind. A
 * test plays its input, compares TakeStory, which also empties the story, and then looks into
 * reports, which keeps growing through the test. Calls such as Tap and Swipe play a gesture to its
 * end, while after single mouse events the test runs the frames itself.
 */
#include "engine/input/input.h"
#include "support/world_test.h"

namespace {

// Lies well clear of the strip x < 100 that LeftEdge claims, so strokes that begin here stay
// unclaimed.
constexpr Vec2 MIDDLE{640, 360};

class GestureTest : public WorldTest {
protected:
    GestureTest() {
        GestureEvents& events = Input::Gestures();
        const std::pair<std::string, Event<const Gesture&>&> kinds[]{
            {"start", events.OnTouchStart}, {"up", events.OnTouchUp}, {"tap", events.OnTap},
            {"double", events.OnDoubleTap}, {"hold", events.OnHold},  {"swipe", events.OnSwipe},
            {"swiped", events.OnSwipeEnd},  {"in", events.OnPinchIn}, {"out", events.OnPinchOut},
            {"pinched", events.OnPinchEnd},
        };
        for (const auto& [kind, event] : kinds) {
            // The name is copied into the handler because kinds is a local array that is gone once
            // the constructor returns.
            event.Add([this, name = kind](const Gesture& gesture) {
                // Swipes and pinches report again and again while they last, so a run of equal
                // kinds becomes one word; reports still gets each single one.
                if (story.empty() || story.back() != name) story.push_back(name);
                reports[name].push_back(gesture);
            });
        }
    }

    /// What was reported since the last call, with each run of one kind as one word.
    std::string TakeStory() { return fmt::format("{}", fmt::join(std::exchange(story, {}), " ")); }

    std::vector<std::string> story;
    std::unordered_map<std::string, std::vector<Gesture>> reports;
};

/// Stands for widgets that cover the left edge of the screen.
struct LeftEdge final : TouchClaimant {
    // The claimant is registered only as long as the object lives, so a test holds it in a local
    // variable.
    LeftEdge() { Input::AddClaimant(*this); }
    ~LeftEdge() { Input::RemoveClaimant(*this); }
    bool ClaimTouch(const Touch& touch) override { return touch.position.x < 100; }
    bool ClaimWheel(Vec2 position, float) override { return position.x < 100; }
};

TEST_F(GestureTest, TellsTapsHoldsAndSwipesApartAlsoWhileTimeStandsStill) {
    // With game time at a standstill, the hold of 1s must still report a duration near 1, so
    // gestures have to be timed by a clock that ignores the scale.
    Time::SetScale(0);
    input.Drag(MIDDLE, MIDDLE + Vec2(5, 0), 100ms);
    EXPECT_EQ(TakeStory(), "start tap up");
    EXPECT_EQ(reports["up"].back().fingerCount, 1);
    input.Hold(MIDDLE, 1s);
    EXPECT_EQ(TakeStory(), "start hold up");
    EXPECT_NEAR(reports["up"].back().duration, 1, 0.05);
    input.Swipe(MIDDLE, {150, 0});
    EXPECT_EQ(TakeStory(), "start swipe swiped up");
}

TEST_F(GestureTest, ADoubleTapIsTwoTapsCloseInTimeAndPlace) {
    input.DoubleTap(MIDDLE);
    // The third tap begins a new count: a tap that completed a double does not pair with the next
    // one.
    input.Tap(MIDDLE);
    EXPECT_EQ(TakeStory(), "start tap up start double up start tap up");
    // This tap follows the last one at once but 200 pixels away, and the next is in the same place
    // but half a second later, so neither makes a double.
    input.Tap(MIDDLE + Vec2(200, 0));
    world.RunFor(0.5s);
    input.Tap(MIDDLE + Vec2(200, 0));
    EXPECT_EQ(TakeStory(), "start tap up start tap up");
}

TEST_F(GestureTest, SwipesHaveEightDirections) {
    using enum SwipeDirection;
    // Positive y is up. Slopes on both sides of a sector's border are tried: (-90, 20) is about 13
    // degrees off the axis and counts as Left, (-90, 60) is about 34 degrees off and counts as
    // UpLeft.
    const std::pair<Vec2, SwipeDirection> swipes[]{
        {{-90, 20}, Left},   {{-90, -20}, Left},  {{90, -20}, Right},     {{20, 90}, Up},         {{0, -90}, Down},
        {{-90, 60}, UpLeft}, {{60, 90}, UpRight}, {{-90, -90}, DownLeft}, {{90, -60}, DownRight},
    };
    for (const auto& [by, direction] : swipes) {
        input.Swipe(MIDDLE, by);
        EXPECT_EQ(reports["swiped"].back().swipe, direction) << by.x << ' ' << by.y;
        EXPECT_EQ(reports["swiped"].back().swipeVector, by);
    }
}

TEST_F(GestureTest, AFlickWithinOneFrameIsOneSwipeReportWithAllOfItsMovement) {
    // All ten events are queued before a frame runs. The eight moves of 10 pixels must be summed
    // into one report of 80, not cut down to the last move.
    input.MouseDown(MIDDLE);
    for (int step = 1; step <= 8; ++step) input.MouseMove(MIDDLE + Vec2(step * 10, 0));
    input.MouseUp(MIDDLE + Vec2(80, 0));
    world.RunFrames(3);
    EXPECT_EQ(TakeStory(), "start swipe swiped up");
    ASSERT_EQ(reports["swipe"].size(), 1u);
    EXPECT_EQ(reports["swipe"][0].deltaPosition, Vec2(80, 0));
}

TEST_F(GestureTest, TwoFingersPinchAndNeitherTapNorSwipe) {
    input.Pinch(MIDDLE, 100, 130);
    EXPECT_EQ(TakeStory(), "start out up pinched");
    float total = 0;
    for (const Gesture& report : reports["out"]) total += report.pinchDelta;
    EXPECT_NEAR(total, 30, 0.01);
    EXPECT_NEAR(reports["out"].back().twoFingerDistance, 130, 0.01);

    input.Pinch(MIDDLE, 300, 100);
    EXPECT_EQ(TakeStory(), "start in up pinched");
    // The delta is positive for closing fingers too; the direction is told only by which event
    // reports it.
    EXPECT_GT(reports["in"].back().pinchDelta, 0);
    // A change of one pixel is too small for a pinch, and two fingers do not make a tap either, so
    // only start and up remain.
    input.Pinch(MIDDLE, 100, 101);
    EXPECT_EQ(TakeStory(), "start up");
    EXPECT_EQ(reports["up"].back().fingerCount, 2);
}

TEST_F(GestureTest, TheWheelIsAPinch) {
    input.TurnWheel(MIDDLE, 1);
    input.TurnWheel(MIDDLE, -2);
    // A wheel has no fingers, hence no start or up, and each turn is a finished pinch of its own.
    EXPECT_EQ(TakeStory(), "out pinched in pinched");
    EXPECT_EQ(reports["in"][0].pinchDelta, 2 * reports["out"][0].pinchDelta);
}

TEST_F(GestureTest, WhatAWidgetClaimsNeverReachesTheWorld) {
    const LeftEdge widgets;
    // The drag ends in the middle, outside the strip, and still stays silent: the claim made where
    // a touch begins holds until it ends.
    input.Drag({50, 50}, MIDDLE);
    input.TurnWheel({50, 50}, 1);
    EXPECT_EQ(TakeStory(), "");

    // A thumb on the joystick does not make the other hand's swipe a two-finger gesture.
    input.FingerDown(0, {50, 50});
    // The other way round, this swipe ends at x = 640 - 600 = 40, inside the strip, but began
    // outside it and so is reported in full.
    input.Swipe(MIDDLE, {-600, 0});
    EXPECT_EQ(TakeStory(), "start swipe swiped up");
    EXPECT_EQ(reports["up"].back().fingerCount, 1);
}

}  // namespace
