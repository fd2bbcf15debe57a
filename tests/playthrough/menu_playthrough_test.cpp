/*
 * Plays the title screen as a player would, from a fresh launch into the levels, and checks what
 * shows, what is logged and what is left in the save folder. Several tests compare the numbers at
 * the start of log lines, which the fixture strings together, so the order of the start-up steps
 * is itself under test.
 */
#include <fstream>

#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "game/persistence/persistence_manager.h"
#include "playthrough/playthrough.h"

namespace {

class MenuPlaythrough : public Playthrough {
protected:
    /// The numbers of the start-up trace, in the order they were logged.
    std::string Trace() const {
        std::string numbers;
        for (const std::string& line : log.lines) {
            // A line counts when its leading run of digits, underscores and X ends at a closing
            // bracket: "13_1) ..." adds "13_1 ". A line with no such run gives 0, and one made of
            // nothing else gives npos; both are passed over.
            const std::size_t end = line.find_first_not_of("0123456789_X");
            if (end > 0 && end != line.npos && line[end] == ')') numbers += line.substr(0, end) + " ";
        }
        return numbers;
    }
};

TEST_F(MenuPlaythrough, FromLaunchThroughTheOpeningToTheBambooRoadAndOnToTheCastleByContinue) {
    Launch();
    Screenshot("splash");
    WaitForText("New Game");
    Wait(1s);
    EXPECT_FALSE(Shows("Continue"));
    Screenshot("menu");

    TapText("New Game");
    WatchTheOpening();
    Wait(1s);
    Screenshot("the bamboo road");
    EXPECT_EQ(Trace(), "1 X 2 4 1000 1001 5 1005 6 7 8 9 10 11 12 13 14 1000 1001 2005 ");

    Relaunch();
    WaitForText("Continue");
    EXPECT_FALSE(Shows("New Game"));
    TapText("Continue");
    WaitForScene("Level_A_ZudCastle");
    // Only the tail is compared, so whatever was logged earlier does not matter. The leading space
    // makes the first number match whole: a 14 cannot pass for the 4.
    EXPECT_TRUE(Trace().ends_with(" 4 1000 1001 5 2005 6 7 8 9 20 21 1000 1001 2005 ")) << Trace();
}

TEST_F(MenuPlaythrough, TheOpeningCanBeSkipped) {
    Launch("--scene Menu");
    TapText("New Game");
    WaitForText("Game Ready!");
    TapText("Skip");
    WaitForScene("Level_A_Intro", 2s);
    // An opening watched to its end logs 13 at this place, a skipped one 13_1.
    EXPECT_TRUE(Trace().ends_with(" 12 13_1 14 1000 1001 2005 ")) << Trace();
}

TEST_F(MenuPlaythrough, EscapeOpensAndClosesTheExitDialog) {
    Launch("--scene Menu");
    Wait(1s);
    // Three presses from a closed dialog leave it open, which the tap on "No" below needs.
    for (const bool isOpen : {true, false, true}) {
        input->Press(Key::Escape);
        Wait(0.5s);
        EXPECT_EQ(Shows("Leave the game?"), isOpen);
    }
    Screenshot("exit");
    TapText("No");
    EXPECT_FALSE(Application::WantsToQuit());
    TapText("Exit");
    TapText("Yes");
    EXPECT_TRUE(Application::WantsToQuit());
}

TEST_F(MenuPlaythrough, AnUnreadableSaveIsKeptAsideAndTheGameStartsAfresh) {
    const std::string save = saveFolder.Path() + "/StateData.xml";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the launch reads the folder.
    std::ofstream(save) << "torn in half";
    Launch();
    WaitForText("New Game");
    EXPECT_EQ(log.TakeErrors("Malformed XML"), 1);
    EXPECT_FALSE(Shows("Continue"));
    EXPECT_EQ(Files::ReadBytes(save + ".unreadable-1"), "torn in half");
    EXPECT_TRUE(PersistenceManager::instance->IsDefaultStateData());
}

TEST_F(MenuPlaythrough, EveryTaleCanBeReplayedAndTheMenuComesBack) {
    Launch("--scene Menu");
    TapText("Story");
    Wait(1s);
    Screenshot("tales");
    int played = 0;
    for (const char* tale : {"Intro", "Ozaren", "Nightmare0", "Nightmare1"}) {
        Tap(fmt::format("Tales/{}", tale));
        Wait(3s);
        Screenshot(tale);
        ++played;
        // The log keeps the endings of the earlier tales too, so the count must reach the number
        // played so far: 1 after the first, 4 after the last.
        WaitUntil("the tale's end", [&] { return log.CountOf("13) Cutscene is over!") == played; }, 70s);
    }
    Tap("Tales/Close");
    TapText("New Game");
    WaitForScene("LoadingScreen");
}

}  // namespace
