#include <fstream>

#include "playthrough/hollow_dream.h"

namespace {

class NightmarePlaythrough : public HollowDream {};

TEST_F(NightmarePlaythrough, ThroughTheDreamPastItsShrinesAndOneDrowningToYomeiAndOnToTheLordsWaking) {
    std::ofstream(saveFolder.Path() + "/StateData.xml") << DREAMER;
    // The seed of the dream's fights; another plays them with the foes' other choices: KAVRELON_FIGHT_SEED=13.
    const char* seed = std::getenv("KAVRELON_FIGHT_SEED");
    Launch(fmt::format("--scene Level_X1_Nightmare --seed {}", seed ? seed : "7"));
    WaitForScene("Level_X1_Nightmare", 30s);
    Wait(1.5s);
    Screenshot("the waking shore");

    ThroughTheFieldOfTheFallen();

    // In the Narrows he wades into the red pool beside the way, and its depth takes him; he wakes again at once at
    // the field's shrine, the last that he lit.
    FollowTheDreamUntil("he comes into the Narrows", [] { return HeroAt().z > 4; });
    Screenshot("the narrows");
    WaitUntil("he stops", [] { return Hero().IsStopped(); });
    for (int step = 0; step < 6 && !Sheet().IsDead(); ++step) {
        // Out on the water east of him, as far as the camera shows it.
        std::optional<Vec3> pool;
        for (const float ahead : {2.0f, 5.0f, 8.0f, 0.0f}) {
            for (const float aside : {6.0f, 5.0f, 4.0f}) {
                const Vec3 place{HeroAt().x + aside, -0.3f, HeroAt().z + ahead};
                if (!pool && Reachable(place)) pool = place;
            }
        }
        if (pool) input->Tap(PlaceOf(*pool));
        (void)world->RunUntil([] { return Sheet().IsDead(); }, 3s);
    }
    WaitUntil("the water takes him", [] { return Sheet().IsDead(); }, 1s);
    Screenshot("drowned");
    EXPECT_FALSE(Shows("Revival charms")) << "the dream restarts him by itself";
    WaitUntil("he wakes again", [] { return !Sheet().IsDead(); }, 8s);
    Wait(1.5s);
    Screenshot("back at the field's shrine");
    const Transform& revive = *CheckPointsManager::instance->GetCurrentCheckPoint()->GetReviveTransformReference();
    EXPECT_LT(Distance(HeroAt(), revive.Position()), 1);
    EXPECT_EQ(LastLit(), "Shrine1");

    OnToTheHollow();
    DefeatYomei();
    WatchTheLordWake();
}

}  // namespace
