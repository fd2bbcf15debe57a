/*
 * Runs the program as a command line would and checks its exit status, its printed text and the
 * engine state it leaves. The ProgramTest tests go through Run, which works on a temporary content
 * folder whose scene list names Empty alone. The LaunchTest tests call Launch on a TestWorld and
 * then read the engine's state. The expected status is 0 for success, 1 for a fault met in a run
 * or its content, and 2 for a refused option.
 */
#include "app/app.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "app/options.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/platform/services/online_services.h"
#include "engine/platform/udp_socket.h"
#include "support/temporary_folder.h"
#include "support/world_test.h"

namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

/// Runs the whole program on a small content folder of its own.
class ProgramTest : public testing::Test {
protected:
    // Besides the loose files only the shaders folder is copied, so the shipped scenes stay out
    // and a test sees just the scenes it writes.
    ProgramTest() {
        fs::create_directories(content / "scenes");
        for (const auto& entry : fs::directory_iterator(KAVRELON_SOURCE_DIR "/content")) {
            if (entry.is_regular_file() || entry.path().filename() == "shaders") {
                fs::copy(entry, content / entry.path().filename(), fs::copy_options::recursive);
            }
        }
        // Written after the copy, so that it replaces any scene list that came with the loose
        // files.
        std::ofstream(content / "scenes.xml") << R"(<Scenes><Scene index="0" name="Empty"/></Scenes>)";
        std::ofstream(content / "scenes/Empty.xml") << "<Scene/>";
    }

    // The test's words follow the fixture's own options, so --content /nowhere comes after a
    // --content that exists. Both streams are emptied first, and a check sees the text of the
    // latest run alone.
    int Run(std::string_view commandLine) {
        std::vector<std::string> arguments{"--headless", "--content", content, "--save-dir", folder.Path()};
        for (const std::string_view word : Words(commandLine)) arguments.emplace_back(word);
        out.str("");
        errors.str("");
        return RunProgram(arguments, out, errors);
    }

    LoggedLines log;
    TemporaryFolder folder;
    fs::path content = folder.Path() + "/content";
    std::ostringstream out;
    std::ostringstream errors;
};

TEST_F(ProgramTest, ABadOptionIsOneLineThatNamesItAndStatusTwo) {
    for (const std::string_view bad :
         {"--sizes", "stray", "--size", "--size 1280", "--size 0x720", "--size 9x9x9", "--size 99999x9", "--frames 0",
          "--frames many", "--seed -1", "--set version", "--set nonsense=1", "--scene Nowhere", "--content /nowhere"}) {
        EXPECT_EQ(Run(bad), 2) << bad;
        EXPECT_THAT(errors.str(), HasSubstr(Words(bad).front())) << bad;
        EXPECT_EQ(std::ranges::count(errors.str(), '\n'), 1) << errors.str();
    }
}

TEST_F(ProgramTest, PrintsHelpAndTheVersion) {
    EXPECT_EQ(Run("--help"), 0);
    EXPECT_THAT(out.str(), HasSubstr("--check-content"));
    EXPECT_EQ(Run("--set version=9.8.7 --set buildDate=today --version"), 0);
    EXPECT_EQ(out.str(), "Kavrelon 9.8.7\n");
}

TEST_F(ProgramTest, RunsTheFramesAndFailsOnALoggedError) {
    EXPECT_EQ(Run("--frames 3"), 0) << errors.str();
    // /dev/null is no directory, so no picture can be written below it, and the logged error turns
    // the status to 1.
    EXPECT_EQ(Run("--frames 3 --screenshot /dev/null/picture.png"), 1);
    EXPECT_EQ(log.TakeErrors("picture.png"), 1);
}

TEST_F(ProgramTest, AFaultySceneIsReportedByTheCheckAndEndsARun) {
    EXPECT_EQ(Run("--check-content"), 0) << out.str();
    // The unknown element stands on the second line, hence the 2 in the expected text. scenes.xml
    // doesn't list Bad, and the check must report it all the same.
    std::ofstream(content / "scenes/Bad.xml") << "<Scene>\n<Object name='A'><Nonsense/></Object></Scene>";
    EXPECT_EQ(Run("--check-content"), 1);
    EXPECT_THAT(out.str(), testing::StartsWith("scenes/Bad.xml:2: "));
    EXPECT_EQ(Run("--scene Bad"), 1);
    EXPECT_EQ(log.TakeErrors("scenes/Bad.xml:2: "), 1);
}

TEST(LaunchTest, AppliesTheOptionsAndTheSameSeedGivesTheSameNumbers) {
    const TemporaryFolder saves;
    // Each call launches in a new TestWorld and returns the first number drawn afterwards, so only
    // the seed differs between two calls.
    const auto firstNumber = [&](std::string seed) {
        TestWorld world;
        world.AddFile("scenes/Empty.xml", "<Scene/>");
        Launch(world, ParseOptions({"--headless", "--scene", "Empty", "--size", "800x600", "--save-dir", saves.Path(),
                                    "--seed", std::move(seed)}));
        EXPECT_EQ(Scenes::CurrentName(), "Empty");
        EXPECT_EQ(Screen::Size(), Vec2(800, 600));
        EXPECT_EQ(Files::SaveFolder(), saves.Path());
        return Random::Value();
    };
    EXPECT_EQ(firstNumber("7"), firstNumber("7"));
    EXPECT_NE(firstNumber("7"), firstNumber("8"));
}

TEST(LaunchTest, AHeadlessRunReachesTheNetworkOnlyForTimeServersItNames) {
    const TemporaryFolder saves;
    for (const bool namesServers : {false, true}) {
        TestWorld world;
        world.AddFile("scenes/Empty.xml", "<Scene/>");
        std::vector<std::string> arguments{"--headless", "--scene", "Empty", "--save-dir", saves.Path()};
        // The loopback address names a server without leaving the machine.
        if (namesServers) arguments.insert(arguments.end(), {"--set", "timeServers=127.0.0.1:4123"});
        Launch(world, ParseOptions(arguments));
        EXPECT_EQ(Network::IsOn(), namesServers);
        // Nobody watches, so no page opens.
        EXPECT_TRUE(dynamic_cast<NotedPages*>(&OnlineServices::Pages()));
    }
}

TEST(ShippedContentTest, HasNoFaults) {
    const LoggedLines log;
    std::ostringstream out;
    EXPECT_EQ(RunProgram({"--check-content"}, out, out), 0) << out.str();
}

}  // namespace
