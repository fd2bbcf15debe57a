#include "game/core/world_map_manager.h"
#include "game/level_objects/smart_objects/check_point.h"
#include "game/level_objects/smart_objects/check_points_manager.h"
#include "game/persistence/persistence_manager.h"
#include "game/ui/windows/world_map/ui_world_map_window.h"
#include "playthrough/road_fight.h"

namespace {

using State = GameState::STATE;

/// The main road from a new installation: the castle, out of its gate to the map, and on to the Aioi road.
class RoadPlaythrough : public RoadFight {
protected:
    static PersistenceStateData Saved() { return PersistenceManager::instance->SilentlyLoadStateData(); }
    /// The revival charms that the save holds.
    static int CharmsSaved() {
        PersistenceStateData data = Saved();
        const StringDictionary* charm = PersistenceStateData::GetItemFromInventoryPersistenceData(data, CHARM);
        const std::string* quantity = charm ? charm->Find(std::string("Quantity")) : nullptr;
        return quantity ? std::stoi(*quantity) : 0;
    }
    static Ui::UIWorldMapPoint& Point(State state) {
        return *WorldMapManager::instance->uiWorldMapWindow->uiMapPoints.At(state);
    }

    /// Taps the ground on his way up the road, or towards the nearest foe, wherever the HUD leaves it free.
    void WalkIntoTheCampUntilHeFalls() {
        for (int step = 0; step < 60 && !Sheet().IsDead(); ++step) {
            const Ref<EnemyComponent> foe = Nearest();
            const Vec3 way = foe ? Normalized(Flat(foe->GetTransform().Position() - HeroAt())) : Vec3(0, 0, 1);
            for (const float length : {8.0f, 5.0f, 3.0f}) {
                if (!Reachable(HeroAt() + way * length)) continue;
                input->Tap(PlaceOf(HeroAt() + way * length));
                break;
            }
            if (world->RunUntil([] { return Sheet().IsDead(); }, 2s)) return;
        }
        WaitUntil("he falls", [] { return Sheet().IsDead(); }, 1s);
    }

    static constexpr std::string_view CHARM = "C_Charm_Ressurect";
};

TEST_F(RoadPlaythrough, FromANewGameOutOfTheCastleToTheRoadWhereHePraysFallsAndACharmBringsHimBack) {
    // The seed of the road's fights.
    Launch("--seed 7");
    WaitForText("New Game");
    TapText("New Game");
    WaitForText("Game Ready!", 30s);
    TapText("Skip");
    WaitForScene("Level_A_ZudCastle");
    Wait(1.5s);
    Screenshot("castle");

    // Out of the gate, unharmed: the castle is done, which opens the road, and its star for a hero who took no
    // wound earns the first key.
    WalkOutOfTheCastle();
    Screenshot("map");
    EXPECT_TRUE(Point(State::Level_001).goSpriteOpen->IsActive());
    EXPECT_EQ(WorldMapManager::instance->keys, 1);
    EXPECT_TRUE(Shows("1/4"));
    EXPECT_EQ(Saved().currentMapPoint, State::Level_A_ZudCastle);

    Tap("Map/Level_001");
    WaitForText("Aioi Fields");
    Wait(0.3s);
    Screenshot("card");
    TapText("Travel");
    WaitForScene("Level_001", 30s);
    Wait(1s);
    Screenshot("the road");

    // Past the patrol to the last bend before the shrine, short of its passage across the road, and he prays.
    ClearThePatrol();
    WalkUpTheRoadUntil("he comes round the last bend", [] { return HeroAt().z > -56; });
    WalkTowardsUntil(*Scenes::FindObject("ShrineRoad"), "he nears the shrine", [] { return HeroAt().z > -50; });
    WaitUntil("he stops", [] { return Hero().IsStopped(); });
    Tap(Vec3{-10.5f, 1.2f, -44});
    WaitForText("Checkpoint reached", 8s);
    Screenshot("praying");
    EXPECT_EQ(CheckPointsManager::instance->GetCurrentCheckPoint()->GetName(), "ShrineRoad");

    // On into the camp, where he stands and its five cut him down; the defeat window offers a charm of his two.
    WalkIntoTheCampUntilHeFalls();
    WaitForText("Revival charms", 5s);
    Screenshot("fallen");
    EXPECT_EQ(CharmsSaved(), 2);
    Tap("Choices/Continue");
    WaitUntil("he stands again", [] { return !Sheet().IsDead(); }, 3s);
    Wait(2s);
    Screenshot("revived");
    EXPECT_LT(Distance(HeroAt(), {-7.9f, 0, -41.4f}), 0.5f);
    EXPECT_EQ(Sheet().health, Sheet().totalHealth);
    EXPECT_EQ(CharmsSaved(), 1);

    // The journey is kept: the map shows the road open and the key unspent.
    Relaunch("--scene WorldMap");
    WaitForText("The Valley of Kavrelon");
    EXPECT_TRUE(Point(State::Level_001).goSpriteOpen->IsActive());
    EXPECT_EQ(WorldMapManager::instance->keys, 1);
    EXPECT_EQ(CharmsSaved(), 1);
}

}  // namespace
