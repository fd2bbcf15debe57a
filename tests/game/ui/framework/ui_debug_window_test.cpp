/*
 * Opens the debug panel through its HUD button in a sandbox scene and works its buttons against
 * live managers, player and foes. An open panel keeps one hold on the time scale manager, which
 * stands time still; shutting it gives the hold back and applies the chosen scale, so tests count
 * holds and read the scale after closing. Placing a foe or moving the hero takes two steps: a
 * button that arms the panel, and a later tap on the ground. The ways out to another scene shut
 * the panel before the scene changes.
 */
#include "game/ui/framework/ui_debug_window.h"

#include "engine/input/gesture.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/touch_box.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/core/time_scale_manager.h"
#include "game/core/world_map/map_point_domain.h"
#include "game/core/world_map/world_map_manager.h"
#include "game/input_camera/input/input_manager.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/items/item_data.h"
#include "game/items/items_manager.h"
#include "game/items/skills_manager.h"
#include "game/persistence/persistence_manager.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/hud/ui_hud_window.h"
#include "game/ui/framework/ui_manager.h"
#include "support/world_test.h"

namespace {

/// The testers' yard, with the panel that its HUD button opens.
class UIDebugWindowTest : public WorldTest {
protected:
    void SetUp() override {
        world.LoadScene("Sandbox_Level_1");
        world.RunFrames(2);
        player = PlayerComponent::instance;
        ASSERT_TRUE(player);
    }

    /// Through the HUD's button, as a tester opens and shuts it.
    Ui::UIDebugWindow& Toggle() {
        HudManager::instance->Window()->ButtonHackOnClick();
        world.RunFrames();
        // A panel that was just shut is inactive, so the search has to include inactive objects.
        return *Scenes::Find<Ui::UIDebugWindow>(Search::IncludeInactive);
    }
    Ui::UIDebugWindow& Open() {
        Ui::UIDebugWindow& window = Toggle();
        // Toggle would shut a panel already open, so this may be called only while it is shut.
        EXPECT_TRUE(window.isOpen);
        return window;
    }

    static int Holds() { return TimeScaleManager::instance->PauseSubcribesCount(); }
    static int Foes() { return Count(Scenes::FindAll<EnemyComponent>()); }
    static Vec2 OnScreen(Vec3 point) { return Vec2(Camera::Main()->WorldToScreenPoint(point)); }
    /// What he carries and wears: a stack joins the one he holds wherever it is.
    int Charms() const {
        int count = 0;
        for (const auto* slots : {&player->backpack->slots, &player->equipment->slots}) {
            for (const Ref<Item>& item : *slots) {
                // Counts charms rather than items, as several can be stacked in one slot.
                if (item && item->itemData->id == Ui::UIDebugWindow::CHARM_ID) count += item->itemData->quantity;
            }
        }
        return count;
    }

    Ref<PlayerComponent> player;
};

TEST_F(UIDebugWindowTest, ItsButtonShowsOnlyWhereTheSceneListsItAndTogglesIt) {
    const Ref<TouchBox> button =
        Ui::UIManager::instance->ShowWindow<Ui::UIHudWindow>(Ui::UIEnumIdentifier::UIHudWindow)->buttonHackCollider;
    EXPECT_TRUE(button->GetObject().IsActive());
    Ui::UIDebugWindow& window = Open();
    EXPECT_TRUE(window.GetObject().IsActive());
    EXPECT_EQ(Holds(), 1);
    EXPECT_EQ(Time::Scale(), 0);
    Toggle();
    EXPECT_FALSE(window.isOpen);
    EXPECT_FALSE(window.GetObject().IsActive());
    EXPECT_EQ(Holds(), 0);

    // The story's scenes never list it, so no cheat is met there by accident.
    world.LoadScene("Level_A_ZudCastle");
    world.RunFrames(2);
    const Ref<Ui::UIHudWindow> hud = HudManager::instance->Window();
    ASSERT_TRUE(hud);
    EXPECT_FALSE(hud->buttonHackCollider->GetObject().IsActive());
}

TEST_F(UIDebugWindowTest, TheChosenTimeScaleAppliesAsItShuts) {
    struct Case {
        void (Ui::UIDebugWindow::*press)();
        int presses;
        float scale;
        std::string_view label;
    };
    // Steps of 0.2 from a scale of 1: two up give 1.4, and six down give -0.2 on the label but 0
    // for the engine.
    const Case cases[]{
        {&Ui::UIDebugWindow::addToTimeScale, 2, 1.4f, "Time Scale: 1.4"},
        {&Ui::UIDebugWindow::resetTimeScale, 1, 1, "Time Scale: 1"},
        // The buttons do not bound it, but the engine never gets a scale below 0.
        {&Ui::UIDebugWindow::subtractTimeScale, 6, 0, "Time Scale: -0.2"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.label);
        Ui::UIDebugWindow& window = Open();
        for (int press = 0; press < each.presses; ++press) (window.*each.press)();
        EXPECT_EQ(window.timeScaleLabel->text, each.label);
        Toggle();
        EXPECT_EQ(Holds(), 0);
        EXPECT_NEAR(Time::Scale(), each.scale, 1e-5f);
        // Put back to 1, as the following case expects to count from there.
        TimeScaleManager::instance->DebugTimeScale(1);
    }
}

TEST_F(UIDebugWindowTest, ShowingOrShuttingItAgainLeavesOtherHoldsAlone) {
    Ui::UIDebugWindow& window = Open();
    // Shown again while open, it neither takes another hold nor keeps the paused scale for its close.
    Ui::UIManager::instance->ShowWindow(Ui::UIEnumIdentifier::UIDebugWindow);
    EXPECT_EQ(Holds(), 1);
    TimeScaleManager::instance->Pause(true);  // as the pause window would
    // The first close gives back the panel's hold. The second finds it shut and must not give back
    // the one that stands for the pause window.
    Ui::UIManager::instance->CloseWindow(Ui::UIEnumIdentifier::UIDebugWindow);
    Ui::UIManager::instance->CloseWindow(Ui::UIEnumIdentifier::UIDebugWindow);
    EXPECT_FALSE(window.isOpen);
    EXPECT_EQ(Holds(), 1);
    TimeScaleManager::instance->Pause(false);
    // 1 and not 0: the scale kept for the close dates from before the panel paused, not from the
    // second showing.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(UIDebugWindowTest, AFoeOrTheHeroGoesToTheNextReleaseOnTheGround) {
    const Ref<SceneObject> wall = SceneObject::Create("Wall");
    wall->GetTransform().SetPosition({2, 1, -12});
    // The box stands on z = -12 and reaches from y = 0 to 2, so a tap aimed at its centre meets
    // the wall and not the ground behind it.
    wall->AddComponent<BoxCollider>()->SetSize({1.5f, 2, 0.2f});
    Ui::UIDebugWindow& window = Open();
    const int foes = Foes();

    window.OnEnemyButtonClick(window.enemyButtons[1]);
    // The press itself cannot place the foe.
    window.OnSimpleTap({.position = OnScreen({-2, 0, -12})});
    EXPECT_FALSE(window.canCreateObject);
    // Arming waits for the next frame, and a tap before that is ignored.
    world.RunFrames();
    ASSERT_TRUE(window.canCreateObject);
    EXPECT_EQ(window.currentEnemyTemplate, 1);

    // This tap lands on the wall: no foe is made, and the panel stays armed for another try.
    input.Tap(OnScreen({2, 1, -12}));
    EXPECT_EQ(Foes(), foes);
    EXPECT_TRUE(window.canCreateObject);

    input.Tap(OnScreen({-2, 0, -12}));
    ASSERT_EQ(Foes(), foes + 1);
    EXPECT_FALSE(window.canCreateObject);
    const std::vector<Ref<EnemyComponent>> all = Scenes::FindAll<EnemyComponent>();
    const auto made =
        std::ranges::find_if(all, [](const Ref<EnemyComponent>& foe) { return foe->GetObject().name == "Spearman"; });
    ASSERT_NE(made, all.end());
    // The foe starts one unit above the tapped ground, while the hero below is put right on it.
    EXPECT_TRUE(IsNear((*made)->GetTransform().Position(), {-2, 1, -12}, 0.15f));
    input.Tap(OnScreen({-2, 0, -10}));
    EXPECT_EQ(Foes(), foes + 1);

    window.switchPlayerPosition();
    world.RunFrames();
    input.Tap(OnScreen({2, 1, -12}));
    EXPECT_TRUE(window.canSwitchPosition);
    input.Tap(OnScreen({-3, 0, -9}));
    EXPECT_FALSE(window.canSwitchPosition);
    EXPECT_TRUE(IsNear(player->GetTransform().Position(), {-3, 0, -9}, 0.15f));
}

TEST_F(UIDebugWindowTest, AddXpRaisesExactlyOneLevelAndTakesNoExperience) {
    const int xpPerLevel = 10000;  // the level's ProgressionManager
    const struct {
        float xp;
        std::string_view what;
    } cases[]{
        {0, "at the start of the band"},
        {25000, "in the middle of it"},
        {48000, "with two levels earned but not yet taken"},
    };
    Ui::UIDebugWindow& window = Open();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        player->xp = each.xp;
        // The third case has earned level 4 by its 48000 but is set to 2; the others hold the
        // level their experience gives, 0 and 2.
        player->level = static_cast<int>(each.xp) / xpPerLevel - (each.xp >= 40000 ? 2 : 0);
        const int level = player->GetLevel();
        window.AddXp();
        EXPECT_EQ(player->GetLevel(), level + 1);
        // From level 2 the next band begins at 30000: 25000 is lifted to it, whereas 48000 is
        // already past and stays as it was.
        EXPECT_EQ(player->xp, std::max(each.xp, static_cast<float>((level + 1) * xpPerLevel)));
    }
}

TEST_F(UIDebugWindowTest, EachCharmIsOfferedToTheBackpackAndARefusedOneIsNotLeftLying) {
    Ui::UIDebugWindow& window = Open();
    const int charms = Charms();
    window.AddCharm();
    window.AddCharm();
    world.RunFrames();
    EXPECT_EQ(Charms(), charms + 2);

    // A bag without room or a stack of charms takes none.
    for (auto* slots : {&player->backpack->slots, &player->equipment->slots}) {
        for (Ref<Item>& item : *slots) {
            // The slot is emptied in the same step, so it holds no item while the destruction
            // waits for the frame to run.
            if (item && item->itemData->id == Ui::UIDebugWindow::CHARM_ID)
                Destroy(std::exchange(item, {})->GetObject());
        }
    }
    // The loop ends when no slot is free, so a W_Tanto must take a slot of its own; one that
    // joined a stack would keep it running for ever.
    while (player->backpack->TryGetEmptySlotIndex()) {
        player->backpack->Pack(ItemsManager::instance->InstantiateItem("W_Tanto"));
    }
    world.RunFrames();
    // Inactive items count as well, so a charm that was made, refused and merely hidden would be
    // noticed.
    const int items = Count(Scenes::FindAll<Item>(Search::IncludeInactive));
    window.AddCharm();
    world.RunFrames();
    EXPECT_EQ(Charms(), 0);
    EXPECT_EQ(Count(Scenes::FindAll<Item>(Search::IncludeInactive)), items);
}

TEST_F(UIDebugWindowTest, TheHerosCheatsPassTheirAmountsOn) {
    Ui::UIDebugWindow& window = Open();
    // Half health leaves room both up and down, so no limit hides the amount: up one tenth, then
    // down two, ends a tenth below.
    player->health = player->totalHealth / 2;
    const float health = player->health;
    window.AddKi();
    EXPECT_FLOAT_EQ(player->health, health + player->totalHealth / 10);
    window.SubtractKi();
    window.SubtractKi();
    EXPECT_FLOAT_EQ(player->health, health - player->totalHealth / 10);

    const int mon = player->GetMon();
    window.AddMon();
    window.AddMon();
    window.SubtractMon();
    EXPECT_EQ(player->GetMon(), mon + 100);

    // One skill is known beforehand and the unlocking is done twice, yet the count must equal the
    // full list, so no skill is entered a second time.
    player->unlockedSkillsIds = {SkillsManager::instance->skills.begin()->first};
    window.UnlockSkills();
    window.UnlockSkills();
    EXPECT_EQ(Count(player->unlockedSkillsIds), Count(SkillsManager::instance->skills));

    const bool touch = InputManager::instance->touchForMovementOn;
    window.SetTouch();
    EXPECT_EQ(InputManager::instance->touchForMovementOn, !touch);
    EXPECT_EQ(window.touchButtonLabel->text, touch ? "off" : "on");
    window.SetTouch();
    EXPECT_EQ(window.touchButtonLabel->text, touch ? "on" : "off");
}

TEST_F(UIDebugWindowTest, UnlockingTheMapLeavesTheCastleAndTheShoreBareAndSaves) {
    Ui::UIDebugWindow& window = Open();
    int saves = 0;
    PersistenceManager::instance->OnWillSaveStateData.Add([&](PersistenceStateData&) { ++saves; });
    window.OnUnlockWorldMapClick();
    EXPECT_EQ(saves, 1);
    const auto& points = WorldMapManager::instance->mapPoints;
    ASSERT_GT(points.size(), 2u);
    for (const auto& [state, point] : points) {
        SCOPED_TRACE(EnumName(state));
        // The castle and the shore are opened without stars; a point for another state is expected
        // to have its three.
        const bool bare = state == GameState::STATE::Level_A_ZudCastle || state == GameState::STATE::Level_B_Kaihin;
        EXPECT_EQ(point->mapPointState, MapPointState::Open);
        EXPECT_EQ(point->firstStarReached, !bare);
        EXPECT_EQ(point->secondStarReached, !bare);
        EXPECT_EQ(point->thirdStarReached, !bare);
    }
}

TEST_F(UIDebugWindowTest, TheWaysOutShutThePanelFirst) {
    Ui::UIDebugWindow& window = Open();
    window.addToTimeScale();
    window.OnRestartButtonClick();
    // No frame has run since the click, so the panel is shut during the call and not by the change
    // of scene.
    EXPECT_FALSE(window.isOpen);
    EXPECT_EQ(Holds(), 0);
    EXPECT_NEAR(Time::Scale(), 1.2f, 1e-5f);
    ASSERT_TRUE(world.RunUntil([] { return Scenes::CurrentName() == "LoadingScreen"; }));
    // The name alone is not enough: the next Open goes through the HUD manager, which has to exist
    // by then.
    ASSERT_TRUE(world.RunUntil([] { return Scenes::CurrentName() == "Sandbox_Level_1" && HudManager::instance; }));
    world.RunFrames(2);

    Ui::UIDebugWindow& again = Open();
    again.OnWorldMapClick();
    EXPECT_FALSE(again.isOpen);
    EXPECT_EQ(Holds(), 0);
    EXPECT_TRUE(world.RunUntil([] { return Scenes::CurrentName() == "WorldMap"; }));
}

}  // namespace
