/*
 * Moves a thing in the game world and checks where two kinds of follower put their UI objects over
 * it. One keeps a fixed offset from the target, while the other eases towards it in whole units
 * and hides its children when the target leaves the screen. The tests work out the expected place
 * by going through both cameras and compare it with the follower's local position after a frame.
 * The set-up already runs one frame, so each test begins with followers that have been placed
 * once.
 */
#include "game/ui/framework/screen_followers.h"

#include "engine/render/camera.h"
#include "engine/ui/ui_root.h"
#include "support/world_test.h"

namespace {

/// A game camera at the origin looking along +z, a thing to follow and the theme's UI root with two followers.
class ScreenFollowersTest : public WorldTest {
protected:
    void SetUp() override {
        // The thing stands 10 straight ahead of the camera, in the middle of the view, so both
        // followers start with a target on screen.
        world.LoadObjects(R"(
            <Object name="Eye" tag="MainCamera"><Camera/></Object>
            <Object name="Thing" position="0 0 10"/>
            <Object name="UI" template="ui/theme/root">
              <Object name="Pin" layer="UI"><Widget/><UIFollowTarget target="/Thing" offset="5 7 0"/></Object>
              <Object name="Mark" layer="UI"><Widget/><UIFollowTargetCustom target="/Thing"/>
                <Object name="Icon" layer="UI"><Widget/></Object></Object>
            </Object>)");
        world.RunFrames();
    }

    /// Where a world point of the game appears in the UI's world.
    static Vec3 OnUi(Vec3 point) {
        // The two worlds meet in the viewport, where the screen runs from 0 to 1: the game camera
        // takes the point there and the UI's camera takes it out again.
        return UiRoot::FirstCamera()->ViewportToWorldPoint(Camera::Main()->WorldToViewportPoint(point));
    }
    static void MoveThing(Vec3 position) { ObjectAt("Thing").GetTransform().SetPosition(position); }
};

TEST_F(ScreenFollowersTest, APinSitsOverItsTargetAtItsLocalOffset) {
    MoveThing({1, 0.5f, 10});
    world.RunFrames();
    Transform& pin = ObjectAt("UI/Pin").GetTransform();
    const Vec3 over = OnUi({1, 0.5f, 10});
    // Without the offset it would be at the target's point with z 0; the offset is in the parent's units.
    const Vec3 withoutOffset = ObjectAt("UI").GetTransform().PointToLocal({over.x, over.y, 0});
    EXPECT_TRUE(IsNear(pin.LocalPosition(), withoutOffset + Vec3(5, 7, 0), 0.01f));

    // Without a target it stays where it is.
    ComponentAt<UIFollowTarget>("UI/Pin").target = {};
    // The thing moves on so that a pin still following it would leave the place checked below.
    MoveThing({-2, 0, 10});
    world.RunFrames();
    EXPECT_TRUE(IsNear(pin.LocalPosition(), withoutOffset + Vec3(5, 7, 0), 0.01f));
}

TEST_F(ScreenFollowersTest, AMarkShowsItsChildrenOnlyWhileItsTargetIsStrictlyOnScreen) {
    SceneObject& icon = ObjectAt("UI/Mark/Icon");
    EXPECT_TRUE(icon.IsActive());  // the first frame saw it on screen
    Transform& mark = ObjectAt("UI/Mark").GetTransform();
    const Vec3 lastPlace = mark.LocalPosition();
    EXPECT_EQ(lastPlace.x, Round(lastPlace.x));
    EXPECT_EQ(lastPlace.z, 0);

    const Camera& eye = *Camera::Main();
    struct Case {
        const char* where;
        Vec3 viewport;
        bool seen;
    };
    // The first two numbers are the place on screen and the third is the depth in front of the
    // camera. Exactly 0 or 1 already counts as off screen. The point behind has its first two in
    // the middle, so only a check of the depth can reject it.
    for (const auto& [where, viewport, seen] : {Case{"middle", {0.3f, 0.6f, 10}, true},
                                                {"left edge", {0, 0.5f, 10}, false},
                                                {"top edge", {0.5f, 1, 10}, false},
                                                {"behind", {0.5f, 0.5f, -10}, false},
                                                {"inside again", {0.7f, 0.2f, 8}, true}}) {
        SCOPED_TRACE(where);
        const Vec3 before = mark.LocalPosition();
        MoveThing(eye.ViewportToWorldPoint(viewport));
        world.RunFrames();
        EXPECT_EQ(icon.IsActive(), seen);
        // A hidden mark also stops moving, so it starts again from the last place where it was
        // seen.
        if (!seen) EXPECT_TRUE(IsNear(mark.LocalPosition(), before));
    }
}

TEST_F(ScreenFollowersTest, AMarkEasesFourFifthsOfTheWayEachFrameOnWholeUnits) {
    Transform& mark = ObjectAt("UI/Mark").GetTransform();
    // Lets the easing from the set-up come to rest, so that the single step measured below starts
    // from a settled place.
    for (int i = 0; i < 30; ++i) world.RunFrames();
    MoveThing(Camera::Main()->ViewportToWorldPoint({0.9f, 0.9f, 10}));
    const Vec3 from = mark.LocalPosition();
    const Vec3 goal = ObjectAt("UI").GetTransform().PointToLocal(OnUi(ObjectAt("Thing").GetTransform().Position()));
    world.RunFrames();
    const Vec3 step = mark.LocalPosition();
    // From 0 towards 400, four fifths make a first step to 320. The slack of 0.5 is the most that
    // rounding to a whole unit can shift it.
    EXPECT_NEAR(step.x, from.x + (goal.x - from.x) * UIFollowTargetCustom::CATCH_UP_PER_FRAME, 0.5f);
    EXPECT_EQ(step.x, Round(step.x));
    EXPECT_EQ(step.y, Round(step.y));
    for (int i = 0; i < 10; ++i) world.RunFrames();
    // A fifth of the distance is left after each frame, so 400 shrinks to 80, 16 and about 3. The
    // slack of 1 is there because the mark stands on whole units and the goal need not.
    EXPECT_NEAR(mark.LocalPosition().x, goal.x, 1);
    EXPECT_NEAR(mark.LocalPosition().y, goal.y, 1);
}

TEST_F(ScreenFollowersTest, AMarkWithoutATargetReportsItAndSwitchesOff) {
    world.LoadObjects(R"(<Object name="UI" template="ui/theme/root">
        <Object name="Lost" layer="UI"><Widget/><UIFollowTargetCustom/><Object name="Icon"/></Object></Object>)");
    world.RunFrames();
    EXPECT_EQ(log.TakeErrors("Expected to have 'target' set to a valid transform Lost"), 1);
    // Once it is off it no longer reports the missing target every frame, and the children keep
    // the state they had.
    EXPECT_FALSE(ComponentAt<UIFollowTargetCustom>("UI/Lost").IsEnabled());
    EXPECT_TRUE(ObjectAt("UI/Lost/Icon").IsActive());
}

}  // namespace
