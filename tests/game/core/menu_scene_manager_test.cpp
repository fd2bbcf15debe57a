/*
 * Drives the loaded "Menu" scene through its window's handlers and the back key, then checks what
 * outlasts them: the current scene, the save file, the preferences and the login. The fixture's
 * OpenMenu loads the scene and stores its window. Tests open the menu again to show what it makes
 * of a save or preference changed in between. Most handlers act over later frames, so a test runs
 * frames, or waits on a condition, before it checks the outcome.
 */
#include "game/core/menu_scene_manager.h"

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services/online_services.h"
#include "engine/ui/label.h"
#include "game/core/game_state.h"
#include "game/persistence/persistence_manager.h"
#include "game/services/online/facebook_integration_manager.h"
#include "game/ui/windows/menus/ui_main_menu_window.h"
#include "game/ui/windows/menus/ui_options_window.h"
#include "support/world_test.h"

namespace {

class MenuSceneTest : public WorldTest {
protected:
    // Overwrites `window` on each call, since a reload brings a new window; a reference copied out
    // before the reload must not be used after it.
    void OpenMenu() {
        world.LoadScene("Menu");
        world.RunFrames(2);
        window = Scenes::Find<Ui::UIMainMenuWindow>();
    }

    // The first opening brings up the manager that writes the save, and only the second opening
    // finds that save and can offer to continue.
    void OpenMenuWithProgress() {
        OpenMenu();
        PersistenceManager::instance->SaveStateData();
        OpenMenu();
    }

    // Exactly one of the two buttons may be active. A breach is reported here, and the continue
    // button's state is returned all the same.
    bool OffersContinue() const {
        EXPECT_NE(window->goButtonContinue->IsActive(), window->newGameButton->IsActive());
        return window->goButtonContinue->IsActive();
    }

    const std::string savePath = Files::InSaveFolder("StateData.xml");
    Ref<Ui::UIMainMenuWindow> window;
};

TEST_F(MenuSceneTest, OnlyTheFirstRoadIsTakenAndItSparesTheSave) {
    OpenMenuWithProgress();
    ASSERT_TRUE(OffersContinue());
    window->ButtonContinueOnClick();
    // No frame runs between these four calls, so the later three come while the first choice is
    // still pending and must be ignored.
    window->ButtonContinueOnClick();
    window->StartNewGameExecution();
    window->StartArenaExecution();
    world.RunFrames();
    EXPECT_EQ(log.CountOf("20) Button of Continue"), 1);
    EXPECT_EQ(Scenes::CurrentName(), "LoadingScreen");
    EXPECT_EQ(Service<GameState>().state, GameState::STATE::Level_A_ZudCastle);
    EXPECT_TRUE(Files::Exists(savePath));
}

TEST_F(MenuSceneTest, ANewGameDeletesProgressButTheArenaDoesNot) {
    // An empty scene is enough here, as only the name of the scene reached is checked.
    world.AddFile("scenes/Zud_Dojo.xml", "<Scene/>");
    OpenMenuWithProgress();
    window->ButtonArenaOnClick();
    world.RunFrames();
    EXPECT_EQ(Scenes::CurrentName(), "Zud_Dojo");

    OpenMenu();
    EXPECT_TRUE(OffersContinue());
    // No frame follows, so the save has to be gone by the time the call returns.
    Scenes::Find<MenuSceneManager>()->CreateNewGame();
    EXPECT_FALSE(Files::Exists(savePath));
}

TEST_F(MenuSceneTest, TheHiddenGodGameReplacesTheSaveAndOpensTheMap) {
    OpenMenu();
    // Read before the button is pressed, so that the later check needs only a higher level and no
    // fixed number.
    const int plainLevel = PersistenceManager::instance->SilentlyLoadStateData().level;
    window->ButtonGodNewGameOnClick();
    world.RunFrames(2);
    EXPECT_EQ(Scenes::CurrentIndex(), 3);
    EXPECT_GT(PersistenceManager::instance->SilentlyLoadStateData().level, plainLevel);
}

TEST_F(MenuSceneTest, AnUnversionedSaveIsDeletedButAnUnreadableOneIsKept) {
    // Worked out once, before either bad save is met, so both checks look at the same path:
    // nothing there after the unversioned save, the torn text there after the unreadable one.
    const std::string asidePath = Files::UnusedAsidePath(savePath);
    OpenMenu();
    PersistenceStateData record = PersistenceManager::instance->SilentlyLoadStateData();
    record.persistenceStateDataVersion = 0;
    // Marks this record, so that its amount would show up if the menu kept the save.
    record.mon = 4321;
    Files::Write(savePath, record.ToXmlText());
    OpenMenu();
    EXPECT_FALSE(OffersContinue());
    EXPECT_NE(PersistenceManager::instance->SilentlyLoadStateData().mon, 4321);
    EXPECT_FALSE(Files::Exists(asidePath));

    Files::Write(savePath, "torn in half");
    OpenMenu();
    EXPECT_GT(log.TakeErrors(""), 0);
    EXPECT_FALSE(OffersContinue());
    EXPECT_EQ(Files::ReadText(asidePath), "torn in half");
}

TEST_F(MenuSceneTest, TheFirstRunAndTheFanPageAreRemembered) {
    OpenMenu();
    window->OnFbLikeButton();
    // The default of 1 differs from the expected 0, so a key that was never written fails the
    // check too.
    EXPECT_EQ(Preferences::GetInt("DDSDK_FIRST_RUN", 1), 0);
    EXPECT_EQ(Preferences::GetInt("FBLIKE_DONE", 1), 0);
}

TEST_F(MenuSceneTest, TheSocialButtonLogsInAndOutAndTheOptionsTellWhichItIs) {
    OpenMenu();
    const auto loggedIn = [] { return FacebookIntegrationManager::instance->IsLoggedIn(); };
    // What the options' connection button says the next time they open.
    const auto connectionText = [&] {
        MenuSceneManager& menu = *Scenes::Find<MenuSceneManager>();
        menu.ShowOptionsWindow();
        // The text is copied into a string before the window closes, so the result does not depend
        // on the label afterwards.
        const std::string text = Scenes::Find<UIOptionsWindow>()
                                     ->GetObject()
                                     .FindChild("Frame/General/Connection/Label")
                                     ->GetComponent<Label>()
                                     ->text;
        menu.CloseOptionsWindow();
        world.RunFrames();
        return text;
    };
    ASSERT_FALSE(loggedIn());

    // A login that the network refuses leaves him logged out, and the button still works afterwards.
    auto& network = dynamic_cast<LocalSocialNetwork&>(OnlineServices::Social());
    // Set on the same network object that the login goes through; the reference cast would throw
    // if another kind of network were in use.
    network.failing = true;
    window->ButtonFacebookLoginOnClick();
    world.RunFrames(3);
    EXPECT_FALSE(loggedIn());
    EXPECT_TRUE(log.Has("User cancelled login"));
    EXPECT_EQ(connectionText(), "Connect with Facebook");

    network.failing = false;
    window->ButtonFacebookLoginOnClick();
    // The login answers some frames later, hence the wait. It is an ASSERT because the logout
    // below means nothing without a login.
    ASSERT_TRUE(world.RunUntil(loggedIn, 1s));
    world.RunFrames();
    EXPECT_EQ(connectionText(), "Disconnect from Facebook");
    EXPECT_EQ(Preferences::GetInt("FIRST_FBLOGIN", 1), 0);

    // Logged in, a tap logs out at once.
    window->ButtonFacebookLoginOnClick();
    EXPECT_FALSE(loggedIn());
    EXPECT_EQ(connectionText(), "Connect with Facebook");

    // The menu of the next run finds him as he left it.
    window->ButtonFacebookLoginOnClick();
    ASSERT_TRUE(world.RunUntil(loggedIn, 1s));
    OpenMenu();
    EXPECT_TRUE(loggedIn());
    EXPECT_EQ(connectionText(), "Disconnect from Facebook");
}

TEST_F(MenuSceneTest, TheFirstRunSignInPromptTakesTheFirstBackPressAndAYesLogsIn) {
    OpenMenu();
    auto& network = dynamic_cast<LocalSocialNetwork&>(OnlineServices::Social());
    ASSERT_TRUE(world.RunUntil([&] { return network.IsInitialized(); }, 1s));
    // 1 means the prompt is still owed and 0 that it is settled; a missing key counts as owed.
    const auto firstRun = [] { return Preferences::GetInt(MenuSceneManager::PF_KEY_FIRST_RUN, 1); };
    const auto exitDialogOpen = [&] { return window->exitDialogWindow->IsActive(); };

    // Refused by the back key: that press settles the prompt, and only the next opens the exit dialog.
    Preferences::SetInt(MenuSceneManager::PF_KEY_FIRST_RUN, 1);
    // The menu is opened again so that it starts with the preference just set.
    OpenMenu();
    input.Press(Key::Escape);
    world.RunFrames();
    EXPECT_EQ(firstRun(), 0);
    EXPECT_FALSE(exitDialogOpen());
    input.Press(Key::Escape);
    world.RunFrames();
    EXPECT_TRUE(exitDialogOpen());

    // Accepted: the sign-in runs, and the first run is settled once it answers.
    Preferences::SetInt(MenuSceneManager::PF_KEY_FIRST_RUN, 1);
    OpenMenu();
    window->OnFacebookSignInYesButton();
    // Still 1 right after the yes, because the login has not answered yet.
    EXPECT_EQ(firstRun(), 1);
    ASSERT_TRUE(world.RunUntil([] { return FacebookIntegrationManager::instance->IsLoggedIn(); }, 1s));
    world.RunFrames();
    EXPECT_EQ(firstRun(), 0);
    // With the prompt settled, the first press already reaches the exit dialog.
    input.Press(Key::Escape);
    world.RunFrames();
    EXPECT_TRUE(exitDialogOpen());
}

}  // namespace
