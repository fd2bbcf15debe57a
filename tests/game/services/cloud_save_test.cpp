/*
 * Checks how the local save and a cloud slot are reconciled when two devices share one account.
 * Both devices are local cloud services working on one temporary folder: the game uses its own,
 * and the helpers create a second one to commit to the slot or read it back. A typical test loads
 * a scene with a save, puts a record in the slot, signs in, and then looks at the conflict window,
 * the local save and the slot. Cloud steps answer through callbacks while frames run, so the
 * helpers advance the world after a request. Saving again after a decision shows whether commits
 * are held back or let through.
 */
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/services/online_services.h"
#include "engine/platform/settings.h"
#include "engine/ui/label.h"
#include "game/persistence/cloud/google_play_game_service_manager.h"
#include "game/persistence/encryption_service.h"
#include "game/persistence/persistence_manager.h"
#include "game/ui/windows/menus/ui_service_windows.h"
#include "support/temporary_folder.h"
#include "support/world_test.h"

namespace {

/// A scene that has loaded the save and can show the conflict window, like the menu.
constexpr std::string_view SCENE_WITH_SAVE = R"(
    <Object template="managers/common"/>
    <Object template="managers/persistence"><AutoLoad/></Object>
    <Object template="managers/world_map"/>
    <Object name="UI" template="ui/registry">
      <UIManager>
        <listOfWindowsAsTemplates>
          <Window id="UISaveConflicWindow" theWindowObject="@ui/windows/save_conflict"/>
        </listOfWindowsAsTemplates>
      </UIManager>
    </Object>)";

/// A scene with no save in it, like the splash.
constexpr std::string_view SCENE_WITHOUT_SAVE = R"(<Object template="managers/common"/>)";

}  // namespace

class CloudSaveTest : public WorldTest {
protected:
    // The body runs after the members are built, so cloudFolder already exists although it is
    // declared last.
    CloudSaveTest() { AppSettings::Override("cloudFolder", cloudFolder.Path()); }

    GooglePlayGameServiceManager& Cloud() const { return *GooglePlayGameServiceManager::instance; }
    // The cast throws if the running cloud service is not the local one, so a wrong setup fails at
    // once.
    static LocalCloudSaves& ThisDevice() { return dynamic_cast<LocalCloudSaves&>(OnlineServices::Cloud()); }

    /// The local save as this scene loaded it.
    static PersistenceStateData LocalSave() { return PersistenceManager::instance->SilentlyLoadStateData(); }

    /// The game's slot as another device signed in to the same account opens it.
    CloudSlot OpenOnOtherDevice(LocalCloudSaves& other) {
        other.SignIn([](bool) {});
        // The callbacks write through references to locals, so frames must run before the function
        // goes on or returns.
        world.RunFrames();
        CloudSlot slot;
        other.Open(GooglePlayGameServiceManager::GOOGLEPLAY_FILENAME, CloudConflictPolicy::LongestPlaytime,
                   [&](CloudStatus, const CloudSlot& opened) { slot = opened; });
        world.RunFrames();
        return slot;
    }

    /// What another device signed in to the same account commits to the slot, in the save service's coding; or
    /// bytes as they are.
    void CommitFromOtherDevice(const std::string& bytes) {
        LocalCloudSaves other;
        const CloudSlot slot = OpenOnOtherDevice(other);
        other.Commit(slot, bytes, {}, [](CloudStatus, const CloudSlot&) {});
        // Lets the commit finish while the other device's service, a local of this function, still
        // exists.
        world.RunFrames();
    }
    void CommitFromOtherDevice(const PersistenceStateData& record) {
        // Coded the way ReadStoredText expects it, so InTheCloud can turn the slot back into a
        // record.
        CommitFromOtherDevice(EncryptionService::Base64Encrypt(record.ToXmlText()));
    }

    /// What the slot holds now, read by another device; nothing for an empty slot.
    std::optional<PersistenceStateData> InTheCloud() {
        LocalCloudSaves other;
        const CloudSlot slot = OpenOnOtherDevice(other);
        std::string bytes;
        other.Read(slot, [&](CloudStatus, const std::string& read) { bytes = read; });
        world.RunFrames();
        // No bytes means an empty slot, which is how the tests recognise a deleted one.
        if (bytes.empty()) return std::nullopt;
        return PersistenceManager::ReadStoredText(bytes);
    }

    /// A save of another device: begun a day earlier, played for two hours, on the way to the first map point.
    PersistenceStateData OtherDevicesSave() {
        // Starts from the local save, so a scene with a loaded save must be running; the fields
        // not set below agree with it.
        PersistenceStateData record = LocalSave();
        // Another creation date marks a different game, unlike two states of the same save, where
        // only the played time decides.
        record.creationDate = record.creationDate - TimeSpan::FromDays(1);
        record.modificationDate = DateTime(2018, 3, 7, 9, 5);
        // More than a day, so the window has to count hours past 24 and show \"26h 3min\".
        record.totalTimePlayed = TimeSpan::FromHours(26) + TimeSpan::FromMinutes(3);
        record.level = 7;
        record.mon = 12345;
        return record;
    }

    /// Signs in, opens and reads the slot.
    void SignIn() {
        Cloud().Login();
        // Signing in, opening and reading follow one another, so several frames are needed before
        // the result can be checked.
        world.RunFrames(5);
    }

    void Save() {
        PersistenceManager::instance->SaveStateData();
        // Gives a commit the time to reach the slot; an unchanged slot afterwards means that the
        // save was held back, not that it was still on its way.
        world.RunFrames(5);
    }

    // The window may not exist yet, so the reference is tested before its object.
    bool ConflictWindowShown() const {
        return Cloud().uiSaveConflictWindow && Cloud().uiSaveConflictWindow->GetObject().IsActive();
    }

    static std::string TextAt(const UISaveConflictWindow& window, std::string_view path) {
        return window.GetObject().FindChild(path)->GetComponent<Label>()->text;
    }

    // The test framework builds a new fixture for each test, so each starts with its own folder
    // and an empty slot.
    TemporaryFolder cloudFolder;
};

TEST_F(CloudSaveTest, AnotherDevicesSaveShowsBothColumnsAndHoldsEverySaveBackUntilThePlayerChooses) {
    world.LoadObjects(SCENE_WITH_SAVE);
    world.RunFrames();
    const PersistenceStateData other = OtherDevicesSave();
    CommitFromOtherDevice(other);
    SignIn();

    ASSERT_TRUE(ConflictWindowShown());
    const UISaveConflictWindow& window = *Cloud().uiSaveConflictWindow;
    EXPECT_EQ(TextAt(window, "Frame/Choice/Cloud/Date"), "March 7, 2018 9:05");
    EXPECT_EQ(TextAt(window, "Frame/Choice/Cloud/Played"), "26h 3min");
    EXPECT_EQ(TextAt(window, "Frame/Choice/Cloud/Level"), "7");
    EXPECT_EQ(TextAt(window, "Frame/Choice/Cloud/Mon"), "12,345");
    // The local game has only just begun, so its column shows no time played.
    EXPECT_EQ(TextAt(window, "Frame/Choice/Local/Played"), "0h 0min");

    // Saves while the window is still open; the slot must keep the other device's creation date.
    Save();
    EXPECT_EQ(InTheCloud()->creationDate, other.creationDate) << "a save reached the cloud before the choice";
}

TEST_F(CloudSaveTest, KeepingTheLocalSaveDeletesTheSlotAndTheNextSaveFillsIt) {
    world.LoadObjects(SCENE_WITH_SAVE);
    world.RunFrames();
    CommitFromOtherDevice(OtherDevicesSave());
    SignIn();
    UISaveConflictWindow& window = *Cloud().uiSaveConflictWindow;
    // A choice takes two clicks: the first picks a side, the second confirms it. Nothing is
    // settled in between.
    window.ButtonKeepLocalSavedDataOnClick();
    window.ButtonConfirmReplacementOnClick();
    world.RunFrames(3);

    EXPECT_FALSE(ConflictWindowShown());
    EXPECT_TRUE(log.Has("Sucess Delete Saved Data on GooglePlay"));
    // Confirming only empties the slot. The local save goes up with the next ordinary save, not
    // with the confirmation.
    EXPECT_FALSE(InTheCloud());
    Save();
    EXPECT_EQ(InTheCloud()->creationDate, LocalSave().creationDate);
}

TEST_F(CloudSaveTest, KeepingTheCloudSaveMakesItTheLocalOneWithoutCommittingIt) {
    world.LoadObjects(SCENE_WITH_SAVE);
    world.RunFrames();
    const PersistenceStateData other = OtherDevicesSave();
    CommitFromOtherDevice(other);
    SignIn();
    UISaveConflictWindow& window = *Cloud().uiSaveConflictWindow;
    // Picks the local save, backs out, then picks the cloud save: the confirmation must act on the
    // later pick, or the slot would be deleted.
    window.ButtonKeepLocalSavedDataOnClick();
    window.ButtonCancelReplacementOnClick();
    window.ButtonKeepCloudSavedDataOnClick();
    window.ButtonConfirmReplacementOnClick();

    // Read without running a frame, so the click itself must already have replaced the local save.
    const PersistenceStateData local = LocalSave();
    EXPECT_EQ(local.creationDate, other.creationDate);
    EXPECT_EQ(local.totalTimePlayed, other.totalTimePlayed);
    EXPECT_EQ(local.mon, 12345);
    EXPECT_FALSE(Cloud().newDataConfirmation);
    EXPECT_FALSE(log.Has("Sucess Delete Saved Data on GooglePlay"));
    // Anywhere but the menu, the game goes on from the castle with the save it has chosen.
    EXPECT_TRUE(world.RunUntil([] { return Scenes::CurrentName() == "Level_A_ZudCastle"; }, 2s));
    // Checked again after the scene change, since the castle must not write the old progress over
    // the chosen save.
    EXPECT_EQ(LocalSave().mon, 12345);
}

TEST_F(CloudSaveTest, OnlyMorePlayedTimeOfTheSameSaveAsksThePlayer) {
    world.LoadObjects(SCENE_WITH_SAVE);
    world.RunFrames();
    SignIn();  // to an empty slot
    // The local save has 120 minutes, so these are less, equal and more; only strictly more asks.
    // The asking case comes last because its open choice would hold back the saves of any case
    // after it.
    for (const auto& [cloudPlayed, asks] :
         {std::pair{TimeSpan::FromMinutes(110), false}, std::pair{TimeSpan::FromMinutes(120), false},
          std::pair{TimeSpan::FromMinutes(130), true}}) {
        PersistenceStateData local = LocalSave();
        local.totalTimePlayed = TimeSpan::FromMinutes(120);
        PersistenceManager::instance->SilentlySaveStateData(local);
        // Writing the record silently does not make the running game use it; loading it does, so
        // that later saves count on from 120 minutes.
        PersistenceManager::instance->LoadStateData();
        // Copied from the local save, so the creation date matches and only the played time
        // differs.
        PersistenceStateData cloud = LocalSave();
        cloud.totalTimePlayed = cloudPlayed;
        CommitFromOtherDevice(cloud);
        // The player is signed in already, so the slot is opened again without another login.
        Cloud().OpenSavedGame();
        world.RunFrames(4);
        EXPECT_EQ(ConflictWindowShown(), asks) << cloudPlayed.ToString();
        // With 130 minutes in the cloud the commit is held back and the slot still reads 130. With
        // 110 or 120 the local save goes up, and even in the equal case its time no longer matches
        // exactly, because the frames run since loading add to it.
        Save();
        // Only a pending choice keeps this device's save out of the slot.
        EXPECT_EQ(InTheCloud()->totalTimePlayed == cloudPlayed, asks) << cloudPlayed.ToString();
    }
}

TEST_F(CloudSaveTest, ANewerReleasesSaveAsksForTheUpdateAndIsNeverOverwritten) {
    world.LoadObjects(SCENE_WITH_SAVE);
    world.RunFrames();
    PersistenceStateData newer = OtherDevicesSave();
    // Makes the record version 1.5.0, which has to be above the running game's version for this
    // test to hold.
    newer.gameVersionFirstDigit = 1;
    newer.gameVersionSecondDigit = 5;
    newer.gameVersionThirdDigit = 0;
    CommitFromOtherDevice(newer);
    const DateTime localCreation = LocalSave().creationDate;
    SignIn();

    const UISaveConflictWindow& window = *Cloud().uiSaveConflictWindow;
    // The window offers no choice between the saves here, only the notice about the newer release.
    EXPECT_FALSE(window.GetObject().FindChild("Frame/Choice")->IsActive());
    EXPECT_TRUE(window.GetObject().FindChild("Frame/Newer")->IsActive());
    Save();
    EXPECT_EQ(InTheCloud()->gameVersionSecondDigit, 5);
    // The newer record is not taken over locally either: both sides stay as they were.
    EXPECT_EQ(LocalSave().creationDate, localCreation);

    window.ButtonCloseAndUpdateOnClick();
    EXPECT_TRUE(Application::WantsToQuit());
    // This page service notes the addresses it is asked to open, so the test can compare them.
    const auto& pages = dynamic_cast<NotedPages&>(OnlineServices::Pages()).opened;
    EXPECT_EQ(pages, std::vector<std::string>{AppSettings::Get("storePageAddress")});
}

TEST_F(CloudSaveTest, AFailedFirstReadLetsNoSaveOverwriteTheSlot) {
    world.LoadObjects(SCENE_WITH_SAVE);
    world.RunFrames();
    const PersistenceStateData other = OtherDevicesSave();
    CommitFromOtherDevice(other);
    // Only reading fails; signing in and opening the slot still work, so the game knows of a slot
    // whose content it has not seen.
    ThisDevice().FailStep(LocalCloudSaves::Step::Read);
    SignIn();
    EXPECT_TRUE(log.Has("Fail load data from GooglePlay"));
    // Lifted before saving, so that what holds the save back is the earlier failed read and not a
    // service that still fails.
    ThisDevice().FailStep(LocalCloudSaves::Step::Read, false);

    Save();
    EXPECT_EQ(InTheCloud()->creationDate, other.creationDate);
}

TEST_F(CloudSaveTest, AReadBeforeAnySceneHasLoadedTheSaveIsComparedOnceOneHas) {
    // The local save exists, and the cloud holds the same: the splash signs in before the menu has loaded it, in a
    // scene with no save service, or with one that has not loaded yet.
    for (const std::string_view splash :
         {SCENE_WITHOUT_SAVE, std::string_view(R"(<Object template="managers/persistence"/>)")}) {
        world.LoadObjects(SCENE_WITH_SAVE);
        world.RunFrames();
        PersistenceManager::instance->SaveStateData();
        // The cloud gets the very save this device holds, so any question to the player later on
        // would be a false alarm.
        CommitFromOtherDevice(LocalSave());
        world.LoadObjects(splash);
        world.RunFrames();
        // The sign-in can last from the pass before; then the slot is opened directly, as logging
        // in is no longer what starts the read.
        if (GooglePlayGameServiceManager::Authenticated()) {
            Cloud().OpenSavedGame();
            world.RunFrames(4);
        } else {
            SignIn();
        }
        EXPECT_FALSE(Cloud().newDataConfirmation) << splash;

        // Now a save is loaded, and the read kept from the splash can be compared with it.
        world.LoadObjects(SCENE_WITH_SAVE);
        world.RunFrames(3);
        EXPECT_FALSE(Cloud().newDataConfirmation) << "compared with a save not loaded yet: " << splash;
        // Saving must work again too: a comparison left waiting would keep this commit out of the
        // slot.
        Save();
        EXPECT_EQ(InTheCloud()->totalTimePlayed, LocalSave().totalTimePlayed) << splash;
    }
}

TEST_F(CloudSaveTest, APayloadThatDoesNotDecodeCountsAsAnEmptySlot) {
    world.LoadObjects(SCENE_WITH_SAVE);
    world.RunFrames();
    // The explicit string picks the overload that commits bytes as they are, without the save's
    // coding.
    CommitFromOtherDevice(std::string("not a save at all"));
    SignIn();
    EXPECT_EQ(log.CountOf("Failed to load the xml"), 1);
    EXPECT_FALSE(ConflictWindowShown());

    // As the slot counts as empty, the save may replace the unreadable bytes without asking.
    Save();
    EXPECT_EQ(InTheCloud()->creationDate, LocalSave().creationDate);
}

TEST_F(CloudSaveTest, AStateThatIsNoMapPointLeavesTheProgressEmpty) {
    world.LoadObjects(SCENE_WITH_SAVE);
    world.RunFrames();
    PersistenceStateData other = OtherDevicesSave();
    // A valid state of the game, but not a place on the map, so there is no progress text to show
    // for it.
    other.nextMapPoint = GameState::STATE::Menu;
    CommitFromOtherDevice(other);
    SignIn();
    ASSERT_TRUE(ConflictWindowShown());
    EXPECT_EQ(TextAt(*Cloud().uiSaveConflictWindow, "Frame/Choice/Cloud/Progress"), "");
    EXPECT_EQ(TextAt(*Cloud().uiSaveConflictWindow, "Frame/Choice/Cloud/Level"), "7")
        << "the column is filled all the same";
}

TEST(SaveConflictWindowTest, DatesAndPlayedTimesReadAsThePlayerExpects) {
    // Through the window's own formatting, as the columns show them.
    struct Case {
        DateTime date;
        TimeSpan played;
        const char* dateText;
        const char* playedText;
    };
    // The cases cover the edges of both formats: minutes are padded to two digits but hours are
    // not (9:05, 0:07), less than an hour keeps its \"0h\", and 48 hours are not turned into days.
    for (const Case& each : {Case{{2018, 3, 7, 9, 5}, TimeSpan::FromMinutes(59), "March 7, 2018 9:05", "0h 59min"},
                             Case{{2020, 12, 31, 0, 7}, TimeSpan::FromHours(48), "December 31, 2020 0:07", "48h 0min"},
                             Case{{2021, 1, 1, 23, 59},
                                  TimeSpan::FromHours(26) + TimeSpan::FromMinutes(3),
                                  "January 1, 2021 23:59",
                                  "26h 3min"}}) {
        TestWorld world;
        world.LoadObjects(R"(<Object template="ui/windows/save_conflict"/>)");
        // The search includes inactive objects, so the window is found even while it is hidden.
        const Ref<UISaveConflictWindow> window = Scenes::Find<UISaveConflictWindow>(Search::IncludeInactive);
        // Only the date and the played time are checked below; the other arguments just fill the
        // column.
        window->PopulateLocalInfromations(each.date, each.played, "Gorozan", 3, 1500);
        EXPECT_EQ(window->GetObject().FindChild("Frame/Choice/Local/Date")->GetComponent<Label>()->text, each.dateText);
        EXPECT_EQ(window->GetObject().FindChild("Frame/Choice/Local/Played")->GetComponent<Label>()->text,
                  each.playedText);
    }
}
