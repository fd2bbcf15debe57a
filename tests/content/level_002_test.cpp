#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_features.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/lights.h"
#include "game/characters/controllers/player_controller.h"
#include "game/input_camera/camera/camera_controller.h"
#include "game/input_camera/effects/day_controller.h"
#include "game/input_camera/effects/material_effects.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "support/view_budget.h"
#include "support/world_test.h"

namespace {

/// Tatsu Pass as it is laid out: its way over the gorge, and what it draws.
class Level002Test : public WorldTest {
protected:
    void SetUp() override {
        world.LoadScene("Level_002");
        world.RunFrames(2);
    }

    static Vec3 At(std::string_view path) { return ObjectAt(path).GetTransform().Position(); }

    /// The pass's course from the entry to the exit, a point every 6 m, over the ferry and the walkway.
    static std::vector<Vec3> Course() {
        const std::vector<Vec3> corners{{0, 0, -108}, {1, 0, -96},  {3, 0, -86}, {3, 0, -70}, {0, 0, -58},
                                        {-2, 0, -46}, {-1, 0, -34}, {2, 0, -22}, {4, 0, -10}, {2, 0, 0},
                                        {0, 0, 8},    {0, 0, 28},   {0, 0, 41},  {1, 0, 50},  {4, 0, 62},
                                        {4, 0, 74},   {1, 0, 86},   {0, 0, 98},  {0, 0, 108}};
        std::vector<Vec3> points;
        for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
            const Vec3 way = corners[i + 1] - corners[i];
            for (float done = 0; done < Length(way); done += 6) points.push_back(corners[i] + Normalized(way) * done);
        }
        points.push_back(corners.back());
        return points;
    }
};

TEST_F(Level002Test, TheWayLeadsFromTheEntryToTheExitOnlyOverTheFerryAndTheWalkway) {
    const Vec3 nearLanding{0, 0, 11}, farLanding{0, 0, 42};
    const std::optional<NavPath> toTheGorge = Navigation::FindPath(At("Spawn0"), nearLanding);
    ASSERT_TRUE(toTheGorge && toTheGorge->isComplete);
    const std::optional<NavPath> toTheExit = Navigation::FindPath(nearLanding, At("Exit"));
    ASSERT_TRUE(toTheExit && toTheExit->isComplete);

    // Without the ferry's crossing the pillar, and all beyond, is out of reach.
    ObjectAt("TatsuPass/Gorge/Crossing").GetComponent<NavLink>()->SetEnabled(false);
    world.RunFrames();
    const std::optional<NavPath> cut = Navigation::FindPath(nearLanding, farLanding);
    EXPECT_FALSE(cut && cut->isComplete);

    // The places that the scene names stand on the mesh.
    for (const std::string_view place :
         {"Spawn0", "ShrineFoot/Revive", "ShrineGorge/Revive", "ShrineLedge/Revive", "TarnChest/Approach",
          "LedgeChest/Approach", "TatsuPass/Gorge/Crossing/Near", "TatsuPass/Gorge/Crossing/Far"}) {
        SCOPED_TRACE(place);
        const std::optional<Vec3> onMesh = Navigation::Sample(At(place), 0.6f);
        ASSERT_TRUE(onMesh);
        EXPECT_LT(Distance(*onMesh, At(place)), 0.6f);
    }
    // Off the path the mountainside stops him, and the stream but for its bridge.
    for (const Vec3 beyond : {Vec3{-25, 0, -60}, Vec3{25, 0, 60}, Vec3{-20, 0, -79}}) {
        SCOPED_TRACE(fmt::format("towards {} {}", beyond.x, beyond.z));
        const std::optional<NavPath> way = Navigation::FindPath(At("Spawn0"), beyond);
        EXPECT_FALSE(way && way->isComplete);
    }
}

TEST_F(Level002Test, AFightSeenFromBehindTheHeroKeepsToTheBudgetAllAlongThePass) {
    std::vector<Ref<SceneObject>> fighters;
    for (const char* look : {"hero", "swordsman", "heavy", "archer", "spearman", "swordsman"}) {
        fighters.push_back(Instantiate(LoadTemplate(fmt::format("characters/figure_{}", look))));
    }
    const std::vector<Vec3> stands = Course();
    SweepViews(world, stands, fighters).Report("tatsu pass");
}

/// With KAVRELON_TOUR naming a folder, they leave pictures there of the pass's places at dawn, at noon and at dusk,
/// of the morning with the day's clock and without, and of the stream with its soft shores and without, at 4:3 and
/// 21:9: a test for each shape of screen, since the
/// picture's surface takes the screen's size once.
class PassPictures : public WorldTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        folder = std::getenv("KAVRELON_TOUR");
        if (!folder) GTEST_SKIP() << "KAVRELON_TOUR names no folder";
    }

    /// Loads the pass for a screen of the test's shape, the camera free of the hero.
    void Load() {
        const auto [width, height] = GetParam();
        world.Get<ScreenState>().width = width;
        world.Get<ScreenState>().height = height;
        world.LoadScene("Level_002");
        world.RunFrames(2);
        CameraController::instance->SetEnabled(false);
        world.RunFor(2.5s);  // the screen fades in
        size = fmt::format("{}x{}", width, height);
    }

    /// From behind the hero's shoulder, 7 m back and 4.5 m up, as he stands there looking along that heading.
    void Shoot(std::string_view name, Vec3 stand, float heading) {
        PlayerController& hero = *PlayerController::instance;
        hero.navMeshAgent->Warp(stand);
        hero.GetTransform().SetRotation(Euler(0, heading, 0));
        Transform& camera = Camera::Main()->GetTransform();
        const Vec3 ahead = Euler(0, heading, 0) * WORLD_FORWARD;
        camera.SetPosition(stand - ahead * 7.0f + Vec3{0, 4.5f, 0});
        camera.LookAt(stand + ahead * 3.0f + Vec3{0, 1.5f, 0});
        world.RunFrames(3);
        world.RequestScreenshot(fmt::format("{}/Pass-{}-{}.png", folder, name, size));
        world.RunFrames();
    }

    void SetHour(int hour) {
        DayController& clock = ComponentAt<DayController>("TatsuPass/Environment/Sun");
        clock.dayFactor = 0;
        clock.setHour(hour, 0);
        // The colour of the hour, as the fade that leads to it leaves it.
        clock.setColorLight(0, 119, 0);
        clock.dayFactor = 61;
        world.RunFrames();
        clock.dayFactor = 0;
    }

    const char* folder = nullptr;
    std::string size;
};

TEST_P(PassPictures, ThePlacesAtDawnNoonAndDusk) {
    {
        Load();
        const std::pair<const char*, int> hours[] = {{"dawn", 6}, {"noon", 12}, {"dusk", 18}};
        for (const auto& [time, hour] : hours) {
            SetHour(hour);
            Shoot(fmt::format("foot-{}", time), {0, 0, -104}, 0);
            Shoot(fmt::format("gorge-{}", time), {0, 0, 9}, 0);
            Shoot(fmt::format("saddle-{}", time), {0.5f, 0, 90}, 0);
        }
        SetHour(10);
        Shoot("bridge", {2.5f, 0, -88}, 0);
        Shoot("tarn", {8, 0, -73}, 110);
        Shoot("clearing", {-1, 0, -58}, 0);
        Shoot("gully", {1, 0, -34}, 10);
        Shoot("shrine", {1, 0, -10}, 0);
        Shoot("pillar", {0, 0, 28}, 0);
        Shoot("walkway", {0, 0, 44}, 180);
        Shoot("ledge", {4, 0, 58}, 0);
    }
}

TEST_P(PassPictures, TheStreamWithSoftShoresAndWithout) {
    {
        Load();
        SetHour(10);
        EdgeBlend& edges = ComponentAt<EdgeBlend>("TatsuPass/Stream");
        for (const bool on : {false, true}) {
            edges.edgeBlend = on;
            edges.UpdateShader();
            Shoot(on ? "water-on" : "water-off", {5, 0, -86}, -30);
        }
    }
}

TEST_P(PassPictures, TheMorningWithItsClockAndWithout) {
    Load();
    DayController& clock = ComponentAt<DayController>("TatsuPass/Environment/Sun");
    SetHour(7);
    Shoot("clock-on", {0, 0, -104}, 0);
    // Without the clock: the sun and the air that the place itself gives.
    clock.SetEnabled(false);
    Atmosphere& air = ComponentAt<Atmosphere>("TatsuPass/Environment");
    air.SetEnabled(false);
    air.SetEnabled(true);
    ObjectAt("TatsuPass/Environment/Sun").GetTransform().SetRotation(Euler(28, 56, 0));
    Shoot("clock-off", {0, 0, -104}, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, PassPictures, testing::Values(std::pair{1024, 768}, std::pair{1680, 720}));

}  // namespace
