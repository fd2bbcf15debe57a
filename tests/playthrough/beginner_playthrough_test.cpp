#include <random>

#include "engine/scene/random.h"
#include "playthrough/aioi_road.h"

namespace {

/// A player new to the game on the Aioi road, the first level after the lessons. He walks the road and fights whoever
/// comes at him: he turns on a foe by tapping him and cuts by swipes in any direction; he parries one in three of the
/// blows he is warned of, and late; he never guards, springs aside, shoots, or calls a Ki power or a special; and he
/// eats a rice ball once he is down to a third of his health. He knows only what the screen shows.
class BeginnerPlaythrough : public AioiRoad, public testing::WithParamInterface<int> {
protected:
    static constexpr float REACH = 2.2f;        // m, where a swipe tells
    static constexpr float NOTICED = 20;        // m, how near a foe who knows him comes into it
    static constexpr float PARRIED = 1 / 3.0f;  // of the warnings

    /// Whether a foe who knows of him is near.
    static bool Beset() {
        return std::ranges::any_of(Enemies(), [](const Ref<EnemyComponent>& enemy) {
            return Alert(enemy) && Distance(enemy->GetTransform().Position(), HeroAt()) < NOTICED;
        });
    }

    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(hands); }

    /// Walks on along the road, fights whoever comes, and taps through what the road tells, until the victory window.
    void WalkTheRoad() {
        for (int leg = 0; leg < 200 && !Shows("Victory"); ++leg) {
            const auto stop = [] { return Beset() || InAScene() || Shows("Victory") || Sheet().IsDead(); };
            if (HeroAt().z < -44) {
                // Below the road shrine the road winds up past the lookout.
                FollowTheWayUntil({{0, 0, -150}, {7, 0, -122}, {13, 0, -104}, {9, 0, -82}, {3, 0, -66}, {-6, 0, -40}},
                                  "someone comes or he is up by the shrine",
                                  [&] { return stop() || HeroAt().z > -44; });
            } else {
                FollowTheRoadUntil("someone comes", stop);
            }
            if (InAScene()) TapThroughTheScene();
            if (Beset()) Fight();
            if (!Sheet().IsDead()) continue;
            if (!RiseByACharm()) throw std::runtime_error("he fell for good");
            ++charms;
        }
        WaitForTheStars();
    }

    /// Until none who knows him stands near, or he falls.
    void Fight() {
        struct Watch {
            Ref<EnemyComponent> enemy;
            bool warned = false;
        };
        std::vector<Watch> watched;
        std::optional<std::pair<Ref<EnemyComponent>, double>> parry;  // whom, and when he gets to it
        const auto look = [&] {
            for (const Ref<EnemyComponent>& enemy : Enemies()) {
                auto his = std::ranges::find(watched, enemy, &Watch::enemy);
                if (his == watched.end()) his = watched.insert(watched.end(), {enemy});
                const bool warned = enemy->IsSetToAnAttackState();
                if (warned && !his->warned && !parry && Between(0, 1) < PARRIED) {
                    parry.emplace(enemy, Time::Now() + Between(0.35f, 0.7f));
                }
                his->warned = warned;
            }
            if (parry && Time::Now() >= parry->second) {
                if (const std::optional<Vec2> sign = ParrySignOf(parry->first)) input->Tap(*sign);
                parry.reset();
            }
            return false;
        };
        double nextSwipe = 0;
        double lastBite = -UNLIMITED;
        for (int tick = 0; tick < 3000 && Beset() && !Sheet().IsDead(); ++tick) {
            (void)world->RunUntil(look, 0.1s);
            if (InAScene() || Sheet().IsDead()) return;
            const std::optional<Vec2> riceBall = ReachableNow("ReadyItems/Slot1/Option");
            if (Sheet().health < Sheet().totalHealth / 3 && riceBall && Supplies("Slot1") > 0 &&
                Time::Now() - lastBite > 2) {
                input->Tap(*riceBall);
                lastBite = Time::Now();
                ++riceBalls;
                continue;
            }
            const Ref<EnemyComponent> foe = Nearest();
            if (!foe) continue;
            if (Distance(foe->GetTransform().Position(), HeroAt()) > REACH) {
                if (const std::optional<Vec3> to = TapsTowards(foe->GetTransform().Position())) {
                    input->Tap(PlaceOf(*to));
                }
                continue;
            }
            if (!Sheet().HasLockTargetOf(foe)) {
                if (Reachable(foe->GetTransform().Position() + Vec3(0, 1, 0))) TapOn(foe);
                continue;
            }
            if (Time::Now() < nextSwipe) continue;
            // Across him, and from whichever end a finger finds free of the HUD.
            const float turn = glm::radians(45.0f * std::uniform_int_distribution(0, 7)(hands));
            Vec2 way(std::cos(turn), std::sin(turn));
            const Vec2 onHim(Camera::Main()->WorldToScreenPoint(HeroAt() + Vec3(0, 0.9f, 0)));
            if (TouchBox::TopmostAt(onHim - way * 90.0f)) way = -way;
            if (TouchBox::TopmostAt(onHim - way * 90.0f)) continue;
            input->Swipe(onHim - way * 90.0f, way * 180.0f);
            nextSwipe = Time::Now() + Between(0.3f, 0.9f);
        }
    }

    std::mt19937 hands{static_cast<std::mt19937::result_type>(GetParam())};  // his own, apart from the game's
    int riceBalls = 0;
    int charms = 0;  // that raised him
};

TEST_P(BeginnerPlaythrough, WinsTheAioiRoad) {
    Launch(fmt::format("--scene Level_001 --seed {}", GetParam()));
    WaitForScene("Level_001");
    Random::Seed(GetParam());
    Wait(1s);
    WalkTheRoad();
    Screenshot("won");
    fmt::print("seed {}: won with {:.0f} of {:.0f} health, {} rice balls eaten, {} charms spent\n", GetParam(),
               Sheet().health, Sheet().totalHealth, riceBalls, charms);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BeginnerPlaythrough, testing::Values(1, 2, 3, 4));

}  // namespace
