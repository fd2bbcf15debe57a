/*
 * Checks the local cloud saves, where a folder plays the part of the account. Requests are
 * answered through callbacks on a later frame, so the tests make a request, run frames and then
 * look at what the callback stored. Signing in comes first, then opening a slot, and the slot
 * obtained is what reading, committing and deleting take. Two instances on the same folder act as
 * two devices.
 */
#include "engine/platform/services/cloud_saves.h"

#include "engine/platform/services/online_services.h"
#include "engine/platform/settings.h"
#include "support/temporary_folder.h"
#include "support/world_test.h"

class LocalCloudSavesTest : public WorldTest {
protected:
    /// Signs in and opens the slot, as a device of the account does.
    static CloudSlot OpenSlot(TestWorld& world, LocalCloudSaves& cloud) {
        // The callbacks write into locals of this function, so the frames must run before it
        // returns. An empty optional means that no answer came, which differs from an answer of
        // false.
        std::optional<bool> signedIn;
        cloud.SignIn([&](bool success) { signedIn = success; });
        world.RunFrames();
        EXPECT_EQ(signedIn, true);
        CloudSlot opened;
        cloud.Open("Slot", CloudConflictPolicy::LongestPlaytime, [&](CloudStatus status, const CloudSlot& slot) {
            EXPECT_EQ(status, CloudStatus::Success);
            opened = slot;
        });
        world.RunFrames();
        return opened;
    }

    static std::string ReadSlot(TestWorld& world, LocalCloudSaves& cloud, const CloudSlot& slot) {
        // A slot without content reads as an empty text, so this start value tells a missing
        // answer from an empty one.
        std::string read = "unread";
        cloud.Read(slot, [&](CloudStatus status, const std::string& bytes) {
            EXPECT_EQ(status, CloudStatus::Success);
            read = bytes;
        });
        world.RunFrames();
        return read;
    }

    LocalCloudSaves& cloud = dynamic_cast<LocalCloudSaves&>(OnlineServices::Cloud());
    TemporaryFolder folder;
};

TEST_F(LocalCloudSavesTest, WithoutAFolderThePlayerStaysSignedOut) {
    std::optional<bool> signedIn;
    cloud.SignIn([&](bool success) { signedIn = success; });
    // This asks whether an answer has come at all, as it tests the optional and not the bool in
    // it. The comparison after the frames then asks for an answer of false.
    EXPECT_FALSE(signedIn);
    world.RunFrames();
    EXPECT_EQ(signedIn, false);
    EXPECT_FALSE(cloud.IsSignedIn());

    std::optional<CloudStatus> opened;
    cloud.Open("Slot", CloudConflictPolicy::LongestPlaytime,
               [&](CloudStatus status, const CloudSlot&) { opened = status; });
    world.RunFrames();
    // Opening while signed out is still answered, with a status of its own, and does not stay
    // silent.
    EXPECT_EQ(opened, CloudStatus::NotSignedIn);
}

TEST_F(LocalCloudSavesTest, TwoDevicesShareTheFolderAsOneAccount) {
    // The setting has to be in place before signing in, which fails without a folder.
    AppSettings::Override("cloudFolder", folder.Path());
    const CloudSlot empty = OpenSlot(world, cloud);
    EXPECT_TRUE(empty.isEmpty);
    EXPECT_EQ(ReadSlot(world, cloud, empty), "");

    CloudSlot committed;
    // The length is given because the content has a zero byte in the middle: 5 + 1 + 4 = 10.
    // Without it the string would end after "coded", and a store that cuts at zero would go
    // unnoticed.
    cloud.Commit(empty, std::string("coded\0save", 10), {TimeSpan::FromHours(2), "Saved game at noon"},
                 [&](CloudStatus status, const CloudSlot& slot) {
                     EXPECT_EQ(status, CloudStatus::Success);
                     committed = slot;
                 });
    world.RunFrames();
    EXPECT_FALSE(committed.isEmpty);
    EXPECT_EQ(committed.playedTime, TimeSpan::FromHours(2));

    // Another device signs in to the same account.
    LocalCloudSaves other;
    const CloudSlot seen = OpenSlot(world, other);
    EXPECT_FALSE(seen.isEmpty);
    EXPECT_EQ(seen.playedTime, TimeSpan::FromHours(2));
    EXPECT_EQ(seen.description, "Saved game at noon");
    EXPECT_EQ(seen.modified, committed.modified);
    EXPECT_EQ(ReadSlot(world, other, seen), std::string("coded\0save", 10));

    std::optional<CloudStatus> deleted;
    other.Delete(seen, [&](CloudStatus status) { deleted = status; });
    world.RunFrames();
    EXPECT_EQ(deleted, CloudStatus::Success);
    // The first device opens the slot afresh, and so learns of the deletion made by the other.
    EXPECT_TRUE(OpenSlot(world, cloud).isEmpty);
}

TEST_F(LocalCloudSavesTest, AFailedStepChangesNothing) {
    AppSettings::Override("cloudFolder", folder.Path());
    // This slot was opened while empty and is used throughout. Reading through it still gives what
    // was committed later.
    const CloudSlot slot = OpenSlot(world, cloud);
    cloud.Commit(slot, "first", {}, [](CloudStatus, const CloudSlot&) {});
    world.RunFrames();

    for (const LocalCloudSaves::Step step : {LocalCloudSaves::Step::Commit, LocalCloudSaves::Step::Delete}) {
        // One step is made to fail at a time. It is switched back before the content is read,
        // which must still be the first commit after a failed overwrite as after a failed
        // deletion.
        cloud.FailStep(step);
        std::optional<CloudStatus> status;
        if (step == LocalCloudSaves::Step::Commit) {
            cloud.Commit(slot, "second", {}, [&](CloudStatus answer, const CloudSlot&) { status = answer; });
        } else {
            cloud.Delete(slot, [&](CloudStatus answer) { status = answer; });
        }
        world.RunFrames();
        EXPECT_EQ(status, CloudStatus::Failure);
        cloud.FailStep(step, false);
        EXPECT_EQ(ReadSlot(world, cloud, slot), "first");
    }

    cloud.FailStep(LocalCloudSaves::Step::Read);
    std::optional<CloudStatus> read;
    cloud.Read(slot, [&](CloudStatus status, const std::string&) { read = status; });
    world.RunFrames();
    EXPECT_EQ(read, CloudStatus::Failure);
    // One line at least for each of the three failed steps: commit, delete and read.
    EXPECT_GE(log.CountOf("[LocalCloudSaves]"), 3);

    // A slot's name cannot lead out of the folder.
    cloud.FailStep(LocalCloudSaves::Step::Read, false);
    cloud.Read(CloudSlot{.name = "../Preferences.xml"}, [&](CloudStatus status, const std::string&) { read = status; });
    world.RunFrames();
    EXPECT_EQ(read, CloudStatus::Failure);

    // Set to fail as a whole, the service signs nobody in.
    cloud.failing = true;
    std::optional<bool> signedIn;
    cloud.SignIn([&](bool success) { signedIn = success; });
    world.RunFrames();
    EXPECT_EQ(signedIn, false);
}
