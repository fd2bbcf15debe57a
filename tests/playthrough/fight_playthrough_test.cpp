#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/camera_shaker.h"
#include "engine/ui/label.h"
#include "engine/ui/touch_box.h"
#include "game/characters/ai/ai_manager.h"
#include "game/characters/controllers/character_base_controller.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/characters/special_attacks/special_attack_character_data.h"
#include "game/characters/special_attacks/special_attacks_manager.h"
#include "game/core/kavrel_collision.h"
#include "game/core/tags.h"
#include "game/input_camera/effects/kavrel_trail.h"
#include "game/level_objects/pickups/flying_pickups.h"
#include "game/ui/framework/hud/hud_icons.h"
#include "playthrough/road_fight.h"

namespace {

/// The Aioi road, fought by a player's hands: the patrol below the lookout, and the camp beyond it.
class FightPlaythrough : public RoadFight {
protected:
    void Enter() {
        // Another seed plays the same road with the foes' other choices: KAVRELON_FIGHT_SEED=13.
        const char* seed = std::getenv("KAVRELON_FIGHT_SEED");
        Launch(fmt::format("--scene Level_001 --seed {}", seed ? seed : "7"));
        WaitForScene("Level_001");
        Wait(1s);
    }

    /// Up the road until one of the patrol has seen him, or knows him already.
    Ref<EnemyComponent> WalkUpTheRoadUntilThePatrolNoticesHim() {
        Ref<EnemyComponent> foe;
        WalkUpTheRoadUntil("the patrol notices him", [&] {
            for (const Ref<EnemyComponent>& enemy : Enemies()) {
                if (enemy->onReactionTime || enemy->IsAwareOfAnEnemy()) foe = enemy;
            }
            return static_cast<bool>(foe);
        });
        return foe;
    }
};

TEST_F(FightPlaythrough, ThePatrolWarnsAndHeDodgesCutsParriesAndGuards) {
    Enter();
    Screenshot("set out");

    // Up the road until one of the patrol has seen him: a moment under the mark, and then he knows him.
    Ref<EnemyComponent> foe;
    WalkUpTheRoadUntil("the patrol notices him", [&] {
        for (const Ref<EnemyComponent>& enemy : Enemies()) {
            if (enemy->onReactionTime) foe = enemy;
        }
        return static_cast<bool>(foe);
    });
    EXPECT_FALSE(foe->IsAwareOfAnEnemy());
    Screenshot("noticed");

    // The hero turns on him by the lock key as he comes, and draws; the bandit takes a spot by him and warns.
    WaitUntil("he comes near", [&] { return Distance(foe->GetTransform().Position(), HeroAt()) < 8; }, 10s);
    input->Press(Key::Q);
    WaitUntil("he locks on", [&] { return Sheet().HasLockTargetOf(foe); }, 2s);
    WaitUntil("he draws", [&] { return Sheet().IsCurrentMeleeWeaponWielded(); }, 3s);
    WaitUntil("the bandit takes a spot by the hero", [&] { return foe->IsOnFlank(); }, 10s);
    EXPECT_TRUE(foe->IsAwareOfAnEnemy());
    WaitUntil("he warns", [&] { return foe->IsSetToAnAttackState(); }, 15s);
    EXPECT_FALSE(Body(foe).IsAttacking());
    Screenshot("warning");
    // As the blade comes, the dodge key takes him out of its way.
    const float healthBeforeDodge = Sheet().health;
    WaitUntil("he swings", [&] { return Body(foe).IsAttacking(); }, 3s);
    input->Press(Key::Space);
    WaitUntil("the hero dodges", [] { return Hero().IsDodging(); }, 1s);
    WaitUntil("the bandit's swing is over", [&] { return !Body(foe).IsAttacking(); }, 3s);
    EXPECT_EQ(Sheet().health, healthBeforeDodge);

    // The hero's cuts: the blade leaves a trail, the camera shakes, the numbers rise, and the hits are counted.
    const float healthBefore = foe->health;
    bool trailed = false;
    bool shook = false;
    int strikes = 0;
    std::vector<std::string> numbers;
    const Ref<CameraShaker> shaker = Camera::Main()->GetComponent<CameraShaker>();
    // He watches for the bandit's next blow as he cuts; the numbers that count are those of his own cut.
    for (int turn = 0; turn < 40 && (foe->health >= healthBefore || numbers.empty() || !shook); ++turn) {
        Exchange(foe, By::Touch, [&] {
            for (const Ref<KavrelTrail>& trail : Scenes::FindAll<KavrelTrail>()) {
                trailed |= trail->Sections().size() > 2;
            }
            shook |= shaker->IsShaking();
            strikes = std::max(strikes, Sheet().GetStrikeCounterValue());
            if (numbers.empty() && foe->health < healthBefore) numbers = NumbersShown();
        });
    }
    Screenshot("cut");
    EXPECT_LT(foe->health, healthBefore);
    EXPECT_TRUE(trailed);
    EXPECT_TRUE(shook);
    EXPECT_FALSE(numbers.empty());
    EXPECT_GE(strikes, 1);
    for (int turn = 0; turn < 60 && !Fallen(foe); ++turn) Exchange(foe, By::Touch);
    EXPECT_TRUE(Fallen(foe));

    // The other one: the hero taps the sign over him as he warns, and parries the blow.
    const auto nextWarning = [&] {
        WaitUntil("the next blow is warned", [&] { return !foe->IsDead() && foe->IsSetToAnAttackState(); }, 30s);
    };
    // The spearman keeps to his end of the road: the hero goes to him, for past him lies the camp, whose archers
    // would have him from afar.
    foe = Nearest();
    ASSERT_TRUE(foe);
    WalkTowardsUntil(foe->GetObject(), "the spearman knows him", [&] { return foe->IsAwareOfAnEnemy(); });
    WaitUntil("he comes near", [&] { return Distance(foe->GetTransform().Position(), HeroAt()) < 8; }, 10s);
    input->Press(Key::Q);
    WaitUntil(
        "he locks on and draws", [] { return Sheet().HasLockTarget() && Sheet().IsCurrentMeleeWeaponWielded(); }, 3s);
    // A blow already under way as he draws is past parrying: it passes first. One that falls short of him costs
    // nothing: he parries the next one, until one reaches him.
    WaitUntil("a blow under way is over", [&] { return !foe->IsSetToAnAttackState() && !Body(foe).IsAttacking(); }, 5s);
    const float healthBeforeParries = Sheet().health;
    float kiBeforeParry = Sheet().ki;
    for (int blow = 0; blow < 3 && Sheet().ki >= kiBeforeParry; ++blow) {
        nextWarning();
        kiBeforeParry = Sheet().ki;
        Tap("ParryIcon");
        EXPECT_TRUE(Sheet().CanParry(Ref<SceneObject>(foe->GetObject())));
        WaitUntil("he swings", [&] { return Body(foe).IsAttacking(); }, 3s);
        WaitUntil("his swing is over", [&] { return !Body(foe).IsAttacking(); }, 3s);
    }
    EXPECT_GE(Sheet().health, healthBeforeParries);
    EXPECT_LT(Sheet().ki, kiBeforeParry);

    // The next: he waits for the sign to turn, taps it then, and the spearman reels.
    nextWarning();
    WaitUntil("the sign turns", [&] { return foe->CanReceivePerfectParry(); }, 3s);
    Tap("ParryIcon");
    WaitUntil("the spearman reels", [&] { return Body(foe).IsStunned(); }, 3s);
    Screenshot("perfect parry");
    EXPECT_GE(Sheet().health, healthBeforeParries);

    // A finger held on him guards until the next blow falls; he raises it while the spearman still reels, before
    // the spearman can strike again, and the blow costs him Ki and no health.
    const Vec2 onHim = HeroOnScreen();
    input->FingerDown(0, onHim);
    WaitUntil("he guards", [] { return Hero().IsDefending(); }, 2s);
    const float kiOnGuard = Sheet().ki;
    const float healthOnGuard = Sheet().health;
    // The finger stays on him as the camera and the spearman move: one that slides off his figure, or onto the
    // spearman in front of him, lets go.
    Vec2 finger = onHim;
    WaitUntil(
        "a blow falls on his guard",
        [&] {
            if (const std::optional<Vec2> hold = HoldOnHim()) {
                finger = *hold;
                input->FingerMove(0, finger);
            }
            return Sheet().ki < kiOnGuard - 5 || Sheet().health < healthOnGuard;
        },
        30s);
    Screenshot("guard");
    // He lost nothing, and may have regained a little meanwhile.
    EXPECT_GE(Sheet().health, healthOnGuard);
    EXPECT_TRUE(Hero().IsDefending());
    input->FingerUp(0, finger);

    // And he cuts the spearman down.
    for (int turn = 0; turn < 60 && !Fallen(foe); ++turn) Exchange(foe, By::Touch);
    EXPECT_TRUE(Fallen(foe));
}

TEST_F(FightPlaythrough, ByTheKeysHeCutsABanditDownTakesHisOrbsAndMonAndEatsFromHisReadySlot) {
    Enter();
    const Ref<EnemyComponent> foe = WalkUpTheRoadUntilThePatrolNoticesHim();
    WaitUntil("he comes near", [&] { return Distance(foe->GetTransform().Position(), HeroAt()) < 8; }, 10s);
    input->Press(Key::Q);
    WaitUntil("he draws", [&] { return Sheet().IsCurrentMeleeWeaponWielded(); }, 3s);

    // He lets the first blow land, and a rice ball from his ready slots heals him: back over half his health, he
    // has no special moves, and every cut of his is a plain one that the HUD counts.
    WaitUntil("the bandit's blow lands", [&] { return Sheet().health < Sheet().totalHealth; }, 20s);
    const float hurt = Sheet().health;
    Tap("ReadyItems/Slot1/Option");
    WaitUntil("he heals", [&] { return Sheet().health > hurt; }, 5s);
    Screenshot("healed");

    // He cuts with the attack key until the bandit falls, and parries by the guard key the blows he warns of.
    const int monBefore = Sheet().GetMon();
    bool orbs = false;
    bool mon = false;
    int strikes = 0;
    const auto watch = [&] {
        strikes = std::max(strikes, Sheet().GetStrikeCounterValue());
        orbs |= !Scenes::FindAll<KiOrbComponent>().empty();
        mon |= !Scenes::FindAll<MonComponent>().empty();
        return false;
    };
    for (int turn = 0; turn < 60 && !Fallen(foe); ++turn) Exchange(foe, By::Keys, watch);
    ASSERT_TRUE(Fallen(foe));
    // His cuts ran on unanswered: the HUD counted them.
    EXPECT_GE(strikes, 2);

    // What he leaves flies to the hero: Ki orbs and mon.
    WaitUntil("the mon reaches him", [&] { return watch() || Sheet().GetMon() > monBefore; }, 10s);
    Screenshot("orbs and mon");
    EXPECT_TRUE(orbs);
    EXPECT_TRUE(mon);
}

TEST_F(FightPlaythrough, UnseenHeCutsTheSwordsmanDownFromBehindAndShootsTheSpearman) {
    Enter();
    // The swordsman walks the road below the lookout: the hero keeps out of his sight, and steals up behind him as
    // he walks away.
    WalkUpTheRoadUntil("the patrol is out", [] { return !Enemies().empty(); });
    const Ref<EnemyComponent> sentry = Nearest();
    SneakUpBehind(sentry);
    EXPECT_FALSE(sentry->IsAwareOfAnEnemy());
    Screenshot("behind the sentry");

    // He cuts him down unheard: all his health and one more, over his toughness.
    const float sentryHealth = sentry->health;
    CutDownFromBehind(sentry);
    EXPECT_FLOAT_EQ(sentry->health, sentryHealth - (sentryHealth + 1) / sentry->toughness);
    Screenshot("stealth kill");

    // On up the road the spearman sees him and comes; the hero, out of his stance, draws his bow on him.
    WaitUntil("he leaves his stance", [] { return !Sheet().HasLockTarget(); }, 3s);
    const Ref<EnemyComponent> spearman = Nearest();
    ASSERT_TRUE(spearman);
    WalkTowardsUntil(spearman->GetObject(), "the spearman notices him",
                     [&] { return spearman->onReactionTime || spearman->IsAwareOfAnEnemy(); });
    const float distanceShot = Distance(spearman->GetTransform().Position(), HeroAt());
    const float healthBefore = Sheet().health;
    const int quiver = std::stoi(ReadyCount("Slot0"));
    const int arrows = ShootDown(spearman);
    Screenshot("shot down");
    EXPECT_TRUE(spearman->IsDead());
    EXPECT_GT(distanceShot, 8);
    EXPECT_GE(Sheet().health, healthBefore);
    // His ready slot counts the arrows he has left.
    EXPECT_EQ(ReadyCount("Slot0"), std::to_string(quiver - arrows));
}

TEST_F(FightPlaythrough, HeTapsTheSwordsmanToFaceHimAndGuardsUntilHisKiGivesOut) {
    Enter();
    const Ref<EnemyComponent> foe = WalkUpTheRoadUntilThePatrolNoticesHim();

    // He stands, and as the swordsman comes near he taps him: he turns on him and draws.
    WaitUntil(
        "the swordsman comes near", [&] { return Distance(foe->GetTransform().Position(), HeroAt()) < 3.5f; }, 10s);
    EXPECT_FALSE(Sheet().HasLockTarget());
    TapOn(foe);
    WaitUntil("he locks on", [&] { return Sheet().HasLockTargetOf(foe); }, 1s);
    WaitUntil("he draws", [] { return Sheet().IsCurrentMeleeWeaponWielded(); }, 3s);
    Screenshot("locked on");

    // A finger held on him keeps his guard up, blow after blow, each one costing him Ki and no health.
    const Vec2 onHim = HeroOnScreen();
    input->FingerDown(0, onHim);
    WaitUntil("he guards", [] { return Hero().IsDefending(); }, 2s);
    float healthOnGuard = Sheet().health;
    int blocked = 0;
    float kiBefore = Sheet().ki;
    std::optional<double> hurt;  // since a blow took health
    std::optional<Vec2> finger = onHim;
    WaitUntil(
        "his guard gives way",
        [&] {
            if (Sheet().health < healthOnGuard) {
                // He is told when his guard gives way. A blow weighed while his figure had slipped from under the
                // finger, and the guard with it, fell on no guard.
                if (Shows("Defense Failed!")) return true;
                if (!hurt) hurt = Time::Now();
                if (Time::Now() - *hurt < 0.3) return false;
                healthOnGuard = Sheet().health;
                hurt.reset();
            }
            if (Sheet().ki < kiBefore - 1) ++blocked;
            kiBefore = Sheet().ki;
            // The finger follows him as the camera and the swordsman move; where his figure slipped from under it,
            // and the guard with it, the finger lets go and presses him again.
            if (finger && !Hero().IsDefending()) {
                input->FingerUp(0, *finger);
                finger.reset();
            } else if (const std::optional<Vec2> hold = HoldOnHim()) {
                if (!finger) input->FingerDown(0, *hold);
                finger = hold;
                input->FingerMove(0, *finger);
            }
            return false;
        },
        120s);
    EXPECT_GE(blocked, 3);
    // He had less Ki left than the blow that came through would have cost on his guard, which is what it took of his
    // health, give or take what he regained since the last.
    EXPECT_LT(kiBefore, healthOnGuard - Sheet().health + 1);

    // The blow that his Ki cannot take comes through whole: it takes what Ki is left, and his guard is down.
    Screenshot("guard broken");
    EXPECT_LT(Sheet().ki, 5);
    Wait(0.3s);
    EXPECT_FALSE(Hero().IsDefending());
}

TEST_F(FightPlaythrough, TheCampsFiveComeAtHimTogetherAndTakeTurns) {
    Enter();
    const int levelBefore = Sheet().GetLevel();
    ClearThePatrol();
    // The patrol's kills have raised him a level.
    EXPECT_GT(Sheet().GetLevel(), levelBefore);

    // Up the road to the camp until it sees him, and on to each of the five who does not know him yet.
    WalkUpTheRoadUntil("the camp is up", [] { return Enemies().size() >= 5; });
    const std::vector<Ref<EnemyComponent>> camp = Enemies();
    ASSERT_EQ(camp.size(), 5u);
    const auto aware = [](const Ref<EnemyComponent>& enemy) { return enemy->IsAwareOfAnEnemy(); };
    WalkTowardsUntil(Nearest()->GetObject(), "the camp sees him", [&] { return std::ranges::any_of(camp, aware); });
    for (int tries = 0; tries < 5 && !std::ranges::all_of(camp, aware); ++tries) {
        const Ref<EnemyComponent> next = *std::ranges::find_if_not(camp, aware);
        WalkTowardsUntil(next->GetObject(), "he is seen", [&] { return aware(next); });
    }
    ASSERT_TRUE(std::ranges::all_of(camp, aware));
    Screenshot("the camp");

    // He turns on them and keeps them off, parrying what he can and guarding or springing aside from the rest, and
    // once each has had his turn he cuts at whoever reels from a perfect parry, until every one of them has come at
    // him twice. Five are more than a new hero stands for long: whether he lasts is not the point here.
    input->Press(Key::Q);
    CampWatch watch(camp);
    const double start = Time::Now();
    std::optional<Vec2> guard;
    bool shown = false;
    for (int tick = 0; tick < 900 && !Sheet().IsDead() && watch.Standing() > 0 && !watch.AllHadTurns(2); ++tick) {
        (void)world->RunUntil(
            [&] {
                watch.Look();
                KeepGuard(guard);
                return false;
            },
            0.1s);
        if (!shown && watch.AtReach() == watch.tactic.MaxEnemiesInMeleeDistance()) {
            Screenshot("they take turns");
            shown = true;
        }
        if (Defend(camp, guard)) continue;
        if (Sheet().health < Sheet().totalHealth / 2 && tick % 15 == 0) {
            Tap("ReadyItems/Slot1/Option");
            continue;
        }
        if (watch.AllHadTurns(1)) Strike(camp);
    }
    Screenshot("the camp's turns");

    // None of them waited long for his next turn, or for his first while the hero stood; and no more were at reach,
    // or struck together, than the fight's tactic allows.
    const double lasted = Time::Now() - start;
    const std::string fight =
        fmt::format("after {:.1f} s, the hero {}", lasted, Sheet().IsDead() ? "fallen" : "standing");
    for (std::size_t i = 0; i < camp.size(); ++i) {
        const CampWatch::Turns& his = watch.turns[i];
        const double waited = his.fallen ? his.longestWait : std::max(his.longestWait, Time::Now() - his.last);
        EXPECT_LT(waited, 30) << "enemy " << i << ", " << fight;
        if (lasted >= 30 || !Sheet().IsDead()) EXPECT_GE(his.count, 1) << "enemy " << i << ", " << fight;
    }
    EXPECT_LE(watch.mostAtReach, watch.tactic.MaxEnemiesInMeleeDistance());
    EXPECT_LE(watch.mostStriking, watch.MostTogether());
}

}  // namespace
