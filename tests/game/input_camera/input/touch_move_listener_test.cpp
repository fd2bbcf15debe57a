/*
 * Puts fingers on the glass and checks what the touch listener makes of them: a walk, a guard, a
 * strike, a dodge or a lock on an enemy. World points are turned into screen points through the
 * level's fixed camera, fed to the input, and the outcome is read from the listener's state, its
 * events and the hero. The meaning of a touch depends on whether the hero is locked on an enemy
 * and whether a cinematic runs, so tests set those first.
 */
#include "game/input_camera/input/touch_move_listener.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/input_camera/hero_field.h"
#include "game/input_camera/input/input_manager.h"
#include "game/input_camera/input/tap_target_indicator.h"
#include "support/world_test.h"

namespace {

using State = TouchMoveListener::TouchMovementState;

/// A bandit whose tap collider finds him as its parent.
constexpr std::string_view TAPPABLE_BANDIT = R"(
    <Object name="Bandit" tag="Enemy" layer="Character" position="2 0 5" template="characters/figure_bandit">
      <NavAgent radius="0.35"/><CapsuleCollider radius="0.35" height="1.8" center="0 0.9 0"/>
      <EnemyComponent totalHealth="100" health="100" totalKi="100" ki="100" addPlayerAsHostile="true"/>
      <CharacterBaseController considerDistanceToCamera="false"/><CharacterAudioController/>
      <Object name="Tap" tag="Enemy" layer="ClickableInvisible">
        <SphereCollider radius="0.8" center="0 1 0"/><TapReceiver/>
      </Object>
    </Object>)";

/// The hero on a field under a fixed camera that looks along +z, so up the screen is +z and right is +x.
class TouchMoveListenerTest : public WorldTest {
protected:
    // Each test calls this before anything else, since `hero` and `listener` are null until then.
    // The extra objects come after the hero in the same level.
    void Load(std::string_view extra = {}) {
        world.LoadObjects(fmt::format(R"({}{}{}
            <Object name="Eye" tag="MainCamera" position="0 9 -12" rotation="35 0 0"><Camera/></Object>
            <Object template="managers/touch_input"/>
            <Object name="Effects"><ParticlesController particlesHolder="."><particleDataList>
              <Particle particleType="SWIPE_TRAIL" particleTemplate="@effects/swipe_trail"/>
            </particleDataList></ParticlesController></Object>)",
                                      HERO_FIELD, HERO, extra));
        world.RunFor(0.5s);
        hero = &ComponentAt<PlayerController>("Hero");
        listener = TouchMoveListener::instance.Get();
    }

    // The parameter hides the fixture's own `world` here. The point holds only for the moment of
    // the call, so tests ask again once the hero has moved.
    Vec2 ScreenPoint(Vec3 world) const { return Vec2(Camera::Main()->WorldToScreenPoint(world)); }
    // One unit above his feet is the centre of his tap collider, so a finger there lands on him
    // and not on the ground.
    Vec2 OnHero() const { return ScreenPoint(hero->GetTransform().Position() + Vec3{0, 1, 0}); }
    Vec3 Position() const { return hero->GetTransform().Position(); }

    void LockOnBandit() {
        hero->getPlayerComponent()->SetLockTarget(ComponentAt<EnemyComponent>("Bandit"));
        world.RunFor(0.5s);
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(hero->IsInCombatAnimation());
    }

    PlayerController* hero = nullptr;
    TouchMoveListener* listener = nullptr;
};

TEST_F(TouchMoveListenerTest, ATapWalksHimThereUnderTheMarker) {
    Load();
    const Vec3 target{3, 0, 5};
    input.Tap(ScreenPoint(target));
    EXPECT_EQ(listener->GetCurrentTouchMovementState(), State::MovingToTapTarget);
    const SceneObject& marker = listener->tapTargetIndicator->GetObject();
    // The marker floats 0.05 above the ground.
    EXPECT_TRUE(IsNear(marker.GetTransform().Position(), target + Vec3{0, 0.05f, 0}, 0.1f));
    ASSERT_TRUE(world.RunUntil([&] { return Distance(Position(), target) < 0.3f; }, 5s));
}

TEST_F(TouchMoveListenerTest, AHeldFingerDrivesHimTowardIt) {
    Load();
    for (const Vec3 way : {Vec3{0, 0, 1}, Vec3{1, 0, 0}, Vec3{-1, 0, 0}}) {
        const Vec3 from = Position();
        // The finger goes six units ahead of where he stands now, so each pass starts from the end
        // of the one before. The screen point then stays fixed while he walks.
        input.Hold(ScreenPoint(from + way * 6.0f), 1.2s);
        const Vec3 moved = Position() - from;
        EXPECT_GT(Dot(Normalized(Vec3{moved.x, 0, moved.z}), way), 0.9f) << moved.x << " " << moved.z;
        EXPECT_GT(Length(moved), 1);
        EXPECT_EQ(listener->GetCurrentTouchMovementState(), State::Idle);
    }
}

TEST_F(TouchMoveListenerTest, AGuardAndADrawnBowAreLetGoWhenACinematicBegins) {
    Load(BANDIT);
    LockOnBandit();
    // With an enemy locked, a finger held on the hero himself raises his guard.
    input.FingerDown(0, OnHero());
    world.RunFor(0.2s);
    ASSERT_EQ(listener->GetCurrentTouchMovementState(), State::OnDefence);
    ASSERT_TRUE(hero->IsDefending());

    // The guard's sign over his head is not among this level's effects.
    log.TakeErrors("DEFENSIVE_SIGNAL");
    // The finger is still down here, so it is the cinematic and not a lifted finger that must end
    // the guard.
    GameManager::instance->StartCinematic();
    world.RunFrames(2);
    EXPECT_EQ(listener->GetCurrentTouchMovementState(), State::Idle);
    EXPECT_FALSE(hero->IsDefending());
    input.FingerUp(0, OnHero());
    GameManager::instance->StopCinematic();
    // Neither the late lift nor the end of the cinematic may bring the guard back.
    world.RunFor(0.5s);
    EXPECT_FALSE(hero->IsDefending());

    // The bow as a drag from him holds it, here with no bow in his hands.
    hero->getPlayerComponent()->SetLockTarget({});
    // The wait after the lock is cleared gives him time to leave his combat stance before the bow
    // is tried.
    world.RunFor(0.5s);
    listener->ChangeTouchMovementState(State::AimingBow);
    ASSERT_TRUE(world.RunUntil(
        [&] {
            // Asked again at every check until he aims, for at most a second, as a finger that
            // keeps dragging would ask.
            hero->AimLongRangeWeapon({2, 0, 0}, true);
            return hero->IsAimingLongRangeWeapon();
        },
        1s));
    GameManager::instance->StartCinematic();
    world.RunFor(0.5s);
    EXPECT_EQ(listener->GetCurrentTouchMovementState(), State::Idle);
    EXPECT_FALSE(hero->IsAimingLongRangeWeapon());
    // Expected, since this hero carries no bow, so it is taken out of the log.
    log.TakeErrors("No long range weapon available");
}

TEST_F(TouchMoveListenerTest, ASwipeInCombatStrikesThatWayAndShowsItsTrail) {
    Load(BANDIT);
    LockOnBandit();
    std::vector<AttackDirection> heard;
    // The handler writes to a local list by reference, so the list has to live as long as swipes
    // can be reported.
    listener->OnSwipeAttack.Add([&](AttackDirection direction) { heard.push_back(direction); });
    // The swipe begins to the left of the hero and beyond him, because a touch on him would be a
    // guard. It then runs 300 pixels to the right.
    input.Swipe(ScreenPoint(Position() + Vec3{-2, 1, 2}), {300, 0});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], AttackDirection::Right);
    EXPECT_TRUE(listener->trail);
    // The trail outlives the swipe for a moment, and a second is enough for it to go.
    world.RunFor(1s);
    EXPECT_FALSE(listener->trail);
}

TEST_F(TouchMoveListenerTest, InACinematicASwipeIsHeardButMakesNoStrike) {
    Load(BANDIT);
    LockOnBandit();
    int heard = 0;
    listener->OnSwipeAttack.Add([&](AttackDirection) { ++heard; });
    GameManager::instance->StartCinematic();
    world.RunFrames(2);
    // Every fast report of a young touch is heard while no strike takes the state away.
    input.Swipe(ScreenPoint(Position() + Vec3{-2, 1, 2}), {300, 0});
    // The number of reports depends on how many fast moves the swipe makes, so the test keeps the
    // count and compares with it later instead of expecting exactly one.
    const int heardFirst = heard;
    EXPECT_GE(heardFirst, 1);
    EXPECT_FALSE(listener->trail);
    EXPECT_NE(listener->GetCurrentTouchMovementState(), State::SwipeAttack);

    // This switch brings back the trail alone; the swipe must still not become a strike.
    listener->canShowTouchUiOnCinematic = true;
    world.RunFor(0.5s);
    input.Swipe(ScreenPoint(Position() + Vec3{-2, 1, 2}), {300, 0});
    EXPECT_GT(heard, heardFirst);
    EXPECT_TRUE(listener->trail);
    EXPECT_NE(listener->GetCurrentTouchMovementState(), State::SwipeAttack);
}

TEST_F(TouchMoveListenerTest, InCombatADoubleTapDodgesAndTwoFingersGuard) {
    Load(BANDIT);
    LockOnBandit();
    int dodges = 0;
    listener->OnDodgeInput.Add([&] { ++dodges; });
    // The double tap falls four units to his right, on the ground and not on the bandit.
    input.DoubleTap(ScreenPoint(Position() + Vec3{4, 0, 0}));
    EXPECT_EQ(dodges, 1);
    ASSERT_TRUE(world.RunUntil([&] { return hero->IsDodging(); }, 0.5s));
    // The marker on the ground is told of the dodge through the same animator parameter that picks
    // its look.
    EXPECT_TRUE(listener->tapTargetIndicator->animator->GetBool(TapTargetIndicator::DODGE_PARAMETER));
    // Leaves time for the dodge to end, so that the guard below starts from a hero at rest.
    world.RunFor(1.5s);

    // The fingers land three units to either side of him. Neither touches him, so it is their
    // number that raises the guard.
    input.FingerDown(0, ScreenPoint(Position() + Vec3{-3, 0, 2}));
    input.FingerDown(1, ScreenPoint(Position() + Vec3{3, 0, 2}));
    world.RunFor(0.2s);
    EXPECT_EQ(listener->GetCurrentTouchMovementState(), State::OnDefence);
    EXPECT_TRUE(hero->IsDefending());
    input.FingerUp(1, ScreenPoint(Position() + Vec3{3, 0, 2}));
    input.FingerUp(0, ScreenPoint(Position() + Vec3{-3, 0, 2}));
    world.RunFor(0.3s);
    EXPECT_FALSE(hero->IsDefending());
    log.TakeErrors("DEFENSIVE_SIGNAL");
}

TEST_F(TouchMoveListenerTest, ATapOnAnEnemyLocksOnOnce) {
    Load(TAPPABLE_BANDIT);
    // The receiver on the tap collider has no characterComponent set, so it logs this once and
    // takes the bandit from its parent.
    EXPECT_EQ(log.TakeErrors("CharacterComponent field is null on Bandit"), 1);
    std::vector<Ref<CharacterComponent>> tapped;
    listener->OnEnemyTapped.Add([&](Ref<CharacterComponent> character) { tapped.push_back(character); });
    // The centre of the bandit's tap sphere: he stands at (2, 0, 5) and the sphere sits one unit
    // up.
    const Vec2 onBandit = ScreenPoint({2, 1, 5});
    input.Tap(onBandit);
    world.RunFor(0.5s);
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_TRUE(tapped[0] == &ComponentAt<EnemyComponent>("Bandit"));
    EXPECT_TRUE(hero->getPlayerComponent()->HasLockTargetOf(tapped[0]));
    // A tap never walks to an enemy, and one on the enemy already locked says nothing more.
    EXPECT_NE(listener->GetCurrentTouchMovementState(), State::MovingToTapTarget);
    input.Tap(onBandit);
    world.RunFor(0.5s);
    EXPECT_EQ(tapped.size(), 1u);
}

TEST_F(TouchMoveListenerTest, ATapOnAHardPartLocksOnItsOwnerNotOnTheOneBehind) {
    Load(fmt::format("{}{}", TAPPABLE_BANDIT, R"(
        <Object name="Ronin" tag="Enemy" layer="Character" position="-2 0 5" template="characters/figure_bandit">
          <NavAgent radius="0.35"/><CapsuleCollider radius="0.35" height="1.8" center="0 0.9 0"/>
          <EnemyComponent totalHealth="100" health="100" totalKi="100" ki="100" addPlayerAsHostile="true"/>
          <CharacterBaseController considerDistanceToCamera="false"/><CharacterAudioController/>
        </Object>
        <Object name="Shield" tag="HardObject" layer="Clickable" position="2 1.2 4">
          <BoxCollider size="1.5 1.5 0.2"/><TapReceiver characterComponent="/Ronin"/>
        </Object>)"));
    log.TakeErrors("CharacterComponent field is null on Bandit");
    log.TakeErrors("smartObject field is null on Shield");  // a lone part stands for no smart object
    // The shield stands in front of the bandit's own tap collider, and belongs to the other one.
    input.Tap(ScreenPoint({2, 1, 5}));
    world.RunFor(0.5s);
    EXPECT_TRUE(hero->getPlayerComponent()->HasLockTargetOf(ComponentAt<EnemyComponent>("Ronin")));
    EXPECT_FALSE(hero->getPlayerComponent()->HasLockTargetOf(ComponentAt<EnemyComponent>("Bandit")));
}

TEST_F(TouchMoveListenerTest, SwipeDirectionsNameTheirStrikes) {
    const struct {
        SwipeDirection swipe;
        AttackDirection attack;
    } cases[] = {
        {SwipeDirection::Left, AttackDirection::Left},
        {SwipeDirection::Right, AttackDirection::Right},
        {SwipeDirection::Up, AttackDirection::Up},
        {SwipeDirection::Down, AttackDirection::Down},
        {SwipeDirection::UpLeft, AttackDirection::UpLeft},
        {SwipeDirection::UpRight, AttackDirection::UpRight},
        {SwipeDirection::DownLeft, AttackDirection::DownLeft},
        {SwipeDirection::DownRight, AttackDirection::DownRight},
        {SwipeDirection::Other, AttackDirection::Down},
    };
    // A direction that names no strike still gives one: Other falls back to Down, and the log
    // keeps a line about it.
    for (const auto& [swipe, attack] : cases) {
        EXPECT_EQ(TouchMoveListener::ConvertSwipeToAttackDirection(swipe), attack) << EnumName(swipe);
    }
    EXPECT_TRUE(log.Has("SwipeDirection given (Other) not recognized."));
}

}  // namespace
