#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/camera_shaker.h"
#include "engine/ui/label.h"
#include "game/characters/controllers/character_base_controller.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/input_camera/effects/kavrel_trail.h"
#include "game/level_objects/pickups/flying_pickups.h"
#include "playthrough/playthrough.h"

namespace {

/// The Aioi road, fought by a player's hands: the patrol below the lookout, and the camp beyond it.
class FightPlaythrough : public Playthrough {
protected:
    void Enter() {
        Launch("--scene Level_001 --seed 7");
        WaitForScene("Level_001");
        Wait(1s);
    }

    static PlayerController& Hero() { return *PlayerController::instance; }
    static PlayerComponent& Sheet() { return *PlayerComponent::instance; }
    static Vec3 HeroAt() { return Hero().GetTransform().Position(); }
    static Vec2 HeroOnScreen() { return PlaceOf(HeroAt() + Vec3(0, 0.9f, 0)); }

    static std::vector<Ref<EnemyComponent>> Enemies() {
        std::vector<Ref<EnemyComponent>> enemies = Scenes::FindAll<EnemyComponent>();
        std::erase_if(enemies, [](const Ref<EnemyComponent>& enemy) { return enemy->IsDead(); });
        return enemies;
    }
    static Ref<EnemyComponent> Nearest() {
        Ref<EnemyComponent> nearest;
        for (const Ref<EnemyComponent>& enemy : Enemies()) {
            if (!nearest || Distance(enemy->GetTransform().Position(), HeroAt()) <
                                Distance(nearest->GetTransform().Position(), HeroAt())) {
                nearest = enemy;
            }
        }
        return nearest;
    }
    static CharacterBaseController& Body(const Ref<EnemyComponent>& enemy) {
        return *enemy->GetComponent<CharacterBaseController>();
    }

    /// Taps the road well ahead of him, past his own figure, again and again until the condition holds.
    void WalkUpTheRoadUntil(std::string_view what, const std::function<bool()>& condition) {
        for (int step = 0; step < 30 && !condition(); ++step) {
            // Up the road, or as near it as the camera shows.
            const Vec3 look = Camera::Main()->GetTransform().Forward();
            const Vec3 ahead = Normalized(Vec3(look.x, 0, look.z));
            Vec3 target = HeroAt() + Normalized(ahead + Vec3(0, 0, 1)) * 12.0f;
            const Vec3 shown = Camera::Main()->WorldToScreenPoint(target);
            if (shown.z <= 0 || !Rect{{}, Screen::Size()}.Contains(Vec2(shown))) target = HeroAt() + ahead * 12.0f;
            input->Tap(PlaceOf(target));
            if (world->RunUntil(condition, 2s)) return;
        }
        WaitUntil(what, condition, 1s);
    }

    /// A swipe across him, from his left to his right.
    void SwipeAcross() {
        const Vec2 onHim = HeroOnScreen();
        input->Swipe(onHim - Vec2(90, 0), Vec2(180, 0));
    }

    /// The texts over the fight that hold a figure.
    static std::vector<std::string> NumbersShown() {
        std::vector<std::string> numbers;
        for (const Ref<Label>& label : Scenes::FindAll<Label>()) {
            if (label->text.find_first_of("0123456789") != std::string::npos && Shows(label->text) &&
                label->GetObject().name.starts_with("FloatingText")) {
                numbers.push_back(label->text);
            }
        }
        return numbers;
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
    for (int swing = 0; swing < 10 && (numbers.empty() || !shook); ++swing) {
        SwipeAcross();
        (void)world->RunUntil(
            [&] {
                for (const Ref<KavrelTrail>& trail : Scenes::FindAll<KavrelTrail>()) {
                    trailed |= trail->Sections().size() > 2;
                }
                shook |= shaker->IsShaking();
                strikes = std::max(strikes, Sheet().GetStrikeCounterValue());
                if (numbers.empty()) numbers = NumbersShown();
                return false;
            },
            1s);
    }
    Screenshot("cut");
    EXPECT_LT(foe->health, healthBefore);
    EXPECT_TRUE(trailed);
    EXPECT_TRUE(shook);
    EXPECT_FALSE(numbers.empty());
    EXPECT_GE(strikes, 1);
    if (!foe->IsDead()) {
        for (int swing = 0; swing < 10 && !foe->IsDead(); ++swing) {
            SwipeAcross();
            Wait(0.8s);
        }
    }
    EXPECT_TRUE(foe->IsDead());

    // The other one: the hero taps the sign over him as he warns, and parries the blow.
    const auto nextWarning = [&] {
        WaitUntil(
            "the next blow is warned",
            [&] {
                for (const Ref<EnemyComponent>& enemy : Enemies()) {
                    if (enemy->IsSetToAnAttackState()) foe = enemy;
                }
                return foe && !foe->IsDead() && foe->IsSetToAnAttackState();
            },
            30s);
    };
    WalkUpTheRoadUntil("the spearman knows him", [] {
        return std::ranges::any_of(Enemies(),
                                   [](const Ref<EnemyComponent>& enemy) { return enemy->IsAwareOfAnEnemy(); });
    });
    WaitUntil("he comes near", [&] { return Distance(Nearest()->GetTransform().Position(), HeroAt()) < 8; }, 10s);
    input->Press(Key::Q);
    WaitUntil(
        "he locks on and draws", [] { return Sheet().HasLockTarget() && Sheet().IsCurrentMeleeWeaponWielded(); }, 3s);
    nextWarning();
    const float kiBeforeParry = Sheet().ki;
    Tap("ParryIcon");
    EXPECT_TRUE(Sheet().CanParry(Ref<SceneObject>(foe->GetObject())));
    WaitUntil("he swings", [&] { return Body(foe).IsAttacking(); }, 3s);
    WaitUntil("his swing is over", [&] { return !Body(foe).IsAttacking(); }, 3s);
    EXPECT_EQ(Sheet().health, Sheet().totalHealth);
    EXPECT_LT(Sheet().ki, kiBeforeParry);

    // The next: he waits for the sign to turn, taps it then, and the spearman reels.
    nextWarning();
    WaitUntil("the sign turns", [&] { return foe->CanReceivePerfectParry(); }, 3s);
    Tap("ParryIcon");
    WaitUntil("the spearman reels", [&] { return Body(foe).IsStunned(); }, 3s);
    Screenshot("perfect parry");
    EXPECT_EQ(Sheet().health, Sheet().totalHealth);

    // A finger held on him guards until the next blow falls.
    WaitUntil(
        "the spearman is back at his spot",
        [&] {
            return !Body(foe).IsStunned() && foe->IsOnFlank() && Distance(foe->GetTransform().Position(), HeroAt()) > 2;
        },
        10s);
    const Vec2 onHim = HeroOnScreen();
    input->FingerDown(0, onHim);
    WaitUntil("he guards", [] { return Hero().IsDefending(); }, 2s);
    const float kiOnGuard = Sheet().ki;
    const float healthOnGuard = Sheet().health;
    WaitUntil(
        "a blow falls on his guard", [&] { return Sheet().ki < kiOnGuard - 5 || Sheet().health < healthOnGuard; }, 30s);
    Screenshot("guard");
    input->FingerUp(0, onHim);

    // And he cuts the spearman down.
    for (int swing = 0; swing < 12 && !foe->IsDead(); ++swing) {
        SwipeAcross();
        Wait(0.8s);
    }
    EXPECT_TRUE(foe->IsDead());
}

TEST_F(FightPlaythrough, ByTheKeysHeCutsABanditDownTakesHisOrbsAndMonAndEatsFromHisReadySlot) {
    Enter();
    Ref<EnemyComponent> foe;
    WalkUpTheRoadUntil("the patrol notices him", [&] {
        for (const Ref<EnemyComponent>& enemy : Enemies()) {
            if (enemy->onReactionTime || enemy->IsAwareOfAnEnemy()) foe = enemy;
        }
        return static_cast<bool>(foe);
    });
    WaitUntil("he comes near", [&] { return Distance(foe->GetTransform().Position(), HeroAt()) < 8; }, 10s);
    input->Press(Key::Q);
    WaitUntil("he draws", [&] { return Sheet().IsCurrentMeleeWeaponWielded(); }, 3s);

    // He lets the first blow land, and then cuts with the attack key until the bandit falls.
    WaitUntil("the bandit's blow lands", [&] { return Sheet().health < Sheet().totalHealth; }, 20s);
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
    const auto fallen = [&] { return !foe || foe->IsDead(); };
    for (int swing = 0; swing < 12 && !fallen(); ++swing) {
        input->Press(Key::E);
        (void)world->RunUntil(watch, 0.8s);
    }
    ASSERT_TRUE(fallen());
    // His cuts ran on unanswered: the HUD counted them.
    EXPECT_GE(strikes, 2);

    // What he leaves flies to the hero: Ki orbs and mon.
    WaitUntil("the mon reaches him", [&] { return watch() || Sheet().GetMon() > monBefore; }, 10s);
    Screenshot("orbs and mon");
    EXPECT_TRUE(orbs);
    EXPECT_TRUE(mon);

    // A rice ball from his ready slots heals him.
    const float hurt = Sheet().health;
    Tap("ReadyItems/Slot1/Option");
    WaitUntil("he heals", [&] { return Sheet().health > hurt; }, 5s);
    Screenshot("healed");
}

}  // namespace
