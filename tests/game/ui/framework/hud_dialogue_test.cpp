/*
 * Plays dialogue through HudManager in a small level and checks both forms it takes. A framed
 * dialogue fills the one panel under the HUD and is moved on by the caller or by taps, while each
 * simple dialogue yields a bubble of its own that follows its speaker's head and moves on by time
 * or by taps. The fixture loads the level, lets it run two frames and then looks up the HUD, the
 * speakers and the panel that the tests read. The last fixture reuses that level to take pictures
 * at two screen shapes.
 */
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/touch_box.h"
#include "engine/ui/ui_root.h"
#include "game/characters/character_component.h"
#include "game/core/game_manager.h"
#include "game/core/time_scale_manager.h"
#include "game/ui/framework/hud/hud_cameras.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/hud/ui_hud_extended_dialogue_component.h"
#include "game/ui/framework/hud/ui_hud_simple_dialogue_component.h"
#include "game/ui/framework/hud/ui_hud_window.h"
#include "support/fighters_field.h"
#include "support/hud_registry.h"
#include "support/hud_shots.h"
#include "support/world_test.h"

namespace {

constexpr int LEFT = DialogLineStruct::LEFT_SIDE;
constexpr int RIGHT = DialogLineStruct::RIGHT_SIDE;

/// Lines as a scene's data writes them.
class WrittenLines : public Component {
public:
    // Binds the lines element of the scene data to the vector, under the name the data uses.
    static void Describe(Type<WrittenLines>& type) { type.Field("lines", &WrittenLines::lines); }

    std::vector<DialogLineStruct> lines;
};

/// A level's HUD over a field where the hero and a villager stand a little apart, in view of the camera.
class HudDialogueTest : public WorldTest {
protected:
    void SetUp() override {
        // Registered before a scene is loaded, since scene data can name WrittenLines as an
        // element.
        Service<TypeRegistry>().Add<WrittenLines>();
        Load();
    }

    // The scenery goes in front of the ground, the eye, the HUD and the figures. All four pointers
    // are looked up again on every call, so a test that loads a second scene compares against the
    // new objects.
    void Load(std::string_view scenery = {}) {
        world.LoadObjects(
            fmt::format(R"({}{}{}
            <Object name="Managers"><TimeScaleManager/><GameManager/></Object>{}
            {}
            <Object name="Oshin" template="characters/villager" who="Oshin" position="2 0 3"/>)",
                        scenery, FLAT_GROUND, FIELD_EYE, HUD_REGISTRY,
                        HeroFigure(R"(name="Renzo" dialogueSpriteName="renzo" headPivot="./Body/Hips/Chest/Head")")));
        world.RunFrames(2);
        hud = HudManager::instance.Get();
        hero = &ComponentAt<CharacterComponent>("Hero");
        oshin = &ComponentAt<CharacterComponent>("Oshin");
        panel = ObjectAt("UI/Hud/Dialogue").GetComponent<UIHudExtendedDialogueComponent>().Get();
    }

    DialogLineStruct Line(CharacterComponent* who, std::string text, int side = RIGHT, float time = 2) const {
        return {Ref<CharacterComponent>(*who), std::move(text), time, side};
    }
    float X(const Ref<Label>& label) const { return label->GetTransform().Position().x; }
    float BustX() const { return panel->extendedDialogueOwnerTexture->GetTransform().Position().x; }
    static float AnchorX(const Ref<SceneObject>& anchor) { return anchor->GetTransform().Position().x; }

    HudManager* hud = nullptr;
    CharacterComponent* hero = nullptr;
    CharacterComponent* oshin = nullptr;
    UIHudExtendedDialogueComponent* panel = nullptr;
};

TEST_F(HudDialogueTest, TheFramedDialogueShowsEachLineBesideItsSpeakersBustAndLetsTheBustsGoAtTheEnd) {
    hud->PlayExtendedDialog(
        {Line(oshin, "The well is sweet again."), Line(oshin, "Drink, samurai.", LEFT), Line(hero, "Thank you.", LEFT)},
        false);
    EXPECT_TRUE(hud->IsPlayingExtendedDialogue());
    EXPECT_EQ(panel->bustTextures.size(), 2u);  // one for each speaker, not each line
    world.RunFrames(2);
    EXPECT_EQ(panel->extendedDialogueTextLabel->text, "The well is sweet again.");
    EXPECT_EQ(panel->extenedDialogueNameLabel->text, "Oshin");
    EXPECT_EQ(panel->extendedDialogueOwnerTexture->texture, *panel->bustTextures.Find(oshin));
    // A line on the right puts the bust at the left anchor and the words at the right one; and the other way round.
    EXPECT_FLOAT_EQ(BustX(), AnchorX(panel->extendedDialogueSpritePositionLeft));
    EXPECT_FLOAT_EQ(X(panel->extendedDialogueTextLabel), AnchorX(panel->extendedDialogueTextPositionRight));
    EXPECT_FLOAT_EQ(X(panel->extenedDialogueNameLabel), AnchorX(panel->extendedDialogueTextPositionRight));

    // Taps go nowhere when the caller advances it itself.
    panel->OnTap();
    EXPECT_EQ(panel->currentSpeech, 0);
    // The second line has the same speaker on the other side, so only the places swap; the third,
    // below, changes the name and the bust.
    hud->AdvanceExtendedDialog();
    EXPECT_FLOAT_EQ(BustX(), AnchorX(panel->extendedDialogueSpritePositionRight));
    EXPECT_FLOAT_EQ(X(panel->extendedDialogueTextLabel), AnchorX(panel->extendedDialogueTextPositionLeft));
    hud->AdvanceExtendedDialog();
    EXPECT_EQ(panel->extenedDialogueNameLabel->text, "Renzo");
    EXPECT_EQ(panel->extendedDialogueOwnerTexture->texture, *panel->bustTextures.Find(hero));

    // No line is left after the third, so this call ends the dialogue: the panel goes inactive,
    // and both the map of busts and the picture on show are let go.
    hud->AdvanceExtendedDialog();
    EXPECT_FALSE(hud->IsPlayingExtendedDialogue());
    EXPECT_FALSE(panel->GetObject().IsActive());
    EXPECT_TRUE(panel->bustTextures.empty());
    EXPECT_FALSE(panel->extendedDialogueOwnerTexture->texture);
}

TEST_F(HudDialogueTest, ATapAnywhereGoesOnWhenTheDialogueAllowsIt) {
    hud->PlayExtendedDialog({Line(oshin, "One."), Line(oshin, "Two.")}, true);
    world.RunFrames(2);
    // The point is given in the UI's world and turned into screen pixels, as the input expects.
    // The first tap moves to the second line; the same tap on that last line ends the dialogue.
    input.Tap(UiRoot::WorldToScreen(Vec2(0, 0.5f)));
    EXPECT_EQ(panel->extendedDialogueTextLabel->text, "Two.");
    input.Tap(UiRoot::WorldToScreen(Vec2(0, 0.5f)));
    EXPECT_FALSE(hud->IsPlayingExtendedDialogue());
}

TEST_F(HudDialogueTest, ADialogueBegunBehindAClosedHudHasItsFirstLineWaitingWhenTheHudComesBack) {
    // A shop's window closes the HUD; a talk may begin all the same.
    hud->CloseHudWindow();
    hud->PlayExtendedDialog({Line(oshin, "The well is sweet again."), Line(oshin, "Drink, samurai.")}, false);
    // Frames pass while the HUD is closed, so the first line has to outlast a start in a hidden
    // window. The label's enabled state is checked as well, because a label can hold the right
    // text and still not be drawn.
    world.RunFrames(2);
    hud->ShowHudWindow();
    world.RunFrames(2);
    EXPECT_EQ(panel->extendedDialogueTextLabel->text, "The well is sweet again.");
    EXPECT_EQ(panel->extenedDialogueNameLabel->text, "Oshin");
    EXPECT_TRUE(panel->extendedDialogueTextLabel->IsEnabled());
}

TEST_F(HudDialogueTest, AMissingAnchorIsToldAndTheWordsChangeAllTheSame) {
    // The second line is on the left and needs this anchor for its words and the right one for its
    // bust. With one of the two missing neither is used: the bust keeps its place, and one error
    // names both.
    panel->extendedDialogueTextPositionLeft = {};
    hud->PlayExtendedDialog({Line(oshin, "Here."), Line(oshin, "There.", LEFT)}, true);
    world.RunFrames(2);
    const float bustX = BustX();
    hud->AdvanceExtendedDialog();
    EXPECT_EQ(log.TakeErrors("extendedDialogueSpritePositionRight and/or extendedDialogueTextPositionLeft is null!"),
              1);
    EXPECT_EQ(panel->extendedDialogueTextLabel->text, "There.");
    EXPECT_FLOAT_EQ(BustX(), bustX);
}

TEST_F(HudDialogueTest, ABubbleStaysForItsLinesTimeOverItsSpeakersHeadThenEmpties) {
    const Ref<UIHudSimpleDialogueComponent> bubble =
        hud->PlaySimpleDialog({Line(oshin, "Mind the well.", RIGHT, 2), Line(hero, "I will.", RIGHT, 1)}, true);
    ASSERT_TRUE(bubble);
    EXPECT_FALSE(bubble->IsAtLastDialogueLine());
    world.RunFrames();

    // It stands over the head, sized to the words with its margins, and taps a little around it count.
    const Vec3 head = HudCameras::Game()->WorldToViewportPoint(oshin->headPivot->Position());
    // The head is seen by the game's camera and the bubble by the UI's, so their world positions
    // can't be compared; the share of the view at which each appears can.
    const Vec3 placed = HudCameras::Ui(bubble->GetObject())->WorldToViewportPoint(bubble->GetTransform().Position());
    EXPECT_NEAR(placed.x, head.x, 1e-3f);
    EXPECT_NEAR(placed.y, head.y, 1e-3f);
    const Vec2 words = bubble->simpleDialogueTextLabel->Size();
    const Vec2 back = bubble->simpleDialogueBackground->Size();
    EXPECT_FLOAT_EQ(back.x, words.x + float(bubble->simpleDialogueBackgroundOffsetX));
    EXPECT_FLOAT_EQ(back.y, words.y + float(bubble->simpleDialogueBackgroundOffsetY));
    const TouchBox& box = *bubble->simpleDialogueBackground->GetComponent<TouchBox>();
    // The touch box is larger than what is drawn: a background of 200 by 40 gets a box of 230 by
    // 120.
    EXPECT_FLOAT_EQ(box.size.x, 1.15f * back.x);
    EXPECT_FLOAT_EQ(box.size.y, 3 * back.y);

    // Two seconds of the first line, then the second over the hero.
    world.RunFor(1.9s);
    EXPECT_EQ(bubble->simpleDialogueTextLabel->text, "Mind the well.");
    world.RunFor(0.2s);
    EXPECT_EQ(bubble->simpleDialogueTextLabel->text, "I will.");
    EXPECT_EQ(bubble->followTarget, hero->headPivot);
    EXPECT_TRUE(bubble->IsAtLastDialogueLine());
    EXPECT_FALSE(bubble->IsFinished());
    world.RunFor(1.1s);
    EXPECT_TRUE(bubble->IsFinished());
    EXPECT_TRUE(bubble->dialoguesCompleted);
    EXPECT_EQ(bubble->simpleDialogueTextLabel->text, "");
    EXPECT_FALSE(bubble->simpleDialogueBackground->IsEnabled());
    // It waits for its caller.
    world.RunFrames();
    EXPECT_TRUE(bubble);
}

TEST_F(HudDialogueTest, ABubbleOverASpeakerHighUpTheViewKeepsUnderTheHudsTopButtonsAndOnTheScreen) {
    // Far up the road and off to the right, as one who calls from a rise.
    oshin->GetTransform().SetPosition({7, 5, 9});
    const Ref<UIHudSimpleDialogueComponent> bubble = hud->PlaySimpleDialog(
        {Line(oshin, "There, on the rise: their lookout. Two of them walk the road below it.")}, true);
    world.RunFrames(2);
    const Vec2 screen = Screen::Size();
    const float scale = UiRoot::PixelScale();
    const Vec3 high = HudCameras::Game()->WorldToViewportPoint(oshin->headPivot->Position());
    // Heights count up from the bottom of the screen, and 120 is in UI units, so the scale turns
    // it into pixels: at scale 0.5 on a screen 720 high the limit is 660. If the head were below
    // it, the bubble would need no moving and the checks that follow would prove nothing.
    ASSERT_GT(high.y * screen.y, screen.y - 120 * scale) << "the head itself is among the HUD's top buttons";

    const Rect shown = bubble->simpleDialogueBackground->ScreenRect();
    // The bubble's top edge must stay below that limit and its sides 12 units inside the screen;
    // half a pixel is allowed for rounding.
    EXPECT_LE(shown.max.y, screen.y - 120 * scale + 0.5f);
    EXPECT_LE(shown.max.x, screen.x - 12 * scale + 0.5f);
    EXPECT_GE(shown.min.x, 12 * scale - 0.5f);

    // Over a speaker in the open a short line stands at his head again.
    oshin->GetTransform().SetPosition({2, 0, 3});
    // Oshin is back where the scene first put him, so no limit applies and the new bubble must
    // meet his head to a thousandth of the view.
    const Ref<UIHudSimpleDialogueComponent> near = hud->PlaySimpleDialog({Line(oshin, "Mind the well.")}, true);
    world.RunFrames(2);
    const Vec3 head = HudCameras::Game()->WorldToViewportPoint(oshin->headPivot->Position());
    const Vec3 placed = HudCameras::Ui(near->GetObject())->WorldToViewportPoint(near->GetTransform().Position());
    EXPECT_NEAR(placed.x, head.x, 1e-3f);
    EXPECT_NEAR(placed.y, head.y, 1e-3f);
}

TEST_F(HudDialogueTest, LinesWrittenInAScenesDataKeepTheirSpeakerWordsTimeAndSide) {
    // The lines come before both figures in the scene's text, so their owners name objects further
    // down; the checks need those references resolved once Load returns.
    Load(R"(
        <Object name="Lines"><WrittenLines><lines>
          <DialogLineStruct owner="/Oshin" text="Mind the well." time="1.5" side="1"/>
          <DialogLineStruct owner="/Hero" text="I will."/>
        </lines></WrittenLines></Object>)");
    const std::vector<DialogLineStruct> lines = ComponentAt<WrittenLines>("Lines").lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].owner.Get(), oshin);
    EXPECT_EQ(lines[0].text, "Mind the well.");
    EXPECT_FLOAT_EQ(lines[0].time, 1.5f);
    // A side of 1 in the data is the left; the second line leaves its side out and reads as the
    // right.
    EXPECT_EQ(lines[0].side, LEFT);
    EXPECT_EQ(lines[1].owner.Get(), hero);
    EXPECT_EQ(lines[1].side, RIGHT);

    const Ref<UIHudSimpleDialogueComponent> bubble = hud->PlaySimpleDialog(lines, true);
    world.RunFrames();
    EXPECT_EQ(bubble->simpleDialogueTextLabel->text, "Mind the well.");
    EXPECT_EQ(bubble->followTarget, oshin->headPivot);
}

TEST_F(HudDialogueTest, OneLineOfTwoSecondsEndsOnTheFrameAfterItsTimeIsUp) {
    const Ref<UIHudSimpleDialogueComponent> bubble = hud->PlaySimpleDialog({Line(oshin, "Hm.", RIGHT, 2)}, false);
    EXPECT_TRUE(bubble->IsAtLastDialogueLine());
    int frames = 0;
    // The loop watches the bubble's own timer, not IsFinished, to keep two frames apart: the one
    // on which the timer reaches 2, when the bubble is still unfinished, and the next, on which it
    // finishes.
    while (bubble->currentDialogueTimer < 2) {
        EXPECT_FALSE(bubble->IsFinished());
        world.RunFrames();
        ++frames;
    }
    EXPECT_NEAR(frames, 120, 1);  // sixtieths of a second, added in floats
    EXPECT_FALSE(bubble->IsFinished());
    world.RunFrames();
    EXPECT_TRUE(bubble->IsFinished());
}

TEST_F(HudDialogueTest, ATapSkipsALineOnlyWhenItMayAndTheGameIsNotPaused) {
    struct Case {
        bool canSkip;
        bool paused;
        bool skips;
    };
    for (const auto& [canSkip, paused, skips] :
         std::vector<Case>{{true, false, true}, {false, false, false}, {true, true, false}}) {
        SCOPED_TRACE(fmt::format("{} {}", canSkip, paused));
        // Each line lasts 30 seconds, far longer than the few frames run here, so only the tap can
        // change the index.
        const Ref<UIHudSimpleDialogueComponent> bubble =
            hud->PlaySimpleDialog({Line(oshin, "First.", RIGHT, 30), Line(oshin, "Second.", RIGHT, 30)}, canSkip);
        world.RunFrames();
        // The pause comes after a frame has placed the bubble, so the tap below aims at a settled
        // background.
        if (paused) TimeScaleManager::instance->Pause(true);
        world.RunFrames();
        // Just above the bubble counts too.
        const Rect rect = bubble->simpleDialogueBackground->ScreenRect();
        // For a background from 200 to 240 in height the tap lands at 256, outside what is drawn
        // but within the taller touch box.
        input.Tap({rect.Center().x, rect.max.y + 0.4f * (rect.max.y - rect.min.y)});
        EXPECT_EQ(bubble->currentDialogueIndex, skips ? 1 : 0);
        if (paused) TimeScaleManager::instance->Pause(false);
        // A bubble does not remove itself, and this one's lines have most of a minute to run. Left
        // alive, it would stand over the same head as the next round's bubble and could take its
        // tap.
        DestroyNow(bubble->GetObject());
    }
}

TEST_F(HudDialogueTest, ABubbleWithoutLinesIsFinishedAtOnceAndASkipThenIsTold) {
    const Ref<UIHudSimpleDialogueComponent> bubble = hud->PlaySimpleDialog({}, true);
    EXPECT_TRUE(bubble->IsFinished());
    EXPECT_TRUE(bubble->dialoguesCompleted);
    world.RunFrames();
    // An empty dialogue is already marked complete, so the flag is cleared by hand to reach a skip
    // with no lines. The skip logs one error and sets the flag again.
    bubble->dialoguesCompleted = false;
    bubble->SkipToNextDialogue();
    EXPECT_EQ(log.TakeErrors("dialogues is null while trying to skip to next dialogue line!"), 1);
    EXPECT_TRUE(bubble->dialoguesCompleted);

    // And a bubble whose background takes no taps says so when it shows a line.
    DestroyNow(bubble->simpleDialogueBackground->GetComponent<TouchBox>());
    bubble->ConfigureSimpleDialogue({Line(oshin, "Hm.")}, true);
    EXPECT_EQ(log.TakeErrors("has no touch box"), 1);
}

/// With KAVRELON_HUD_SHOTS naming a folder, they leave pictures there of a talk in bubbles and in the framed panel,
/// at 4:3 and 21:9.
class HudDialoguePictures : public HudDialogueTest {
protected:
    // Replaces the loading done by the base fixture: Take loads the scene after it has set up the
    // shots with their size, and a skipped run builds no level. WrittenLines is not registered
    // here, so the scenery given to Load must not use it.
    void SetUp() override {}

    void Take(std::string_view name, int width, int height) {
        // The skip returns from Take alone, which is enough as long as each test's body holds
        // nothing after the call.
        if (!HudShots::Wanted()) GTEST_SKIP() << "KAVRELON_HUD_SHOTS names no folder";
        HudShots shots(world, fmt::format("Dialogue-{}", name), width, height);
        Load(R"(<Object template="props/environment"/>)");
        world.RunFor(0.5s);  // the screen's fade from black
        ObjectAt("Eye").GetTransform().SetPose({1, 2.6f, -3}, Euler(12, 0, 0));
        ObjectAt("Oshin").GetTransform().SetRotation(Euler(0, 200, 0));
        // Nine seconds keep both bubbles on their first line well past the frames run before the
        // picture.
        const Ref<UIHudSimpleDialogueComponent> first = hud->PlaySimpleDialog(
            {Line(oshin, "The well is sweet again, now that the raiders are gone.", RIGHT, 9)}, true);
        const Ref<UIHudSimpleDialogueComponent> second = hud->PlaySimpleDialog({Line(hero, "Good.", RIGHT, 9)}, true);
        world.RunFrames(2);
        shots.Shoot("bubbles");
        // Both still have seconds to run and would otherwise show up in the pictures of the framed
        // panel.
        DestroyNow(first->GetObject());
        DestroyNow(second->GetObject());

        hud->PlayExtendedDialog(
            {Line(oshin,
                  "They took the lantern north, over the pass. Hana saw them go; she keeps the shrine in the fields.",
                  RIGHT),
             Line(hero, "Then I will find her before the snow does.", LEFT),
             Line(oshin,
                  "Take the road by the old mill, then the bridge of the crows, then the long stair up to the pass. "
                  "Rest at the shrines; the bandits fear them. And Renzo: come back to us, whatever the lantern "
                  "shows you in the dark.",
                  RIGHT)},
            true);
        world.RunFrames(2);
        shots.Shoot("oshin");
        // The panel takes on the new line within the call, as the first test shows by reading it
        // at once, so no frames are run before the picture.
        hud->AdvanceExtendedDialog();
        shots.Shoot("renzo");
        hud->AdvanceExtendedDialog();
        shots.Shoot("long");
    }
};

TEST_F(HudDialoguePictures, Narrow) {
    Take("4x3", 960, 720);
}

// Both sizes are 720 high, so the two sets differ in width alone: 960 to 720 is 4:3, and 1680 to
// 720 is 21:9.
TEST_F(HudDialoguePictures, Widest) {
    Take("21x9", 1680, 720);
}

}  // namespace
