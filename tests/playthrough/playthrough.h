#pragma once

#include <optional>

#include "engine/base/date_time.h"
#include "game/persistence/persistence_state_data.h"
#include "support/temporary_folder.h"
#include "support/world_test.h"

/// Plays the real program and content through input alone. Name suites `...Playthrough`: the tour runs those.
///
/// A step that cannot be done throws, which ends the test with the reason, so a route reads as a plain list of steps.
/// Any logged error fails the test.
class Playthrough : public testing::Test {
protected:
    using Duration = TestWorld::Duration;
    static constexpr Duration PATIENCE = 10s;  // of game time

    ~Playthrough() override;

    /// Starts the program, headless, with these further options: `Launch("--scene Garden")`.
    void Launch(std::string_view options = {});
    /// Quits, stays away for that long, and starts again on the same save folder.
    void Relaunch(std::string_view options = {}, TimeSpan absence = {});

    void Wait(Duration duration) { world->RunFor(duration); }
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, Duration limit = PATIENCE);
    void WaitForScene(std::string_view name, Duration limit = PATIENCE);
    void WaitForText(std::string_view text, Duration limit = PATIENCE);
    /// Whether a label that holds the text is on the screen, and neither faded out nor clipped away.
    static bool Shows(std::string_view text);

    /// The middle of a widget's touch box, after waiting until it stands still where a finger would reach it. The
    /// path is the object's name, after as many of its ancestors' as it takes to tell it apart: "Pause/Resume".
    Vec2 PlaceOf(std::string_view path);
    /// Where the main camera shows a point of the world. It must be in view and not under a widget.
    static Vec2 PlaceOf(Vec3 worldPoint);

    void Tap(std::string_view path) { input->Tap(PlaceOf(path)); }
    void Tap(Vec3 worldPoint) { input->Tap(PlaceOf(worldPoint)); }
    /// Taps the control that is labelled with exactly this text.
    void TapText(std::string_view text);
    /// Where a touch would land on the widget, or on the control labelled with exactly this text, in this frame,
    /// whether or not it stands still; nothing when it would not.
    static std::optional<Vec2> ReachableNow(std::string_view path);
    static std::optional<Vec2> ReachableTextNow(std::string_view text);
    /// The first of the points a way from this one that shows the ground, where a tap would not land on a widget.
    static std::optional<Vec2> GroundNear(Vec3 point, const std::vector<Vec3>& ways);
    /// Holds one widget for `pause`, carries it to another and lets go.
    void Drag(std::string_view fromPath, std::string_view toPath, Duration pause = {});
    /// Holds a cell of the sheet or the storage window until it is picked up, carries it to the place, which may show
    /// only once something is held, and lets go.
    void Carry(std::string_view cell, std::string_view to) { Carry(PlaceOf(cell), to); }
    void Carry(Vec2 from, std::string_view to);

    /// The castle as he finds it on coming home again, past Oume's welcome of his first arrival.
    void EnterTheCastle();

    /// From inside the castle's gate, where a new game and the map bring him, out of it to the map: past the
    /// steward's welcome the first time he comes home, he turns round to the gate and a tap in it walks him out.
    void WalkOutOfTheCastle();
    /// Inside the castle, taps him round until the camera behind him looks at the gate.
    void TurnRoundToTheGate();
    /// From a tap on New Game, the opening told slide by slide, as it comes, to the Bamboo Road.
    void WatchTheOpening();

    /// On the map, drags it from a place clear of the seals until the point's seal is in the middle of the screen.
    void BringIntoView(std::string_view point);
    /// On the map, the point's seal and, on the card that tells its title, Travel.
    void TravelTo(std::string_view point, std::string_view title);
    /// On the map, the seal of a point that a key opens, and the key spent on it.
    void OpenWithAKey(std::string_view point);
    /// On the map, the back key, and the title screen.
    void LeaveTheMapForTheMenu();

    /// The victory window, until its stars have lit one after another.
    void WaitForTheStars();
    /// The victory window's Continue, and Later to the wish for a rating that follows a first good result. Answers
    /// once the window has gone.
    void ContinueFromTheVictory();

    /// What the save on disk holds now.
    static PersistenceStateData Saved();

    /// From the pause window's Restart to the first frame of the level again, leaving what was gained since the last
    /// save if it asks.
    void RestartTheLevel();

    /// Whether a scripted scene holds the hero, so that he is no player's to move.
    static bool InAScene();
    /// Taps a scripted scene on, line by line, where a finger rests on no widget, until the hero is the player's
    /// again and the camera has settled behind him.
    void TapThroughTheScene(Duration limit = 90s);

    /// Runs one frame. On a tour it is saved as a picture, numbered in the order of the route.
    void Screenshot(std::string_view name);

    LoggedLines log;
    TemporaryFolder saveFolder;
    /// The folder that the next start keeps its saves in: another than `saveFolder` plays a second device.
    std::string savePath = saveFolder.Path();
    std::optional<TestWorld> world;
    /// Swipes, holds, keys and the pad.
    std::optional<TestInput> input;

private:
    void Start(std::string_view options);
    void Quit();

    int screenshotCount = 0;
};
