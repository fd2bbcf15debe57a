#include "engine/platform/screen.h"
#include "engine/ui/touch_box.h"
#include "game/core/map_point_domain.h"
#include "game/core/world_map_manager.h"
#include "game/persistence/cached_persistence_controller.h"
#include "game/persistence/persistence_manager.h"
#include "game/ui/framework/ui_transformable_container.h"
#include "game/ui/windows/world_map/ui_world_map_window.h"
#include "playthrough/playthrough.h"

namespace {

using State = GameState::STATE;

class WorldMapPlaythrough : public Playthrough {
protected:
    void OpenMap() {
        Relaunch("--scene WorldMap");
        WaitForText("The Valley of Kavrelon");
        Wait(0.5s);
    }

    static Ui::UIWorldMapWindow& Map() { return *WorldMapManager::instance->uiWorldMapWindow; }
    static Ui::UIWorldMapPoint& Point(State state) { return *Map().uiMapPoints.At(state); }
    /// Drags the map from a place clear of the seals until the point is in the middle of the screen.
    void BringIntoView(State state) {
        const Vec2 middle = Screen::Size() * 0.5f;
        const Vec2 from = middle + Vec2(0, -200);
        input->Drag(from, from + middle - Point(state).GetComponent<TouchBox>()->ScreenRect().Center(), 0.6s);
        Wait(1s);
    }

    static PersistenceStateData Saved() { return PersistenceManager::instance->SilentlyLoadStateData(); }
};

TEST_F(WorldMapPlaythrough, AStarEarnsAKeyForTheMountainRoadAndTheJourneyThereIsKept) {
    Launch("--scene WorldMap");
    WaitForText("The Valley of Kavrelon");
    Screenshot("new game");
    Tap("Map/Level_001");
    WaitForText("Not Yet");
    Screenshot("not yet");
    TapText("OK");

    // Out of the castle's gate, unharmed: the castle is done, with its star for taking no wound. Then what the
    // fields' exit will do, with one star.
    Relaunch("--scene Level_A_ZudCastle");
    WaitForScene("Level_A_ZudCastle");
    Wait(1.5s);
    WalkOutOfTheCastle();
    EXPECT_TRUE(Point(State::Level_001).goSpriteOpen->IsActive());
    WorldMapManager::instance->CompleteLevel(State::Level_001, true, false, false);
    CachedPersistenceController::instance->CachedSaveStateData();

    // The castle saves as it starts, and the map then shows the hero there.
    Relaunch("--scene Level_A_ZudCastle");
    WaitForScene("Level_A_ZudCastle");
    Wait(0.5s);
    EXPECT_EQ(Saved().currentMapPoint, State::Level_A_ZudCastle);

    OpenMap();
    EXPECT_TRUE(Point(State::Level_A_ZudCastle).goSpriteCurrentArrows->IsActive());
    EXPECT_TRUE(Point(State::Level_002).goSpriteLockedSymbol->IsActive());
    EXPECT_TRUE(Shows("2/4"));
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
    Screenshot("card");
    TapText("Travel");
    WaitForScene("LoadingScreen");
    EXPECT_EQ(Service<GameState>().state, State::Level_002);

    OpenMap();
    BringIntoView(State::Level_002);
    EXPECT_TRUE(Point(State::Level_002).goSpriteOpen->IsActive());
    EXPECT_EQ(WorldMapManager::instance->keys, 0);
    Screenshot("after the journey");
}

TEST_F(WorldMapPlaythrough, TheMapPansAndZoomsAndTheBackKeyLeadsToTheMenu) {
    Launch("--scene WorldMap");
    WaitForText("The Valley of Kavrelon");
    Ui::UITransformableContainer& view = *Map().worldMapTransformableContainer;
    const Vec2 open = PlaceOf("Map/Level_A_ZudCastle") + Vec2(250, 150);  // the map itself, clear of the seals
    const Vec3 before = view.GetTransform().LocalPosition();
    input->Drag(open, open + Vec2(-300, -120));
    Wait(1s);
    const Vec3 dragged = view.GetTransform().LocalPosition();
    EXPECT_LT(dragged.x, before.x - 100);
    EXPECT_LT(dragged.y, before.y - 40);
    Screenshot("dragged");

    const float scale = view.GetTransform().LocalScale().x;
    input->Pinch(open, 120, 420);
    Wait(1s);
    const float pinched = view.GetTransform().LocalScale().x;
    EXPECT_GT(pinched, scale + 0.1f);
    Screenshot("pinched");
    input->TurnWheel(open, -4);
    Wait(1s);
    EXPECT_LT(view.GetTransform().LocalScale().x, pinched - 0.1f);
    Screenshot("wheeled");

    input->Press(Key::Escape);
    WaitForText("Leave the map for the title screen?");
    Screenshot("leave");
    TapText("Leave");
    WaitForScene("Menu");
}

}  // namespace
