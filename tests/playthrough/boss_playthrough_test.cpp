#include <fstream>

#include "playthrough/arena_fight.h"
#include "playthrough/hollow_dream.h"
#include "playthrough/shiso_fort.h"

namespace {

enum class Boss { Gorozan, Yomei, TheArenasLastWave };
/// What the player does once he stands before the boss.
enum class Hands { Idle, OnGuard };

/// Each boss, reached by the level's own way there, and then faced by a player who does nothing, or nothing but
/// guard.
class BossPlaythrough : public ShisoFort,
                        public HollowDream,
                        public ArenaFight,
                        public testing::WithParamInterface<std::tuple<Boss, Hands>> {
protected:
    static constexpr Duration STAND = 180s;  // of game time

    /// Brings the hero before him and answers him.
    Ref<EnemyComponent> BeforeTheBoss(Boss boss) {
        switch (boss) {
            case Boss::Gorozan:
                Launch("--scene Level_003 --seed 7");
                WaitForScene("Level_003");
                Wait(1.5s);
                UpTheTrack();
                OpenTheFrontGate();
                IntoTheRing();
                return Group({"Gorozan"}).front();
            case Boss::Yomei: {
                std::ofstream(saveFolder.Path() + "/StateData.xml") << DREAMER;
                Launch("--scene Level_X1_Nightmare --seed 7");
                WaitForScene("Level_X1_Nightmare", 30s);
                Wait(1.5s);
                ThroughTheFieldOfTheFallen();
                OnToTheHollow();
                const Ref<EnemyComponent> yomei = Scenes::FindObject("Yomei")->GetComponent<EnemyComponent>();
                WalkTowardsUntil(yomei->GetObject(), "Yomei knows him", [&] { return Alert(yomei); });
                return yomei;
            }
            case Boss::TheArenasLastWave:
                // The waves before it are left out, so that he meets it fresh.
                Launch("--scene Menu --seed 7");
                WaitForText("New Game");
                TapText("Arena");
                WaitForScene("Zud_Dojo");
                WaitForText("Fight");
                Arena().gangFightWaves.clear();
                Arena().duelWaves.erase(Arena().duelWaves.begin(), Arena().duelWaves.end() - 1);
                TapText("Fight");
                WaitUntil("the last wave steps in", [] { return static_cast<bool>(Arena().currentSpawner); }, 10s);
                WaitUntil("its man is in the yard", [] { return !Enemies().empty(); });
                return Enemies().front();
        }
        throw std::logic_error("no such boss");
    }

    /// One look at his guard: turned on the nearest foe, with the guard key down, and pressed again where a blow
    /// broke it.
    void KeepTheGuardKey() {
        if (!Sheet().HasLockTarget()) {
            input->Set(Key::LeftAlt, false);
            input->Press(Key::Q);
        } else if (!Hero().IsDefending()) {
            input->Set(Key::LeftAlt, false);
            world->RunFrames();
            input->Set(Key::LeftAlt, true);
        }
        world->RunFrames(6);
    }
};

TEST_P(BossPlaythrough, IsNotBeatenByAHeroWhoStandsStill) {
    const auto [which, hands] = GetParam();
    const Ref<EnemyComponent> boss = BeforeTheBoss(which);
    Screenshot("before the boss");
    const float health = boss->health;
    const double start = Time::Now();
    while (Time::Now() - start < STAND.count() && !Sheet().IsDead() && !Fallen(boss)) {
        if (hands == Hands::OnGuard) {
            KeepTheGuardKey();
        } else {
            world->RunFrames(6);
        }
    }
    Screenshot("after");
    input->Set(Key::LeftAlt, false);
    EXPECT_FALSE(Fallen(boss));
    fmt::print("{} against a hero {}: {} after {:.0f} s, with {:.0f} of his {:.0f} health left\n",
               boss->GetObject().name, hands == Hands::Idle ? "who does nothing" : "who only guards",
               Sheet().IsDead() ? "the hero fell" : "the fight was on", Time::Now() - start,
               Fallen(boss) ? 0 : boss->health, health);
}

INSTANTIATE_TEST_SUITE_P(EachBoss, BossPlaythrough,
                         testing::Combine(testing::Values(Boss::Gorozan, Boss::Yomei, Boss::TheArenasLastWave),
                                          testing::Values(Hands::Idle, Hands::OnGuard)),
                         [](const testing::TestParamInfo<std::tuple<Boss, Hands>>& info) {
                             return fmt::format("{}{}", EnumName(std::get<0>(info.param)),
                                                EnumName(std::get<1>(info.param)));
                         });

}  // namespace
