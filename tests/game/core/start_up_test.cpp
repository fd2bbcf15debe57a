/*
 * Drives the way from program start to a playable scene in simulated time: the splash screen and
 * its time-out, the question about downloading expansion files, the loading screen and the intro
 * story board. Tests load a scene or a few objects, advance the test world by seconds or frames,
 * and then look at the current scene, the log or which objects are active. Elapsed time carries
 * over from step to step within a test, so durations add up and the order of steps matters.
 */
#include "engine/platform/settings.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/core/indestructible_root.h"
#include "game/core/intro_story_board.h"
#include "game/core/loading_window_manager.h"
#include "game/core/splash_screen_manager.h"
#include "game/core/version_controller.h"
#include "game/services/online/kavrel_obb_downloader.h"
#include "game/ui/framework/ui_loading_window.h"
#include "game/ui/framework/ui_splash_window.h"
#include "game/ui/windows/menus/ui_service_windows.h"
#include "support/world_test.h"

namespace {

class StartUpTest : public WorldTest {
protected:
    // Stops as soon as the named scene is current. A false result means the whole limit has been
    // spent, so a later call in the same test continues from there.
    bool Reaches(std::string_view scene, TestWorld::Duration limit) {
        return world.RunUntil([&] { return Scenes::CurrentName() == scene; }, limit);
    }
};

TEST_F(StartUpTest, TheSplashLastsUntilItsTimeOutWhateverIsTapped) {
    world.LoadScene("SplashScreen");
    world.RunFor(2s);
    input.Tap({640, 360});
    // With the 2 s already run, the two limits place the end of the splash between about 3.8 s and
    // 4.1 s after loading; the tap must not bring it forward.
    EXPECT_FALSE(Reaches("Menu", 1.8s));
    EXPECT_TRUE(Reaches("Menu", 0.3s));
    EXPECT_EQ(Service<GameState>().state, GameState::STATE::Menu);
}

TEST_F(StartUpTest, ASplashWithNoFadePendingEndsWithItsLogoTime) {
    world.LoadScene("SplashScreen");
    world.RunFrames();
    const Ref<Ui::UISplashWindow> window = Scenes::Find<Ui::UISplashWindow>();
    window->fadeActive = false;
    // The manager's handler is attached here by hand, and the log count below expects it to run
    // exactly once.
    window->OnAnimationDone.Add(Scenes::Find<SplashScreenManager>(), &SplashScreenManager::SplashAnimationDone);
    EXPECT_TRUE(Reaches("Menu", 1.3s));
    EXPECT_EQ(log.CountOf("2) Splash Animation Done"), 1);
    EXPECT_TRUE(log.Has("3) Animation of Splash Screen done"));
}

TEST_F(StartUpTest, ATimeOutAfterTheLogoLeavesTheDownloadQuestionAsItIs) {
    AppSettings::Override("connectivityHost", "localhost");
    world.LoadScene("SplashScreen");
    world.RunFrames();
    VersionController::instance->useExpansionFiles = true;
    Scenes::Find<SplashScreenManager>()->SplashAnimationDone();  // the logo ended early
    const auto asks = [] {
        const Ref<Ui::UIPreObbDownloaderWindow> window = Scenes::Find<KavrelObbDownloader>()->uiPreObbDownloader;
        // The window reference can still be null while the test waits, so it is tested before the
        // child is looked up.
        return window && window->GetObject().FindChild("Frame/WantToDownload")->IsActive();
    };
    ASSERT_TRUE(world.RunUntil(asks, 3s));

    // Running the download's start again would take the question away to test the connection once more.
    ASSERT_TRUE(world.RunUntil([&] { return log.Has("Splash Screen TIME OUT"); }, 4s));
    world.RunFrames(2);
    EXPECT_TRUE(asks());
    EXPECT_EQ(log.CountOf("100) Need download of OBB file"), 1);
    EXPECT_EQ(Scenes::CurrentName(), "SplashScreen");
}

TEST_F(StartUpTest, TheFirstRootOutlivesScenesAndLaterOnes) {
    world.LoadScene("SplashScreen");
    const Ref<IndestructibleRoot> first = IndestructibleRoot::instance;
    world.LoadObjects(R"(<Object template="managers/common"/><Object><IndestructibleRoot/></Object>)");
    EXPECT_EQ(Scenes::FindAll<IndestructibleRoot>(), std::vector{first});
    EXPECT_EQ(first->GetName(), "IndestructibleRoot");
}

TEST_F(StartUpTest, TheLoadingScreenRestsHalfFullBeforeItLoadsAndCanLoadTheSameSceneAgain) {
    world.AddFile("scenes/VILLAGE.xml", "<Scene/>");
    GameState::changeState(GameState::STATE::Menu);
    LoadingWindowManager::StartLoadingWindow(GameState::STATE::VILLAGE);
    EXPECT_EQ(Service<GameState>().lastState, GameState::STATE::Menu);
    world.RunFrames(2);
    const Ref<Label> label = Scenes::Find<View_LoadingText>()->GetComponent<Label>();
    std::vector<std::string> texts;
    while (Time::Now() < 1.45f) {
        // Each text is kept once, at its first appearance, so going round the dots again adds
        // nothing and the order of the list is the order on screen.
        if (!Contains(texts, label->text)) texts.push_back(label->text);
        world.RunFrames();
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading...."}));
    EXPECT_EQ(Scenes::Find<Ui::UILoadingWindow>()->spriteBarFill->fillAmount, 0.5f);
    EXPECT_TRUE(Reaches("VILLAGE", 0.3s));

    LoadingWindowManager::StartLoadingWindow();
    // VILLAGE is already the current scene, so waiting for LoadingScreen first is what proves that
    // it was left; without that the next check would pass at once.
    EXPECT_TRUE(Reaches("LoadingScreen", 0.1s));
    EXPECT_TRUE(Reaches("VILLAGE", 2s));
}

TEST_F(StartUpTest, APressHidesABackgroundAndTheNextShowsIt) {
    world.LoadObjects(R"(<Object name="UI" template="ui/registry">
        <Object name="Back"/><Object><TouchBox size="200"/><VisibleBG BG="../Back"/></Object></Object>)");
    for (const bool isShown : {false, true}) {
        world.RunFrames();
        input.Tap({640, 360});
        EXPECT_EQ(ObjectAt("UI/Back").IsActive(), isShown);
    }
}

TEST_F(StartUpTest, AStoryBoardFollowsItsTimetableOrAClick) {
    world.LoadObjects(R"(<Object name="Story">
          <IntroStoryBoard fadeImage="/Fade" boards="./Board*" times="1, 2, 30, 31"/>
          <Object name="Board{i}" repeat="3" active="false"/></Object>
        <Object name="Fade" active="false"><Sprite color="black 0"/></Object>
        <Object name="DarkVision"><Sprite/></Object>)");
    const auto shown = [] {
        std::string names;
        for (const char* path : {"Story/Board0", "Story/Board1", "Story/Board2", "Fade", "DarkVision"}) {
            if (ObjectAt(path).IsActive()) names += ObjectAt(path).name;
        }
        return names;
    };
    world.RunFor(0.5s);
    // The samples fall at about 0.5, 1.5 and 2.5 s, on either side of the times 1 and 2.
    for (const char* expected : {"", "Board0", "Board1"}) {
        EXPECT_EQ(shown(), expected);
        world.RunFor(1s);
    }
    input.Tap({10, 10});
    world.RunFor(1.5s);
    // By the timetable Board2 is due at 30 s, so seeing it at around 5 s is the click's doing.
    EXPECT_EQ(shown(), "Board2Fade");
    world.RunFor(0.7s);
    EXPECT_EQ(shown(), "DarkVision");
    EXPECT_TRUE(ComponentAt<IntroStoryBoard>("Story").isComplete());
}

}  // namespace
