#include "engine/platform/application.h"
#include "engine/platform/cipher.h"
#include "engine/platform/files.h"
#include "engine/platform/services/online_services.h"
#include "engine/platform/services/web_pages.h"
#include "engine/platform/settings.h"
#include "engine/ui/label.h"
#include "game/characters/player_component.h"
#include "game/persistence/persistence_manager.h"
#include "playthrough/playthrough.h"

namespace {

/// Two devices signed in to one account: each keeps its saves in a folder of its own, and both share one cloud folder.
class CloudSavePlaythrough : public Playthrough {
protected:
    /// Starts the program on a device: its save folder, the shared cloud, and these further options.
    void PlayOn(const std::string& device, std::string_view options = {}) {
        savePath = device;
        Relaunch(fmt::format("--set cloudFolder={} {}", cloud.Path(), options), TimeSpan::FromHours(5));
    }

    /// What the cloud slot holds, read straight from its file; nothing when the slot is empty.
    std::optional<PersistenceStateData> InTheCloud() const {
        const std::string path = cloud.Path() + "/GPGS_Kavrel.cloudslot";
        if (!Files::Exists(path)) return std::nullopt;
        const std::string text = Files::ReadText(path);
        const std::size_t begin = text.find('>', text.find("<CloudSlot")) + 1;
        const std::size_t end = text.find("</CloudSlot>");
        if (end == text.npos) return std::nullopt;
        return PersistenceManager::ReadStoredText(DecodeBase64(text.substr(begin, end - begin)));
    }

    /// The save that a device holds on its disk.
    static PersistenceStateData OnDisk(const std::string& device) {
        return PersistenceManager::ReadStoredText(Files::ReadText(device + "/StateData.xml"));
    }

    /// From the menu, a new game whose opening is skipped, up to the first level, whose start saves.
    void StartANewGame() {
        TapText("New Game");
        WaitForText("Game Ready!", 30s);
        TapText("Skip");
        WaitForScene("Level_A_Intro", 10s);
        Wait(1s);
    }

    static std::string TextOf(std::string_view column, std::string_view row) {
        for (const Ref<Label>& label : Scenes::FindAll<Label>()) {
            const Ref<SceneObject> parent = label->GetObject().Parent();
            if (label->GetObject().name == row && parent && parent->name == column) return label->text;
        }
        return {};
    }

    TemporaryFolder cloud;
    TemporaryFolder otherDevice;
    const std::string device = saveFolder.Path();
};

TEST_F(CloudSavePlaythrough, TwoDevicesChooseBetweenTheirSavesAndANewerReleasesSaveIsNeverOverwritten) {
    // The first device begins a game, and its save goes to the cloud.
    Launch(fmt::format("--set cloudFolder={}", cloud.Path()));
    WaitForText("New Game");
    StartANewGame();
    WaitUntil("the first device's save is in the cloud", [&] { return InTheCloud().has_value(); });
    const DateTime firstGame = OnDisk(device).creationDate;
    EXPECT_EQ(InTheCloud()->creationDate, firstGame);

    // The second device, new to the game, is asked which save to keep, and keeps its own: the cloud's is deleted, and
    // its own goes there once it has saved.
    PlayOn(otherDevice.Path());
    WaitForText("Which will you keep?");
    Screenshot("two saves");
    EXPECT_TRUE(Shows("This device"));
    EXPECT_FALSE(TextOf("Cloud", "Date").empty());
    EXPECT_NE(TextOf("Local", "Date"), TextOf("Cloud", "Date"));
    EXPECT_EQ(InTheCloud()->creationDate, firstGame) << "nothing is committed before the choice";
    Tap("Local/Keep");
    WaitForText("is replaced by");
    Screenshot("keep this device's");
    TapText("Replace");
    WaitUntil("the window closes", [] { return !Shows("Which will you keep?"); }, 2s);
    WaitUntil("the cloud's save is deleted", [&] { return !InTheCloud(); }, 2s);
    StartANewGame();
    WaitUntil("the second device's save is in the cloud", [&] { return InTheCloud().has_value(); });
    const DateTime secondGame = OnDisk(otherDevice.Path()).creationDate;
    EXPECT_NE(secondGame, firstGame);
    EXPECT_EQ(InTheCloud()->creationDate, secondGame);

    // Back on the first device, the player keeps the cloud's: it becomes this device's save, and the menu starts
    // again with it, asking nothing more.
    PlayOn(device);
    WaitForText("Which will you keep?");
    Tap("Cloud/Keep");
    WaitForText("is replaced by");
    const int menuStarts = log.CountOf("7) MenuSceneManager Start");
    TapText("Replace");
    WaitUntil("the menu starts again", [&] { return log.CountOf("7) MenuSceneManager Start") > menuStarts; }, 5s);
    WaitForText("Continue");
    Wait(2s);
    EXPECT_FALSE(Shows("Which will you keep?"));
    EXPECT_EQ(OnDisk(device).creationDate, secondGame);
    EXPECT_EQ(InTheCloud()->creationDate, secondGame);

    // A newer release on the second device saves in the castle.
    PlayOn(otherDevice.Path(), "--set version=1.5.0");
    TapText("Continue");
    WaitForScene("Level_A_ZudCastle", 30s);
    WaitUntil("the newer release's save is in the cloud", [&] { return InTheCloud()->gameVersionSecondDigit == 5; });
    const TimeSpan newerPlayed = InTheCloud()->totalTimePlayed;

    // The first device, on the older release, only offers the update, and its save never reaches the cloud.
    PlayOn(device);
    WaitForText("Update the game to play on with it.");
    Screenshot("newer release");
    EXPECT_FALSE(Shows("Which will you keep?"));
    TapText("Update");
    EXPECT_TRUE(Application::WantsToQuit());
    EXPECT_EQ(dynamic_cast<NotedPages&>(OnlineServices::Pages()).opened,
              std::vector<std::string>{AppSettings::Get("storePageAddress")});
    EXPECT_EQ(OnDisk(device).gameVersionSecondDigit, 4);
    EXPECT_EQ(InTheCloud()->gameVersionSecondDigit, 5);
    EXPECT_EQ(InTheCloud()->totalTimePlayed, newerPlayed);
}

TEST_F(CloudSavePlaythrough, ALoginFromTheOptionsIsRewardedOnceAtTheNextLoad) {
    Launch();
    WaitForText("New Game");
    StartANewGame();
    const int mon = OnDisk(device).mon;

    Relaunch();
    TapText("Options");
    TapText("Connect with Facebook");
    WaitForText("Disconnect from Facebook");
    Screenshot("connected");
    Tap("Options/Close");
    Wait(0.5s);
    EXPECT_EQ(OnDisk(device).mon, mon) << "nothing is given before the next load";

    TapText("Continue");
    WaitForScene("Level_A_ZudCastle", 30s);
    Wait(1s);
    EXPECT_EQ(PlayerComponent::instance->GetMon(), mon + 1500);
    EXPECT_TRUE(OnDisk(device).receivedFacebookReward);

    Relaunch();
    TapText("Continue");
    WaitForScene("Level_A_ZudCastle", 30s);
    Wait(1s);
    EXPECT_EQ(PlayerComponent::instance->GetMon(), mon + 1500);
}

}  // namespace
