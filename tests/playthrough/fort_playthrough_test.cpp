#include "playthrough/shiso_fort.h"

namespace {

class FortPlaythrough : public ShisoFort {};

TEST_F(FortPlaythrough, UpTheTrackThroughTheGatesAndTheRockGardenToGorozansFallTheVictoryWindowAndTheScroll) {
    Launch("--scene Level_003 --seed 7");
    WaitForScene("Level_003");
    Wait(1.5s);
    Screenshot("the track");
    UpTheTrack();

    // West of the shrine the gully's bridge is down: at its head he is stopped and walked back, and told why.
    const RestrictedAreaComponent& bridge = *Scenes::Find<RestrictedAreaComponent>();
    WalkOntoUntil(At("BridgeHead") + Vec3(1, 0, 0), "he is turned back at the bridge",
                  [&] { return bridge.IsOnMovement(); });
    world->RunFrames();
    EXPECT_TRUE(InAScene()) << "he is no player's to move while he is walked back";
    WaitForText("The bridge is down");
    Screenshot("turned back");
    WaitUntil("he is the player's again", [&] { return !bridge.IsOnMovement() && !InAScene(); }, 8s);
    const Bounds zone = bridge.GetComponent<Collider>()->WorldBounds();
    EXPECT_GT(Distance(Flat(zone.ClosestPoint(HeroAt())), Flat(HeroAt())), 1.5f)
        << "walked back out of the bridge's head";

    // East along the goat path to the hollow at its end, where a chest lies hidden.
    WalkBy({{-2, 0, -62}, {8, 0, -62}, {16, 0, -54}, {23.5f, 0, -46}, {25.5f, 0, -37}, {26, 0, -33}});
    const SmartObjects::LootHolder& hidden =
        *Scenes::FindObject("HollowChest")->GetComponent<SmartObjects::LootHolder>();
    Tap(At("HollowChest") + Vec3(0, 0.5f, 0));
    WaitUntil("the hidden chest opens", [&] { return hidden.IsOpened(); }, 8s);
    Screenshot("the hidden chest");
    Wait(2s);

    // Back along the path to the stone before the front gate, and through it to Gorozan's fall.
    WalkBy({{23.5f, 0, -46}, {16, 0, -54}});
    OpenTheFrontGate();
    StormTheFort();
    ReadTheScroll();
}

}  // namespace
