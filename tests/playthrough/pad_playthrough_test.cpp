#include "engine/input/input.h"
#include "game/core/game_manager.h"
#include "game/input_camera/input/one_joystick_move_listener.h"
#include "game/level_objects/smart_objects/loot_holder.h"
#include "playthrough/road_fight.h"

namespace {

/// The Aioi road's patrol fought with a game pad alone, by the controls that the README gives it: the left stick
/// walks, LB turns on the nearest, X cuts, A parries, RB springs aside, B leaves the fight and Y opens. The stick
/// walks in joystick mode, which the pause window switches on, and Start resumes.
class PadPlaythrough : public RoadFight {
protected:
    /// Tilts the left stick towards the place, along the way round what stands between, until the condition holds or
    /// the time is up, and answers which. The stick is let go a moment at each step, so that the hero takes the
    /// camera's way anew.
    bool StickUntil(const std::function<Vec3()>& place, const std::function<bool()>& condition, Duration limit = 60s) {
        const double until = Time::Now() + limit.count();
        while (!condition() && Time::Now() < until) {
            Vec3 corner = place();
            if (const std::optional<NavPath> path = Navigation::FindPath(HeroAt(), place())) {
                const auto next = std::ranges::find_if(
                    path->corners, [](Vec3 point) { return Distance(Flat(point), Flat(HeroAt())) > 1; });
                if (next != path->corners.end()) corner = *next;
            }
            const Transform& camera = Camera::Main()->GetTransform();
            const Vec3 way = Normalized(Flat(corner - HeroAt()));
            input->SetLeftStick(Normalized(Vec2(Dot(way, Normalized(Flat(camera.Right()))),
                                                Dot(way, Normalized(Flat(camera.Forward()))))),
                                pad);
            (void)world->RunUntil(condition, 0.3s);
            input->SetLeftStick({}, pad);
            world->RunFrames();
        }
        return condition();
    }

    /// Turns on him with LB, and cuts and parries by the pad until he falls; a blow that no guard stops he springs
    /// aside from with RB. The watch sees every frame.
    void FightByPad(const Ref<EnemyComponent>& foe, const std::function<void()>& watch = [] {}) {
        for (int turn = 0; turn < 200 && !Fallen(foe) && !Sheet().IsDead(); ++turn) {
            watch();
            const Vec3 at = foe->GetTransform().Position();
            if (foe->IsSetToAnAttackState() && CannotBeBlocked(foe)) {
                input->Press(PadButton::RightShoulder, pad);
                (void)world->RunUntil([&] { return !foe->IsSetToAnAttackState(); }, 2s);
            } else if (Distance(at, HeroAt()) > 2.2f && !foe->IsSetToAnAttackState()) {
                (void)StickUntil([&] { return foe->GetTransform().Position(); },
                                 [&] { return Fallen(foe) || Distance(foe->GetTransform().Position(), HeroAt()) < 2; },
                                 1s);
            } else if (!Sheet().HasLockTargetOf(foe)) {
                input->Press(PadButton::LeftShoulder, pad);
                Wait(0.2s);
            } else {
                Exchange(foe, By::Pad, watch);
            }
        }
        if (!Fallen(foe)) throw std::runtime_error(Sheet().IsDead() ? "he fell" : "the foe still stands");
    }
};

TEST_F(PadPlaythrough, ThePatrolIsFoughtByPadAloneAndAPadPluggedInAgainGoesOn) {
    Launch("--scene Level_001 --seed 7");
    WaitForScene("Level_001");
    Wait(1s);

    // In the pause window he switches the stick on; Start resumes.
    input->Press(Key::Escape);
    WaitForText("Enable Virtual Stick", 2s);
    TapText("Enable Virtual Stick");
    WaitForText("Disable Virtual Stick", 1s);
    input->PlugPad();
    input->Press(PadButton::Start);
    WaitUntil("the game goes on", [] { return GameManager::GetGameplayState() != GameplayState::PAUSE; }, 2s);
    ASSERT_TRUE(Hero().JoystickMode());

    // Up the road by the stick until the patrol has seen him.
    const Vec3 patrol = Scenes::FindObject("PatrolSpawner")->GetTransform().Position();
    ASSERT_TRUE(StickUntil([&] { return Enemies().empty() ? patrol : Nearest()->GetTransform().Position(); },
                           [] { return !Enemies().empty() && std::ranges::any_of(Enemies(), Alert); }))
        << "the patrol never noticed him";
    Screenshot("noticed");
    const std::vector<Ref<EnemyComponent>> two = Enemies();
    ASSERT_EQ(two.size(), 2u);

    // Halfway through the first fight the pad's lead comes out: what it held is let go, and the hero stands. Plugged
    // in again, it has a new number, and goes on.
    const Ref<EnemyComponent> first = Nearest();
    const float health = first->health;
    bool unplugged = false;
    FightByPad(first, [&] {
        if (unplugged || first->health > health / 2) return;
        unplugged = true;
        input->Set(PadButton::A, true, pad);
        input->SetLeftStick({0, 1}, pad);
        EXPECT_TRUE(world->RunUntil([] { return Hero().IsDefending(); }, 1s)) << "A held guards";
        input->UnplugPad(pad);
        world->RunFrames(2);
        EXPECT_FALSE(Hero().IsDefending()) << "the guard is let go with the pad";
        EXPECT_FALSE(Input::ButtonHeld("Xbox_Controller_Button_A"));
        EXPECT_EQ(Input::Axis(OneJoystickMoveListener::PAD_Y_AXIS), 0);
        input->PlugPad();
        pad = 1;
    });
    EXPECT_TRUE(unplugged);
    Screenshot("the first falls");

    // The other, by the pad plugged in again: LB turns on him as he comes, B leaves the stance again, and LB once
    // more to fight him down.
    const Ref<EnemyComponent> second = Nearest();
    ASSERT_TRUE(second);
    ASSERT_TRUE(StickUntil([&] { return second->GetTransform().Position(); },
                           [&] { return Distance(second->GetTransform().Position(), HeroAt()) < 6; }))
        << "he never came near the other";
    if (!Sheet().HasLockTargetOf(second)) input->Press(PadButton::LeftShoulder, pad);
    WaitUntil("he turns on him", [&] { return Sheet().HasLockTargetOf(second); }, 2s);
    input->Press(PadButton::B, pad);
    WaitUntil("he leaves his stance", [] { return !Sheet().HasLockTarget(); }, 3s);
    FightByPad(second);
    EXPECT_FALSE(Sheet().IsDead());

    // Up at the lookout Y opens its chest.
    WaitUntil("he leaves his stance", [] { return !Sheet().HasLockTarget(); }, 5s);
    const SceneObject& chest = *Scenes::FindObject("LookoutChest");
    ASSERT_TRUE(StickUntil([&] { return chest.GetTransform().Position(); },
                           [&] { return Distance(Flat(chest.GetTransform().Position()), Flat(HeroAt())) < 1.8f; }))
        << "he never came to the lookout's chest";
    input->Press(PadButton::Y, pad);
    WaitUntil("the chest opens", [&] { return chest.GetComponent<SmartObjects::LootHolder>()->IsOpened(); }, 8s);
    Screenshot("the chest");
}

}  // namespace
