/*
 * Drives the world map through launched scenes and checks what it shows and how its view moves.
 * The first test depends on its order: the road is refused, the castle is walked out of, and then
 * a map opened afresh has to show the hero's place and the open road. The second stays in one
 * launch and compares the container's local position and scale before and after each gesture.
 */
#include "engine/platform/screen.h"
#include "engine/ui/touch_box.h"
#include "game/core/world_map/world_map_manager.h"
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

    // Looked up anew on each call, so a check made after a relaunch does not rest on a window from
    // the launch before it.
    static Ui::UIWorldMapWindow& Map() { return *WorldMapManager::instance->uiWorldMapWindow; }
    static Ui::UIWorldMapPoint& Point(State state) { return *Map().uiMapPoints.At(state); }
};

TEST_F(WorldMapPlaythrough, TheRoadIsNotYetOpenToANewGameAndTheCastleOpensItAndSavesAsItStarts) {
    Launch("--scene WorldMap");
    WaitForText("The Valley of Kavrelon");
    Screenshot("new game");
    Tap("Map/Level_001");
    WaitForText("Not Yet");
    Screenshot("not yet");
    TapText("OK");

    // Out of the castle's gate, unharmed: the castle is done, which opens the road.
    Relaunch("--scene Level_A_ZudCastle");
    WaitForScene("Level_A_ZudCastle");
    Wait(1.5s);
    WalkOutOfTheCastle();
    // Read with no launch or wait in between, so the walk out has to end with the map's window
    // already up.
    EXPECT_TRUE(Point(State::Level_001).goSpriteOpen->IsActive());

    // The castle saves as it starts, and the map then shows the hero there.
    Relaunch("--scene Level_A_ZudCastle");
    WaitForScene("Level_A_ZudCastle");
    Wait(0.5s);
    EXPECT_EQ(Saved().currentMapPoint, State::Level_A_ZudCastle);
    OpenMap();
    EXPECT_TRUE(Point(State::Level_A_ZudCastle).goSpriteCurrentArrows->IsActive());
    EXPECT_TRUE(Point(State::Level_001).goSpriteOpen->IsActive());
    Screenshot("back from the castle");
}

TEST_F(WorldMapPlaythrough, TheMapPansAndZoomsAndTheBackKeyLeadsToTheMenu) {
    Launch("--scene WorldMap");
    WaitForText("The Valley of Kavrelon");
    Ui::UITransformableContainer& view = *Map().worldMapTransformableContainer;
    const Vec2 open = PlaceOf("Map/Level_A_ZudCastle") + Vec2(250, 150);  // the map itself, clear of the seals
    const Vec3 before = view.GetTransform().LocalPosition();
    // The bounds ask for a third of the gesture, 100 of 300 across and 40 of 120 along y, so they
    // test the direction and not an exact distance.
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
    // Turned after the pinch, which has left more than 0.1 of scale to lose even if the view began
    // at its smallest.
    input->TurnWheel(open, -4);
    Wait(1s);
    EXPECT_LT(view.GetTransform().LocalScale().x, pinched - 0.1f);
    Screenshot("wheeled");

    LeaveTheMapForTheMenu();
}

}  // namespace
