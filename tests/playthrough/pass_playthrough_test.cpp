#include "playthrough/tatsu_pass.h"

namespace {

class PassPlaythrough : public TatsuPass {};

TEST_F(PassPlaythrough, FromDawnAtTheFootOverTheGorgeThroughAFallToTheSaddleAtDusk) {
    Launch("--scene Level_002 --seed 7");
    WaitForScene("Level_002");
    Wait(1.5s);
    Screenshot("the foot at dawn");
    CrossThePass();
    // The sun went down ahead of him as he came up to the saddle, or set long since for one who took his time; the
    // clock stands still while the victory window is up.
    EXPECT_TRUE(Clock().hour >= 17 || Clock().day > 1) << Clock().hour;
    ContinueFromTheVictory();
    WaitForScene("WorldMap", 20s);
    Wait(1s);
    Screenshot("the map");
}

}  // namespace
