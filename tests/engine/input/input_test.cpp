/*
 * Checks how raw key, pad, mouse, finger and tilt events become the state that game code asks
 * Input for. Events are queued through input and take effect when the world runs a frame, so the
 * tests alternate between the two. Named buttons and axes come from bindings, which some tests
 * replace by adding their own input.xml before they ask for a name.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "engine/input/input_bindings.h"
#include "engine/platform/screen.h"
#include "support/world_test.h"

namespace {

class InputTest : public WorldTest {
protected:
    /// One letter for each of the next frames: Pressed, Held, Released or a dot.
    std::string Watch(std::string_view button, int frames) {
        // The frame runs before the question, so the first letter already shows what was queued
        // before the call. Pressed and Released are asked before Held, which gives a frame with a
        // change its own letter.
        std::string seen;
        for (int frame = 0; frame < frames; ++frame) {
            world.RunFrames();
            if (Input::ButtonPressed(button)) {
                seen += 'P';
            } else if (Input::ButtonReleased(button)) {
                seen += 'R';
            } else {
                seen += Input::ButtonHeld(button) ? 'H' : '.';
            }
        }
        return seen;
    }

    // Binds two keys and a pad button to one name, so that tests can hold the button by several
    // controls at once.
    void BindJump() { world.AddFile("input.xml", R"(<Input><Button name="Jump" keys="Space, J" pad="A"/></Input>)"); }
};

TEST_F(InputTest, EveryKeyIsSeenAndNoOtherWithIt) {
    for (const Key key : EnumValues<Key>()) {
        input.Set(key, true);
        world.RunFrames();
        // Comparing with each other key as well catches two keys that were mapped to the same
        // code.
        for (const Key other : EnumValues<Key>()) EXPECT_EQ(Input::KeyPressed(other), other == key) << EnumName(other);
        input.Set(key, false);
        world.RunFrames();
        EXPECT_TRUE(Input::KeyReleased(key) && !Input::KeyHeld(key)) << EnumName(key);
    }
}

TEST_F(InputTest, PressesShorterThanAFrameAreAllSeenInOrderAndRepeatsAreNot) {
    BindJump();
    // Four events wait before the first frame, and each change gets a frame of its own: down is P,
    // up is R, down is P. The last down changes nothing, so the fourth frame is H.
    for (const bool down : {true, false, true, true}) input.Set(Key::Space, down);
    EXPECT_EQ(Watch("Jump", 4), "PRPH");
    input.Set(Key::Space, true);
    EXPECT_EQ(Watch("Jump", 1), "H");
}

TEST_F(InputTest, AButtonIsHeldUntilItsLastControlLetsGoOrIsUnplugged) {
    BindJump();
    input.Set(Key::J, true);
    EXPECT_EQ(Watch("Jump", 1), "P");
    // The last argument tells pads apart. J is let go in the same frame in which both pads take
    // over, so no release may show.
    input.Set(PadButton::A, true, 3);
    input.Set(PadButton::A, true, 4);
    input.SetLeftStick({1, 0}, 4);
    input.Set(Key::J, false);
    EXPECT_EQ(Watch("Jump", 1), "H");
    input.Set(PadButton::A, false, 3);
    EXPECT_EQ(Watch("Jump", 1), "H");
    // Pad 4 is pulled out with its A still down. That has to count as letting go, or Jump would
    // stay held for good.
    input.UnplugPad(4);
    EXPECT_EQ(Watch("Jump", 2), "R.");
}

TEST_F(InputTest, TheWalkingAxesReportUpAndRightAsNegative) {
    const auto walk = [this] {
        world.RunFrames();
        return Vec3(Input::Axis("L_XAxis_1"), Input::Axis("L_YAxis_1"), 0);
    };
    // Small tilts are swallowed and the rest is stretched to the full range: 0.6 becoming 0.5 fits
    // a dead zone of 0.2, as (0.6 - 0.2) / (1 - 0.2) = 0.5. The zone goes by the length of the
    // tilt, not by each axis, since the 0.1 beside 0.995 survives.
    const std::pair<Vec2, Vec3> sticks[]{
        {{1, 0}, {-1, 0, 0}},
        {{0, 1}, {0, -1, 0}},
        {{0.1f, -0.1f}, {0, 0, 0}},
        {{-0.6f, 0}, {0.5f, 0, 0}},
        {{0.995f, 0.1f}, {-0.995f, -0.1f, 0}},
    };
    for (const auto& [tilt, expected] : sticks) {
        input.SetLeftStick(tilt);
        EXPECT_TRUE(IsNear(walk(), expected));
    }
    // The pad goes first so that its last tilt does not mix with the keys.
    input.UnplugPad();
    input.Set(Key::W, true);
    EXPECT_EQ(walk(), Vec3(0, -1, 0));
    // The same key gives 1 here and -1 on the walking axis: only the walking axes are turned
    // round.
    EXPECT_EQ(Input::Axis("Vertical"), 1);
    // Down cancels W, which is still held, so y returns to 0 and only Left remains.
    input.Set(Key::Down, true);
    input.Set(Key::Left, true);
    EXPECT_EQ(walk(), Vec3(1, 0, 0));
}

TEST_F(InputTest, AnUnknownNameThrows) {
    EXPECT_THROW(Input::ButtonHeld("Horizontal"), std::invalid_argument);
    EXPECT_THROW(Input::Axis("Sideways"), std::invalid_argument);
}

TEST_F(InputTest, EveryFaultyBindingIsReportedWithItsLine) {
    world.AddFile("input.xml", R"(<Input><Button name="Jump" keys="Spcae"/>
        <Axis name="Turn" pad="LeftX"/><Axis name="Turn"/>
        <Lever name="Pull"/></Input>)");
    using testing::HasSubstr;
    // One exception has to name the faults of all three lines, so reading may not stop at the
    // first.
    EXPECT_THAT([] { InputBindings(); }, testing::ThrowsMessage<ContentError>(
                                             testing::AllOf(HasSubstr("input.xml:1:"), HasSubstr("Spcae"),
                                                            HasSubstr("input.xml:2:"), HasSubstr("input.xml:3:"))));
}

TEST_F(InputTest, TheMouseIsAFingerInPixelsOnADenseDisplay) {
    // With two pixels to a point, a factor applied once too often or too seldom would show as 400
    // or 100 instead of 200.
    Service<ScreenState>() = {.width = 2560, .height = 1440, .pixelDensity = 2};
    input.MouseDown({200, 1000});
    // The move is queued in the same frame as the press, yet the touch first appears where it
    // began; the movement follows a frame later as a delta of (100, 100).
    input.MouseMove({300, 1100});
    world.RunFrames();
    EXPECT_TRUE(Input::MousePressed());
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].position, Vec2(200, 1000));
    world.RunFrames();
    EXPECT_EQ(Input::Touches()[0].deltaPosition, Vec2(100, 100));
}

TEST_F(InputTest, ANewFingerTakesTheLowestFreeIndex) {
    input.FingerDown(70, {10, 10});
    input.FingerDown(71, {20, 20});
    input.FingerUp(70, {10, 10});
    // The frames let the lifted finger be reported and then dropped, which frees index 0 for the
    // next one.
    world.RunFrames(2);
    input.FingerDown(72, {30, 30});
    world.RunFrames();
    ASSERT_EQ(Input::Touches().size(), 2u);
    // Touches stay in order of arrival, so the older finger with index 1 comes before the new one
    // with index 0.
    EXPECT_EQ(Input::Touches()[0].finger, 1);
    EXPECT_EQ(Input::Touches()[1].finger, 0);
}

TEST_F(InputTest, ReportsTheDevicesTilt) {
    input.Tilt({0.6f, -0.8f, 0});
    world.RunFrames();
    EXPECT_TRUE(IsNear(Input::Acceleration(), {0.6f, -0.8f, 0}));
}

}  // namespace
