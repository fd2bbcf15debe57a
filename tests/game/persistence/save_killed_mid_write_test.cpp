// A game killed at any moment of a save, as a phone kills an app in the background, leaves a save that loads: the one
// before or the new one, whole.

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "game/persistence/persistence_manager.h"
#include "game/persistence/whole_save.h"
#include "support/world_test.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int KILLS = 200;
constexpr int SERIES = 1'000'000;  // the numbers that one child saves start at a multiple of this

class SaveKilledMidWriteTest : public WorldTest {
protected:
    /// The whole save, told apart by a number in two of its sections.
    static PersistenceStateData Numbered(PersistenceStateData record, int number) {
        record.mon = number;
        record.playerMoneyLifetimeEarned = number;
        return record;
    }

    /// Says on `ready` that it begins, then saves numbered records until it is killed.
    [[noreturn]] void SaveForever(int first, int ready) {
        try {
            if (write(ready, "!", 1) != 1) _exit(1);
            for (int number = first;; ++number) service->SaveStateData(Numbered(whole, number));
        } catch (...) {
            _exit(1);
        }
    }

    static std::vector<std::string> FilesInTheSaveFolder() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Files::SaveFolder())) {
            names.push_back(entry.path().filename());
        }
        return names;
    }

    Ref<PersistenceManager> service =
        Instantiate(LoadTemplate("managers/persistence"))->GetComponent<PersistenceManager>();
    const PersistenceStateData whole = WholeSave();
};

TEST_F(SaveKilledMidWriteTest, LeavesTheSaveBeforeOrTheNewOneWhole) {
    // The kills fall anywhere in the first three saves of a loop, however long a save takes here.
    const Clock::time_point start = Clock::now();
    service->SaveStateData(Numbered(whole, 0));
    const auto oneSave = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    // What a save of any number gives back: the stamps of the service are the same for all, as no frame runs.
    const PersistenceStateData reference = service->SilentlyLoadStateData();

    std::mt19937 random(1234);
    std::uniform_int_distribution<std::int64_t> delay(0, 3 * oneSave.count());
    int previous = 0;
    int keptThePrevious = 0;
    int tookANewOne = 0;
    for (int kill = 1; kill <= KILLS; ++kill) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1) << std::strerror(errno);
        if (child == 0) SaveForever(kill * SERIES, ready[1]);
        char began = 0;
        ASSERT_EQ(read(ready[0], &began, 1), 1);
        close(ready[0]);
        close(ready[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving loop ended by itself, with status " << WEXITSTATUS(status);

        PersistenceStateData loaded;
        try {
            loaded = service->SilentlyLoadStateData();
        } catch (const std::exception& failure) {
            FAIL() << "after kill " << kill << " the save does not load: " << failure.what();
        }
        const int number = loaded.mon;
        if (number == previous) {
            ++keptThePrevious;
        } else {
            ASSERT_GE(number, kill * SERIES) << "after kill " << kill;
            ASSERT_LT(number, (kill + 1) * SERIES) << "after kill " << kill;
            ++tookANewOne;
        }
        ASSERT_EQ(loaded.ToXmlText(), Numbered(reference, number).ToXmlText()) << "after kill " << kill;
        previous = number;
    }
    EXPECT_GT(keptThePrevious, 0);
    EXPECT_GT(tookANewOne, 0);

    // The unfinished writes of the killed go with the next save.
    service->SaveStateData(Numbered(whole, 1));
    EXPECT_THAT(FilesInTheSaveFolder(), testing::ElementsAre("StateData.xml"));
}

}  // namespace
