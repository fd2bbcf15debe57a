/*
 * Exercises the world map's progress: completing levels opens the way, stars earn keys, and the
 * whole state goes to a save and back. The manager holds the points by game state, along with the
 * current and next place, the keys and the star goal reached. Tests change points directly or
 * through CompleteLevel and then read both the points and the manager. A new game is loaded before
 * each test, so progress starts from the castle alone.
 */
#include "game/core/world_map/world_map_manager.h"

#include "game/core/world_map/map_point_domain.h"
#include "game/persistence/persistence_state_data.h"
#include "support/world_test.h"

namespace {

using State = GameState::STATE;

/// The game's own set of points, without a save service.
class WorldMapManagerTest : public WorldTest {
protected:
    void SetUp() override {
        // The manager must be in the scene before its instance is read, and the default-state flag
        // makes StateDataLoaded set up a new game instead of reading saved points.
        world.LoadObjects(R"(<Object template="managers/world_map"/>)");
        manager = WorldMapManager::instance;
        PersistenceStateData newGame;
        newGame.isDefaultStateData = true;
        manager->StateDataLoaded(newGame);
    }

    // Returns a live reference, so tests can change a point in place; the state must be on the
    // map, as the result is dereferenced at once.
    MapPointDomain& Point(State state) const { return *manager->mapPoints.At(state); }

    Ref<WorldMapManager> manager;
};

TEST_F(WorldMapManagerTest, ANewGameHasOnlyTheCastleOpen) {
    ASSERT_EQ(manager->mapPoints.size(), 5u);
    for (const auto& [state, point] : manager->mapPoints) {
        const bool castle = state == State::Level_A_ZudCastle;
        EXPECT_EQ(point->mapPointState, castle ? MapPointState::Open : MapPointState::Closed) << EnumName(state);
        // The castle starts with one replay already counted, which later totals include.
        EXPECT_EQ(point->replay, castle ? 1 : 0);
        EXPECT_EQ(point->Stars(), 0);
    }
    EXPECT_EQ(manager->CalculateMapPointsReplays(), 1);
    // The distance counts steps along the route: from Level_003 through Level_002 and Level_001 to
    // the castle is 3.
    EXPECT_EQ(manager->LinearDistanceBetweenMapPoints(State::Level_003, State::Level_A_ZudCastle), 3);
}

TEST_F(WorldMapManagerTest, TheStoryMovesOnAtTheFirstCompletionAndStarsStay) {
    manager->CompleteLevel(State::Level_A_ZudCastle, false, false, false);
    EXPECT_EQ(Point(State::Level_001).mapPointState, MapPointState::Open);
    EXPECT_EQ(manager->GetNext(), State::Level_001);
    EXPECT_EQ(manager->GetCurrent(), State::Level_A_ZudCastle);

    manager->CompleteLevel(State::Level_001, true, false, false);
    // Finishing the castle opens Level_001, but finishing Level_001 leaves Level_002 Locked. A
    // locked point may still be the next one, though it cannot be the current one.
    EXPECT_EQ(Point(State::Level_002).mapPointState, MapPointState::Locked);
    EXPECT_EQ(manager->GetNext(), State::Level_002);
    EXPECT_EQ(manager->GetCurrent(), State::Level_001);

    // A second completion moves nothing on, but keeps every star ever earned.
    manager->SetNext(State::Level_A_ZudCastle);
    manager->CompleteLevel(State::Level_001, false, true, false);
    EXPECT_EQ(manager->GetNext(), State::Level_A_ZudCastle);
    EXPECT_EQ(Point(State::Level_002).mapPointState, MapPointState::Locked);
    EXPECT_TRUE(Point(State::Level_001).firstStarReached);
    EXPECT_TRUE(Point(State::Level_001).secondStarReached);
    EXPECT_EQ(Point(State::Level_001).replay, 2);

    // Neither may point at a place that is not there, nor at one not reached; the current one must be open.
    manager->SetCurrent(State::Level_002);
    // Level_003 is still closed and Level_009 is not on this map, so both calls leave next at the
    // castle.
    manager->SetNext(State::Level_003);
    manager->SetNext(State::Level_009);
    EXPECT_EQ(manager->GetCurrent(), State::Level_001);
    EXPECT_EQ(manager->GetNext(), State::Level_A_ZudCastle);
}

TEST_F(WorldMapManagerTest, StarGoalsGiveKeysOnceAndOnlyOpenPointsCount) {
    // Three stars each from the castle and Level_001 plus one from Level_002 make 7, enough for
    // both goals.
    manager->starsGoals = {3, 6};
    manager->CompleteLevel(State::Level_A_ZudCastle, true, true, true);
    manager->CompleteLevel(State::Level_001, true, true, true);
    Point(State::Level_002).mapPointState = MapPointState::Open;
    Point(State::Level_002).firstStarReached = true;
    Point(State::Level_003).thirdStarReached = true;  // closed: it counts for nothing
    ASSERT_EQ(manager->CalculateMapPointsStars(), 7);

    manager->VerifyStarsGoals();
    // The goal index keeps what has been paid out: after the first call it is 2, past the last
    // goal, so the repeated call adds no key.
    manager->VerifyStarsGoals();
    EXPECT_EQ(manager->keys, 2);
    EXPECT_EQ(manager->currentStarsGoal, 2);
}

TEST_F(WorldMapManagerTest, TheSaveKeepsEveryPointAndReadsBackWhatItCan) {
    manager->CompleteLevel(State::Level_A_ZudCastle, false, true, false);
    manager->keys = 2;
    manager->currentStarsGoal = 1;
    PersistenceStateData saved;
    manager->WillSaveStateData(saved);
    ASSERT_EQ(saved.worldMapPoints.size(), 5u);
    EXPECT_EQ(saved.worldMapPoints[0].At("gameState"), "Level_A_ZudCastle");
    // One replay from the new game plus this completion. Numbers and flags are saved as text, with
    // flags written "True" and "False".
    EXPECT_EQ(saved.worldMapPoints[0].At("replay"), "2");
    EXPECT_EQ(saved.worldMapPoints[0].At("fristStarReached"), "False");
    EXPECT_EQ(saved.worldMapPoints[0].At("secondStarReached"), "True");
    EXPECT_EQ(saved.currentMapPoint, State::Level_A_ZudCastle);
    EXPECT_EQ(saved.nextMapPoint, State::Level_001);
    EXPECT_EQ(saved.keys, 2);

    // The first of two entries for one point counts; a point without a state of its own is open; one that the map
    // lacks, and one that names no place, are passed over; a point that was not saved is new.
    saved.worldMapPoints = {
        {{"gameState", "Level_001"}, {"replay", "3"}, {"thirdStarReached", "True"}},
        {{"gameState", "Level_001"}, {"mapPointState", "Closed"}},
        {{"gameState", "Level_009"}, {"mapPointState", "Open"}},
        {{"replay", "4"}},
        {{"gameState", "Level_A_ZudCastle"}, {"mapPointState", "Open"}, {"replay", "1"}},
    };
    manager->StateDataLoaded(saved);
    EXPECT_EQ(log.TakeErrors("names no place"), 1);
    EXPECT_EQ(Point(State::Level_001).mapPointState, MapPointState::Open);
    EXPECT_EQ(Point(State::Level_001).replay, 3);
    EXPECT_TRUE(Point(State::Level_001).thirdStarReached);
    EXPECT_EQ(Point(State::Level_002).mapPointState, MapPointState::Closed);
    // The castle had earned this star before loading, but its entry lacks it: loading replaces a
    // point's progress and does not merge it.
    EXPECT_FALSE(Point(State::Level_A_ZudCastle).secondStarReached);
    EXPECT_EQ(manager->keys, 2);
    EXPECT_EQ(manager->currentStarsGoal, 1);
}

TEST_F(WorldMapManagerTest, RefreshingTheSetupNamesThePointsAndMakesTheirLinksMutual) {
    MapPointDomain& castle = Point(State::Level_A_ZudCastle);
    // The link is added on the castle's side alone, so the refresh has to create the one leading
    // back from Level_003.
    castle.inspectorLinks.push_back(manager->mapPoints.At(State::Level_003));
    castle.GetObject().name = "Somewhere";
    manager->RefreshMapPointsSetup();
    EXPECT_EQ(castle.GetObject().name, "Level_A_ZudCastle");
    EXPECT_TRUE(Point(State::Level_003).Links().Contains(State::Level_A_ZudCastle));
    // Repeating the refresh must not grow the lists: a link that exists on both sides is not added
    // again.
    EXPECT_EQ(Point(State::Level_001).inspectorLinks.size(), 2u);  // it had the castle already
}

TEST_F(WorldMapManagerTest, ASecondManagerStaysInert) {
    world.LoadObjects(R"(<Object template="managers/world_map"/><Object template="managers/world_map"/>)");
    // Running frames gives the surplus manager the chance to act, so a later warning or a change
    // to the surviving instance's points would be caught.
    world.RunFrames();
    EXPECT_EQ(log.CountOf("WorldMapManager has multiple instances and it should have only one."), 1);
    EXPECT_EQ(WorldMapManager::instance->mapPoints.size(), 5u);
}

}  // namespace
