#include "playthrough/tatsu_pass.h"

namespace {

class PassPlaythrough : public TatsuPass {};

TEST_F(PassPlaythrough, FromDawnAtTheFootOverTheGorgeThroughAFallToTheSaddleAtDusk) {
    Launch("--scene Level_002 --seed 7");
    WaitForScene("Level_002");
    Wait(1.5s);
    Screenshot("the foot at dawn");
    CrossThePass();
    ContinueFromTheVictory();
    WaitForScene("WorldMap", 20s);
    Wait(1s);
    Screenshot("the map");
}

}  // namespace
