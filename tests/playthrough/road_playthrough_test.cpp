#include "engine/scene/random.h"
#include "game/core/world_map/world_map_manager.h"
#include "game/ui/windows/world_map/ui_world_map_window.h"
#include "playthrough/aioi_road.h"
#include "playthrough/bamboo_road.h"

namespace {

using State = GameState::STATE;

/// The main road from a new installation: the Bamboo Road, the castle, out of its gate to the map, along the Aioi road
/// through the camp, where Hana is freed, to its exit, and back on the map to the pass beyond it.
class RoadPlaythrough : public BambooRoad, public AioiRoad {
protected:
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

TEST_F(RoadPlaythrough, FromANewGameAlongTheRoadThroughAFallToItsExitAndOnOverTheMapToThePass) {
    // The seed of the road's fights; another plays them with the foes' other choices: KAVRELON_FIGHT_SEED=13.
    const char* seed = std::getenv("KAVRELON_FIGHT_SEED");
    Launch(fmt::format("--seed {}", seed ? seed : "7"));
    WaitForText("New Game");
    TapText("New Game");
    WaitForText("Game Ready!", 30s);
    TapText("Skip");
    WaitForScene("Level_A_Intro", 30s);
    PlayTheBambooRoad();

    // Out of the gate, unharmed: the castle is done, which opens the road, and its star for a hero who took no
    // wound earns the first key.
    WalkOutOfTheCastle();
    Screenshot("map");
    EXPECT_TRUE(Point(State::Level_001).goSpriteOpen->IsActive());
    EXPECT_EQ(WorldMapManager::instance->keys, 1);
    EXPECT_TRUE(Shows("1/4"));
    EXPECT_EQ(Saved().currentMapPoint, State::Level_A_ZudCastle);

    TravelTo("Level_001", "Aioi Fields");
    WaitForScene("Level_001", 30s);
    // Its fights go by the seed from here, whatever the lessons before them drew.
    Random::Seed(seed ? std::stoull(seed) : 7);
    Wait(1s);
    Screenshot("the road");

    PrayAtTheRoadShrine();

    // On into the camp, where he stands and its five cut him down; the defeat window offers a charm of his two.
    WalkIntoTheCampUntilHeFalls();
    WaitForText("Revival charms", 5s);
    Screenshot("fallen");
    EXPECT_EQ(CharmsSaved(), 2);
    const float experienceBefore = Saved().totalExperience;
    Tap("Choices/Continue");
    WaitUntil("he stands again", [] { return !Sheet().IsDead(); }, 3s);
    Wait(2s);
    Screenshot("revived");
    EXPECT_LT(Distance(HeroAt(), {-6.7f, 0, -41.4f}), 0.5f);
    EXPECT_EQ(Sheet().health, Sheet().totalHealth);
    EXPECT_EQ(CharmsSaved(), 1);

    // Back on his feet, he goes into the camp again, frees Hana and goes on to the road's end.
    FightTheCamp();
    FreeHana();
    OnToTheShrineGate();
    const float experience = Saved().totalExperience;
    EXPECT_GT(experience, experienceBefore);
    ContinueFromTheVictory();
    WaitForScene("WorldMap", 20s);
    WaitForText("The Valley of Kavrelon");
    Wait(0.5s);
    Screenshot("the map after the road");

    // The map shows the road won with its stars, and the pass beyond it open to a key; the key is spent there, and
    // the journey to the pass saves.
    WorldMapManager& map = *WorldMapManager::instance;
    EXPECT_TRUE(Point(State::Level_001).spriteFristStarReached->IsActive());
    EXPECT_TRUE(Point(State::Level_002).goSpriteLockedSymbol->IsActive());
    const int stars = map.CalculateMapPointsStars();
    EXPECT_GE(stars, 2);
    EXPECT_TRUE(Shows(fmt::format("{}/{}", stars, stars < 4 ? 4 : 7)));
    const int keys = map.keys;
    ASSERT_GE(keys, 1);
    OpenWithAKey("Level_002");
    EXPECT_TRUE(Point(State::Level_002).goSpriteOpen->IsActive());
    TravelTo("Level_002", "Tatsu Pass");
    WaitForScene("LoadingScreen");
    EXPECT_EQ(Service<GameState>().state, State::Level_002);

    // And all of it is there after a relaunch: the road won, the pass open, the key spent, the charm used, and the
    // experience earned.
    Relaunch("--scene WorldMap");
    WaitForText("The Valley of Kavrelon");
    BringIntoView("Level_002");
    Screenshot("after the relaunch");
    EXPECT_TRUE(Point(State::Level_001).spriteFristStarReached->IsActive());
    EXPECT_TRUE(Point(State::Level_002).goSpriteOpen->IsActive());
    EXPECT_EQ(WorldMapManager::instance->keys, keys - 1);
    EXPECT_EQ(WorldMapManager::instance->CalculateMapPointsStars(), stars);
    EXPECT_EQ(CharmsSaved(), 1);
    EXPECT_EQ(Saved().totalExperience, experience);
    EXPECT_TRUE(HanaFreed()) << "Hana's rescue";
}

}  // namespace
