/*
 * Plays a small made-up cutscene in a test world and checks how its texts advance, when it may be
 * skipped and what is left when it ends. Tests write the scene files with SetFrames, then call
 * Start, then drive the window or the fingers while world time passes. The finish callback gathers
 * ids in a list, so a second finish would show as a second entry.
 */
#include "game/scripting/cutscene_manager.h"

#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/touch_box.h"
#include "engine/ui/tweens.h"
#include "game/ui/framework/ui_cutscene_window.h"
#include "game/ui/framework/ui_manager.h"
#include "support/world_test.h"

namespace {

class CutsceneTest : public WorldTest {
protected:
    /// Puts a scene with this one cutscene, the opening, in the place of the real cutscene scene.
    void SetFrames(std::string_view frames, bool loadsDuring = true) {
        world.AddFile("scenes/VILLAGE.xml", "<Scene/>");
        world.AddFile("scenes/Cutscene.xml", fmt::format(R"(<Scene>
            <Object><LoadingSceneManager/><CutsceneManager loadNextSceneDuringCutscene="{}"/></Object>
            <Object name="UI" template="ui/registry">
              <UIManager><listOfWindowsOnHierarchy>
                <Window id="UICutsceneWindow" theWindowObject="./Cutscene"/>
              </listOfWindowsOnHierarchy></UIManager>
              <Object name="Cutscene" template="ui/windows/cutscene"><UICutsceneWindow><allCutscene>
                <Cutscene id="Intro" isNightmareCutscene="true">{}</Cutscene>
              </allCutscene></UICutsceneWindow></Object>
            </Object></Scene>)",
                                                         loadsDuring, frames));
    }

    // Between scenes, the cutscene is requested through the static call before its scene loads,
    // with VILLAGE to follow; a replay asks the loaded instance and names no next state. The
    // callback can be added only after the load, which brings the instance.
    void Start(bool betweenScenes) {
        if (betweenScenes) CutsceneManager::StartCutscene(CutsceneEnum::Intro, GameState::STATE::VILLAGE);
        world.LoadScene("Cutscene");
        if (!betweenScenes) CutsceneManager::instance->StartCutscene(CutsceneEnum::Intro);
        CutsceneManager::instance->OnCutsceneFinish.Add([this](CutsceneEnum id) { finished.push_back(id); });
        window = ComponentAt<Ui::UICutsceneWindow>("UI/Cutscene");
        ASSERT_TRUE(world.RunUntil([&] { return log.Has("12) On Start of Cutscene."); }));
    }

    static bool HasArrived() { return Scenes::CurrentName() == "VILLAGE"; }

    static constexpr std::string_view LONG_FRAME =
        R"(<Frame imageFilename="intro_road" endPosition="40" parallaxY="true">
        <Text>Ten signs…</Text><Text>This one has thirty characters</Text><Text>The end</Text></Frame>)";

    Ref<Ui::UICutsceneWindow> window;
    std::vector<CutsceneEnum> finished;
};

TEST_F(CutsceneTest, TextsHoldByTheirLengthAndATapMovesOn) {
    SetFrames(LONG_FRAME);
    Start(false);
    // The picture moves for 12.1 seconds in all, and parallaxY puts endPosition 40 on the second
    // axis.
    EXPECT_FLOAT_EQ(window->parallaxPositionTween->duration, 1 + 2.1f + 1 + 6 + 2);
    EXPECT_TRUE(IsNear(window->parallaxPositionTween->to, {0, 40, 0}));

    Label& text = *window->currentGeneralText;
    ASSERT_TRUE(world.RunUntil([&] { return text.text.starts_with("This"); }));
    // This tap comes as the second text appears and must do nothing. The one 1.5 seconds later
    // finds the text opaque and brings up the last text within 0.6 seconds.
    window->OnTextSkiped();
    world.RunFor(1.5s);
    EXPECT_EQ(text.Alpha(), 1) << "a tap on a text that is still faint is ignored";
    window->OnTextSkiped();
    world.RunFor(0.6s);
    EXPECT_EQ(text.text, "The end");
    EXPECT_FALSE(window->skipButton->IsEnabled());
}

TEST_F(CutsceneTest, TheSkipButtonWaitsForTheLoadAndEndsTheCutsceneOnce) {
    SetFrames(LONG_FRAME);
    Start(true);
    ASSERT_TRUE(world.RunUntil([&] { return window->gameStatusLabel->text == "Now Loading..."; }));
    EXPECT_FALSE(window->skipButton->IsEnabled());
    world.RunFor(1s);
    EXPECT_EQ(window->gameStatusLabel->text, "Game Ready!");
    EXPECT_TRUE(window->skipButton->IsEnabled());

    // Skipping again a second later must add neither a log line nor a finished id.
    window->SkipCutscene();
    world.RunFor(1s);
    window->SkipCutscene();
    EXPECT_TRUE(world.RunUntil(HasArrived, 0.6s));
    EXPECT_EQ(log.CountOf("13_1) Cutscene Skipped"), 1);
    EXPECT_EQ(finished, std::vector{CutsceneEnum::Intro});
}

TEST_F(CutsceneTest, ALoadAfterwardsOffersTheSkipAtOnceAndMissingPiecesDoNotStopIt) {
    SetFrames(R"(<Frame imageFilename="missing"/>)", false);
    Start(true);
    EXPECT_EQ(log.TakeErrors("Could not load texture for cutscene: missing"), 1);
    EXPECT_TRUE(window->skipButton->IsEnabled());
    ASSERT_TRUE(world.RunUntil([&] { return !finished.empty(); }));
    EXPECT_TRUE(window->loadingScreen->IsActive());
    // The two waits bracket the change of scene: it comes between 0.4 and 0.8 seconds after the
    // finish.
    EXPECT_FALSE(world.RunUntil(HasArrived, 0.4s));
    EXPECT_TRUE(world.RunUntil(HasArrived, 0.4s));
}

TEST_F(CutsceneTest, FiveFingersEndAReplayOnceAndTheSceneComesBack) {
    SetFrames(LONG_FRAME);
    Start(false);
    for (int finger = 0; finger < 5; ++finger) input.FingerDown(finger, {100.0f * static_cast<float>(finger + 1), 400});
    // The fingers stay down: nothing has ended after 2.4 seconds, and one finish has come by 2.7.
    world.RunFor(2.4s);
    EXPECT_TRUE(finished.empty());
    world.RunFor(0.3s);
    EXPECT_EQ(finished, std::vector{CutsceneEnum::Intro});
    // A replay returns to the scene it ran in, so the window, its picture and the fade must all be
    // cleared away.
    EXPECT_FALSE(window->GetObject().IsActive());
    EXPECT_FALSE(window->currentGeneralImage->texture);
    EXPECT_EQ(Ui::UIManager::instance->fadeInImageAlphaTween->GetComponent<Widget>()->Alpha(), 0);
    EXPECT_FALSE(log.Has("14) Load next Scene"));
}

}  // namespace
