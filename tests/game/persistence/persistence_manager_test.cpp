/*
 * Tests how the game state is loaded, saved, versioned and kept through failures. The fixture
 * plays the part of a game manager: its handlers copy mon out of a loaded record and into one
 * about to be saved, and note the order of events. Tests compare that with Stored(), which reads
 * the file without raising the service's events. Some replace the file or make a write step throw
 * through Files::SetWriteObserver, then check which save survives.
 */
#include "game/persistence/persistence_manager.h"

#include <gmock/gmock.h>

#include "engine/platform/cipher.h"
#include "engine/platform/clock.h"
#include "game/core/version_controller.h"
#include "game/persistence/auto_load.h"
#include "game/persistence/auto_save.h"
#include "game/persistence/encryption_service.h"
#include "game/persistence/sample_save.h"
#include "support/world_test.h"

using Files::WriteStep;
using testing::ElementsAre;

class PersistenceManagerTest : public WorldTest {
protected:
    PersistenceManagerTest() { EnterScene(); }

    /// A new service, as each scene has, with one manager that keeps `mon`.
    void EnterScene() {
        // The old service is destroyed before its successor is created, as at a change of scene.
        // `mon` and `events` carry over, so a test that needs them fresh has to reset them itself.
        if (service) DestroyNow(service->GetObject());
        service = Instantiate(LoadTemplate("managers/persistence"))->GetComponent<PersistenceManager>();
        service->OnStateDataLoaded.Add([this](const PersistenceStateData& data) {
            events.push_back("loaded");
            mon = data.mon;
        });
        service->OnStateDataLoadFinish.Add([this] { events.push_back("finish"); });
        service->OnWillSaveStateData.Add([this](PersistenceStateData& data) {
            events.push_back("save");
            data.mon = mon;
        });
    }

    PersistenceStateData Stored() const { return PersistenceManager::ReadStoredText(Files::ReadText(path)); }

    const std::string path = Files::InSaveFolder("StateData.xml");
    Ref<PersistenceManager> service;
    std::vector<std::string> events;
    int mon = 0;
};

TEST_F(PersistenceManagerTest, ANewInstallationStartsFromTheDefaultDocument) {
    EXPECT_FALSE(PersistenceManager::HasStateDataPersisted());
    service->LoadStateData();
    EXPECT_THAT(events, ElementsAre("loaded", "finish"));
    EXPECT_TRUE(log.Has("1005) PersistenceStateData, On Creation of NEW Persistence Data."));
    EXPECT_TRUE(service->IsDefaultStateData());
    EXPECT_EQ(service->loadedStateDataVersion, 1);
    EXPECT_EQ(Stored().creationDate, WallClock::Now());
    EXPECT_FALSE(PersistenceManager::VersionIsOlderThan(Stored(), 1, 4, 5));

    // An explicit save ends the default state, and loading that save does not bring it back. Once
    // the file is deleted, the next load starts from the default document again.
    service->SaveStateData();
    EXPECT_FALSE(service->IsDefaultStateData());
    service->LoadStateData();
    EXPECT_FALSE(service->IsDefaultStateData());
    EXPECT_TRUE(log.Has("2005) PersistenceStateData, On Load of existing Persistence Data."));

    PersistenceManager::DeleteStateData();
    service->LoadStateData();
    EXPECT_TRUE(service->IsDefaultStateData());
}

TEST_F(PersistenceManagerTest, PlainXmlLoadsAndIsWrittenAsEightLettersAndBase64) {
    // A save stamps the modification date, so without this the text written below would differ
    // from the sample.
    WallClock::SetUtcNow({2024, 11, 12, 13, 14, 15});  // the sample's modification date
    Files::Write(path, "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n" + FullSaveText());
    service->SilentlySaveStateData(service->SilentlyLoadStateData());
    EXPECT_TRUE(events.empty());

    const std::string written = Files::ReadBytes(path);
    EXPECT_THAT(written.substr(0, 8), testing::MatchesRegex("[a-z]{8}"));
    // The byte order mark and the XML declaration of the input are not written back.
    EXPECT_EQ(written.substr(8), EncodeBase64(FullSaveText()));

    // The first eight characters are skipped whatever they are: "<a/>1234" begins like XML, yet
    // the load must read the Base64 after it and tolerate the line break at the end.
    Files::Write(path, "<a/>1234" + written.substr(8) + "\n");
    service->LoadStateData();
    EXPECT_EQ(mon, 22);
}

TEST_F(PersistenceManagerTest, TheGodSaveReplacesTheFileOnce) {
    service->useGodStateData = true;
    service->LoadStateData();
    EXPECT_FALSE(log.Has("PersistenceStateData, On"));
    EXPECT_FALSE(service->IsDefaultStateData());
    EXPECT_GT(mon, 100'000);
    EXPECT_FALSE(PersistenceManager::VersionIsOlderThan(Stored(), 1, 4, 5));

    // The flag is still set, so a second replacement would bring back the large amount instead of
    // 5.
    mon = 5;
    service->SaveStateData();
    service->LoadStateData();
    EXPECT_EQ(mon, 5);
}

TEST_F(PersistenceManagerTest, PlayedTimeCountsEachScenesScaledSecondsOnce) {
    service->LoadStateData();
    world.RunFor(1.5s);
    // The 1.5 seconds are stored as 2. The second save must not add the same time again.
    service->SaveStateData();
    service->SaveStateData();
    EXPECT_EQ(Stored().totalTimePlayed.Seconds(), 2);

    EnterScene();
    service->LoadStateData();
    world.RunFor(0.5s);
    // The silent save leaves the total at 2. The full save below counts this scene's half second
    // and reaches 3, while the two seconds at time scale 0 add nothing.
    service->SilentlySaveStateData(Stored());
    EXPECT_EQ(Stored().totalTimePlayed.Seconds(), 2);
    Time::SetScale(0);
    world.RunFor(2s);
    service->SaveStateData();
    EXPECT_EQ(Stored().totalTimePlayed.Seconds(), 3);
    EXPECT_GT(Stored().modificationDate, Stored().creationDate);
}

TEST_F(PersistenceManagerTest, SavesCarryTheRunningVersion) {
    VersionController& version = *Make<VersionController>();
    version.bundleVersion = "1.10.2.77";
    service->SaveStateData();
    EXPECT_EQ(Stored().gameVersionSecondDigit, 10);
    EXPECT_FALSE(PersistenceManager::IsNewVersion(Stored()));
    // 1.9.9 is numerically lower than the saved 1.10.2 and still counts as new, so the check is
    // for a different version, not a higher one.
    version.bundleVersion = "1.9.9";
    EXPECT_TRUE(PersistenceManager::IsNewVersion(Stored()));

    // Too few parts or a part that is no number stops the save before the file changes, so the
    // stored 10 remains.
    for (const char* bad : {"1.4", "1.4.x"}) {
        version.bundleVersion = bad;
        EXPECT_THROW(service->SaveStateData(), std::invalid_argument);
        EXPECT_EQ(Stored().gameVersionSecondDigit, 10);
    }
}

TEST_F(PersistenceManagerTest, AnOldSaveIsRepairedAsItLoads) {
    // The file has a single map point, Level_008, so the Level_009 found at index 1 can come only
    // from the repair. A silent load repairs too.
    Files::Write(path, R"(<RootData><RootWorldMap><currentStarsGoal>99</currentStarsGoal>
        <MapPoint><gameState>Level_008</gameState><replay>1</replay></MapPoint></RootWorldMap></RootData>)");
    EXPECT_EQ(service->SilentlyLoadStateData().worldMapPoints.at(1).At("gameState"), "Level_009");
}

TEST_F(PersistenceManagerTest, ASaveFailedAtAnyStepIsTheOldOneOrTheNewOne) {
    for (const WriteStep failing : EnumValues<WriteStep>()) {
        mon = 1;
        service->SaveStateData();
        mon = 2;
        // The observer is called at the steps of a write, and its exception stands for a failure
        // of the disk at that step.
        Files::SetWriteObserver([&](WriteStep step) {
            if (step == failing) throw std::runtime_error("disk full");
        });
        EXPECT_THROW(service->SaveStateData(), std::runtime_error);
        // Must be cleared before the next round, whose first save has to succeed.
        Files::SetWriteObserver(nullptr);

        EnterScene();
        service->LoadStateData();
        // By the time the folder is flushed the new file is already in place, so that failure
        // leaves 2. A failure at an earlier step leaves the old save, 1.
        EXPECT_EQ(mon, failing == WriteStep::FlushFolder ? 2 : 1) << EnumName(failing);
    }
}

TEST_F(PersistenceManagerTest, EachUnreadableSaveIsKeptUnderANameOfItsOwn) {
    // The texts fail at different stages: no content, no known format, XML cut off in the middle,
    // the wrong root element, and a value that is no number.
    const std::string damaged[] = {
        "",
        "neither XML nor Base64!",
        EncryptionService::Base64Encrypt(FullSaveText()).substr(0, 400),
        "<Other/>",
        ReplaceAll(FullSaveText(), "<mon>22", "<mon>lots"),
    };
    for (const std::string& text : damaged) {
        EnterScene();
        events.clear();
        Files::Write(path, text);
        EXPECT_ANY_THROW(service->LoadStateData()) << text;
        EXPECT_TRUE(events.empty());

        // What the menu does on finding no version.
        EXPECT_EQ(service->loadedStateDataVersion, 0);
        // The failed load has already moved the damaged file aside, so this deletion does not
        // destroy it.
        PersistenceManager::DeleteStateData();
        service->LoadStateData();
        EXPECT_TRUE(service->IsDefaultStateData());
    }
    // The numbers start at 1 and follow the order of the failures: damaged[0] is in "unreadable-1"
    // and damaged[4] in "unreadable-5". The default saves made in between do not disturb them.
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        EXPECT_EQ(Files::ReadBytes(fmt::format("{}.unreadable-{}", path, i + 1)), damaged[i]);
    }
}

TEST_F(PersistenceManagerTest, AnUnreadableSaveThatCannotBeMovedIsNeitherDeletedNorOverwritten) {
    Files::Write(path, "damaged");
    // Throwing at whichever step comes first makes the move aside fail as well, so the damaged
    // file has to stay where it is.
    Files::SetWriteObserver([](WriteStep) { throw std::runtime_error("read-only"); });
    EXPECT_ANY_THROW(service->SilentlyLoadStateData());
    EXPECT_EQ(log.TakeErrors("could not be moved aside"), 1);
    EXPECT_ANY_THROW(PersistenceManager::DeleteStateData());
    EXPECT_EQ(Files::ReadBytes(path), "damaged");

    Files::SetWriteObserver(nullptr);
    // Now that files can be written, the save first moves the damaged file aside and then takes
    // its place.
    service->SaveStateData();
    EXPECT_EQ(Files::ReadBytes(path + ".unreadable-1"), "damaged");
}

TEST_F(PersistenceManagerTest, NothingIsSavedAfterAFailedLoadUntilOneSucceeds) {
    Files::Write(path, FullSaveText());
    // std::exchange returns the old flag, so this handler throws on its first call and passes on
    // later ones. It runs after the fixture's handler, which is why "loaded" is noted although the
    // load fails.
    service->OnStateDataLoaded.Add(&*service, [failed = false](const PersistenceStateData&) mutable {
        if (!std::exchange(failed, true)) throw std::runtime_error("handler failed");
    });
    EXPECT_THROW(service->LoadStateData(), std::runtime_error);

    service->SaveStateData();
    EXPECT_EQ(log.TakeErrors("Not saving"), 1);
    // The argument is evaluated first, so a silent load succeeds here and still does not lift the
    // block. That takes a full LoadStateData, as below.
    service->SilentlySaveStateData(service->SilentlyLoadStateData());
    EXPECT_EQ(log.TakeErrors("Not saving"), 1);
    EXPECT_THAT(events, ElementsAre("loaded"));
    EXPECT_EQ(Files::ReadBytes(path), FullSaveText());

    service->LoadStateData();
    mon = 5;
    service->SaveStateData();
    EXPECT_EQ(Stored().mon, 5);
}

TEST_F(PersistenceManagerTest, AutoLoadStartsBeforeAutoSaveWhereverTheyStand) {
    Files::Write(path, FullSaveText());
    // The savers are made before the loader, so creation order alone would save first and write
    // mon 0 over the stored 22. The single "save" comes from the one with saveOnStart.
    Make<AutoSave>();
    Make<AutoSave>()->saveOnStart = true;
    Make<AutoLoad>();
    world.RunFrames(1);
    EXPECT_THAT(events, ElementsAre("loaded", "finish", "save"));
    EXPECT_EQ(Stored().mon, 22);
    EXPECT_FALSE(log.Has("5) FirstLoad"));
}

TEST_F(PersistenceManagerTest, AutoSaveDoesNotReplaceASaveThatFailedToLoad) {
    Files::Write(path, "<Other/>");
    Make<AutoLoad>();
    Make<AutoSave>()->saveOnStart = true;
    world.RunFrames(1);
    EXPECT_EQ(log.TakeErrors("The save has no <RootData>"), 1);
    EXPECT_EQ(log.TakeErrors("Not saving"), 1);
    // The failed load moved the file aside, and the refused save put nothing in its place.
    EXPECT_FALSE(PersistenceManager::HasStateDataPersisted());
}

TEST_F(PersistenceManagerTest, TheMenusFirstServiceLoadsAndIsTraced) {
    // Two services stand in one scene, and AutoLoad sits on the first. The check on "First" shows
    // that this one did the loading.
    world.AddFile("scenes/Menu.xml", R"(<Scene>
        <Object template="managers/persistence" name="First"><AutoLoad/></Object>
        <Object template="managers/persistence" name="Second"/></Scene>)");
    world.LoadScene("Menu");
    world.RunFrames(1);
    EXPECT_TRUE(log.Has("[PersistenceManager] PersistenceManager has multiple instances"));
    EXPECT_TRUE(log.Has("5) FirstLoad/Creation of persistence data at the Menu."));
    EXPECT_TRUE(ComponentAt<PersistenceManager>("First").IsDefaultStateData());
}
