/*
 * Checks Level_X1_Nightmare by walking it: the gate must close the way, the water must stop foes
 * but drown the hero, and the shrines must light in turn. Path questions go to bare agents made
 * for the test, while shrines and drowning use the scene's own hero, since they depend on his
 * state. The last test sweeps the views, and DreamPictures writes pictures for a person to
 * compare.
 */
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
#include "game/level_objects/routes/fx_checkpoints.h"
#include "game/level_objects/smart_objects/check_point.h"
#include "game/level_objects/smart_objects/check_points_manager.h"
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

TEST_F(LevelX1NightmareTest, TheMoonGateClosesTheWayUntilItOpensAndTheDreamKeepsItsFoesOutOfTheWater) {
    NavAgent& walker = *Make<NavAgent>("Walker");
    // At 12 m/s the longest way allowed below, 220 m, takes a little over 18 s of the 30 s given.
    walker.speed = 12;
    ASSERT_TRUE(walker.Warp(At("Spawn0")));
    ASSERT_TRUE(walker.SetDestination(At("Exit")));
    EXPECT_TRUE(walker.IsPathPartial());
    EXPECT_GT(Distance(walker.PathEnd(), At("Exit")), 2);

    OpenTheGate();
    world.RunFor(2s);
    ASSERT_TRUE(walker.SetDestination(At("Exit")));
    EXPECT_FALSE(walker.IsPathPartial());
    // Some 45 s at a run, along the way and through each shrine's passage.
    EXPECT_THAT(walker.RemainingDistance(), testing::AllOf(testing::Gt(170), testing::Lt(220)));
    EXPECT_TRUE(world.RunUntil([&] { return !walker.HasPath(); }, 30s));
    EXPECT_TRUE(IsNear(walker.GetTransform().Position(), At("Exit"), 0.5f));

    // The hero may wade into the red water; a foe of the dream may not, nor out of the Hollow.
    NavAgent& foe = *Make<NavAgent>("Foe");
    // Takes over the mask of the scene's Yomei, so this agent may enter just the areas he may. The
    // walker keeps its own, and the two can be compared.
    foe.areaMask = ComponentAt<NavAgent>("Yomei").areaMask;
    for (const auto& [from, into] :
         {std::pair{Vec3{0, 0, -60}, Vec3{9, 0, -60}}, std::pair{Vec3{0, 0, 8}, Vec3{7, 0, 8}},
          std::pair{Vec3{0, 0, 64}, Vec3{20, 0, 64}}}) {
        SCOPED_TRACE(fmt::format("from {} {} into {} {}", from.x, from.z, into.x, into.z));
        ASSERT_TRUE(foe.Warp(from));
        ASSERT_TRUE(foe.SetDestination(into));
        // A foe sent from x 0 to x 9 straight across must stop before x 7. Both points go through
        // Flat, so a difference in height alone cannot pass the check.
        EXPECT_GT(Distance(Flat(foe.PathEnd()), Flat(into)), 2);
    }
    ASSERT_TRUE(walker.Warp(Vec3{0, 0, -60}));
    // The same start and the same spot in the lake as the first pair above, now aimed at the bed
    // 2.4 m down. The path has to descend, not just reach the edge.
    ASSERT_TRUE(walker.SetDestination(Vec3{9, -2.4f, -60}));
    EXPECT_LT(walker.PathEnd().y, -1.5f) << "the hero can walk into the lake's depth";
}

TEST_F(LevelX1NightmareTest, EachShrineLightsItsGoldFlameAndDeepensTheVeilAsTheHeroWalksPast) {
    PlayerController& hero = *PlayerController::instance;
    // Starts at zero, so the first shrine must already raise the intensity, and each later one
    // must exceed the one before.
    float veil = 0;
    for (const std::string_view shrine : {"Shrine0", "Shrine1", "Shrine2"}) {
        SCOPED_TRACE(shrine);
        const Vec3 passage = At(fmt::format("{}/Veil", shrine));
        EXPECT_LT(std::abs(passage.x), 1) << "its passage lies across the way";
        // He is set down 3 m before the passage and then walks to 3 m beyond it, so the shrine is
        // lit by his passing through and not by the warp.
        hero.navMeshAgent->Warp(passage - Vec3{0, 0, 3});
        world.RunFrames(2);
        hero.navMeshAgent->SetDestination(passage + Vec3{0, 0, 3});
        const auto lit = [&] {
            const Ref<SmartObjects::CheckPoint> current = CheckPointsManager::instance->GetCurrentCheckPoint();
            // There may be no current checkpoint yet, so it is tested before its name is read.
            return current && current->GetName() == shrine;
        };
        ASSERT_TRUE(world.RunUntil(lit, 5s));
        EXPECT_TRUE(ObjectAt(fmt::format("{}/Lit", shrine)).IsActive());
        EXPECT_FALSE(ObjectAt(fmt::format("{}/Unlit", shrine)).IsActive());
        world.RunFor(2s);
        const float now = Ui::UIManager::instance->nightmareTexture->material->GetFloat("_Intensity");
        EXPECT_GT(now, veil);
        veil = now;
    }
}

TEST_F(LevelX1NightmareTest, TheDepthsOfTheRedWaterTakeTheHeroWhoWadesIn) {
    PlayerController& hero = *PlayerController::instance;
    hero.navMeshAgent->Warp({0, 0, 8});
    world.RunFrames(2);
    // The target lies on the bed near a spot that foes were kept from above. He sets out from dry
    // ground at x 0 and has to die within 10 s of wading in.
    hero.navMeshAgent->SetDestination({7, -2.4f, 9});
    EXPECT_TRUE(world.RunUntil([] { return PlayerComponent::instance->IsDead(); }, 10s));
    EXPECT_LT(hero.GetTransform().Position().y, -0.5f) << "waded in well past his knees";
}

TEST_F(LevelX1NightmareTest, AFightSeenFromBehindTheHeroKeepsToTheBudgetAllAlongTheDream) {
    // The way to Exit is whole only with the gate open, so this comes before the stands are worked
    // out.
    OpenTheGate();
    world.RunFor(2s);
    std::vector<Vec3> stands = PointsAlongTheWay(At("Spawn0"), At("Exit"));
    for (const char* place : {"Yomei", "FieldRisen", "LandingRisen"}) stands.push_back(At(place));
    // The three added places are counted, so at least 23 stands must come from the way itself.
    ASSERT_GT(stands.size(), 25u);

    // The hero against Yomei and two of the risen, with the rest of the dream's people where they stand or lie.
    std::vector<Ref<SceneObject>> fighters{Scenes::FindObject("Hero"), Scenes::FindObject("Yomei")};
    for (const char* risen : {"risen", "risen_heavy", "risen_spearman"}) {
        fighters.push_back(Instantiate(LoadTemplate(fmt::format("characters/dream/{}", risen))));
    }
    // With their agents off, the fighters do not steer themselves during the sweep. The component
    // is used without a check, so every fighter needs a NavAgent, the loaded figures included.
    for (const Ref<SceneObject>& fighter : fighters) fighter->GetComponent<NavAgent>()->SetEnabled(false);
    const ViewBudget budget = SweepViews(world, stands, fighters);
    budget.Report("dream");
}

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
        // Unlike the fort's pictures, these leave the game's camera running. The 2.5 s give it
        // time to come round behind the hero after he is set down and turned to the heading, in
        // degrees.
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
                                                               {"hollow", {0, 0, 54}, 0},
                                                               {"yomei", {0.5f, 0, 64.5f}, 0},
                                                               {"lit-shrine", {1, 0, 42.5f}, 240}}) {
            standAt(place, heading);
            shots.Shoot(name);
        }
        // The dream's effects in the Hollow, each taken away in turn.
        standAt({0, 0, 54}, 0);
        // From here the effects go off one after another and stay off, so each picture lacks one
        // more than the last. The hero is not moved in between, which keeps the pictures
        // comparable.
        ComponentAt<FXCheckpointController>("Veil").SetEnabled(false);
        Ui::UIManager::instance->nightmareTexture->GetObject().SetActive(false);
        shots.Shoot("veil-off");
        ComponentAt<FXPost>("GameCamera").SetEnabled(false);
        shots.Shoot("veil-and-grade-off");
        ComponentAt<NightmareMaterialFX>("Hero").ShowAll = true;
        shots.Shoot("all-effects-off");
        // The material effects, the grade and the veil's controller are switched back before the
        // gate's picture is taken.
        ComponentAt<NightmareMaterialFX>("Hero").ShowAll = false;
        ComponentAt<FXPost>("GameCamera").SetEnabled(true);
        ComponentAt<FXCheckpointController>("Veil").SetEnabled(true);
        ComponentAt<GateComponent>("MoonGate").Open();
        // The 2.5 s inside standAt also give the gate just opened time to move before the picture.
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
