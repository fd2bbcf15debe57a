#include <gmock/gmock.h>

#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/ui/picture.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/input_camera/effects/material_effects.h"
#include "game/input_camera/effects/nightmare_material_fx.h"
#include "game/level_objects/gates/gate_component.h"
#include "game/ui/framework/ui_manager.h"
#include "support/hud_shots.h"
#include "support/view_budget.h"
#include "support/world_test.h"

namespace {

/// The Hollow Dream as it is laid out: its way, its water, its gate and what it draws.
class LevelX1NightmareTest : public WorldTest {
protected:
    void SetUp() override {
        world.LoadScene("Level_X1_Nightmare");
        world.RunFrames(2);
    }

    static Vec3 At(std::string_view path) { return ObjectAt(path).GetTransform().Position(); }
    static void OpenTheGate() { ComponentAt<GateComponent>("MoonGate").Open(); }
};

/// Pictures of the dream's places from behind the hero, and of its effects on and off, for a person to judge. Each
/// size wants a test of its own.
class DreamPictures : public WorldTest {
protected:
    void Take(std::string_view size, int width, int height) {
        if (!HudShots::Wanted()) GTEST_SKIP() << "KAVRELON_HUD_SHOTS names no folder";
        HudShots shots(world, fmt::format("Dream-{}", size), width, height);
        world.LoadScene("Level_X1_Nightmare");
        world.RunFor(1s);
        PlayerController& hero = *PlayerController::instance;
        const auto standAt = [&](Vec3 place, float heading) {
            hero.navMeshAgent->Warp(place);
            hero.GetTransform().SetRotation(Euler(0, heading, 0));
            world.RunFor(2.5s);
        };
        for (const auto& [name, place, heading] :
             std::vector<std::tuple<const char*, Vec3, float>>{{"shore", {0, 0, -106}, 0},
                                                               {"causeway", {1, 0, -84}, 0},
                                                               {"islet", {-10, 0, -76}, 250},
                                                               {"field", {0, 0, -36}, 0},
                                                               {"narrows", {-1, 0, 0}, 10},
                                                               {"landing", {-1, 0, 26}, 0},
                                                               {"hollow", {0, 0, 54}, 0}}) {
            standAt(place, heading);
            shots.Shoot(name);
        }
        // The dream's effects in the Hollow, each taken away in turn.
        Ui::UIManager::instance->nightmareTexture->GetObject().SetActive(false);
        shots.Shoot("veil-off");
        ComponentAt<FXPost>("GameCamera").SetEnabled(false);
        shots.Shoot("veil-and-grade-off");
        ComponentAt<NightmareMaterialFX>("Hero").ShowAll = true;
        shots.Shoot("all-effects-off");
        ComponentAt<NightmareMaterialFX>("Hero").ShowAll = false;
        ComponentAt<FXPost>("GameCamera").SetEnabled(true);
        Ui::UIManager::instance->nightmareTexture->GetObject().SetActive(true);
        ComponentAt<GateComponent>("MoonGate").Open();
        standAt({0, 0, 74}, 0);
        shots.Shoot("gate-open");
    }
};

TEST_F(DreamPictures, Narrow) {
    Take("4x3", 960, 720);
}

TEST_F(DreamPictures, Wide) {
    Take("21x9", 1680, 720);
}

}  // namespace
