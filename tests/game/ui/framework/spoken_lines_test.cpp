/*
 * Checks the ways in which characters' lines reach the player: a sliding frame with two speakers,
 * a balloon that follows its target, a text typed out letter by letter, and a box drawn above an
 * object for a time. Each group has a fixture that loads its scene, runs a frame and keeps or
 * finds the component under test. The components are driven through their public calls, and the
 * frame also through its test keys. Checks made right after a call cover what changes at once;
 * those made after world.RunFor cover what slides, scales or runs out.
 */
#include "game/ui/framework/spoken_lines.h"

#include "engine/debug_gui/debug_gui_system.h"
#include "engine/debug_gui/debug_panel.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/anchor.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "game/input_camera/input/input_manager.h"
#include "game/ui/framework/screen_followers.h"
#include "game/ui/framework/talk_frame_component.h"
#include "support/fighters_field.h"
#include "support/world_test.h"

namespace {

// Keeps the frame that registered itself as the instance, together with an InputManager whose
// sticks are a plain object. Whether that object is active tells if the sticks show.
class TalkFrameTest : public WorldTest {
protected:
    void SetUp() override {
        world.LoadObjects(R"(
            <Object name="UI" template="ui/theme/root">
              <Object name="Frame" template="ui/parts/talk_frame"/>
              <Object name="Sticks"/>
            </Object>
            <Object name="Input"><InputManager virtualInput="/UI/Sticks"/></Object>)");
        world.RunFrames();
        // The instance is there only after the scene has loaded. A failed assertion in SetUp keeps
        // the test body from running with an empty reference.
        frame = TalkFrameComponent::getInstance();
        ASSERT_TRUE(frame);
    }

    static Vec2 Offset(const Ref<AnchorOffsetTween>& tween) { return tween->GetComponent<Anchor>()->offset; }
    // Compares the anchor's real offset with the tween's end point, so a tween that was started
    // but has not arrived counts as neither in nor out. The tolerance of 0.01 absorbs rounding.
    static bool IsIn(const Ref<AnchorOffsetTween>& tween) { return glm::distance(Offset(tween), tween->to) < 0.01f; }
    static bool IsOut(const Ref<AnchorOffsetTween>& tween) { return glm::distance(Offset(tween), tween->from) < 0.01f; }

    /// The stick is the player's choice, and shows.
    static void UseTheStick() {
        // Both steps matter: the status records the choice of the stick, and the call after it
        // makes the stick visible.
        InputManager::instance->virtualStickActivationStatus = true;
        InputManager::instance->TurnVirtualJoysticksVisible(true, false);
    }
    static bool SticksShow() { return ObjectAt("UI/Sticks").IsActive(); }

    Ref<TalkFrameComponent> frame;
};

// The scene names none of these parts, so the frame has to find them by their places below its own
// object. Renaming Paper/Words, LeftSpeaker or RightSpeaker in the template breaks this.
TEST_F(TalkFrameTest, TakesItsPartsFromItsOwnObjectAndSlidesThemInAFifthOfASecond) {
    EXPECT_EQ(frame->tweenFrame, frame->GetComponent<AnchorOffsetTween>());
    EXPECT_EQ(frame->label.Get(), &ComponentAt<Label>("UI/Frame/Paper/Words"));
    EXPECT_EQ(frame->tweenLeftSpeaker.Get(), &ComponentAt<AnchorOffsetTween>("UI/Frame/LeftSpeaker"));
    EXPECT_EQ(frame->tweenRightSpeaker.Get(), &ComponentAt<AnchorOffsetTween>("UI/Frame/RightSpeaker"));
    for (const auto& tween : {frame->tweenFrame, frame->tweenLeftSpeaker, frame->tweenRightSpeaker}) {
        EXPECT_FLOAT_EQ(tween->duration, 0.2f);
    }
    EXPECT_FALSE(frame->IsDisplayed());

    // Each new frame takes the place of the last.
    const Ref<TalkFrameComponent> second = Instantiate(frame);
    EXPECT_EQ(TalkFrameComponent::getInstance(), second);
}

// The second argument of setSpeaks picks the side: true is the left speaker and false the right.
// Each wait of 0.25 seconds outlasts the 0.2 of the slides.
TEST_F(TalkFrameTest, TheOneWhoSpeaksSlidesInAndTheOtherAwayUntilTheFrameHides) {
    // Speaking on a hidden frame shows it, without the frame's own opening.
    frame->setSpeaks("The lantern burns again.", true);
    EXPECT_TRUE(frame->IsDisplayed());
    world.RunFor(0.25s);
    EXPECT_EQ(frame->label->text, "The lantern burns again.");
    EXPECT_TRUE(IsIn(frame->tweenFrame));
    EXPECT_TRUE(IsIn(frame->tweenLeftSpeaker));
    EXPECT_TRUE(IsOut(frame->tweenRightSpeaker));

    // The frame is already showing, so only the speakers trade places.
    frame->setSpeaks("Then stand a while longer.", false);
    world.RunFor(0.25s);
    EXPECT_TRUE(IsOut(frame->tweenLeftSpeaker));
    EXPECT_TRUE(IsIn(frame->tweenRightSpeaker));

    frame->hide();
    // IsDisplayed changes with the call, while the parts still need their slide to leave.
    EXPECT_FALSE(frame->IsDisplayed());
    world.RunFor(0.25s);
    EXPECT_TRUE(IsOut(frame->tweenFrame));
    EXPECT_TRUE(IsOut(frame->tweenLeftSpeaker));
    EXPECT_TRUE(IsOut(frame->tweenRightSpeaker));

    frame->show();
    world.RunFor(0.25s);
    EXPECT_TRUE(frame->IsDisplayed());
    EXPECT_TRUE(IsIn(frame->tweenFrame));
}

// The frame hides the sticks on show and restores on hide what it found, under the control of
// hasActionButtonsAnd3DCamera. No frames run in between, so each change must happen within the
// call.
TEST_F(TalkFrameTest, HidesTheSticksWhileItShowsUnlessToldNotTo) {
    UseTheStick();
    ASSERT_TRUE(SticksShow());
    frame->show();
    EXPECT_FALSE(SticksShow());
    frame->hide();
    EXPECT_TRUE(SticksShow()) << "they come back with the frame gone";

    // With the flag off the frame leaves the sticks alone while it shows.
    frame->hasActionButtonsAnd3DCamera = false;
    frame->show();
    EXPECT_TRUE(SticksShow());
    frame->hide();

    // The flag is set while the frame is hidden, so the following show and hide both work with the
    // same value.
    frame->hasActionButtonsAnd3DCamera = true;
    frame->setSpeaks("Here.", true);
    EXPECT_FALSE(SticksShow()) << "speaking shows the frame";
    frame->hide();
    EXPECT_TRUE(SticksShow());

    // Sticks that were hidden before the frame came stay hidden after it.
    InputManager::instance->TurnVirtualJoysticksVisible(false, false);
    frame->show();
    frame->hide();
    EXPECT_FALSE(SticksShow());
}

// E and R make the frame speak, R with the right speaker; W hides it and Q shows it. The lines are
// the component's own, and only their beginnings and one ending are compared.
TEST_F(TalkFrameTest, TheTestKeysShowItHideItAndMakeEachSideSpeak) {
    input.Press(Key::E);
    EXPECT_TRUE(frame->label->text.starts_with("Conte sempre comigo, sou grande e forte"));
    EXPECT_TRUE(frame->label->text.ends_with("Confie na sua força. \n Boa sorte!"));
    input.Press(Key::R);
    EXPECT_TRUE(frame->label->text.starts_with("Conte comigo também. \n Assim como eu seja agil é rapido."));
    world.RunFor(0.25s);
    EXPECT_TRUE(IsIn(frame->tweenRightSpeaker));
    input.Press(Key::W);
    EXPECT_FALSE(frame->IsDisplayed());
    // Q follows W on purpose: the frame must be hidden first for the check to prove that the key
    // shows it.
    input.Press(Key::Q);
    EXPECT_TRUE(frame->IsDisplayed());
}

// The balloon starts at scale 0 with its tween and its follower disabled, so what appears later is
// the work of show.
class TalkBallonTest : public WorldTest {
protected:
    void SetUp() override {
        world.LoadObjects(fmt::format(R"({}
            <Object name="Oume" position="2 0 4"/>
            <Object name="UI" template="ui/theme/root">
              <Object name="Balloon" layer="UI" scale="0">
                <Widget/><ScaleTween from="0" to="1" enabled="false"/><UIFollowTargetCustom enabled="false"/>
                <TalkBallonComponent/>
                <Object name="Words"><Label/></Object>
              </Object>
            </Object>)",
                                      FIELD_EYE));
        world.RunFrames();
        balloon = ObjectAt("UI/Balloon").GetComponent<TalkBallonComponent>();
    }

    Ref<TalkBallonComponent> balloon;
};

TEST_F(TalkBallonTest, PopsInOverItsTargetAndLetsGoOfItAsItPopsOut) {
    // The scene sets none of these references; the component finds the tween and the follower on
    // its own object and the label on a child.
    ASSERT_TRUE(balloon->tweenScale && balloon->followTarget && balloon->label);
    balloon->show("The well is sweet again.", ObjectAt("Oume"));
    EXPECT_EQ(balloon->label->text, "The well is sweet again.");
    EXPECT_EQ(balloon->followTarget->target.Get(), &ObjectAt("Oume").GetTransform());
    EXPECT_TRUE(balloon->followTarget->IsEnabled());
    world.RunFor(1.5s);
    EXPECT_TRUE(IsNear(balloon->GetTransform().LocalScale(), Vec3(1)));

    // The text, the target and the follower are dropped at once, while the scale still needs time
    // to go down. The balloon therefore shrinks empty and where it last stood.
    balloon->hide();
    EXPECT_EQ(balloon->label->text, "");
    EXPECT_FALSE(balloon->followTarget->target);
    EXPECT_FALSE(balloon->followTarget->IsEnabled());
    world.RunFor(1.1s);
    EXPECT_TRUE(IsNear(balloon->GetTransform().LocalScale(), Vec3(0)));
}

class TypewriterTest : public WorldTest {
protected:
    void SetUp() override {
        world.LoadObjects(R"(
            <Object name="UI" template="ui/theme/root">
              <Object name="Words"><Label/><TypewriterEffect/></Object>
            </Object>)");
        world.RunFrames();
        label = ObjectAt("UI/Words").GetComponent<Label>();
        typewriter = ObjectAt("UI/Words").GetComponent<presentation::TypewriterEffect>();
        // Counts the finish events, so that a test can tell one report from none or from two.
        typewriter->onFinished.Add([this] { ++finished; });
    }

    /// Plays the text at that speed to its end, and gives the real seconds from each character to the next.
    std::vector<float> Type(std::string_view text, int cps) {
        // The effect is started before the label gets its text, so it has to read the text later,
        // when the frames run.
        typewriter->play(cps);
        label->text = text;
        std::vector<float> gaps;
        std::size_t shown = 0;
        float last = 0;
        // The limit of 2000 frames ends the loop if the effect never finishes. The reference is
        // tested before run, because an effect that destroys itself leaves it empty.
        for (int frame = 0; frame < 2000 && typewriter && typewriter->run; ++frame) {
            world.RunFrames();
            // Most frames add nothing at low speeds. Only a change in length counts as a new
            // character.
            if (label->text.size() == shown) continue;
            // The first character has nothing before it, so a text of n characters gives n - 1
            // gaps.
            if (shown > 0) gaps.push_back(Time::Real() - last);
            shown = label->text.size();
            last = Time::Real();
        }
        return gaps;
    }

    Ref<Label> label;
    Ref<presentation::TypewriterEffect> typewriter;
    int finished = 0;
};

TEST_F(TypewriterTest, RestsLongerAfterTheEndOfASentenceOrALine) {
    // The text has 12 characters with the space and the line feed, hence 11 gaps.
    const std::vector<float> gaps = Type("Go. Now!\nYes", 10);
    ASSERT_EQ(gaps.size(), 11u);
    // Ten characters a second make 0.1 seconds for a letter; after a full stop, an exclamation
    // mark or a line feed the rest is four times that.
    const float letter = 0.1f;
    const float rest = 0.4f;
    // The pause after a character is its own: after "G", "o", ".", " ", ... "e".
    const std::vector<float> expected{letter, letter, rest, letter, letter, letter, letter, rest, rest, letter, letter};
    // Characters can only appear on a frame, so a gap may be off by about one frame either way.
    for (std::size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], 1.5f * TestWorld::FRAME) << i;
    EXPECT_EQ(label->text, "Go. Now!\nYes");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(typewriter->run);
}

TEST_F(TypewriterTest, ShowsAtMostOneCharacterAFrameAndNoneFasterThanOneASecond) {
    // At 140 characters a second one is due about every 0.007 seconds, yet the gaps are a whole
    // frame each: the surplus is not made up by showing two at once.
    const std::vector<float> fast = Type("Quick", 140);
    ASSERT_EQ(fast.size(), 4u);
    for (const float gap : fast) EXPECT_NEAR(gap, TestWorld::FRAME, 1e-4f);

    // A speed of 0 would give no finite pause, so it is raised to 1, and the single gap in "Ab"
    // lasts one second.
    const std::vector<float> still = Type("Ab", 0);
    EXPECT_EQ(typewriter->charsPerSecond, 1);
    ASSERT_EQ(still.size(), 1u);
    EXPECT_NEAR(still[0], 1, 1.5f * TestWorld::FRAME);
}

TEST_F(TypewriterTest, TypesTheTextLiterallyLineByLineAsTheLabelLaysItOut) {
    // The width of 240 forces a wrap, and the height is left to grow with the lines.
    label->SetSize({240, 0});
    label->overflow = TextOverflow::ResizeHeight;
    Type("[C8402B]Fine[-] fields of rice and é", 140);
    // Markup is switched off by the effect, so the colour code is typed as plain letters and
    // counts towards the width.
    EXPECT_FALSE(label->markup);
    // A line feed where the line wrapped, so that no word jumps to the next line as it is typed.
    EXPECT_EQ(label->text, "[C8402B]Fine[-] fields\nof rice and é");
    EXPECT_EQ(label->LineCount(), 2);
}

TEST_F(TypewriterTest, CanTakeItselfAwayOnceTheTextIsWhole) {
    // The finish is still reported once before the component goes, after which the reference reads
    // as empty.
    typewriter->autoDestroy = true;
    Type("Done", 140);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(typewriter);
}

// One object stands in front of the camera and one far behind it. Both get bubbles, so the same
// frames show what is drawn and what is held back.
class BubblePopupTest : public WorldTest {
protected:
    void SetUp() override {
        world.LoadObjects(fmt::format(R"({}
            <Object name="Oume" position="0 0 6"><BubblePopupComponent/></Object>
            <Object name="Behind" position="0 0 -30"><BubblePopupComponent/></Object>)",
                                      FIELD_EYE));
        world.RunFrames();
    }

    static presentation::component::BubblePopupComponent& Bubble(std::string_view name) {
        return ComponentAt<presentation::component::BubblePopupComponent>(name);
    }
    // Returns null when no box with that text was drawn. The pointer leads into the system's own
    // list, so it should be used before more frames run.
    static const DebugGuiSystem::Shown* Shown(std::string_view text) {
        const auto& shown = Service<DebugGuiSystem>().LastShown();
        const auto found = std::ranges::find(shown, text, &DebugGuiSystem::Shown::text);
        return found == shown.end() ? nullptr : &*found;
    }
};

TEST_F(BubblePopupTest, DrawsAboveItsObjectForItsTimeAndNotBehindTheCamera) {
    Bubble("Oume").ShowBubble("Mind the well.");
    Bubble("Behind").ShowBubble("Unseen.");
    world.RunFrames();
    const DebugGuiSystem::Shown* box = Shown("Mind the well.");
    ASSERT_TRUE(box);
    EXPECT_FALSE(Shown("Unseen."));

    // Its top left corner is the point four units above the object; it is as large as the text and its margins.
    const Vec3 above = Camera::Main()->WorldToScreenPoint(ObjectAt("Oume").GetTransform().Position() + Vec3(0, 4, 0));
    EXPECT_NEAR(box->area.min.x, above.x, 0.5f);
    // The upper edge is max.y, because screen points count upwards from the bottom.
    EXPECT_NEAR(box->area.max.y, above.y, 0.5f);
    const Vec2 size = DebugGui::TextSize("Mind the well.") + Vec2(5, 20);
    EXPECT_NEAR(box->area.Size().x, size.x, 0.5f);
    EXPECT_NEAR(box->area.Size().y, size.y, 0.5f);

    // A bubble lasts 4 seconds: it is there after 3.9 and gone after 4.1, give or take the frame
    // already run.
    world.RunFor(3.9s);
    EXPECT_TRUE(Shown("Mind the well."));
    world.RunFor(0.2s);
    EXPECT_FALSE(Shown("Mind the well."));
    EXPECT_EQ(Bubble("Behind").Text(), "") << "its time runs while it cannot be seen";
}

// The second text comes at 3 seconds and replaces the words, but not the clock: it still shows at
// 3.9 and is gone at 4.1, after little more than one second of its own.
TEST_F(BubblePopupTest, ASecondTextKeepsTheTimeOfTheFirst) {
    auto& bubble = Bubble("Oume");
    bubble.ShowBubble("One.");
    world.RunFor(3s);
    bubble.ShowBubble("Two.");
    world.RunFor(0.9s);
    EXPECT_EQ(bubble.Text(), "Two.");
    world.RunFor(0.2s);
    EXPECT_EQ(bubble.Text(), "");
}

}  // namespace
