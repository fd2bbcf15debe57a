#include "engine/platform/services/online_services.h"
#include "game/core/menu_scene_manager.h"
#include "game/services/online/facebook_integration_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/windows/menus/ui_options_window.h"
#include "game/ui/windows/menus/ui_service_windows.h"
#include "support/window_looks.h"
#include "support/world_test.h"

namespace {

/// The windows around the main menu and before it: the options with each of their pages and the rolling credits, the
/// choice between two saves with its warning and its newer-release panel, the download's questions and the news of a
/// new release. Each is filled with the longest texts it can be given, and whatever shows must be laid out without
/// fault. With KAVRELON_HUD_SHOTS naming a folder, each is a picture there too.
class ServiceWindows : public WindowLooks {
protected:
    ServiceWindows() : WindowLooks("Services") {}
};

TEST_P(ServiceWindows, AreLaidOutWithoutFault) {
    world.LoadScene("Menu");
    world.RunFor(2s);  // the menu's fade
    MenuSceneManager& menu = *Scenes::Find<MenuSceneManager>();

    // The options, logged out and in, with the new game's warning and each page.
    menu.ShowOptionsWindow();
    UIOptionsWindow& options = *Scenes::Find<UIOptionsWindow>();
    world.RunFor(0.5s);
    Look("options");
    FacebookIntegrationManager::instance->Login();
    ASSERT_TRUE(world.RunUntil([] { return FacebookIntegrationManager::instance->IsLoggedIn(); }, 1s));
    options.ChangeFacebookButton(true);
    Look("options-connected");
    options.ButtonNewGameOnClick();
    Look("options-new-game");
    options.ButtonNewGameCancelOnClick();
    options.ButtonWatchCutscenesOnClick();
    Look("options-cutscenes");
    options.ButtonCloseCutscenesWindowOnClick();

    // The credits as they begin, half-way and at their end.
    options.ButtonOpenCreditsOnClick();
    Ui::UICreditsWindow& credits = *Scenes::Find<Ui::UICreditsWindow>();
    credits.Show();
    Look("credits-start");
    world.RunFor(6s);
    Look("credits-rolling");
    ASSERT_TRUE(world.RunUntil([&] { return !credits.updateOn; }, 60s));
    Look("credits-end");
    credits.Close();
    options.ButtonCloseCreditsOnClick();
    menu.CloseOptionsWindow();
    world.RunFor(0.5s);

    // Two saves side by side, with the longest texts they can show, and the warning before either is kept.
    const Ref<UISaveConflictWindow> conflict =
        Ui::UIManager::instance->ShowWindow<UISaveConflictWindow>(Ui::UIEnumIdentifier::UISaveConflicWindow);
    ASSERT_TRUE(conflict);
    conflict->PopulateLocalInfromations({2018, 9, 30, 23, 59}, TimeSpan::FromHours(9999) + TimeSpan::FromMinutes(59),
                                        "The keeper of the lantern", 99, 9999999);
    conflict->PopulateCloudInfromations({2021, 12, 28, 20, 48}, TimeSpan::FromMinutes(3), "Zud Castle", 1, 0);
    world.RunFor(0.5s);
    Look("conflict");
    conflict->ButtonKeepLocalSavedDataOnClick();
    Look("conflict-keep-local");
    conflict->ButtonCancelReplacementOnClick();
    conflict->ButtonKeepCloudSavedDataOnClick();
    Look("conflict-keep-cloud");
    conflict->ButtonCancelReplacementOnClick();
    conflict->ShowNewerVersionConflict();
    Look("conflict-newer");
}

TEST_P(ServiceWindows, BeforeTheMenuAreLaidOutWithoutFault) {
    world.LoadObjects(R"(
        <Object template="managers/common"/>
        <Object template="ui/theme/root">
          <Object name="PreDownload" template="ui/windows/pre_download"/>
          <Object name="NewVersion" template="ui/windows/new_version" active="false"/>
        </Object>)");
    world.RunFrames(2);
    Ui::UIPreObbDownloaderWindow& download = *Scenes::Find<Ui::UIPreObbDownloaderWindow>();
    for (const char* message : {"Checking internet connection...", "Downloading..."}) {
        download.CloseAllSubpanels();
        download.SetPopupMessageText(message);
        download.ShowSubpanelPopupMessage();
        Look(fmt::format("download-{}", message[0] == 'C' ? "checking" : "fetching"));
    }
    download.CloseAllSubpanels();
    download.ShowSubpanelWantToDownload();
    Look("download-question");
    download.CloseAllSubpanels();
    download.ShowSubpanelNoInternetConnection();
    Look("download-no-connection");
    download.Close();

    Ui::UINewVersionAvailableWindow& news = *Scenes::Find<Ui::UINewVersionAvailableWindow>(Search::IncludeInactive);
    news.Show();
    news.SetNewBundleVersion("12.10.100");
    news.SetNewVersionChangeLog(
        "A new road through the northern pass, two more vendors in the castle, steadier arrows and many smaller "
        "mends.");
    Look("new-version");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ServiceWindows, EACH_SCREEN_SHAPE, ShapeName);

}  // namespace
