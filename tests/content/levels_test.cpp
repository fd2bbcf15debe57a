#include "support/world_test.h"

namespace {

/// Every playable level, as the game opens it.
class LevelsTest : public WorldTest, public testing::WithParamInterface<const char*> {};

TEST_P(LevelsTest, HoldsEachManagerOnce) {
    world.LoadScene(GetParam());
    world.RunFrames(2);
    EXPECT_FALSE(log.Has("has multiple instances")) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Each, LevelsTest,
                         testing::Values("Level_A_ZudCastle", "Level_001", "Zud_Dojo", "Level_002", "Level_003",
                                         "Level_X1_Nightmare"));

}  // namespace
