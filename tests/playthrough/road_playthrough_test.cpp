#include "game/core/world_map_manager.h"
#include "game/level_objects/smart_objects/check_point.h"
#include "game/level_objects/smart_objects/check_points_manager.h"
#include "game/persistence/persistence_manager.h"
#include "game/ui/windows/world_map/ui_world_map_window.h"
#include "playthrough/road_fight.h"

namespace {

using State = GameState::STATE;

/// The main road from a new installation: the castle, out of its gate to the map, along the Aioi road through the
/// camp, where Hana is freed, to its exit, and back on the map to the pass beyond it.
class RoadPlaythrough : public RoadFight {
protected:
    static PersistenceStateData Saved() { return PersistenceManager::instance->SilentlyLoadStateData(); }
    /// Whether the save remembers Hana's rescue.
    static bool HanaFreed() { return std::ranges::count(Saved().activeEvents, std::string("Event_40")) == 1; }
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
    /// Drags the map from a place clear of the seals until the point is in the middle of the screen.
    void BringIntoView(State state) {
        const Vec2 middle = Screen::Size() * 0.5f;
        const Vec2 from = middle + Vec2(0, -200);
        input->Drag(from, from + middle - Point(state).GetComponent<TouchBox>()->ScreenRect().Center(), 0.6s);
        Wait(1s);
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
    const float experienceBefore = Saved().totalExperience;
    Tap("Choices/Continue");
    WaitUntil("he stands again", [] { return !Sheet().IsDead(); }, 3s);
    Wait(2s);
    Screenshot("revived");
    EXPECT_LT(Distance(HeroAt(), {-7.9f, 0, -41.4f}), 0.5f);
    EXPECT_EQ(Sheet().health, Sheet().totalHealth);
    EXPECT_EQ(CharmsSaved(), 1);

    // Back on his feet, he goes into the camp again and fights its five off as a player does.
    FightOff(Enemies());
    ASSERT_FALSE(Sheet().IsDead()) << "he fell in the camp";
    Screenshot("the camp won");

    // Hana, bound to a stake by the west tents, calls out; he goes up to her and cuts her loose, and she tells him,
    // in bubbles and in the framed panel, that Gorozan took the lantern over the pass. Then he is the player's again,
    // and the save remembers her rescue.
    const SceneObject& hana = *Scenes::FindObject("Hana");
    WalkTowardsUntil(hana, "he comes up to Hana", [] { return InAScene(); });
    WaitForText("Hold still. I will cut you loose.");
    Screenshot("the rescue");
    WaitForText("I kept the Dawn Lantern's flame", 20s);
    Screenshot("hana");
    EXPECT_FALSE(Scenes::FindObject("HanaBonds/Captive/Rope"));
    TapThroughTheScene();
    EXPECT_TRUE(HanaFreed());

    // On up the road past the shrine in the grove, which lights and heals him, to the clearing, where five step out
    // of the trees around him; and on over the fields to the shrine gate at the end of the road.
    const float healthBeforeTheGrove = Sheet().health;
    FollowTheRoadUntil("he passes the grove's shrine",
                       [] { return CheckPointsManager::instance->GetCurrentCheckPoint()->GetName() == "ShrineGrove"; });
    Screenshot("the grove's shrine");
    EXPECT_GE(Sheet().health, std::min(Sheet().totalHealth, healthBeforeTheGrove + 100));
    FollowTheRoadUntil("the clearing's five step out", [] { return Enemies().size() >= 5; });
    Screenshot("the clearing");
    FightOff(Enemies());
    ASSERT_FALSE(Sheet().IsDead()) << "he fell in the clearing";
    FollowTheRoadUntil("he reaches the shrine gate", [] { return Shows("Victory"); });

    // The victory window counts up what he earned: the bandits' star among those he won, and the experience of the
    // road, which the save holds while the window is up.
    Wait(2.5s);  // the stars, one after another
    Screenshot("victory");
    EXPECT_TRUE(Shows("Defeat the twelve bandits of the road"));
    EXPECT_TRUE(Shows("Total experience"));
    const Ref<SceneObject> firstStar = Scenes::FindObject("Stars/Star0/Lit");
    ASSERT_TRUE(firstStar);
    EXPECT_TRUE(firstStar->IsActiveInHierarchy());
    const float experience = Saved().totalExperience;
    EXPECT_GT(experience, experienceBefore);
    TapText("Continue");
    WaitUntil("the map or the wish for a rating shows",
              [] { return Scenes::CurrentName() == "WorldMap" || Shows("Rate it"); });
    if (Shows("Rate it")) TapText("Later");  // after a first road of three stars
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
    BringIntoView(State::Level_002);
    Tap("Map/Level_002");
    WaitForText("Spend a key to open this road?");
    Screenshot("unlock");
    TapText("Open it");
    Wait(0.3s);
    EXPECT_TRUE(Point(State::Level_002).goSpriteOpen->IsActive());
    Tap("Map/Level_002");
    WaitForText("Tatsu Pass");
    Wait(0.3s);
    Screenshot("the pass's card");
    TapText("Travel");
    WaitForScene("LoadingScreen");
    EXPECT_EQ(Service<GameState>().state, State::Level_002);

    // And all of it is there after a relaunch: the road won, the pass open, the key spent, the charm used, and the
    // experience earned.
    Relaunch("--scene WorldMap");
    WaitForText("The Valley of Kavrelon");
    BringIntoView(State::Level_002);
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
