/*
 * Steps the tutorial's hand hints through a test world and checks what their tweens leave behind.
 * The first group starts fades, scales and moves directly on bare widgets and reads the lists in
 * which running tweens are kept. The second loads a hint from its template and takes it through
 * show, play, close and reset, counting two events: one when the play has ended and one when the
 * fade-out has.
 */
#include "game/ui/framework/tutorial/tutorial_gesture.h"

#include "engine/ui/image_widget.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "game/ui/framework/tutorial/gesture_components.h"
#include "support/world_test.h"

namespace {

constexpr float FRAME = TestWorld::FRAME;

/// The tweens alone, on a hand that plays nothing.
struct Probe : TutorialGesture {
    // The overrides are empty, so a change seen in a widget comes from a tween the test itself
    // began.
    void ShowGesture(Ref<Transform> /*target*/) override {}
    void PlayGesture() override {}
    void CloseGesture(bool /*destroy*/) override {}
    void ResetGesture() override {}
};

class GestureTweensTest : public WorldTest {
protected:
    void SetUp() override {
        world.LoadObjects("");
        probe = Make<Probe>();
        for (int index = 0; index < 4; ++index) {
            widgets.push_back(
                SceneObject::Create(fmt::format("W{}", index), probe->GetObject())->AddComponent<Widget>());
        }
    }

    Ref<Probe> probe;
    std::vector<Ref<Widget>> widgets;
};

// A running tween is found by its element, so a second call for that element takes over the record
// instead of adding one. The replaced completion is lost, and a stop drops the record without
// calling its completion.
TEST_F(GestureTweensTest, ASecondTweenOfAnElementStartsAgainInPlaceAndAStopSaysNothing) {
    std::vector<std::string> heard;
    probe->ScaleWidget(widgets[0], {10, 10}, {21, 31}, 1, [&] { heard.push_back("first"); });
    world.RunFor(0.5s);
    // Half of the second has passed: 10 to 21 stands at 15.5 and 10 to 31 at 20.5, and the
    // fractions are dropped.
    EXPECT_EQ(widgets[0]->Size(), Vec2(15, 20)) << "in whole units";
    probe->ScaleWidget(widgets[0], {100, 100}, {50, 50}, 1, [&] { heard.push_back("second"); });
    EXPECT_EQ(probe->ScaleList.size(), 1u);
    // By the end of this wait 1.05 seconds have passed since the first call but 0.55 since the
    // second, so a clock carried over from the first would already have completed.
    world.RunFor(0.55s);
    EXPECT_TRUE(heard.empty()) << "the first never completes, and the second began again from nothing";
    world.RunFor(0.5s);
    EXPECT_EQ(heard, std::vector<std::string>{"second"});
    EXPECT_EQ(widgets[0]->Size(), Vec2(50, 50));
    EXPECT_EQ(probe->IndexOnScaleList(widgets[0]), -1);

    probe->FadeWidget(widgets[1], 0, 1, 0.2f, [&] { heard.push_back("fade"); });
    probe->MoveTransform(widgets[1]->GetTransform(), {}, {10, 0, 0}, 0.2f, [&] { heard.push_back("move"); });
    EXPECT_EQ(probe->IndexOnFadeList(widgets[1]), 0);
    probe->StopFadeWidget(widgets[1]);
    probe->StopMoveTransform(widgets[1]->GetTransform());
    world.RunFor(0.5s);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(GestureTweensTest, ACompletionThatChangesItsListLeavesEveryRecordAdvancedOnceAFrame) {
    // The second record ends in the first frame; its completion stops the record before it and starts a new one.
    probe->FadeWidget(widgets[0], 0, 1, 2, {});
    // Half a frame is shorter than one step, so this record is finished by the first update, while
    // the list is being walked.
    probe->FadeWidget(widgets[1], 0, 1, FRAME / 2, [&] {
        // Removing the record in front moves the later ones down, so a walk that kept its old
        // index would pass over widgets[2].
        probe->StopFadeWidget(widgets[0]);
        probe->FadeWidget(widgets[3], 0, 1, 1, {});
    });
    probe->FadeWidget(widgets[2], 0, 1, 1, {});
    world.RunFrames();
    ASSERT_EQ(probe->FadeList.size(), 2u);
    EXPECT_EQ(probe->FadeList[0].widget, widgets[2]);
    EXPECT_FLOAT_EQ(probe->FadeList[0].currentTime, FRAME) << "not skipped as the records before it went";
    EXPECT_FLOAT_EQ(probe->FadeList[1].currentTime, FRAME) << "one added in the walk is reached in it";
    world.RunFrames();
    EXPECT_FLOAT_EQ(probe->FadeList[0].currentTime, 2 * FRAME);

    // Time that stands holds every tween where it is.
    Time::SetScale(0);
    world.RunFor(0.5s);
    EXPECT_FLOAT_EQ(probe->FadeList[0].currentTime, 2 * FRAME);
}

TEST_F(GestureTweensTest, AFollowingMoveEndsOnlyWhenItHasCaughtUpWithItsTarget) {
    Transform& hand = widgets[0]->GetTransform();
    Transform& goal = widgets[1]->GetTransform();
    hand.SetPosition({0, 0, 0});
    goal.SetPosition({1, 0, 0});
    int arrived = 0;
    // The number is a speed, not a duration: at 2 units a second, a quarter of a second covers
    // 0.5.
    probe->MoveTransformToTransform(hand, goal, 2, [&] { ++arrived; });
    world.RunFor(0.25s);
    EXPECT_NEAR(hand.Position().x, 0.5f, 0.02f);
    goal.SetPosition({1, 1, 0});  // it runs away
    // From (0.5, 0) the goal is now about 1.12 units off, or 0.56 seconds at this speed. After 0.4
    // the hand is still short, though the goal's first place would have been reached after 0.25.
    world.RunFor(0.4s);
    EXPECT_EQ(arrived, 0);
    ASSERT_TRUE(world.RunUntil([&] { return arrived == 1; }, 1s));
    EXPECT_TRUE(IsNear(hand.Position(), goal.Position()));
}

/// A hint from its template, under a UI root, at rest.
class GestureKindsTest : public WorldTest {
protected:
    // Loads one template under a UI root and returns its component after a frame has run. Its two
    // events are bound to the fixture's counters, which are not set back, so a second load in the
    // same test goes on counting.
    template <class Kind>
    Ref<Kind> Load(std::string_view name) {
        world.LoadObjects(fmt::format(
            R"(<Object name="UI" template="ui/theme/root"><Object template="TutorialGestures/{}"/></Object>)", name));
        world.RunFrames();
        const Ref<Kind> hint = ObjectAt("UI").GetComponentInChildren<Kind>();
        hint->OnFinishedPlay.Add([this] { ++played; });
        hint->OutsideOnFadeOutFinished.Add([this] { ++fadedOut; });
        return hint;
    }

    int played = 0;
    int fadedOut = 0;
};

TEST_F(GestureKindsTest, ASwipeStrokesToItsEndHoldsAndFadesAndOneClosedAsItAppearsNeverPlays) {
    const Ref<SwipeGestureComponent> swipe = Load<SwipeGestureComponent>("swipe");
    EXPECT_EQ(swipe->containerStartAlpha, 0);
    const Vec3 start = swipe->hand->GetTransform().Position();
    swipe->ShowGesture({});
    ASSERT_TRUE(world.RunUntil([&] { return swipe->moveHand; }, 2s));
    EXPECT_EQ(swipe->container->Alpha(), 1);
    ASSERT_TRUE(world.RunUntil([&] { return !swipe->moveHand; }, 2s));
    EXPECT_TRUE(IsNear(swipe->hand->GetTransform().Position(), swipe->handEndPosition->Position()));
    EXPECT_EQ(swipe->handTrail->fillAmount, 1);
    EXPECT_FLOAT_EQ(swipe->delayTime, FRAME) << "the hold counts from the frame the stroke ends";
    // With the frame already counted, 27 frames are short of the hold, and the six after them go
    // past it.
    world.RunFrames(26);  // of the half second's hold
    EXPECT_EQ(played, 0);
    world.RunFrames(6);
    EXPECT_EQ(played, 1);
    EXPECT_TRUE(swipe->isOnFadeOut);
    ASSERT_TRUE(world.RunUntil([&] { return fadedOut == 1; }, 2s));
    EXPECT_FALSE(swipe->isOnScreen);
    EXPECT_EQ(swipe->container->Alpha(), 0);

    swipe->ResetGesture();
    EXPECT_TRUE(IsNear(swipe->hand->GetTransform().Position(), start));
    EXPECT_EQ(swipe->handTrail->fillAmount, 0);
    swipe->ShowGesture({});
    world.RunFor(0.1s);
    swipe->CloseGesture(false);
    world.RunFor(3s);
    EXPECT_EQ(played, 1) << "the fade-out took the place of the fade-in, and with it the stroke";
    EXPECT_EQ(fadedOut, 2);
}

// Closing fades the hint but does not stop the hand's flight, so the press and its event can come
// after the fade-out has been reported.
TEST_F(GestureKindsTest, AParryHandStillPressesWhenItArrivesAfterItsClose) {
    const Ref<ParryGestureComponent> parry = Load<ParryGestureComponent>("parry");
    const std::string resting = parry->parrySprite->spriteName;
    parry->handMovementSpeed = 0.5f;  // world units a second: the flight outlasts the fade
    parry->ShowGesture({});
    world.RunFor(0.5s);
    parry->CloseGesture(false);
    ASSERT_TRUE(world.RunUntil([&] { return fadedOut == 1; }, 2s));
    EXPECT_EQ(parry->IndexOnMoveToTransformList(parry->handTexture->GetTransform()), 0) << "still on its way";
    ASSERT_TRUE(world.RunUntil([&] { return played == 1; }, 8s));
    EXPECT_EQ(parry->parrySprite->spriteName, parry->parrySucessSpriteName);
    EXPECT_EQ(parry->handTexture->Size(), parry->handStartSize) << "pressed and let go";

    parry->ResetGesture();
    EXPECT_EQ(parry->parrySprite->spriteName, resting);
    EXPECT_TRUE(IsNear(parry->handTexture->GetTransform().LocalPosition(), parry->handStartPosition));
}

TEST_F(GestureKindsTest, ADodgeTapsTwiceEveryCycle) {
    const Ref<DodgeGestureComponent> dodge = Load<DodgeGestureComponent>("dodge");
    for (int cycle = 1; cycle <= 2; ++cycle) {
        SCOPED_TRACE(cycle);
        int presses = 0;
        bool pressed = false;
        dodge->ShowGesture({});
        ASSERT_TRUE(world.RunUntil(
            [&] {
                // A press shows as a shrinking hand. The margin of 4 units keeps small changes of
                // size from counting, and the flag counts a press once however many frames it
                // lasts.
                const bool down = dodge->handTexture->Size().y < dodge->handStartSize.y - 4;
                if (down && !pressed) ++presses;
                pressed = down;
                return played == cycle;
            },
            4s));
        EXPECT_EQ(presses, 2);
        EXPECT_EQ(dodge->touchCounter, 2);
        ASSERT_TRUE(world.RunUntil([&] { return !dodge->isOnScreen; }, 2s));
        dodge->ResetGesture();
        EXPECT_EQ(dodge->touchCounter, 0);
    }
}

TEST_F(GestureKindsTest, ABlockWithoutMarksStaysPressedAndNeverEnds) {
    const Ref<BlockGestureComponent> block = Load<BlockGestureComponent>("block");
    // The end of the play depends on the marks: with none, the hand goes to its pressed size,
    // stays there and reports nothing.
    block->touchMarkTexture.clear();
    block->ShowGesture({});
    world.RunFor(4s);
    EXPECT_TRUE(block->isOnScreen);
    EXPECT_EQ(block->handTexture->Size(), block->handEndSize);
    EXPECT_EQ(played, 0);
}

TEST_F(GestureKindsTest, ClosingAtRestOrTwiceKeepsToOneFadeAndTheLastWish) {
    const Ref<LockGestureComponent> lock = Load<LockGestureComponent>("lock");
    // The flag is set beforehand to show that a close overwrites it, even when the hint is at rest
    // and nothing is faded.
    lock->destroyOnFadeOut = true;
    lock->CloseGesture(false);
    EXPECT_FALSE(lock->destroyOnFadeOut);
    EXPECT_TRUE(lock->FadeList.empty()) << "nothing to fade at rest";

    lock->ShowGesture({});
    world.RunFor(0.5s);
    lock->CloseGesture(false);
    const float fading = lock->FadeList.at(0).currentTime;
    world.RunFrames();
    // While a fade-out runs, another close changes just the wish to destroy. The fade keeps its
    // clock, one frame further on, instead of beginning again at 0.
    lock->CloseGesture(true);
    EXPECT_FLOAT_EQ(lock->FadeList.at(0).currentTime, fading + FRAME) << "no second fade";
    // The Ref does not keep the object alive; it reads as null once the object has been destroyed.
    const Ref<SceneObject> object = lock->GetObject();
    ASSERT_TRUE(world.RunUntil([&] { return !object; }, 2s));
    EXPECT_EQ(fadedOut, 1);

    const Ref<LockGestureComponent> again = Load<LockGestureComponent>("lock");
    const Ref<SceneObject> resting = again->GetObject();
    again->CloseGesture(true);
    world.RunFrames();
    EXPECT_FALSE(resting) << "a hint at rest goes at once";
}

}  // namespace
