/*
 * Checks how files are written, read and located, and how the preferences rest on them. A write
 * goes to a temporary file named after the target and the process, which then takes the target's
 * place, so a reader finds either the old content or the new. The tests use an observer called at
 * the steps of a write, both to look at the disk and to make the write fail. The preferences are
 * read back after a change of save folder, which stands in for a restart.
 */
#include "engine/platform/files.h"

#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/preferences.h"
#include "support/world_test.h"

using Files::WriteStep;

class FilesTest : public WorldTest {
protected:
    // Counts the direct entries of the save folder, so a temporary file left behind would show.
    static auto FileCount() { return std::ranges::distance(std::filesystem::directory_iterator(Files::SaveFolder())); }

    /// Makes the preferences come from their file again, as at a launch.
    static void ForgetPreferences() {
        const std::string folder = Files::SaveFolder();
        // Another folder has preferences of its own. The lookup there shows that the values held
        // in memory are gone, so later answers must come from the file in the original folder.
        Files::SetSaveFolder(folder + "/elsewhere");
        EXPECT_FALSE(Preferences::HasKey("count"));
        Files::SetSaveFolder(folder);
    }
};

TEST_F(FilesTest, AWriteFailedAtAnyStepLeavesOneWholeFile) {
    const std::string path = Files::InSaveFolder("file");
    for (const WriteStep failing : EnumValues<WriteStep>()) {
        SCOPED_TRACE(EnumName(failing));
        // Each pass starts from the old text again. No observer is set at this point, so this
        // write succeeds.
        Files::Write(path, "the old text");
        Files::SetWriteObserver([&](WriteStep step) {
            // What a loss of power at this moment would leave.
            EXPECT_EQ(Files::ReadBytes(path), step == WriteStep::FlushFolder ? "new" : "the old text");
            // Throwing from the observer makes the write fail at exactly this step.
            if (step == failing) throw std::runtime_error("disk full");
        });
        EXPECT_THROW(Files::Write(path, "new"), std::runtime_error);
        // The observer refers to variables of this loop and would also break the next pass's first
        // write, so it is taken away at once.
        Files::SetWriteObserver(nullptr);

        // By the time the folder is flushed the new file is already in place. A failure there is
        // still thrown, but the content is the new one.
        EXPECT_EQ(Files::ReadBytes(path), failing == WriteStep::FlushFolder ? "new" : "the old text");
        EXPECT_EQ(FileCount(), 1);
    }
}

TEST_F(FilesTest, AWriteClearsAwayWhatKilledProcessesLeftOfTheirWrites) {
    // The child ends at once, without the parent's exit handlers. Waiting for it matters: until it
    // is reaped its process id still exists, and its leftover would look like that of a running
    // process.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const std::string path = Files::InSaveFolder("file");
    const std::string abandoned = fmt::format("{}.{}.tmp", path, gone);
    // A running process may be writing it now, and the others are no temporaries of this file.
    const std::string kept[] = {fmt::format("{}.{}.tmp", path, getppid()), path + ".unreadable-1", path + ".x1.tmp",
                                fmt::format("{}2.{}.tmp", path, gone)};
    // The kept names differ from the abandoned one in one respect each: a living process, another
    // ending, an id that is no number, and a target called file2 instead of file.
    for (const std::string& other : {abandoned, kept[0], kept[1], kept[2], kept[3]}) Files::Write(other, "half");

    Files::Write(path, "whole");
    EXPECT_FALSE(Files::Exists(abandoned));
    for (const std::string& other : kept) EXPECT_TRUE(Files::Exists(other)) << other;
    EXPECT_EQ(Files::ReadBytes(path), "whole");
}

TEST_F(FilesTest, MakesMissingFoldersAndReportsWhatItCannotDo) {
    const std::string path = Files::InSaveFolder("a/b/file");
    EXPECT_THROW(Files::ReadBytes(path), std::system_error);
    // Deleting a file that does not exist is no error, unlike reading it.
    Files::Delete(path);
    Files::Write(path, "\xEF\xBB\xBFtext");
    // Reading as text drops the UTF-8 byte order mark.
    EXPECT_EQ(Files::ReadText(path), "text");
    EXPECT_THROW(Files::Write(path + "/below a file", "text"), std::system_error);
}

TEST_F(FilesTest, TheUsersDataFolderFollowsXdgAndOtherwiseTheHomeFolder) {
    // The value is copied, as the pointer from getenv may not outlast a later setenv.
    const auto keep = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::optional<std::string> dataHome = keep("XDG_DATA_HOME");
    const std::optional<std::string> home = keep("HOME");
    const struct {
        const char* dataHome;  // null: unset
        const char* expected;
    } cases[] = {
        {"/srv/data", "/srv/data/kavrelon"},
        {"relative/data", "/home/ren/.local/share/kavrelon"},  // XDG ignores a relative one
        {nullptr, "/home/ren/.local/share/kavrelon"},
    };
    setenv("HOME", "/home/ren", 1);
    for (const auto& each : cases) {
        if (each.dataHome) {
            setenv("XDG_DATA_HOME", each.dataHome, 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        // A failed EXPECT does not leave the test, so the environment is still restored below for
        // the tests that follow.
        EXPECT_EQ(Files::UserDataFolder("kavrelon"), each.expected) << (each.dataHome ? each.dataHome : "unset");
    }
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    };
    restore("XDG_DATA_HOME", dataHome);
    restore("HOME", home);
}

TEST_F(FilesTest, PreferencesAreStoredWithoutBeingAsked) {
    Preferences::SetInt("count", -3);
    Preferences::SetString("name", " <two>\nlines ");
    ForgetPreferences();

    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetString("name"), " <two>\nlines ");
    // A value of another type under the key counts as absent, and the fallback is returned.
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_EQ(Preferences::GetString("absent", "fallback"), "fallback");
}

TEST_F(FilesTest, PreferencesOutliveADamagedFileAndAFailedWrite) {
    Files::Write(Files::InSaveFolder("Preferences.xml"), "<Preferences><Int key=");
    EXPECT_FALSE(Preferences::HasKey("count"));

    Files::SetWriteObserver([](WriteStep) { throw std::runtime_error("disk full"); });
    Preferences::SetInt("count", 1);
    // The failed write is logged and not thrown to the caller, and the value stays in memory.
    EXPECT_EQ(log.TakeErrors("disk full"), 1);
    EXPECT_EQ(Preferences::GetInt("count"), 1);

    Files::SetWriteObserver(nullptr);
    // With writing possible again, Save stores the value that the failed attempt left in memory.
    Preferences::Save();
    ForgetPreferences();
    EXPECT_EQ(Preferences::GetInt("count"), 1);
}

TEST_F(FilesTest, PreferencesThatCannotBeReadAtAllAreToldAndTheRunGoesOnWithoutThem) {
    Preferences::SetInt("count", 2);
    const std::string path = Files::InSaveFolder("Preferences.xml");
    Files::Delete(path);
    std::filesystem::create_directory(path);  // in the file's place, so that reading it fails
    ForgetPreferences();
    EXPECT_FALSE(Preferences::HasKey("count"));
    EXPECT_EQ(log.TakeErrors("[Preferences]"), 1);
    // Storing fails too, as a folder occupies the path, yet the value serves for the rest of the
    // run.
    Preferences::SetInt("count", 3);
    EXPECT_GE(log.TakeErrors("[Preferences]"), 1);
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_TRUE(std::filesystem::is_directory(path)) << "nothing was put in its place";
}
