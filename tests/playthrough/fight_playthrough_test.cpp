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
        Launch("--scene Level_001 --seed 2027");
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
    void WalkUpTheRoadUntil(std::string_view what, const std::function<bool()>& condition, Vec3 way = {0, 0, 1}) {
        for (int step = 0; step < 30 && !condition(); ++step) {
            input->Tap(PlaceOf(HeroAt() + way * 12.0f));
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

TEST_F(FightPlaythrough, ThePatrolNoticesHimTakesItsSpotsWarnsAndHisSwipesLand) {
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
    WaitUntil("he swings", [&] { return Body(foe).IsAttacking(); }, 3s);
    WaitUntil("his swing is over", [&] { return !Body(foe).IsAttacking(); }, 3s);

    // The hero's cuts: the blade leaves a trail, the camera shakes, the numbers rise, and the hits are counted.
    const float healthBefore = foe->health;
    bool trailed = false;
    bool shook = false;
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
}

}  // namespace
