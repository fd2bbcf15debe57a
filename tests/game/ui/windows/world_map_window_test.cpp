/*
 * Plays the world map scene over a save the test has prepared: taps on seals, the back key, keys
 * and locks, dialogues, and the start of a journey. OpenMap must run first in each test, since it
 * loads the scene and fills the manager and window references that the other helpers read. Taps go
 * in at screen positions, and results are read from the manager, from the window's labels and from
 * the windows found in the scene. A journey is followed further, into the saved record, the game
 * state and the name of the current scene.
 */
#include "engine/platform/screen.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_box.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "game/core/world_map/map_point_domain.h"
#include "game/core/world_map/world_map_manager.h"
#include "game/persistence/persistence_manager.h"
#include "game/ui/framework/ui_transformable_container.h"
#include "game/ui/framework/ui_world_map_dialogue_component.h"
#include "game/ui/windows/world_map/ui_world_map_level_detail_window.h"
#include "game/ui/windows/world_map/ui_world_map_message_windows.h"
#include "game/ui/windows/world_map/ui_world_map_window.h"
#include "support/world_test.h"

namespace {

using State = GameState::STATE;

/// The world map scene over a save of the test's making.
class WorldMapSceneTest : public WorldTest {
protected:
    /// Opens the map on a new game, and then, if the save is to change, again on the changed one.
    void OpenMap(const std::function<void(PersistenceStateData&)>& change = {}) {
        // The first load has to come before the record is read: the change then starts from a
        // complete new game and sets only what differs.
        world.LoadScene("WorldMap");
        world.RunFrames(2);
        if (change) {
            PersistenceStateData record = PersistenceManager::instance->SilentlyLoadStateData();
            change(record);
            // The changed record is saved before the scene is loaded again, because the map takes
            // its state from the save when it opens.
            PersistenceManager::instance->SilentlySaveStateData(std::move(record));
            world.LoadScene("WorldMap");
            world.RunFrames(2);
        }
        // Both references are taken after the last load. Any taken after the first one would
        // belong to the scene that was replaced.
        manager = WorldMapManager::instance;
        window = manager->uiWorldMapWindow;
        // A failed assertion here leaves OpenMap, not the test that called it.
        ASSERT_TRUE(window);
    }

    // Replaces the point's entry instead of adding a second one: entries with the same state are
    // erased, then the new one is appended. The record keeps one entry per point, though the
    // changed point moves to the end.
    static void SetPoint(PersistenceStateData& record, State state, MapPointState mapPointState, bool firstStar) {
        // The save holds the state as text, so it is compared by its enum name.
        std::erase_if(record.worldMapPoints, [&](const StringDictionary& each) {
            return each.At(MapPointProgress::GAME_STATE) == EnumName(state);
        });
        record.worldMapPoints.push_back(MapPointProgress{state, mapPointState, 1, firstStar}.GeneratePersistenceData());
    }

    /// The campaign after the castle and the Aioi Fields, with one star: the Tatsu Pass is locked.
    static void AfterTheFields(PersistenceStateData& record) {
        SetPoint(record, State::Level_A_ZudCastle, MapPointState::Open, false);
        SetPoint(record, State::Level_001, MapPointState::Open, true);
        SetPoint(record, State::Level_002, MapPointState::Locked, false);
        // The map puts its arrows on the current point and its glow on the next one, so these two
        // fields decide what the seals show on opening.
        record.currentMapPoint = State::Level_001;
        record.nextMapPoint = State::Level_002;
    }

    Ui::UIWorldMapPoint& ViewPoint(State state) const { return *window->uiMapPoints.At(state); }
    void TapPoint(State state) { Tap(ViewPoint(state).GetObject()); }
    // The object needs a touch box of its own, and its centre must be on the screen and uncovered
    // for the tap to reach it.
    void Tap(const SceneObject& object) { input.Tap(object.GetComponent<TouchBox>()->ScreenRect().Center()); }
    template <class Window>
    void TapIn(std::string_view name) {
        // The search is not told to include inactive objects, so the window has to be open before
        // something in it can be tapped.
        Tap(*Scenes::Find<Window>()->GetObject().FindDescendant(name));
    }
    template <class Window>
    static bool IsOpen() {
        // Inactive objects are searched too, so a closed window is found and reported as closed.
        // The check through the hierarchy also counts a window as closed when a parent is hidden.
        const Ref<Window> found = Scenes::Find<Window>(Search::IncludeInactive);
        return found && found->GetObject().IsActiveInHierarchy();
    }

    Ref<WorldMapManager> manager;
    Ref<Ui::UIWorldMapWindow> window;
};

TEST_F(WorldMapSceneTest, ANewGameShowsTheCastleAsTheOnlyOpenRoad) {
    OpenMap();
    EXPECT_TRUE(ViewPoint(State::Level_A_ZudCastle).goSpriteOpen->IsActive());
    for (const State state : {State::Level_001, State::Level_002, State::Level_X1_Nightmare}) {
        EXPECT_TRUE(ViewPoint(state).goSpriteClosed->IsActive()) << EnumName(state);
        EXPECT_FALSE(ViewPoint(state).goSpriteOpen->IsActive());
    }
    TapPoint(State::Level_001);
    EXPECT_TRUE(IsOpen<Ui::UIWorldMapLevelBlockedWindow>());
    input.Press(Key::Escape);
    EXPECT_FALSE(IsOpen<Ui::UIWorldMapLevelBlockedWindow>());

    // Back on the map, the back key asks before it leaves for the menu.
    input.Press(Key::Escape);
    EXPECT_TRUE(window->backToMenuDialogWindow->IsActive());
    // A second press on the back key withdraws the question. Leaving for the menu takes the Yes
    // button.
    input.Press(Key::Escape);
    EXPECT_FALSE(window->backToMenuDialogWindow->IsActive());
    Tap(*window->GetObject().FindChild("Hud/Back"));
    Tap(*window->backToMenuDialogWindow->FindDescendant("Yes"));
    world.RunFrames();
    EXPECT_EQ(Scenes::CurrentName(), "Menu");
}

TEST_F(WorldMapSceneTest, ADragThatStartsOnASealPansTheMapAndOpensNothing) {
    OpenMap();
    const Transform& map = window->worldMapTransformableContainer->GetTransform();
    const Vec3 before = map.LocalPosition();
    // In a new game this seal is closed, and a plain tap on it opens the blocked window. That
    // window staying shut proves that the drag was not taken for a tap.
    const Vec2 seal = ViewPoint(State::Level_001).GetComponent<TouchBox>()->ScreenRect().Center();
    input.Drag(seal, seal + Vec2(-300, -120));
    world.RunFor(1s);
    // The finger travels 300 to the left and 120 down, and the map must follow by more than a
    // third of that, 100 and 40. The bounds are loose because the map's local units need not match
    // screen pixels.
    EXPECT_LT(map.LocalPosition().x, before.x - 100);
    EXPECT_LT(map.LocalPosition().y, before.y - 40);
    EXPECT_FALSE(IsOpen<Ui::UIWorldMapLevelBlockedWindow>());
}

TEST_F(WorldMapSceneTest, AStarEarnsAKeyThatOpensTheLockedRoadAndTheJourneySavesIt) {
    OpenMap(AfterTheFields);
    // The one star given to Level_001 is what yields this one key.
    EXPECT_EQ(manager->keys, 1);
    EXPECT_EQ(window->keysLabel->text, "1");
    EXPECT_TRUE(ViewPoint(State::Level_002).goSpriteLockedSymbol->IsActive());
    EXPECT_TRUE(ViewPoint(State::Level_002).goSpriteGlowNext->IsActive());
    EXPECT_TRUE(ViewPoint(State::Level_001).goSpriteCurrentArrows->IsActive());
    EXPECT_TRUE(ViewPoint(State::Level_001).spriteFristStarReached->IsActive());

    TapPoint(State::Level_002);
    ASSERT_TRUE(IsOpen<Ui::UIWorldMapUnlockLevel>());
    TapIn<Ui::UIWorldMapUnlockLevel>("Unlock");
    EXPECT_FALSE(IsOpen<Ui::UIWorldMapUnlockLevel>());
    // Unlocking spends the key, from 1 to 0, and the label follows at once.
    EXPECT_EQ(manager->keys, 0);
    EXPECT_EQ(window->keysLabel->text, "0");
    EXPECT_TRUE(ViewPoint(State::Level_002).goSpriteOpen->IsActive());

    // With no key left, a locked road says so.
    manager->mapPoints.At(State::Level_003)->mapPointState = MapPointState::Locked;
    // The state was changed behind the window's back, so the seals are set up again to show it.
    window->SetupMapPoints(manager->mapPoints);
    TapPoint(State::Level_003);
    ASSERT_TRUE(IsOpen<Ui::UIWorldMapEnoughKeyWindow>());
    TapIn<Ui::UIWorldMapEnoughKeyWindow>("Close");
    EXPECT_FALSE(IsOpen<Ui::UIWorldMapEnoughKeyWindow>());

    TapPoint(State::Level_002);
    const Ref<Ui::UIWorldMapLevelDetailWindow> card = manager->uiWorldMapLevelDetailWindow;
    ASSERT_TRUE(IsOpen<Ui::UIWorldMapLevelDetailWindow>());
    EXPECT_EQ(card->labelTitle->text, "Tatsu Pass");
    TapIn<Ui::UIWorldMapLevelDetailWindow>("Cancel");
    EXPECT_FALSE(IsOpen<Ui::UIWorldMapLevelDetailWindow>());

    TapPoint(State::Level_002);
    card->ButtonFastTravelOnClick();
    // Once the journey has begun both buttons are off, so a further tap can neither start it twice
    // nor cancel it while the scene is about to change.
    EXPECT_FALSE(card->buttonFastTravelCollider->IsEnabled());
    EXPECT_FALSE(card->buttonCancelCollider->IsEnabled());
    // The record is read before the next frame, which shows that the journey saves before the
    // scene changes.
    const PersistenceStateData saved = PersistenceManager::instance->SilentlyLoadStateData();
    EXPECT_EQ(saved.keys, 0);
    // Five points are on the map, and the three that were set replaced their entries, so the count
    // has not grown.
    EXPECT_EQ(saved.worldMapPoints.size(), 5u);
    for (const StringDictionary& point : saved.worldMapPoints) {
        if (point.At("gameState") == "Level_002") EXPECT_EQ(point.At("mapPointState"), "Open");
    }
    world.RunFrames();
    // The journey passes through the loading screen, and the game state already names the level to
    // be loaded.
    EXPECT_EQ(Scenes::CurrentName(), "LoadingScreen");
    EXPECT_EQ(Service<GameState>().state, State::Level_002);
}

TEST_F(WorldMapSceneTest, TheBackKeyClosesEachWindowOfTheMapBeforeItAsksToLeaveTheMap) {
    OpenMap(AfterTheFields);
    const auto backToMenuAsked = [&] { return window->backToMenuDialogWindow->IsActive(); };
    // A frame after each press keeps two presses apart, so that one press closes one window and
    // the next one asks about leaving.
    const auto back = [&] {
        input.Press(Key::Escape);
        world.RunFrames();
    };
    struct Case {
        const char* name;
        int keys;
        State point;
        std::function<bool()> isOpen;
    };
    // The number of keys picks the window for the locked Level_002: with 1 the unlocking opens,
    // with 0 the notice that a key is wanting. The open Level_001 shows its card.
    const Case cases[] = {
        {"the level's card", 1, State::Level_001, IsOpen<Ui::UIWorldMapLevelDetailWindow>},
        {"the unlocking", 1, State::Level_002, IsOpen<Ui::UIWorldMapUnlockLevel>},
        {"the want of a key", 0, State::Level_002, IsOpen<Ui::UIWorldMapEnoughKeyWindow>},
    };
    for (const Case& each : cases) {
        manager->keys = each.keys;
        TapPoint(each.point);
        ASSERT_TRUE(each.isOpen()) << each.name;
        back();
        EXPECT_FALSE(each.isOpen()) << each.name;
        EXPECT_FALSE(backToMenuAsked()) << each.name;
        back();
        EXPECT_TRUE(backToMenuAsked()) << each.name;
        // The question is answered with No so that the next case starts from the bare map.
        window->OnBackToMenuDialogNoButton();
        EXPECT_FALSE(backToMenuAsked()) << each.name;
    }

    // Its cancel button closes the unlocking too, and spends no key.
    manager->keys = 1;
    TapPoint(State::Level_002);
    manager->uiWorldMapUnlockLevel->OnCancelButtonClick();
    EXPECT_FALSE(IsOpen<Ui::UIWorldMapUnlockLevel>());
    EXPECT_EQ(manager->keys, 1);
    back();
    EXPECT_TRUE(backToMenuAsked());
}

// Wherever the campaign stands, the map opens on its current place; no seal, stars or name may then lie under the
// purse, the title, the back button or the hint, from 4:3 to 21:9.
TEST_F(WorldMapSceneTest, EverySealOpensClearOfTheHudAtEveryWidth) {
    const State places[] = {State::Level_A_ZudCastle, State::Level_001, State::Level_002, State::Level_003,
                            State::Level_X1_Nightmare};
    for (const Vec2 size : {Vec2(1024, 768), Vec2(1280, 720), Vec2(1680, 720)}) {
        // The size is set before the map is opened, so that the scene is laid out and placed for
        // this screen.
        Service<ScreenState>().width = static_cast<int>(size.x);
        Service<ScreenState>().height = static_cast<int>(size.y);
        for (const State current : places) {
            OpenMap([&](PersistenceStateData& record) { record.currentMapPoint = current; });
            // The second gives the map time to come to rest on its current place before anything
            // is measured.
            world.RunFor(1s);
            const Rect screen{Vec2(0), size};
            for (const char* panel : {"Hud/Purse", "Hud/Title", "Hud/Back", "Hud/Hint"}) {
                const Rect cover = window->GetObject().FindChild(panel)->GetComponent<Widget>()->ScreenRect();
                for (const State place : places) {
                    for (const char* part : {"Open", "Closed", "Locked", "Stars/Back", "Name"}) {
                        const SceneObject& widget = *ViewPoint(place).GetObject().FindChild(part);
                        // Only the parts that fit the point's state are shown, and a hidden part
                        // cannot lie under a panel.
                        if (!widget.IsActiveInHierarchy()) continue;
                        // The part is cut to the screen first, so that what lies beyond the edge
                        // does not count as covered.
                        const Rect seen = widget.GetComponent<Widget>()->ScreenRect().Intersection(screen);
                        EXPECT_TRUE(seen.Intersection(cover).IsEmpty())
                            << size.x << "x" << size.y << ", opened on " << EnumName(current) << ": " << EnumName(place)
                            << " " << part << " under " << panel;
                    }
                }
            }
        }
    }
}

TEST_F(WorldMapSceneTest, TheHudShowsTheLastGoalOnceEveryGoalIsPassed) {
    OpenMap(AfterTheFields);
    // Seven stars towards a goal of ten give "7/10" and a fill of 7 / 10 = 0.7. Here the money
    // does get a comma between the thousands.
    window->UpdateHud(12500, 7, 5, 10, 2);
    EXPECT_EQ(window->monLabel->text, "12,500");
    EXPECT_EQ(window->starsLabel->text, "7/10");
    EXPECT_FLOAT_EQ(window->starsFill->fillAmount, 0.7f);
    EXPECT_EQ(window->keysLabel->text, "2");

    // The goal index lies past the table now: the HUD keeps to its last entry.
    manager->starsGoals = {1};
    // With a single goal, index 1 is one past the end. The HUD uses entry 0 instead, and the one
    // star of the save gives "1/1" and a full bar.
    manager->currentStarsGoal = 1;
    manager->UpdateWorldMapHud();
    EXPECT_EQ(window->starsLabel->text, "1/1");
    EXPECT_FLOAT_EQ(window->starsFill->fillAmount, 1.0f);
}

TEST_F(WorldMapSceneTest, TheEndOfADialogueIsToldOnce) {
    OpenMap();
    const Ref<Ui::UIWorldMapDialogueComponent> panel = window->worldmapDialogueComponent;
    int ends = 0;
    // The listener is added once, before two dialogues that both run to their end, and hears just
    // the first. Whoever wants to know about a later dialogue has to add a listener again.
    window->OnWorldMapDialogueEnd.Add([&] { ++ends; });
    for (int dialogue = 0; dialogue < 2; ++dialogue) {
        window->ConfigureDialogue({{"oume", "Oume", "Go well.", WorldMapDialogLineStruct::RIGHT_SIDE}});
        world.RunFrames(2);
        EXPECT_EQ(panel->textLabel->text, "Go well.");
        panel->OnTap();
        EXPECT_FALSE(panel->GetObject().IsActive());
        // The bust pictures are let go when the dialogue ends, so nothing from the first one
        // remains for the second.
        EXPECT_TRUE(panel->bustTextures.empty());
    }
    EXPECT_EQ(ends, 1);
}

TEST_F(WorldMapSceneTest, LinesAreSpokenOneByOneBeforeTheJourney) {
    OpenMap(AfterTheFields);
    // The lines are put on the point after the map has opened, so they take effect without a
    // change to the save.
    manager->mapPoints.At(State::Level_001)->dialogue = {
        {"oume", "Oume", "The pass is cold.", WorldMapDialogLineStruct::RIGHT_SIDE},
        {"renzo", "Renzo", "Then I go now.", WorldMapDialogLineStruct::LEFT_SIDE}};
    const Ref<Ui::UIWorldMapDialogueComponent> panel = window->worldmapDialogueComponent;
    TapPoint(State::Level_001);
    // With lines to speak, the same button that otherwise starts the journey closes the card and
    // opens the dialogue.
    manager->uiWorldMapLevelDetailWindow->ButtonFastTravelOnClick();
    EXPECT_FALSE(IsOpen<Ui::UIWorldMapLevelDetailWindow>());
    world.RunFrames(2);
    EXPECT_EQ(panel->nameLabel->text, "Oume");
    // For a speaker on the right side the text stands to the right of the bust. The next line
    // belongs to the left side, and the comparison turns round.
    EXPECT_GT(panel->textLabel->GetTransform().Position().x, panel->ownerTexture->GetTransform().Position().x);

    // A tap anywhere goes on, and the bust changes sides.
    input.Tap(UiRoot::WorldToScreen(Vec2(0)));
    EXPECT_EQ(panel->textLabel->text, "Then I go now.");
    EXPECT_LT(panel->textLabel->GetTransform().Position().x, panel->ownerTexture->GetTransform().Position().x);
    // The second line is still on show, so the journey must not have begun.
    EXPECT_EQ(Scenes::CurrentName(), "WorldMap");

    // This tap dismisses the last line, and that is what sends the player on to Level_001.
    input.Tap(UiRoot::WorldToScreen(Vec2(0)));
    EXPECT_EQ(Scenes::CurrentName(), "LoadingScreen");
    EXPECT_EQ(Service<GameState>().state, State::Level_001);
}

}  // namespace
