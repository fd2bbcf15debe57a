/*
 * Drives the options window in a small loaded world by calling its button handlers directly, then
 * reads labels, active flags and service state back from the scene. The fixture loads the managers
 * and the window once per test, and its helpers look everything up again by path under
 * "UI/Options". Login and page opening are observed through LocalSocialNetwork and NotedPages,
 * reached by reference casts that throw if another implementation is installed. Handlers that
 * finish at once are checked straight away, while logins and the rolling credits need frames to be
 * run first.
 */
#include "engine/platform/services/online_services.h"
#include "engine/platform/settings.h"
#include "engine/ui/label.h"
#include "game/services/online/facebook_integration_manager.h"
#include "game/ui/windows/menus/ui_options_window.h"
#include "support/world_test.h"

class OptionsWindowTest : public WorldTest {
protected:
    OptionsWindowTest() {
        world.LoadObjects(R"(
            <Object template="managers/common"/>
            <Object template="managers/persistence"><AutoLoad/></Object>
            <Object template="managers/items"/>
            <Object template="managers/cached_save"/>
            <Object name="Social"><FacebookIntegrationManager/></Object>
            <Object template="ui/theme/root"><Object name="Options" template="ui/windows/options"/></Object>)");
        // The window gets two frames before a test body reads its labels and active flags.
        world.RunFrames(2);
    }

    static UIOptionsWindow& Window() { return ComponentAt<UIOptionsWindow>("UI/Options"); }
    static bool Shown(std::string_view path) {
        return ObjectAt(std::string("UI/Options/") + std::string(path)).IsActive();
    }
    // The path must lead to the object that carries the Label, so callers end it in "/Label"
    // rather than naming the button or title around it.
    static std::string TextAt(std::string_view path) {
        return ObjectAt(std::string("UI/Options/") + std::string(path)).GetComponent<Label>()->text;
    }
};

TEST_F(OptionsWindowTest, EachPageTakesTheGeneralOnesPlaceWithItsTitleAndBackButton) {
    EXPECT_TRUE(Shown("Frame/General"));
    EXPECT_TRUE(Shown("Frame/Social"));
    EXPECT_FALSE(Shown("Frame/CreditsPage"));

    // Both pages go through the same checks, so a case holds the two handlers as member pointers
    // and the paths and title they should affect.
    struct Case {
        void (UIOptionsWindow::*open)() const;
        void (UIOptionsWindow::*back)() const;
        const char* page;
        const char* backButton;
        const char* title;
    };
    // The cases share one window: credits open from the state that leaving cutscenes restored, so
    // a page that is not fully put away also upsets the next case.
    for (const Case& each :
         {Case{&UIOptionsWindow::ButtonWatchCutscenesOnClick, &UIOptionsWindow::ButtonCloseCutscenesWindowOnClick,
               "Frame/CutscenesPage", "Frame/BackFromCutscenes", "Cutscenes"},
          Case{&UIOptionsWindow::ButtonOpenCreditsOnClick, &UIOptionsWindow::ButtonCloseCreditsOnClick,
               "Frame/CreditsPage", "Frame/BackFromCredits", "Credits"}}) {
        (Window().*each.open)();
        EXPECT_EQ(TextAt("Frame/Title/Label"), each.title);
        EXPECT_TRUE(Shown(each.page)) << each.title;
        EXPECT_TRUE(Shown(each.backButton)) << each.title;
        // Close disappears along with the general page, leaving the page's own back button in
        // view.
        for (const char* hidden : {"Frame/General", "Frame/Social", "Frame/Close"}) {
            EXPECT_FALSE(Shown(hidden)) << each.title << " " << hidden;
        }
        (Window().*each.back)();
        EXPECT_EQ(TextAt("Frame/Title/Label"), "Options");
        EXPECT_FALSE(Shown(each.page)) << each.title;
        EXPECT_FALSE(Shown(each.backButton)) << each.title;
        EXPECT_TRUE(Shown("Frame/General")) << each.title;
        EXPECT_TRUE(Shown("Frame/Close")) << each.title;
    }
}

TEST_F(OptionsWindowTest, ANewGameStartsOnlyAfterTheWarningIsConfirmed) {
    // Counts how often the window asks for a new game. The handler holds this by reference, so it
    // must outlive the clicks below.
    int asked = 0;
    Window().OnOutsideNewGameClick.Add([&] { ++asked; });
    Window().ButtonNewGameOnClick();
    EXPECT_TRUE(Shown("DataLoss"));
    Window().ButtonNewGameCancelOnClick();
    EXPECT_FALSE(Shown("DataLoss"));
    EXPECT_EQ(asked, 0);
    // The warning is raised afresh after the cancel. A total of exactly 1 shows that the cancelled
    // round added nothing late.
    Window().ButtonNewGameOnClick();
    Window().ButtonNewGameConfirmation();
    EXPECT_EQ(asked, 1);
}

TEST_F(OptionsWindowTest, TheConnectionButtonLogsInAndOutAndSaysWhichItWillDo) {
    EXPECT_EQ(TextAt("Frame/General/Connection/Label"), "Connect with Facebook");
    Window().ButtonFacebookConnectionOnClick();
    // Logging in takes some frames, so the test waits for it, up to a second. It stops here on
    // failure because the checks below all start from a logged-in state.
    ASSERT_TRUE(world.RunUntil([] { return FacebookIntegrationManager::instance->IsLoggedIn(); }, 1s));
    world.RunFrames();
    EXPECT_EQ(TextAt("Frame/General/Connection/Label"), "Disconnect from Facebook");
    Window().ButtonFacebookConnectionOnClick();
    // Logging out is expected to be immediate: no frame runs between the click and these two
    // checks.
    EXPECT_FALSE(FacebookIntegrationManager::instance->IsLoggedIn());
    EXPECT_EQ(TextAt("Frame/General/Connection/Label"), "Connect with Facebook");

    // A cancelled login leaves the button as it was, and a later one is still heard.
    dynamic_cast<LocalSocialNetwork&>(OnlineServices::Social()).failing = true;
    Window().ButtonFacebookConnectionOnClick();
    // A failed login changes nothing that could be waited for, so a fixed few frames are run
    // instead.
    world.RunFrames(3);
    EXPECT_EQ(TextAt("Frame/General/Connection/Label"), "Connect with Facebook");
    dynamic_cast<LocalSocialNetwork&>(OnlineServices::Social()).failing = false;
    Window().ButtonFacebookConnectionOnClick();
    world.RunFrames(3);
    EXPECT_EQ(TextAt("Frame/General/Connection/Label"), "Disconnect from Facebook");
}

TEST_F(OptionsWindowTest, ThePageButtonsOpenTheirAddresses) {
    Window().ButtonGoToPrivacyPolicyPageOnClick();
    Window().ButtonFacebookPageOnClick();
    Window().ButtonTwitterPageOnClick();
    Window().ButtonYoutubeChannelOnClick();
    const auto& pages = dynamic_cast<NotedPages&>(OnlineServices::Pages()).opened;
    std::vector<std::string> expected;
    // The expected addresses come from the settings, in the order of the clicks above. Comparing
    // whole vectors also catches a page opened twice or out of turn.
    for (const char* setting : {"privacyPolicyAddress", "fanPageAddress", "socialPageAddress", "videoChannelAddress"}) {
        expected.push_back(AppSettings::Get(setting));
    }
    EXPECT_EQ(pages, expected);
}

TEST_F(OptionsWindowTest, TheCreditsRollUpToTheirEndAndStopThere) {
    Window().ButtonOpenCreditsOnClick();
    Ui::UICreditsWindow& credits = ComponentAt<Ui::UICreditsWindow>("UI/Options/Frame/CreditsPage/Credits");
    credits.Show();
    SceneObject& content = ObjectAt("UI/Options/Frame/CreditsPage/Credits/View/Content");
    const Vec3 start = content.GetTransform().Position();
    world.RunFor(1s);
    const Vec3 after = content.GetTransform().Position();
    EXPECT_GT(after.y, start.y);
    // The speed is in units per second, so after one second the content has moved by the speed
    // itself, straight up.
    EXPECT_TRUE(IsNear(after - start, {0, credits.scrollSpeed, 0}, 0.01f));

    credits.Close();
    world.RunFor(1s);
    EXPECT_TRUE(IsNear(content.GetTransform().Position(), after)) << "closed, they stand still";

    credits.Show();
    // The credits switch off their own updating at the end, which is the signal waited for here.
    ASSERT_TRUE(world.RunUntil([&] { return !credits.updateOn; }, 60s));
    EXPECT_TRUE(IsNear(content.GetTransform().Position(), credits.scrollEndPosition));
    EXPECT_EQ(log.CountOf("Credits Animation Done"), 1);
    // A further second shows that they neither run past the end position nor start over.
    world.RunFor(1s);
    EXPECT_TRUE(IsNear(content.GetTransform().Position(), credits.scrollEndPosition));
}
