/*
 * Runs Level_003 in a test world and checks its way, its gates and its drawing cost. Level003Test
 * loads the scene anew for each test, so a gate opened or a guard killed in one does not carry
 * into the next. Its tests judge the level through a walker's paths, through stones and guards
 * whose fate must open a gate, and through a sweep of views. FortPictures loads the same scene but
 * writes pictures from fixed camera stands instead of asserting.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/enemy_component.h"
#include "game/input_camera/camera/camera_clear_sight.h"
#include "game/input_camera/camera/camera_controller.h"
#include "game/level_objects/gates/gate_component.h"
#include "game/level_objects/gates/pressure_plate_component.h"
#include "game/level_objects/gates/puzzle_nightmare_controller.h"
#include "support/view_budget.h"
#include "support/world_test.h"

namespace {

class Level003Test : public WorldTest {
protected:
    void SetUp() override {
        world.LoadScene("Level_003");
        world.RunFrames(2);
    }

    static Vec3 At(std::string_view path) { return ObjectAt(path).GetTransform().Position(); }
    static GateComponent& Gate(std::string_view name) { return ComponentAt<GateComponent>(name); }
    // Listed in the order met from Spawn0 to Exit. The walk test opens them in turn and expects
    // the next one to stop the walker, so the order matters.
    static constexpr std::string_view GATES[] = {"FrontGate", "GuardsGate", "ChiefGate", "EnclosureGate"};

    /// Puts the hero on the spot and lets the triggers see him there.
    void StandHeroOn(Vec3 place) {
        PlayerController::instance->navMeshAgent->Warp(place);
        world.RunFor(0.3s);
    }
};

TEST_F(Level003Test, AWalkerGetsFromTheEntryToTheTentOnlyThroughEachOpenGateAndNoFurther) {
    NavAgent& walker = *Make<NavAgent>("Walker");
    ASSERT_TRUE(walker.Warp(At("Spawn0")));

    // Each gate bars the way on until it opens; then the next one does.
    for (const std::string_view gate : GATES) {
        SCOPED_TRACE(gate);
        // Asked again in each round, because the path must be found with the gates as they stand
        // now. A path that falls short is accepted too, so the partial flag decides.
        ASSERT_TRUE(walker.SetDestination(At("Exit")));
        EXPECT_TRUE(walker.IsPathPartial());
        const Vec3 end = walker.PathEnd();
        // Within 21 m of the middle line the path may end at most 0.5 m past the gate: with a gate
        // at z 10, an end at 10.4 passes and one at 10.6 fails.
        EXPECT_FALSE(std::abs(end.x) < 21 && end.z > At(gate).z + 0.5f) << "past it at " << end.x << " " << end.z;
        EXPECT_FALSE(Gate(gate).isOpen());
        // The garden's postern is barred too, until the captives are freed.
        if (gate == "ChiefGate") {
            // By this round the first two gates are open and the chief's is still shut. The bar
            // stays away afterwards, and PlateEast must be reachable once the loop is done.
            ASSERT_TRUE(walker.SetDestination(At("RockPuzzle/PlateWest")));
            EXPECT_TRUE(walker.IsPathPartial());
            ObjectAt("Postern/Bar").SetActive(false);
        }
        Gate(gate).Open();
        world.RunFor(1s);
    }
    ASSERT_TRUE(walker.SetDestination(At("Exit")));
    EXPECT_FALSE(walker.IsPathPartial());
    // Some 120 m: the captives, the stones, the secrets and the fights make three to five minutes of it.
    EXPECT_THAT(walker.RemainingDistance(), testing::AllOf(testing::Gt(100), testing::Lt(200)));

    // The secrets and the bridge's head are reached; the gully, the hill behind the entry and the slopes are not.
    for (const std::string_view place : {"HollowChest", "StoreChest", "BridgeHead", "RockPuzzle/PlateEast"}) {
        // Chests are asked for 1.4 m short of where they stand, so one at z 16 becomes z 14.6; the
        // other two places are asked for exactly.
        ASSERT_TRUE(walker.SetDestination(At(place) + Vec3(0, 0, place.ends_with("Chest") ? -1.4f : 0)));
        EXPECT_FALSE(walker.IsPathPartial()) << place;
    }
    for (const Vec3 beyond :
         {Vec3{-27, -3, -75}, Vec3{0, 0, -100}, Vec3{40, 0, -50}, Vec3{-32, 0, -30}, Vec3{30, 0, 0}, Vec3{0, 0, 70}}) {
        SCOPED_TRACE(fmt::format("towards {} {}", beyond.x, beyond.z));
        ASSERT_TRUE(walker.SetDestination(beyond));
        EXPECT_TRUE(walker.IsPathPartial());
        EXPECT_GT(Distance(walker.PathEnd(), beyond), 4);
    }
}

/// Three steps west and one east: the stones come home on their marks, which open the chief's gate; any other way
/// at least one stays off its mark.
TEST_F(Level003Test, TheRockGardensStonesComeHomeByThreeStepsWestAndOneEastAndOpenTheChiefsGate) {
    const Vec3 west = At("RockPuzzle/PlateWest");
    const Vec3 east = At("RockPuzzle/PlateEast");
    // Half-way between the plates the hero stands on neither, so he can step on the same plate
    // twice running and have both steps count.
    const Vec3 between = (west + east) * 0.5f;
    const auto home = [] {
        int count = 0;
        for (const char* mark : {"A", "B", "C"}) {
            count += ComponentAt<PressurePlateComponent>(fmt::format("RockPuzzle/Marks/{}", mark)).isActivate;
        }
        return count;
    };
    EXPECT_EQ(home(), 0);
    // Two steps each way should cancel out. The scene is not reloaded, so the second series starts
    // from wherever this one leaves the stones.
    for (const Vec3 plate : {west, west, east, east}) {
        StandHeroOn(plate);
        StandHeroOn(between);
        // With the two stands before it, a step takes 0.3 + 0.3 + 1.5 = 2.1 s, time for the stones
        // to settle before the next.
        world.RunFor(1.5s);
    }
    EXPECT_LT(home(), 3) << "back where they began";
    for (const Vec3 plate : {west, west, west, east}) {
        StandHeroOn(plate);
        StandHeroOn(between);
        world.RunFor(1.5s);
    }
    EXPECT_EQ(home(), 3);
    world.RunFor(1.2s);
    EXPECT_TRUE(Gate("ChiefGate").isOpen());
}

TEST_F(Level003Test, TheGuardsGateOpensOnceItsThreeGuardsAreDeadAndTheTentsOnceGorozanAndHisTwoAre) {
    for (const auto& [gate, guards] :
         {std::pair{"GuardsGate", std::vector{"GuardA", "GuardB", "GuardC"}},
          std::pair{"EnclosureGate", std::vector{"Gorozan", "RingGuardA", "RingGuardB"}}}) {
        SCOPED_TRACE(gate);
        for (const char* guard : guards) {
            // Asked before each killing, so the gate is seen shut with none, one and two of its
            // three dead. The 2 s after each death give a gate that opens too early time to show
            // it.
            EXPECT_FALSE(Gate(gate).isOpen());
            ComponentAt<EnemyComponent>(guard).DealDamage(UNLIMITED, {}, true);
            world.RunFor(2s);
        }
        EXPECT_TRUE(Gate(gate).isOpen());
    }
}

TEST_F(Level003Test, AFightSeenFromBehindTheHeroKeepsToTheBudgetAllThroughTheFort) {
    // Comes before the stands are worked out, since a closed gate would cut the way to Exit short
    // and leave the rest of the fort unseen.
    for (const std::string_view gate : GATES) Gate(gate).Open();
    ObjectAt("Postern/Bar").SetActive(false);
    world.RunFor(1s);
    std::vector<Vec3> stands = PointsAlongTheWay(At("Spawn0"), At("Exit"));
    // Checked before the extra places are added, so at least 16 stands come from the way itself
    // and the sweep has 20 or more.
    ASSERT_GT(stands.size(), 15u);
    for (const char* place : {"RockPuzzle/PlateEast", "BridgeHead", "HollowChest", "Gorozan"}) {
        stands.push_back(At(place));
    }

    std::vector<Ref<SceneObject>> fighters;
    for (const char* look : {"hero", "swordsman", "spearman", "heavy", "swordsman"}) {
        fighters.push_back(Instantiate(LoadTemplate(fmt::format("characters/figure_{}", look))));
    }
    const ViewBudget budget = SweepViews(world, stands, fighters);
    budget.Report("fort");
}

/// With KAVRELON_TOUR naming a folder, they leave pictures there of the fort's places at 4:3 and 21:9, and of its
/// gates, captives and stones before and after.
class FortPictures : public WorldTest {
protected:
    void Take(std::string_view size, int width, int height) {
        folder = std::getenv("KAVRELON_TOUR");
        // GTEST_SKIP returns from Take, and the test ends there because nothing follows the call.
        if (!folder) GTEST_SKIP() << "KAVRELON_TOUR names no folder";
        this->size = size;
        world.Get<ScreenState>().width = width;
        world.Get<ScreenState>().height = height;
        world.LoadScene("Level_003");
        world.RunFrames(2);
        Scenes::Find<CameraController>()->SetEnabled(false);
        Scenes::Find<CameraClearSight>()->SetEnabled(false);
        world.RunFor(1.5s);

        struct View {
            const char* name;
            Vec3 eye;
            Vec3 target;
        };
        for (const View& view :
             {View{"track", {3, 3.4f, -88}, {0, 2.5f, -50}}, View{"front-gate", {-7, 2.6f, -56}, {-1, 1.6f, -43}},
              View{"bridge", {-13, 3, -58}, {-25, 0, -65}}, View{"goat-path", {15, 3, -64}, {26, 0.5f, -32}},
              View{"outer-yard", {1, 4, -40}, {-1, 1.2f, -14}}, View{"captives", {-5, 2.6f, -7}, {2, 0.8f, -1}},
              View{"rock-garden", {13, 7, -12}, {14, 0, 5}}, View{"store-chest", {-13, 2.8f, 3}, {-19, 0.8f, 16}},
              View{"ring", {11, 5, 21}, {0, 1, 38}}, View{"tent", {2, 3, 38}, {0, 2, 54}}}) {
            Look(view.eye, view.target);
            Shoot(view.name);
        }

        // Before and after: the front gate, the captives, the stones, and the ring as the fight goes on.
        Look({-7, 2.6f, -56}, {-1, 1.6f, -43});
        // Seen from the same eye and target as the earlier front-gate picture, so the two can be
        // compared; the captives and the stones below do likewise.
        ComponentAt<GateComponent>("FrontGate").Open();
        world.RunFor(1.5s);
        Shoot("front-gate-open");
        Look({-5, 2.6f, -7}, {2, 0.8f, -1});
        ObjectAt("Captives/Ropes").SetActive(false);
        for (const char* captive : {"Captives/Yohei", "Captives/Kiku"}) {
            ObjectAt(captive).GetComponent<Animator>()->SetBool("isSaved", true);
        }
        world.RunFor(3s);
        Shoot("captives-freed");
        Look({13, 7, -12}, {14, 0, 5});
        auto& puzzle = ComponentAt<PuzzleNightmareController>("RockPuzzle");
        // Three moves one way and one the other, as in the stones' test, but given straight to the
        // puzzle without the plates. No time runs between them, only the 3 s afterwards.
        for (const bool forward : {false, false, false, true}) puzzle.Move(PuzzleMovementAxis::X, forward);
        world.RunFor(3s);
        Shoot("rock-garden-solved");
        PlayerController::instance->navMeshAgent->Warp({0, 0, 33});
        Look({6, 3.2f, 26}, {0, 1.2f, 38});
        world.RunFor(2s);
        Shoot("ring-watched");
    }

    void Look(Vec3 eye, Vec3 target) {
        Transform& camera = Camera::Main()->GetTransform();
        // The position goes first, because LookAt turns the camera from where it stands at that
        // moment.
        camera.SetPosition(eye);
        camera.LookAt(target);
    }
    void Shoot(std::string_view name) {
        // One frame lets the new camera stand take effect, and another follows the request before
        // the next Look can move the camera. Size 4x3 and name track give Fort-4x3-track.png.
        world.RunFrames();
        world.RequestScreenshot(fmt::format("{}/Fort-{}-{}.png", folder, size, name));
        world.RunFrames();
    }

    const char* folder = nullptr;
    std::string_view size;
};

TEST_F(FortPictures, Narrow) {
    Take("4x3", 960, 720);
}

TEST_F(FortPictures, Wide) {
    Take("21x9", 1680, 720);
}

}  // namespace
