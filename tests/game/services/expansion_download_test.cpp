/*
 * Plays the fetching of the game's separate content file from the question to the menu, with a
 * temporary folder as the source and local services for the device. The downloader opens its
 * window and tests the connection, and the window shows one sub-panel at a time. The tests press
 * its handlers and run the world until the panel, the downloading flag or the scene changes. Each
 * DownloadRun holds one world with its settings, and tests with several cases make a new one for
 * each. A separate test at the end covers the tracking question.
 */
#include <filesystem>

#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/services/online_services.h"
#include "engine/platform/settings.h"
#include "game/core/version_controller.h"
#include "game/services/online/kavrel_obb_downloader.h"
#include "game/ui/windows/menus/ui_service_windows.h"
#include "support/temporary_folder.h"
#include "support/world_test.h"

namespace {

/// The splash's part of it: the downloader, the connection test and the window they open.
constexpr std::string_view SCENE = R"(
    <Object template="managers/common"/>
    <Object name="Downloader"><KavrelObbDownloader/><InternetConnectionManager/></Object>
    <Object name="UI" template="ui/registry">
      <UIManager>
        <listOfWindowsAsTemplates>
          <Window id="UIPreObbDownloaderWindow" theWindowObject="@ui/windows/pre_download"/>
        </listOfWindowsAsTemplates>
      </UIManager>
    </Object>)";

}  // namespace

/// One run of the splash's part, from a scene of its own.
class DownloadRun {
public:
    // The settings are in place before the scene is loaded, so the downloader never starts without
    // them. The source folder stays the test's own and has to outlive the run.
    explicit DownloadRun(const TemporaryFolder& source) {
        AppSettings::Override("connectivityHost", "localhost");
        // Written again for each run; this text is what a finished download must leave at the
        // destination.
        Files::Write(source.Path() + "/main.expansion", "the rest of the game");
        AppSettings::Override("expansionSource", source.Path());
        world.LoadObjects(SCENE);
        world.RunFrames();
    }

    // The downloader and its window are looked up in the scene at each call and dereferenced
    // untested, so they may be asked for only while that scene stands, not after the menu has
    // opened.
    static KavrelObbDownloader& Downloader() { return *Scenes::Find<KavrelObbDownloader>(); }
    static Ui::UIPreObbDownloaderWindow& Window() { return *Downloader().uiPreObbDownloader; }
    // The tests need this class's fetch counter and its switch for refusing permissions. A service
    // of another class would make the cast throw std::bad_cast.
    static LocalExpansionFiles& Download() { return dynamic_cast<LocalExpansionFiles&>(OnlineServices::Download()); }

    /// The sub-panel on show, or "" for none.
    static std::string Showing() {
        for (const char* name : {"Message", "WantToDownload", "NoConnection"}) {
            if (Window().GetObject().FindChild(std::string("Frame/") + name)->IsActive()) return name;
        }
        return "";
    }

    /// Opens the window and waits for the connection test.
    void Run() {
        Downloader().Run();
        // The waiting message must be up as soon as the call returns, or the wait below would end
        // at once on an earlier panel.
        EXPECT_EQ(Showing(), "Message");
        // A failed assertion leaves only this method, so the callers check for themselves which
        // panel came.
        ASSERT_TRUE(world.RunUntil([] { return Showing() != "Message"; }, 8s));
    }

    TestWorld world;
};

class ExpansionDownloadTest : public testing::Test {
protected:
    LoggedLines log;
    TemporaryFolder source;
};

TEST_F(ExpansionDownloadTest, OnlyABuildThatKeepsItsContentApartAndLacksTheFileNeedsTheDownload) {
    DownloadRun run(source);
    // A build that carries its content inside needs no download even though the file is absent.
    VersionController::instance->useExpansionFiles = false;
    EXPECT_FALSE(run.Downloader().NeedToDownloadObb());
    VersionController::instance->useExpansionFiles = true;
    EXPECT_TRUE(run.Downloader().NeedToDownloadObb());
    // The file's presence is enough: this text differs from the source's, and still no download is
    // asked for.
    Files::Write(LocalExpansionFiles::Destination(), "fetched before");
    EXPECT_FALSE(run.Downloader().NeedToDownloadObb());
}

TEST_F(ExpansionDownloadTest, YesAsksLeaveFetchesTheFileAndOpensTheMenu) {
    DownloadRun run(source);
    run.Run();
    ASSERT_EQ(run.Showing(), "WantToDownload");
    run.Window().DownloadYesClicked();
    // Yes first asks for the storage permission, so fetching starts some frames after the press
    // and has to be waited for.
    ASSERT_TRUE(run.world.RunUntil([&] { return run.Downloader().isDownloading; }, 2s));
    run.Window().DownloadYesClicked();  // a second press while it runs starts nothing
    ASSERT_TRUE(run.world.RunUntil([] { return Scenes::CurrentName() == "Menu"; }, 15s));
    EXPECT_EQ(Files::ReadText(LocalExpansionFiles::Destination()), "the rest of the game");
    // One fetch after two presses shows that the second was ignored.
    EXPECT_EQ(run.Download().fetches, 1);
    EXPECT_TRUE(run.Download().HasPermission(DevicePermission::WriteExternalStorage));
    EXPECT_FALSE(Application::WantsToQuit());
}

TEST_F(ExpansionDownloadTest, NoOrARefusedLeaveQuitsTheGame) {
    // Two ways to the same end: pressing No, and pressing Yes but being refused the permission.
    // Neither may fetch anything.
    for (const bool refuses : {false, true}) {
        DownloadRun run(source);
        run.Download().refusesPermissions = refuses;
        run.Run();
        ASSERT_EQ(run.Showing(), "WantToDownload");
        if (refuses) {
            run.Window().DownloadYesClicked();
        } else {
            run.Window().DownloadNoClicked();
        }
        run.world.RunFrames(3);
        EXPECT_TRUE(Application::WantsToQuit()) << refuses;
        EXPECT_EQ(run.Download().fetches, 0) << refuses;
    }
}

TEST_F(ExpansionDownloadTest, WithoutAConnectionItOffersARetryThatFindsOneLater) {
    DownloadRun run(source);
    // Replaces the host set by the constructor; it must happen before Run, which starts the
    // connection test.
    AppSettings::Override("connectivityHost", "example.org");  // out of reach while the network is off
    run.Run();
    EXPECT_EQ(run.Showing(), "NoConnection");
    // Each failed attempt logs one line, and the panel is offered only after all the attempts are
    // used up.
    EXPECT_EQ(log.CountOf("Connection Test FAILED"), KavrelObbDownloader::CONNECTION_ATTEMPTS);

    AppSettings::Override("connectivityHost", "localhost");
    // Retry goes back to the waiting message and tests again in the same window, now with a host
    // that answers.
    run.Window().InternetConnectionRetryClicked();
    EXPECT_EQ(run.Showing(), "Message");
    ASSERT_TRUE(run.world.RunUntil([&] { return run.Showing() != "Message"; }, 8s));
    EXPECT_EQ(run.Showing(), "WantToDownload");
}

TEST_F(ExpansionDownloadTest, AFileThatDoesNotLoadOffersTheDownloadAgain) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> spoil;
    };
    // One case spoils the place the file is written to, the other the place it is read from.
    for (const Case& each :
         {Case{"a folder where the file belongs",
               [](const std::string&) { std::filesystem::create_directories(LocalExpansionFiles::Destination()); }},
          Case{"nothing to fetch from", [](const std::string& from) { std::filesystem::remove_all(from); }}}) {
        // The constructor writes the source file, so the spoiling has to come after it.
        DownloadRun run(source);
        each.spoil(source.Path());
        run.Run();
        ASSERT_EQ(run.Showing(), "WantToDownload") << each.what;
        run.Window().DownloadYesClicked();
        run.world.RunFrames();
        // The failure shows as a message first; the question then returns by itself, without a
        // press.
        EXPECT_EQ(run.Showing(), "Message") << each.what;
        ASSERT_TRUE(run.world.RunUntil([&] { return run.Showing() != "Message"; }, 5s)) << each.what;
        EXPECT_EQ(run.Showing(), "WantToDownload") << each.what;
        // If the flag stayed set, the next Yes would be ignored like a second press during a
        // download.
        EXPECT_FALSE(run.Downloader().isDownloading) << each.what;
        EXPECT_EQ(Scenes::CurrentName(), "Test") << each.what;
    }
}

TEST(TrackingQuestionTest, TheAnswerDecidesWhichTemplatesAreMade) {
    struct Case {
        TrackingStatus answer;
        bool failing;
        // Authorized makes both templates, Denied only the one made always. A request that fails
        // counts as not passed, even with Authorized as its answer.
        int made;  // copies of the templates
    };
    for (const Case& each : {Case{TrackingStatus::Authorized, false, 2}, Case{TrackingStatus::Denied, false, 1},
                             Case{TrackingStatus::Authorized, true, 1}}) {
        TestWorld world;
        world.LoadObjects(R"(
            <Object template="managers/common"/>
            <Object name="Always" active="false"/>
            <Object name="OnPassOnly" active="false"/>
            <Object name="Question">
              <Behaviour_IDFA templatesToInstanceAlways="../Always" templatesToInstanceOnPassOnly="../OnPassOnly"/>
            </Object>)");
        world.RunFrames();  // as it starts it asks nothing and makes both
        const auto copies = [] {
            // Copies keep their template's name, so the count by name also finds the two
            // originals, which the starting value takes off again.
            int count = -2;  // the templates themselves
            for (const Ref<SceneObject>& root : Scenes::Roots()) {
                count += root->name == "Always" || root->name == "OnPassOnly";
            }
            return count;
        };
        ASSERT_EQ(copies(), 2);

        auto& consent = dynamic_cast<LocalTrackingConsent&>(OnlineServices::Consent());
        consent.answer = each.answer;
        consent.failing = each.failing;
        Scenes::Find<Behaviour_IDFA>()->RequestAuthorization();
        world.RunFrames(2);
        // The two copies made at the start remain, so the new ones are counted on top of them.
        EXPECT_EQ(copies(), 2 + each.made) << EnumName(each.answer) << each.failing;
    }
}
