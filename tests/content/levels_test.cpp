/*
 * Loads each listed level and looks for complaints about doubled managers in the log, then opens
 * level cards on the world map and checks that they show a challenge rating.
 */
#include "engine/ui/label.h"
#include "game/core/world_map/map_point_domain.h"
#include "game/core/world_map/world_map_manager.h"
#include "game/ui/windows/world_map/ui_world_map_level_detail_window.h"
#include "support/world_test.h"

namespace {

/// Every playable level, as the game opens it.
class LevelsTest : public WorldTest, public testing::WithParamInterface<const char*> {};

TEST_P(LevelsTest, HoldsEachManagerOnce) {
    world.LoadScene(GetParam());
    world.RunFrames(2);
    // Relies on a doubled manager writing this text to the log while the scene loads or in its
    // first two frames.
    EXPECT_FALSE(log.Has("has multiple instances")) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Each, LevelsTest,
                         testing::Values("Level_A_ZudCastle", "Level_001", "Zud_Dojo", "Level_002", "Level_003",
                                         "Level_X1_Nightmare"));

class WorldMapContentTest : public WorldTest {};

TEST_F(WorldMapContentTest, TheCardOfEveryScoredLevelShowsItsChallenge) {
    world.LoadScene("WorldMap");
    world.RunFrames(2);
    WorldMapManager& map = *WorldMapManager::instance;
    for (const GameState::STATE state : {GameState::STATE::Level_A_ZudCastle, GameState::STATE::Level_001}) {
        // The point is set open by hand before the click, so the card does not depend on any saved
        // progress.
        map.mapPoints.At(state)->mapPointState = MapPointDomain::MapPointState::Open;
        map.OnMapPointClick(state);
        const Ui::UIWorldMapLevelDetailWindow& card = *map.uiWorldMapLevelDetailWindow;
        EXPECT_TRUE(card.xpAjustmentContainer->IsActive()) << EnumName(state);
        EXPECT_EQ(card.challengeRatingLabel->text, "0") << EnumName(state);
        // Closes the card, so the next level's click starts from the bare map.
        map.LevelDetailButtonCancelOnClick();
    }
}

}  // namespace
