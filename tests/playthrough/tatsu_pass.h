#pragma once

#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "game/input_camera/effects/day_controller.h"
#include "game/level_objects/hazards/physics_volumes.h"
#include "game/level_objects/platforms/breakable_platforms.h"
#include "game/level_objects/smart_objects/check_point.h"
#include "game/level_objects/smart_objects/check_points_manager.h"
#include "game/level_objects/spawners/spawner_component.h"
#include "playthrough/road_fight.h"

/// Tatsu Pass from its foot to its saddle, as a player crosses it. Each stage begins where the one before it ends.
class TatsuPass : public virtual RoadFight {
protected:
    /// The pass's course, from the entry to the saddle; the gorge is crossed by taps of its own.
    static const std::vector<Vec3>& Below() {
        static const std::vector<Vec3> course{{0, 0, -108}, {1, 0, -96},  {3, 0, -86},  {3, 0, -70},
                                              {0, 0, -58},  {-2, 0, -46}, {-1, 0, -34}, {2, 0, -22},
                                              {4, 0, -10},  {2, 0, 0},    {0, 0, 8},    {0, 0, 12}};
        return course;
    }
    static const std::vector<Vec3>& Above() {
        static const std::vector<Vec3> course{{0, 0, 42}, {1, 0, 50}, {4, 0, 62},  {4, 0, 74},
                                              {1, 0, 86}, {0, 0, 98}, {0, 0, 112}, {0, 0, 120}};
        return course;
    }
    static std::string CurrentShrine() {
        const Ref<SmartObjects::CheckPoint> current = CheckPointsManager::instance->GetCurrentCheckPoint();
        return current ? current->GetName() : "";
    }
    static const DayController& Clock() {
        return *Scenes::FindObject("TatsuPass/Environment/Sun")->GetComponent<DayController>();
    }

    /// Whether the group of that spawner has been made, as he came near it, and may be gone already.
    static bool Made(std::string_view spawner) {
        const SpawnerComponent& made = *Scenes::FindObject(spawner)->GetComponent<SpawnerComponent>();
        return (made.IsActivated() && !made.GetSpawnedObjects().empty()) || made.IsDone();
    }

    /// Fights the bandits in sight until none stands, those who join the fight as it goes among them. Cut down, he
    /// comes back at the last shrine after a fade, and goes back along the course to those left, at most twice.
    void FightItOut(const std::vector<Vec3>& course, std::string_view where) {
        int falls = 0;
        for (int round = 0; round < 8; ++round) {
            FightOff(Enemies());
            if (Enemies().empty()) return;
            if (!Sheet().IsDead()) continue;
            if (++falls == 3) break;
            Screenshot(fmt::format("cut down {}", where));
            WaitUntil("he stands again", [] { return !Sheet().IsDead(); }, 8s);
            Wait(1.5s);
            FollowTheWayUntil(course, "he comes back to them", [&] {
                return std::ranges::any_of(Enemies(), [](const Ref<EnemyComponent>& enemy) {
                    return Distance(enemy->GetTransform().Position(), HeroAt()) < 12;
                });
            });
        }
        throw std::runtime_error(fmt::format("he was cut down {} times {}, and they still stand", falls, where));
    }

    /// Taps that place until he stands within a metre of it, the way there as the pathfinder takes it. Each tap
    /// waits out the one before it, which it would otherwise make a double tap.
    void WalkOnTo(Vec3 place, std::string_view what, Duration limit = 30s) {
        for (int tap = 0; tap < 6 && Distance(Flat(HeroAt()), Flat(place)) >= 1.0f; ++tap) {
            Wait(Duration(TouchMoveListener::INTERVAL_BETWEEN_SINGLE_TAPS + 0.05));
            // Where his own figure hides the place, a little beyond it or to one side.
            const Vec3 way = Normalized(Flat(place - HeroAt()));
            const Vec3 side = glm::cross(way, WORLD_UP);
            bool tapped = false;
            for (const float beyond : {0.0f, 0.6f, -0.6f}) {
                for (const float aside : {0.0f, 0.6f, -0.6f}) {
                    const Vec3 point = place + way * beyond + side * aside;
                    if (tapped || !WalksThere(point)) continue;
                    TapToWalk(point);
                    tapped = true;
                }
            }
            if (world->RunUntil([&] { return Distance(Flat(HeroAt()), Flat(place)) < 1.0f; }, limit / 6)) return;
        }
        WaitUntil(what, [&] { return Distance(Flat(HeroAt()), Flat(place)) < 1.0f; }, 1s);
    }

    /// From dawn at the foot past its shrine, over the stream by the footbridge, through the clearing's bandits and
    /// out of the way of the gully's rock slide, past the shrine before the gorge to its edge.
    void ClimbToTheGorge() {
        EXPECT_EQ(Clock().hour, 5);
        FollowTheWayUntil(Below(), "he passes the shrine at the foot", [] { return CurrentShrine() == "ShrineFoot"; });

        // The footbridge's crown lets taps through while he is on it.
        const Ref<SceneObject> crown =
            Scenes::FindObject("TatsuPass/Bridge/Span")->GetComponent<FootbridgeComponent>()->footbridgeObject;
        bool throughTheCrown = false;
        FollowTheWayUntil(Below(), "he crosses the footbridge", [&] {
            throughTheCrown = throughTheCrown || crown->layer == Service<LayerNames>().Find("Ignore Raycast");
            return HeroAt().z > -72;
        });
        EXPECT_TRUE(throughTheCrown);
        EXPECT_EQ(crown->layer, Service<LayerNames>().Find("Ground"));
        Screenshot("over the stream");

        // The clearing: a swordsman and a spearman on the path, an archer on the shelf of rock.
        FollowTheWayUntil(Below(), "the clearing's bandits step out", [] { return Made("ClearingSpawner"); });
        Screenshot("the clearing");
        FightItOut(Below(), "in the clearing");

        // Into the gully, where the rocks come down the scree ahead of him; he steps back out of their way and waits
        // until they have gone over into the ravine.
        const Ref<RigidBody> boulder = Scenes::FindObject("TatsuPass/Scree/RockSlide/Rock1")->GetComponent<RigidBody>();
        FollowTheWayUntil(Below(), "the rocks come down", [&] { return !boulder->isKinematic; });
        const float released = HeroAt().z;
        const auto back = [&] { return HeroAt().z < released - 1.5f; };
        for (int tap = 0; tap < 4 && !back(); ++tap) {
            for (const Vec3 way : {Vec3{0, 0, -4}, Vec3{-1.5f, 0, -3.5f}, Vec3{1.5f, 0, -3.5f}, Vec3{0, 0, -2.5f}}) {
                if (!TapWalks(HeroAt() + way)) continue;
                TapToWalk(HeroAt() + way);
                break;
            }
            (void)world->RunUntil(back, 0.8s);
        }
        WaitUntil("he steps back", back, 1s);
        Screenshot("the rock slide");
        WaitUntil("the rocks have gone over", [&] { return boulder->GetTransform().Position().x > 9; }, 8s);
        Screenshot("the slide over");
        const float healthAfterTheSlide = Sheet().health;

        FollowTheWayUntil(Below(), "he passes the gorge's shrine", [] { return CurrentShrine() == "ShrineGorge"; });
        EXPECT_GE(Sheet().health, healthAfterTheSlide);
        FollowTheWayUntil(Below(), "he comes to the gorge", [] { return HeroAt().z > 9; });
        Wait(1s);
        Screenshot("the gorge");
    }

    /// A tap on the pillar: he waits for the ferry, steps on, rides it over and steps off.
    void RideOverTheGorge() {
        WalkOnTo({0, 0, 12}, "he stands at the gorge");
        Wait(Duration(TouchMoveListener::INTERVAL_BETWEEN_SINGLE_TAPS + 0.05));
        Tap(Vec3{0, 0, 28.5f});
        WaitUntil("he rides the ferry", [] { return Hero().IsRiding(); }, 20s);
        Wait(2s);
        Screenshot("riding the ferry");
        WaitUntil("he stands on the pillar", [] { return !Hero().IsRiding() && HeroAt().z > 27.5f; }, 15s);
        EXPECT_NEAR(HeroAt().y, 0, 0.1f);
    }

    /// From the pillar he steps out on the first span of the old walkway and stops there: it shakes, drops under him,
    /// and he falls into the gorge, and comes back at the shrine before it.
    void FallFromTheFirstSpan() {
        // Straight ahead his own figure hides it: he steps to the pillar's corner first, and the camera turns with
        // him.
        WalkOnTo({1.4f, 0, 29}, "he steps to the corner of the pillar", 10s);
        Wait(1.5s);
        WalkOnTo({0, 0, 31.7f}, "he stands on the first span");
        Screenshot("on the first span");
        WaitUntil("it gives way under him", [] { return Hero().IsFalling(); }, 3s);
        Wait(0.4s);
        Screenshot("falling");
        WaitUntil("he falls to his death", [] { return Sheet().IsDead(); }, 3s);
        WaitUntil("he stands again", [] { return !Sheet().IsDead(); }, 8s);
        Wait(2s);
        Screenshot("back at the shrine");
        EXPECT_LT(Distance(HeroAt(), Scenes::FindObject("ShrineGorge/Revive")->GetTransform().Position()), 1);
        EXPECT_EQ(Sheet().health, Sheet().totalHealth);
    }

    /// Over the gorge again once the first span has fallen: where it was he leaps the gap, and the last span gives
    /// way behind him.
    void LeapTheGap() {
        FollowTheWayUntil(Below(), "he comes to the gorge again", [] { return HeroAt().z > 9; });
        RideOverTheGorge();
        const Ref<PlatformFallComponent> lastSpan =
            Scenes::FindObject("TatsuPass/Gorge/LastSpan")->GetComponent<PlatformFallComponent>();
        WalkOnTo({0, 0, 42}, "he crosses the walkway");
        EXPECT_TRUE(lastSpan->falling);
        EXPECT_FALSE(Sheet().IsDead());
        Wait(1.5s);
        Screenshot("over the gorge");
    }

    /// Past the shrine beyond the gorge, and under the ledge: the heavy, a swordsman, and the archer up on the ledge;
    /// the saddle's two guards, and over the saddle to the victory window.
    void OverTheLedgeToTheSaddle() {
        FollowTheWayUntil(Above(), "he passes the ledge's shrine", [] { return CurrentShrine() == "ShrineLedge"; });
        FollowTheWayUntil(Above(), "the ledge's bandits step out", [] { return Made("LedgeSpawner"); });
        Screenshot("the ledge");
        FightItOut(Above(), "under the ledge");

        FollowTheWayUntil(Above(), "the saddle's guards step out", [] { return Made("SaddleSpawner"); });
        FightItOut(Above(), "at the saddle");
        FollowTheWayUntil(Above(), "he comes up to the saddle", [] { return HeroAt().z > 100; });
        Screenshot("the saddle");
        FollowTheWayUntil(Above(), "he goes over the saddle", [] { return Shows("Victory"); });
        WaitForTheStars();
        EXPECT_TRUE(Shows("Reach the pass"));
    }

    /// The whole pass, from the foot to the victory window.
    void CrossThePass() {
        ClimbToTheGorge();
        RideOverTheGorge();
        FallFromTheFirstSpan();
        LeapTheGap();
        OverTheLedgeToTheSaddle();
    }
};
