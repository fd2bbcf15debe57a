/*
 * Runs RepairOldSave over saves stamped with older versions and compares the outcome with a
 * hand-written one. One test covers the map points, where the level that follows a completed one
 * is put in as Locked; the other covers the star goal index and the keys. Each case builds its own
 * save through SaveOf, and the repair changes that save in place. Versions on either side of a
 * cutoff stand in the same table, so a shifted limit fails a case.
 */
#include "game/persistence/save_repair.h"

#include "game/core/world_map/map_point_progress.h"
#include "game/persistence/persistence_state_data.h"
#include "support/world_test.h"

// The two using enum lines let the tables write levels and states bare.
class SaveRepairTest : public WorldTest {
protected:
    using enum GameState::STATE;
    using enum MapPointState;

    // Points go in as the persistence data they generate, so the tests compare stored values and
    // not live objects.
    static PersistenceStateData SaveOf(VersionDigits version, const std::vector<MapPointProgress>& points) {
        PersistenceStateData save;
        save.gameVersionFirstDigit = version[0];
        save.gameVersionSecondDigit = version[1];
        save.gameVersionThirdDigit = version[2];
        for (const MapPointProgress& point : points) save.worldMapPoints.push_back(point.GeneratePersistenceData());
        return save;
    }
};

TEST_F(SaveRepairTest, ALevelAddedAfterACompletedOneBecomesAvailable) {
    struct Case {
        VersionDigits version;
        std::vector<MapPointProgress> before;
        std::vector<MapPointProgress> after;  // empty: unchanged
    };
    const MapPointProgress done8{Level_008, Open, 2};
    const MapPointProgress done7{Level_007, Open, 1};
    const MapPointProgress doneNightmare{Level_X2_Nightmare, Open, 1};
    // Level 9 is added at 1.4.4 but not at 1.4.5, level 8 at 1.3.14 but not at 1.3.15, and level 7
    // at 1.3.8 but not at 1.3.9. A Closed entry is replaced where it stands and loses its other
    // values, an Open one is kept, and a level whose count is 0 unlocks nothing.
    const Case cases[] = {
        {{1, 4, 4}, {{Level_009, Closed, 1, true}, done8}, {{Level_009, Locked}, done8}},
        {{1, 4, 4}, {done8}, {done8, {Level_009, Locked}}},
        {{1, 4, 4}, {done8, {Level_009, Open}}},
        {{1, 4, 4}, {{Level_008, Open, 0}}},
        {{1, 4, 5}, {done8}},
        {{1, 3, 14}, {done7}, {done7, {Level_008, Locked}}},
        {{1, 3, 15}, {done7}},
        {{1, 3, 8}, {doneNightmare}, {doneNightmare, {Level_007, Locked}}},
        {{1, 3, 9}, {doneNightmare}},
    };
    for (const Case& each : cases) {
        PersistenceStateData save = SaveOf(each.version, each.before);
        RepairOldSave(save, {});
        // Only the points are compared, so the version of the expected save does not matter.
        EXPECT_EQ(save.worldMapPoints, SaveOf({}, each.after.empty() ? each.before : each.after).worldMapPoints)
            << "case " << &each - cases;
    }

    // A point without a name makes the repair throw instead of being passed over.
    PersistenceStateData nameless;
    nameless.worldMapPoints.push_back({{"replay", "1"}});
    EXPECT_ANY_THROW(RepairOldSave(nameless, {}));
}

TEST_F(SaveRepairTest, KeysAreRecountedOnlyWithinTheGoalTable) {
    struct Case {
        VersionDigits version;
        std::vector<int> goals;
        std::pair<int, int> before;  // goal index, keys
        std::pair<int, int> after;
    };
    // With goals 3, 6, 10 seven stars pass two goals, so the index becomes 2, and two keys less
    // the two taken leave 0; a save that already holds 1 keeps it. With 1, 2, 3, 7, 8 the fourth
    // goal is just met, giving index 4 and 4 - 2 = 2 keys. Nothing changes when the stars pass the
    // whole table, when the index lies outside it, or from 1.4.2 on.
    const Case cases[] = {
        {{1, 4, 1}, {3, 6, 10}, {0, 0}, {2, 0}},      {{1, 4, 1}, {3, 6, 10}, {0, 1}, {2, 1}},
        {{1, 4, 1}, {1, 2, 3, 7, 8}, {1, 0}, {4, 2}}, {{1, 4, 2}, {1, 2, 3, 7, 8}, {1, 0}, {1, 0}},
        {{1, 4, 1}, {3, 6}, {1, 0}, {1, 0}},          {{1, 4, 1}, {1, 2, 3}, {3, 0}, {3, 0}},
        {{1, 4, 1}, {1, 2, 3}, {-1, 0}, {-1, 0}},     {{1, 4, 1}, {}, {0, 0}, {0, 0}},
    };
    for (const Case& each : cases) {
        // Seven stars count, on points that took two keys.
        PersistenceStateData save = SaveOf(each.version, {{Level_A_ZudCastle, Open, 1, true, true, true},
                                                          {Level_002, Open, 1, true, true},
                                                          {Level_003, Open, 1, false, true, true},
                                                          {Level_004, Locked, 0, true}});
        std::tie(save.currentStarsGoal, save.keys) = each.before;
        RepairOldSave(save, each.goals);
        EXPECT_EQ(std::pair(save.currentStarsGoal, save.keys), each.after) << "case " << &each - cases;
    }
}
