#include "engine/animation/animator.h"
#include "engine/debug_gui/debug_gui_system.h"
#include "engine/platform/files.h"
#include "engine/ui/picture.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/core/debug/items_gui_test.h"
#include "game/core/debug/test_scripts.h"
#include "game/input_camera/camera/camera_controller.h"
#include "game/level_objects/spawners/spawn_component.h"
#include "playthrough/playthrough.h"

namespace {

/// The testers' yard: its panel's cheats, and the test scripts around it, worked by taps and keys.
class SandboxPlaythrough : public Playthrough {
protected:
    /// A control or text of the engine's debug screens, as the last frame showed it.
    static std::optional<Vec2> PlaceOfShown(std::string_view text) {
        for (const DebugGuiSystem::Shown& shown : Service<DebugGuiSystem>().LastShown()) {
            if (shown.text.starts_with(text)) return shown.area.Center();
        }
        return std::nullopt;
    }
    void TapShown(std::string_view text) {
        WaitUntil(fmt::format("\"{}\" shows", text), [&] { return PlaceOfShown(text).has_value(); }, 1s);
        input->Tap(*PlaceOfShown(text));
    }
};

TEST_F(SandboxPlaythrough, TheCheatsAndTheTestScriptsRun) {
    Launch("--scene Sandbox_Level_1");
    WaitForScene("Sandbox_Level_1");
    Wait(1s);
    Screenshot("yard");
    const Ref<PlayerComponent> hero = PlayerComponent::instance;
    const int level = hero->GetLevel();
    const int mon = hero->GetMon();
    const int foes = Count(Scenes::FindAll<EnemyComponent>());

    Tap("TopRight/Hack");
    WaitForText("Time Scale: 1", 1s);
    EXPECT_EQ(Time::Scale(), 0);
    TapText("Faster");
    TapText("Faster");
    WaitForText("Time Scale: 1.4", 1s);
    TapText("Level up");
    TapText("Mon +");
    TapText("BirdView");
    WaitForText("Camera: BirdView", 1s);
    EXPECT_EQ(CameraController::instance->CurrentSetting(), CameraController::ExplorationCameraSetting::BirdView);
    TapText("ThirdPerson");
    WaitForText("Camera: ThirdPerson", 1s);
    // A spearman one unit over the ground where the next tap lands.
    TapText("Spear");
    Tap(Vec3(-1.5f, 0, -12));
    WaitUntil("the spearman stands there", [&] { return Count(Scenes::FindAll<EnemyComponent>()) == foes + 1; }, 1s);
    Screenshot("a spearman placed");
    EXPECT_EQ(hero->GetLevel(), level + 1);
    EXPECT_EQ(hero->GetMon(), mon + 100);

    Tap("TopRight/Hack");
    WaitUntil("the game runs faster", [] { return std::abs(Time::Scale() - 1.4f) < 1e-5f; }, 1s);
    EXPECT_FALSE(Shows("Time Scale:"));
}

TEST_F(SandboxPlaythrough, TheScreensKeysAndDrillsOfTheTestScriptsWork) {
    Launch("--scene Sandbox_Level_1");
    WaitForScene("Sandbox_Level_1");
    Wait(1s);

    // The old save slots, and the clock.
    TapShown("Load Scene");
    Wait(0.1s);
    EXPECT_TRUE(Files::Exists(saveFolder.Path() + "/SaveGameTeste.xml"));
    TapShown("Generete new DateTime and compare with first");
    Wait(0.1s);
    EXPECT_TRUE(PlaceOfShown("Output Log: "));

    // What the hero carries.
    input->Press(Key::I);
    Wait(0.1s);
    EXPECT_TRUE(PlaceOfShown("########"));
    Screenshot("the hero's slots");
    input->Press(Key::I);

    // A logging timer, and a face that gives way to another.
    input->Press(Key::T);
    Wait(0.6s);
    EXPECT_TRUE(log.Has("Update"));
    const Picture& face = *Scenes::Find<TempBlendTeste>()->GetComponent<Picture>();
    EXPECT_EQ(face.material->GetFloat("_Blend"), 0);
    input->Press(Key::K);
    EXPECT_EQ(face.material->GetFloat("_Blend"), 1);

    // The mat scatters mon as he steps on it, and they come to him.
    const int mon = PlayerComponent::instance->GetMon();
    Tap(Vec3(-4, 0, -14));
    WaitUntil("he gathers the mat's mon", [&] { return PlayerComponent::instance->GetMon() == mon + 5; }, 15s);

    // The drills cut within five seconds, and the respawner has found its bandit.
    Wait(5s);
    EXPECT_EQ(Scenes::Find<SpawnComponent>()->enemyObject->name, "Bandit");
    WaitUntil(
        "both drills cut",
        [] {
            return std::ranges::none_of(
                Scenes::FindAll<TestsOfAnimatorController>(), [](const Ref<TestsOfAnimatorController>& drill) {
                    return drill->GetComponent<Animator>()->CurrentState(0).pathHash == HashName("Base Layer.Guard");
                });
        },
        1s);
    Screenshot("the drills");
}

}  // namespace
