/*
 * Drives the hero, and now and then a bandit or villager, through whole scenes to test walking,
 * jumping, guarding, dodging, shooting, sword cuts, hits, stuns and gestures. Load joins the
 * field, the hero and a test's own objects into one scene and fills the pointers that the tests
 * use, so it comes first. Input goes in as keys, stick values or direct controller calls; then
 * frames run, and the tests read positions, flags and the Animator's state. Since clips take time,
 * many checks wait on a condition with a time limit instead of a fixed delay.
 */
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/combat/long_range_projectile.h"
#include "game/characters/combat/long_range_weapon.h"
#include "game/characters/combat/melee_weapon.h"
#include "game/characters/controllers/action_animations_sequence.h"
#include "game/characters/controllers/action_state_manager.h"
#include "game/characters/controllers/anim_hashes.h"
#include "game/characters/controllers/animator_controller.h"
#include "game/characters/controllers/character_base_controller.h"
#include "game/characters/controllers/neutral_character_controller.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/core/time_scale_manager.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/level_objects/pickups/dumb_collectable_item_component.h"
#include "support/fighters_field.h"
#include "support/world_test.h"

namespace {

std::string Text(Vec3 v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

/// A terrace to jump up to.
constexpr std::string_view TERRACE = R"(
    <Object name="Tower" layer="Ground" position="0 1 13"><BoxCollider size="8 2 6"/></Object>
    <Object name="Jumps"><JumpManager/>
      <Object name="Link"><NavLink start="./Start" end="./End"/>
        <Object name="Start" position="0 0 8"/><Object name="End" position="0 2 12"/>
      </Object>
    </Object>)";

/// A field seen from behind and above, as the game camera sees it, with a terrace to jump up to.
const std::string FIELD = fmt::format("{}{}{}{}", FLAT_GROUND, TERRACE, FIELD_EYE, R"(
    <Object name="Managers"><TimeScaleManager/><GameManager/></Object>)");

/// The hero's parts as the game puts them together: the tap collider stands in the way of a dodge's ray.
const std::string HERO = HeroFigure(
    R"(totalHealth="100" health="100" totalKi="100" ki="100" waist="./Body/Hips/Waist"
       leftHand="./Body/Hips/Chest/LeftArm/LeftForearm/LeftHand"
       rightHand="./Body/Hips/Chest/RightArm/RightForearm/RightHand")",
    {}, R"(
      <Object name="Tap" layer="ClickableInvisible"><SphereCollider radius="2.5" center="0 1 0"/></Object>)");

const std::string BANDIT = BanditFigure();

class ControllersTest : public WorldTest {
protected:
    // The extra objects go in with the hero in one load. Two frames run before the components are
    // looked up; until Load is called, hero, player and animator are null.
    void Load(std::string_view extra = {}) {
        world.LoadObjects(fmt::format("{}{}{}", FIELD, HERO, extra));
        world.RunFrames(2);
        hero = &ComponentAt<PlayerController>("Hero");
        player = &ComponentAt<PlayerComponent>("Hero");
        animator = &ComponentAt<Animator>("Hero");
    }

    Vec3 Position() const { return hero->GetTransform().Position(); }
    std::string_view State(int layer = 0) const { return animator->CurrentStatePath(layer); }

    /// The stick as the pad's or the keys' axes give it, frame by frame.
    void Steer(Key key, TestWorld::Duration duration) {
        input.Set(key, true);
        // RunUntil serves as a per-frame callback: the condition always returns false, so the
        // stick is fed each frame for the whole duration and the result means nothing.
        static_cast<void>(world.RunUntil(
            [&] {
                hero->ReceiveJoystickInput({Input::Axis("L_XAxis_1"), Input::Axis("L_YAxis_1")});
                return false;
            },
            duration));
        // After the release one frame runs so that the axes can follow, but no empty stick is sent
        // to the hero.
        input.Set(key, false);
        world.RunFrames();
    }

    // Needs Load(BANDIT) first. The half second gives the lock time to bring the hero into his
    // combat animation.
    void LockOnBandit() {
        player->SetLockTarget(ComponentAt<EnemyComponent>("Bandit"));
        world.RunFor(0.5s);
        ASSERT_TRUE(hero->IsInCombatAnimation());
    }

    PlayerController* hero = nullptr;
    PlayerComponent* player = nullptr;
    Animator* animator = nullptr;
};

TEST_F(ControllersTest, TheStickWalksHimTheWayTheScreenSuggests) {
    Load();
    hero->SwitchJoystickInput(true);
    int stops = 0;
    hero->OnStopMovement.Add([&] { ++stops; });
    // The camera looks along +z, so up the screen is +z and right is +x.
    for (const auto& [key, way] : {std::pair{Key::W, Vec3{0, 0, 1}},
                                   {Key::D, Vec3{1, 0, 0}},
                                   {Key::S, Vec3{0, 0, -1}},
                                   {Key::Left, Vec3{-1, 0, 0}}}) {
        const Vec3 from = Position();
        Steer(key, 1s);
        const Vec3 moved = Flat(Position() - from);
        EXPECT_GT(Dot(Normalized(moved), way), 0.95f) << EnumName(key) << " went " << Text(moved);
        EXPECT_GT(Length(moved), 2) << EnumName(key);
        EXPECT_TRUE(State().starts_with("Base Layer.NormalLocomotion")) << State();
    }
    // Each release stops him once, and the frames after it add no stop.
    const int stopsBefore = stops;
    for (int frame = 0; frame < 10; ++frame) {
        hero->ReceiveJoystickInput({});
        world.RunFrames();
    }
    // Steer sends no empty stick, so the first pass of the loop may still stop him once.
    EXPECT_LE(stops - stopsBefore, 1);
}

TEST_F(ControllersTest, AHeldStickKeepsTheWayItMeantAsTheCameraSwingsRound) {
    Load();
    hero->SwitchJoystickInput(true);
    Transform& eye = ObjectAt("Eye").GetTransform();
    // Held back: the camera turns round to his back as he turns, and he walks on the way he first went.
    const auto steerBack = [&](TestWorld::Duration duration, const std::function<void()>& midway) {
        int frame = 0;
        static_cast<void>(world.RunUntil(
            [&] {
                // Runs once, on the tenth frame, when the stick has already been held under the
                // camera's first direction.
                if (++frame == 10) midway();
                hero->ReceiveJoystickInput({0, 1});
                return false;
            },
            duration));
    };
    Vec3 from = Position();
    // The camera now looks along -z, so a stick held back would mean +z if it were read afresh; he
    // keeps to -z.
    steerBack(1s, [&] { eye.SetRotation(Euler(35, 180, 0)); });
    Vec3 moved = Flat(Position() - from);
    EXPECT_GT(Dot(Normalized(moved), Vec3(0, 0, -1)), 0.95f) << Text(moved);
    EXPECT_GT(Length(moved), 2);

    // Let go and tilted again, the stick goes by the camera as it now is.
    hero->ReceiveJoystickInput({});
    world.RunFrames();
    from = Position();
    steerBack(1s, [] {});
    moved = Flat(Position() - from);
    EXPECT_GT(Dot(Normalized(moved), Vec3(0, 0, 1)), 0.95f) << Text(moved);
}

TEST_F(ControllersTest, AStickJumpCutShortBeforeTheLinkGivesTheStickBack) {
    Load();
    hero->GetTransform().SetPosition({0, 0, 7.2f});
    // The agent is warped along with the transform so that both agree on where he stands, 0.8
    // short of the link's start at z = 8.
    hero->navMeshAgent->Warp({0, 0, 7.2f});
    hero->SwitchJoystickInput(true);
    // One stick reading is enough to begin the jump: the flags change within the call, before a
    // frame has run.
    hero->ReceiveJoystickInput({0, -1});
    ASSERT_TRUE(hero->hasRecentJump);
    ASSERT_FALSE(hero->isGrounded);
    // A hit stops him before he is on the link.
    hero->StopMovement();
    ASSERT_TRUE(world.RunUntil([&] { return hero->isGrounded; }, 1s));
    EXPECT_FALSE(hero->hasRecentJump);
    // The mask that lets him take jump links has to be given back even though the jump was cut
    // short, or later walking could route over the link.
    EXPECT_EQ(hero->navMeshAgent->areaMask, PlayerController::GetNonJumpableMask());
    // The stick is live again: so near the link, it takes the jump anew.
    const Vec3 from = Position();
    Steer(Key::S, 0.6s);
    EXPECT_GT(Length(Position() - from), 0.5f);
}

TEST_F(ControllersTest, AStickJumpCarriesHimOverTheLinkOnce) {
    Load();
    hero->navMeshAgent->Warp({0, 0, 7.2f});
    hero->SwitchJoystickInput(true);
    bool sawJump = false;
    bool sawSoftLanding = false;
    ASSERT_TRUE(world.RunUntil(
        [&] {
            hero->ReceiveJoystickInput({0, -1});
            // The jump state and the landing flag may last only some frames, so they are gathered
            // with |= along the way.
            sawJump |= State() == "Base Layer.Jump/Fall.Jump";
            sawSoftLanding |= animator->GetBool(AnimHashes::FallShort);
            // The tower's top is at y = 2; asking for ground as well as height keeps a moment in
            // mid-air from ending the wait.
            return Position().y > 1.9f && hero->isGrounded;
        },
        4s));
    EXPECT_TRUE(sawJump);
    EXPECT_TRUE(sawSoftLanding);
    EXPECT_TRUE(animator->GetBool(AnimHashes::Grounded));
    EXPECT_EQ(hero->navMeshAgent->areaMask, PlayerController::GetNonJumpableMask());
}

TEST_F(ControllersTest, ABoostQuickensBothPacesOnceAndItsEndSlowsThemBackOnce) {
    Load();
    const float normal = hero->GetNormalMoveSpeed();
    const float combat = hero->GetCombatMoveSpeed();
    // Without a boost under way the reset must leave the speed alone, not divide it by 1.4.
    hero->ResetBoostMoveSpeed();  // none to end
    EXPECT_FLOAT_EQ(hero->GetNormalMoveSpeed(), normal);
    // A second call must not stack: 1.4 * 1.4 would make the pace 1.96 times the normal one.
    for (int call = 0; call < 2; ++call) hero->SetBoostMoveSpeed();
    EXPECT_FLOAT_EQ(hero->GetNormalMoveSpeed(), normal * 1.4f);
    EXPECT_FLOAT_EQ(hero->GetCombatMoveSpeed(), combat * 1.4f);
    EXPECT_FLOAT_EQ(hero->navMeshAgent->speed, normal * 1.4f);
    for (int call = 0; call < 2; ++call) hero->ResetBoostMoveSpeed();
    EXPECT_FLOAT_EQ(hero->GetNormalMoveSpeed(), normal);
    EXPECT_FLOAT_EQ(hero->GetCombatMoveSpeed(), combat);
    EXPECT_FLOAT_EQ(hero->navMeshAgent->speed, normal);
}

// The guard is up when he dies and the release comes too late to count, so reviving him has to
// lower it; if it did not, CanMove would stay false.
TEST_F(ControllersTest, ARevivedGuardWalks) {
    Load(BANDIT);
    LockOnBandit();
    hero->OnDefenceButtonDown();
    world.RunFor(0.3s);
    ASSERT_TRUE(hero->IsDefending());
    EXPECT_FALSE(hero->CanMove());
    EXPECT_EQ(State(1), "Layer2.Defend");

    player->health = -1;
    hero->Die();
    world.RunFor(1s);
    EXPECT_TRUE(hero->IsDying());
    hero->OnDefenceButtonUp();  // does nothing once dead
    hero->Resurrect(false);
    world.RunFor(1s);
    EXPECT_FALSE(hero->IsDefending());
    EXPECT_FALSE(hero->IsDying()) << State();
    EXPECT_TRUE(hero->CanMove()) << State();
}

TEST_F(ControllersTest, DeadOrPausedTheKeysOnlyLetGoOfTheGuard) {
    Load(BANDIT);
    LockOnBandit();
    input.Set(Key::LeftAlt, true);
    world.RunFor(0.3s);
    ASSERT_TRUE(hero->IsDefending());

    TimeScaleManager::instance->Pause(true);
    world.RunFrames(2);
    ASSERT_EQ(GameManager::GetGameplayState(), GameplayState::PAUSE);
    const float ki = player->GetKi();
    input.Press(Key::Space);
    input.Press(Key::C);
    EXPECT_EQ(player->GetKi(), ki);
    EXPECT_TRUE(player->HasLockTarget());
    // The release is taken even in a pause. If it were lost, he would come out of the pause
    // guarding with no key held.
    input.Set(Key::LeftAlt, false);
    world.RunFrames(2);
    EXPECT_FALSE(animator->GetBool(AnimHashes::DefendBool));
    TimeScaleManager::instance->Pause(false);
    world.RunFor(0.5s);

    // A corpse neither locks on nor dodges.
    player->SetLockTarget({});
    world.RunFor(0.5s);
    player->health = -1;
    hero->Die();
    // The lock was cleared while he lived, so a target found now could only come from these keys.
    input.Press(Key::E);
    input.Press(Key::Q);
    EXPECT_FALSE(player->HasLockTarget());
}

TEST_F(ControllersTest, TheDodgeKeyHeadsTheWayTheStickPoints) {
    Load(BANDIT);
    LockOnBandit();
    for (const auto& [key, way] : {std::pair{Key::D, Vec3{1, 0, 0}}, {Key::A, Vec3{-1, 0, 0}}}) {
        world.RunFor(1.5s);
        const float ki = player->GetKi();
        input.Set(key, true);
        // The axes need a frame to follow the key, and the hero has to have the stick before Space
        // makes him dodge.
        world.RunFrames();
        hero->ReceiveJoystickInput({Input::Axis("L_XAxis_1"), Input::Axis("L_YAxis_1")});
        input.Press(Key::Space);
        input.Set(key, false);
        world.RunFor(0.1s);
        EXPECT_TRUE(hero->IsDodging()) << EnumName(key);
        EXPECT_TRUE(hero->L_Axis_Gesture);
        EXPECT_LT(player->GetKi(), ki);
        // He turns to the side he dodges to, although he is locked on to the bandit.
        EXPECT_GT(Dot(hero->GetTransform().Forward(), way), 0.9f)
            << EnumName(key) << " faces " << Text(hero->GetTransform().Forward());
    }
}

TEST_F(ControllersTest, TheDrawOfABowGoesByTheDragsLength) {
    Load();
    // From the keys' road, a drag of 0.39 is too short to hold the bow up.
    hero->AimLongRangeWeapon({0, 0, 0.39f}, true);
    EXPECT_FALSE(hero->IsSetToPrepareLongRangeWeapon());

    // 1.2 is long enough to raise the bow but not to make it ready; the next step uses 2 for a
    // full draw.
    hero->AimLongRangeWeapon({0, 0, 1.2f}, true);
    world.RunFrames();
    EXPECT_TRUE(hero->IsAimingLongRangeWeapon());
    EXPECT_FALSE(hero->IsLongRangeWeaponReady());

    // Full draw: ready once most of the state has played, and turned the way it aims.
    ASSERT_TRUE(world.RunUntil(
        [&] {
            hero->AimLongRangeWeapon({2, 0, 0}, true);
            return hero->IsLongRangeWeaponReady();
        },
        3s));
    EXPECT_GT(hero->GetNormalizedTimeFromCurrentAnim(), 0.65f);
    // Goes on aiming for another half second, so that he has time to finish turning to +x and the
    // bow is seen to stay ready.
    static_cast<void>(world.RunUntil(
        [&] {
            hero->AimLongRangeWeapon({2, 0, 0}, true);
            return false;
        },
        0.5s));
    EXPECT_TRUE(hero->IsLongRangeWeaponReady());
    // Without a bow in the pack, taking one in hand is an error, and the rest still works.
    EXPECT_GT(log.TakeErrors("No long range weapon available on OnLongRangePreparation."), 0);
    EXPECT_GT(Dot(hero->GetTransform().Forward(), {1, 0, 0}), 0.9f);
    hero->UnprepareLongRangeWeapon();
    world.RunFor(0.5s);
    EXPECT_FALSE(hero->IsAimingLongRangeWeapon());
}

TEST_F(ControllersTest, OverlappingPulsesEndWithTheFirst) {
    Load();
    AnimatorController& pulses = ComponentAt<AnimatorController>("Hero");
    // The first pulse runs out at 0.3 s and clears the flag. The second was set at 0.2 s and would
    // last to 0.5 s, but at 0.35 s the flag is already down.
    pulses.PlayOneShot(AnimHashes::KiPowerInvoking, 0.3f);
    world.RunFor(0.2s);
    pulses.PlayOneShot(AnimHashes::KiPowerInvoking, 0.3f);
    world.RunFor(0.15s);
    EXPECT_FALSE(animator->GetBool(AnimHashes::KiPowerInvoking));

    // A pulse can also change the Animator's speed for its length; the speed goes back to 1 when
    // it ends.
    EXPECT_EQ(pulses.PlayOneShot("Praying", 0.2f, 0.5f), 1);
    EXPECT_EQ(animator->speed, 0.5f);
    world.RunFor(0.3s);
    EXPECT_FALSE(animator->GetBool(AnimHashes::Praying));
    EXPECT_EQ(animator->speed, 1);
}

TEST_F(ControllersTest, AnAutomaticMoveEndsFacingWhatItFollowed) {
    Load(R"(<Object name="Post" position="5 0 3" rotation="0 90 0"/>)");
    Ref<Transform> post(ObjectAt("Post").GetTransform());
    // The post is turned by 90 degrees and so faces +x. He has to end facing as it does, not the
    // way he walked.
    hero->AutoMove(post, true);
    ASSERT_TRUE(hero->IsInAutoMove());
    ASSERT_TRUE(world.RunUntil([&] { return !hero->IsInAutoMove(); }, 6s));
    EXPECT_TRUE(IsNear(Flat(Position()), {5, 0, 3}, 0.25f));
    EXPECT_LE(Angle(hero->GetTransform().Forward(), {1, 0, 0}), 2.5f);

    // A half turn at 360 degrees a second takes half a second, and a later one replaces it.
    hero->SmoothRotation_OneCall({-1, 0, 0}, 360);
    // After 0.3 s he has turned about 108 of the 180 degrees, so he is not there yet; after 0.6 s
    // he is.
    world.RunFor(0.3s);
    EXPECT_LT(Dot(hero->GetTransform().Forward(), {-1, 0, 0}), 0.9f);
    world.RunFor(0.3s);
    EXPECT_TRUE(IsNear(hero->GetTransform().Forward(), {-1, 0, 0}));
    // Either turn would take well under 0.2 s, so the final facing shows which of the two counts.
    hero->SmoothRotation_OneCall({0, 0, 1}, 3600);
    hero->SmoothRotation_OneCall({0, 0, -1}, 3600);
    world.RunFor(0.2s);
    EXPECT_TRUE(IsNear(hero->GetTransform().Forward(), {0, 0, -1}));
}

TEST_F(ControllersTest, ANeutralTurnsToTheHeroOnlyWhenNear) {
    Load(R"(
      <Object name="Villager" position="2.5 0 0" rotation="0 0 0" template="characters/figure_villager">
        <NavAgent/><CharacterComponent totalHealth="10" health="10"/><CharacterAudioController/>
        <NeutralCharacterController lookAtPlayerWhenClose="true" considerDistanceToCamera="false"/>
      </Object>)");
    Transform& villager = ObjectAt("Villager").GetTransform();
    world.RunFor(1.5s);
    EXPECT_GT(Dot(villager.Forward(), {-1, 0, 0}), 0.95f);

    // Rotation and position are reset with no frame between, so he starts facing +z and already
    // 3.3 away. At 2.5 he turned; the limit lies between the two.
    villager.SetRotation(Quat{});
    villager.SetPosition({3.3f, 0, 0});
    world.RunFor(1s);
    EXPECT_TRUE(IsNear(villager.Forward(), {0, 0, 1}));
}

TEST_F(ControllersTest, HeDrawsSwingsGuardsDodgesAndSheathes) {
    Load(fmt::format("{}{}", BANDIT, R"(<Object template="managers/items"/>)"));
    const Ref<Item> katana = ItemsManager::instance->InstantiateItem("W_Katana");
    ASSERT_TRUE(katana);
    const Ref<MeleeWeapon> blade = katana->GetComponent<MeleeWeapon>();
    // The sword only sits in its slot for now; entering combat is what draws it.
    player->primaryWeapon = blade;
    int sheathed = 0;
    hero->OnSheatheWeapon.Add([&] { ++sheathed; });

    // Locking on enters combat, and the clip's "SwordDrawn" puts the blade in his hand.
    hero->OnAtackButtonDown();
    ASSERT_TRUE(player->HasLockTarget());
    // The blade reaches his hand in the middle of the draw: the state is still DRAWING then, and
    // the DrawSword flag is given another second to fall.
    EXPECT_TRUE(world.RunUntil([&] { return player->IsCurrentMeleeWeaponWielded(); }, 2s)) << State(1);
    EXPECT_EQ(hero->equippingWeaponState, AbstractCharacterController::EquippingWeaponState::DRAWING);
    EXPECT_TRUE(world.RunUntil([&] { return !animator->GetBool(AnimHashes::DrawSword); }, 1s));
    // The Animator is told the weapon's class as a float, so the enum's numbers have to match what
    // it expects.
    EXPECT_EQ(animator->GetFloat(AnimHashes::IdleCombatFloat), static_cast<float>(blade->GetWeaponData().weaponClass));

    // A katana has all eight cuts: he cuts each way that he is asked to, and the attack's windows open and close.
    constexpr std::array<std::string_view, 8> cuts{"CutDown",     "CutUp",        "CutLeft",   "CutRight",
                                                   "CutDownLeft", "CutDownRight", "CutUpLeft", "CutUpRight"};
    // The names stand in the order of AttackDirection, so the direction serves as their index.
    for (int direction = 0; direction < static_cast<int>(AttackDirection::Total); ++direction) {
        ASSERT_TRUE(world.RunUntil([&] { return hero->isIdleCombat(); }, 3s)) << State();
        // Longer than the 0.75 s within which a new attack command is refused.
        world.RunFor(0.8s);
        hero->AttackAnimation(static_cast<AttackDirection>(direction));
        EXPECT_EQ(hero->GetCurrentAttackDirection(), static_cast<AttackDirection>(direction));
        // The parry window opens with the command itself, before the attack state has begun.
        EXPECT_EQ(player->GetAttackState(), CharacterComponent::AttackState::CAN_RECEIVE_PARRY);
        ASSERT_TRUE(world.RunUntil([&] { return hero->IsAttacking(); }, 1s)) << direction << " " << State();
        EXPECT_TRUE(State().ends_with(cuts[direction])) << direction << " " << State();
        EXPECT_FALSE(hero->CanMove());
        // The attack moves on to the combo window while it lasts, and falls back to NOT_ATTACKING
        // once it is over.
        EXPECT_TRUE(world.RunUntil(
            [&] { return player->GetAttackState() == CharacterComponent::AttackState::CONTINUE_ATTACK_WITH_COMBO; },
            2s));
        EXPECT_TRUE(world.RunUntil([&] { return !hero->IsAttacking(); }, 3s));
        EXPECT_EQ(player->GetAttackState(), CharacterComponent::AttackState::NOT_ATTACKING);
    }

    // A second command within 0.75 s is refused, and does not put the next one off.
    ASSERT_TRUE(world.RunUntil([&] { return hero->isIdleCombat(); }, 3s));
    world.RunFor(0.8s);
    hero->AttackAnimation(AttackDirection::Left);
    world.RunFor(0.5s);
    // The first command's trigger might still be set, so it is cleared; what is read next can then
    // come only from the second.
    animator->ResetTrigger(AnimHashes::AttackTrigger);
    hero->AttackAnimation(AttackDirection::Left);
    EXPECT_FALSE(hero->IsNormalAttackAnimationSet());
    world.RunFor(0.35s);
    ASSERT_TRUE(world.RunUntil([&] { return hero->isIdleCombat(); }, 3s));
    // This command comes at least 0.95 s after the first one but perhaps only 0.45 s after the
    // refused one, so it could fail if refusals restarted the wait.
    world.RunFor(0.1s);
    hero->AttackAnimation(AttackDirection::Left);
    EXPECT_TRUE(hero->IsNormalAttackAnimationSet());
    ASSERT_TRUE(world.RunUntil([&] { return hero->isIdleCombat(); }, 4s));

    // The guard holds him still on the arms' layer.
    hero->OnDefenceButtonDown();
    EXPECT_TRUE(world.RunUntil([&] { return State(1) == "Layer2.Defend"; }, 1s));
    EXPECT_FALSE(hero->CanMove());
    hero->OnDefenceButtonUp();
    EXPECT_TRUE(world.RunUntil([&] { return hero->CanMove() && State(1) == "Layer2.Empty"; }, 1s));

    // The dodge opens and closes its window of evasion.
    bool evaded = false;
    const float ki = player->GetKi();
    hero->OnDodgeButtonDown();
    EXPECT_LT(player->GetKi(), ki);
    ASSERT_TRUE(world.RunUntil([&] { return State() == "Base Layer.Combat.Dodge"; }, 1s)) << State();
    EXPECT_TRUE(world.RunUntil(
        [&] {
            evaded |= hero->IsOnEvasionTime();
            return State() == "Base Layer.Combat.IdleCombat";
        },
        3s));
    EXPECT_TRUE(evaded);
    EXPECT_FALSE(hero->onEvasionTime);

    // Out of combat, the clip's "SwordSheated" puts it away.
    hero->OnCombatExitButtonDown();
    EXPECT_FALSE(player->HasLockTarget());
    EXPECT_TRUE(world.RunUntil([&] { return !player->HasCurrentMeleeWeapon() && sheathed == 1; }, 3s)) << State(1);
    EXPECT_FALSE(animator->GetBool(AnimHashes::SheatheSword));
    EXPECT_TRUE(world.RunUntil([&] { return hero->isIdle(); }, 3s)) << State();
}

TEST_F(ControllersTest, AHitFlinchesByTheCombosCountUnlessGuardedAndAStunLastsAsLongAsTheLatest) {
    Load(BANDIT);
    EnemyComponent& bandit = ComponentAt<EnemyComponent>("Bandit");
    const Ref<CharacterComponent> attacker(bandit);
    int reactions = 0;
    hero->OnReceiveAttack.Add([&](bool, bool) { ++reactions; });
    // Of these counts only 3 sets the heavy flag. The order makes 1 clear it again after the first
    // 3, and the last 3 leaves it set for the guarded blow below.
    for (const auto& [combo, heavy] : {std::pair{3, true}, {1, false}, {2, false}, {3, true}}) {
        world.RunFor(1s);
        bandit.comboHitsCounter = combo;
        hero->ReceiveAttack(0, attacker);
        // The trigger may already have been used up by the state it starts, so either of the two
        // counts as a flinch.
        EXPECT_TRUE(animator->GetBool(AnimHashes::GotHit) || hero->IsTakingHit()) << combo;
        EXPECT_EQ(animator->GetBool(AnimHashes::GotHitCombo), heavy) << combo;
        // He turns to face whoever struck him.
        EXPECT_GT(Dot(hero->GetTransform().Forward(), {0, 0, 1}), 0.99f);
    }
    EXPECT_EQ(reactions, 4);

    // A guarded blow neither flinches him nor changes how heavy the last flinch was.
    LockOnBandit();
    world.RunFor(1s);
    hero->SetDefense(true);
    world.RunFor(0.2s);
    // A count of 1 would clear the heavy flag if the blow got through, so the flag staying set
    // shows that it did not.
    bandit.comboHitsCounter = 1;
    hero->ReceiveAttack(0, attacker);
    EXPECT_FALSE(animator->GetBool(AnimHashes::GotHit));
    EXPECT_TRUE(animator->GetBool(AnimHashes::GotHitCombo));
    hero->SetDefense(false);

    // A stun of 0 leaves the one under way; a new one replaces what is left of it.
    hero->ApplyStunEffect(5);
    world.RunFor(1s);
    // The first argument is the stun: 0 must not cut short the 5 s, of which 4 are left.
    hero->ReceiveAttack(0, attacker);
    EXPECT_TRUE(hero->IsStunned());
    // Replaces the 4 s left with 2 s: still stunned at 1.9, free at 2.1. Adding them up, or
    // keeping the longer, would hold him past that.
    hero->ApplyStunEffect(2);
    world.RunFor(1.9s);
    EXPECT_TRUE(hero->IsStunned());
    world.RunFor(0.2s);
    EXPECT_FALSE(animator->GetBool(AnimHashes::IsStun));
}

TEST_F(ControllersTest, AnEnemyWithoutABladeAnnouncesAnAttackButPlaysNone) {
    Load(BANDIT);
    CharacterBaseController& bandit = ComponentAt<CharacterBaseController>("Bandit");
    int commands = 0;
    bandit.OnAttackCommand.Add([&] { ++commands; });
    // The command is announced even with no blade to swing, but no attack trigger is set and no
    // special attack is prepared.
    bandit.AttackAnimation(AttackDirection::Up);
    EXPECT_EQ(commands, 1);
    EXPECT_FALSE(bandit.IsNormalAttackAnimationSet());
    EXPECT_FALSE(bandit.DefineIfNextAttackIsSpecialAttack());
    EXPECT_FALSE(bandit.HasSpecialAttackSet());
    // Dying twice does it once, and a revival brings him back whole.
    int stops = 0;
    bandit.OnStopMovement.Add([&] { ++stops; });
    bandit.Die();
    // OnStopMovement is raised by the first death, so the count tells whether the second one ran
    // the same steps again.
    bandit.Die();
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(bandit.navMeshAgent->IsEnabled());
    // Death switched off the navigation agent, so the revival has to switch it on again or he
    // could not walk.
    bandit.Resurrect(false);
    EXPECT_TRUE(bandit.navMeshAgent->IsEnabled());
    EXPECT_EQ(ComponentAt<EnemyComponent>("Bandit").GetHealth(), 100);
    EXPECT_EQ(ComponentAt<EnemyComponent>("Bandit").GetKi(), 50);
}

TEST_F(ControllersTest, AFigureWithoutAControllerLoopsItsGestures) {
    // The sequence runs without a controller on the object and sets combat mode and weapon type
    // itself. Each gesture's duration of 1 says when the next one starts, while timeAnimParameter
    // says how long its flag stays up.
    Load(R"(
      <Object name="Trainee" position="4 0 4" template="characters/figure_villager">
        <AnimatorController/>
        <ActionAnimationsSequence setOnCombatMode="true" setOnWeaponType="2">
          <actionAnimations>
            <ActionAnimation animParamater="Praying" timeAnimParameter="0.5" duration="1"/>
            <ActionAnimation animParamater="KiPowerInvoking" timeAnimParameter="0.3" animatorSpeed="2" duration="1"
                             attackDirection="5"/>
          </actionAnimations>
        </ActionAnimationsSequence>
      </Object>)");
    Animator& trainee = ComponentAt<Animator>("Trainee");
    EXPECT_TRUE(trainee.GetBool(AnimHashes::InCombat));
    EXPECT_EQ(trainee.GetInteger(AnimHashes::WeaponType), 2);
    EXPECT_TRUE(trainee.GetBool(AnimHashes::Praying));
    EXPECT_EQ(trainee.speed, 1);  // 0 stands for 1
    // 0.6 s in: the flag of 0.5 s is down, but the first gesture still has 0.4 s to go.
    world.RunFor(0.6s);
    EXPECT_FALSE(trainee.GetBool(AnimHashes::Praying));
    world.RunFor(0.5s);
    EXPECT_TRUE(trainee.GetBool(AnimHashes::KiPowerInvoking));
    EXPECT_EQ(trainee.speed, 2);
    EXPECT_EQ(trainee.GetInteger(AnimHashes::AttackDirection), 5);
    world.RunFor(0.4s);
    EXPECT_EQ(trainee.speed, 1);
    // 2.2 s in: both durations of 1 s have passed, and the list has started over.
    world.RunFor(0.7s);
    EXPECT_TRUE(trainee.GetBool(AnimHashes::Praying));  // round again
}

TEST_F(ControllersTest, HisLeftHandTakesTheShaftOfALongWeaponInCombatOnly) {
    Load(fmt::format("{}{}", BANDIT, R"(
      <Object template="managers/items"/>
      <Object name="Rigged" position="-3 0 0" template="characters/figure_villager">
        <NavAgent/><CapsuleCollider radius="0.35" height="1.8" center="0 0.9 0"/><CharacterAudioController/>
        <CharacterComponent totalHealth="10" health="10" leftHand="./Body/Hips/Chest/LeftArm/LeftForearm/LeftHand"
                            rightHand="./Body/Hips/Chest/RightArm/RightForearm/RightHand"/>
        <NeutralCharacterController supportsIkControl="true" ikLeftHandLongTarget="./Grip"
                                    ikLeftElbowTarget="./Body/Hips/Chest/LeftElbowHint" considerDistanceToCamera="false"/>
        <Object name="Grip" position="-0.1 1.1 0.35"/>
      </Object>)"));
    CharacterComponent& rigged = ComponentAt<CharacterComponent>("Rigged");
    Transform& hand = ObjectAt("Rigged/Body/Hips/Chest/LeftArm/LeftForearm/LeftHand").GetTransform();
    // The grip is a child of the villager's root and not of his skeleton, so the clips do not
    // carry it along and the hand has to be brought to it.
    const Transform& grip = ObjectAt("Rigged/Grip").GetTransform();
    rigged.primaryWeapon = ItemsManager::instance->InstantiateItem("W_Naginata")->GetComponent<MeleeWeapon>();
    rigged.SetLockTarget(ComponentAt<EnemyComponent>("Bandit"));
    ASSERT_TRUE(world.RunUntil([&] { return rigged.IsCurrentMeleeWeaponWielded(); }, 2s));
    world.RunFor(0.5s);
    EXPECT_LT(Distance(hand.Position(), grip.Position()), 0.01f);

    // Out of combat the hand is free again.
    rigged.SetLockTarget({});
    world.RunFor(1.5s);
    EXPECT_GT(Distance(hand.Position(), grip.Position()), 0.05f);
}

TEST_F(ControllersTest, ThePadsUseButtonWalksToTheNearestThingWithinReach) {
    Load(R"(<Object template="managers/items"/><Object template="managers/touch_input"/>)");
    const Ref<Item> rice = ItemsManager::instance->InstantiateItem("C_Rice_Bushel");
    // The near bushel lies about 3.2 away, the far one 6, which is beyond the reach of 4.
    const Ref<DumbCollectableItemComponent> near =
        ItemsManager::instance->SpawnDumbCollectableObjectNear(rice, {3, 0, 1});
    const Ref<DumbCollectableItemComponent> far = ItemsManager::instance->SpawnDumbCollectableObjectNear(
        ItemsManager::instance->InstantiateItem("C_Rice_Bushel"), {-6, 0, 0});
    world.RunFrames(2);
    input.Press(PadButton::Y);
    // Picking the bushel up may destroy it, which empties the reference; coming close to it counts
    // as well.
    EXPECT_TRUE(world.RunUntil(
        [&] { return !near || Distance(Flat(Position()), Flat(near->GetTransform().Position())) < 0.8f; }, 4s));
    EXPECT_TRUE(far);

    // With nothing within 4, nothing happens.
    world.RunFor(1.5s);
    // By now the far bushel is farther off still, as he walked away from it.
    const Vec3 from = Position();
    hero->InteractWithClosestSmartObject();
    world.RunFor(1s);
    EXPECT_LT(Distance(Position(), from), 0.3f);
}

TEST_F(ControllersTest, BloodRunsTheWayTheBladeWent) {
    // The template file has to exist before Load, whose scene refers to it as @test/blood.
    world.AddFile("templates/test/blood.xml", R"(<Object name="Blood"/>)");
    Load(R"(<Object name="Effects"><ParticlesController><particleDataList>
              <Row particleType="BLOOD" particleTemplate="@test/blood"/>
            </particleDataList></ParticlesController></Object>)");
    // Away from the origin and turned, so that a mix-up of local and world space would show.
    hero->GetTransform().SetPose({2, 0, 1}, Euler(0, 90, 0));
    // Opposite cuts along one line share a pitch: left and right 90, down-left and up-right 45,
    // down-right and up-left -45.
    for (const auto& [direction, pitch] : {std::pair{AttackDirection::Down, 0.0f},
                                           {AttackDirection::Left, 90.0f},
                                           {AttackDirection::Right, 90.0f},
                                           {AttackDirection::DownLeft, 45.0f},
                                           {AttackDirection::UpRight, 45.0f},
                                           {AttackDirection::DownRight, -45.0f},
                                           {AttackDirection::UpLeft, -45.0f}}) {
        hero->CreateBloodParticle(direction);
        const std::vector<Ref<SceneObject>> roots = Scenes::Roots();
        const auto blood =
            std::ranges::find_if(roots, [](const Ref<SceneObject>& root) { return root->name == "Blood"; });
        ASSERT_NE(blood, roots.end());
        const Transform& placed = (*blood)->GetTransform();
        // The blood starts at height 1 and 0.45 behind his centre, in his own space.
        EXPECT_TRUE(IsNear(placed.Position(), hero->GetTransform().PointToWorld({0, 1, -0.45f})));
        EXPECT_LT(Angle(placed.Rotation(), hero->GetTransform().Rotation() * Euler(pitch, 90, 0)), 0.5f)
            << static_cast<int>(direction);
        // Removed at once, so that the next pass cannot find this one by the same name.
        DestroyNow(*blood);
    }
    player->spillBlood = false;
    hero->CreateBloodParticle(AttackDirection::Left);
    EXPECT_TRUE(
        std::ranges::none_of(Scenes::Roots(), [](const Ref<SceneObject>& root) { return root->name == "Blood"; }));
}

TEST_F(ControllersTest, AThrownWeaponIsTakenInHandAimedAndLetFly) {
    Load(R"(<Object template="managers/items"/>)");
    const Ref<LongRangeWeapon> stars =
        ItemsManager::instance->InstantiateItem("W_Shuriken")->GetComponent<LongRangeWeapon>();
    player->secondaryWeapon = stars;
    ASSERT_TRUE(hero->HasLongRangeWeaponAvailable());
    int prepared = 0, commands = 0, cleared = 0;
    hero->OnLongRangePreparationAction.Add([&] { ++prepared; });
    hero->OnAttackCommand.Add([&] { ++commands; });
    hero->OnClearLongRangeWeapon.Add([&] { ++cleared; });

    hero->StartLongRangePreparation();
    // The animation is picked by the kind of weapon: a shuriken is thrown, not drawn like a bow.
    EXPECT_EQ(animator->GetFloat(AnimHashes::LongRangeType), AbstractCharacterController::THROW_ANIM_PARAM);
    ASSERT_TRUE(world.RunUntil([&] { return hero->IsAimingLongRangeWeapon(); }, 1s)) << State();
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(stars->GetObject().Parent(), player->leftHand);
    ASSERT_TRUE(world.RunUntil(
        [&] {
            hero->AimLongRangeWeapon({0, 0, 3}, true);
            return hero->IsLongRangeWeaponReady();
        },
        3s));
    // Held before the throw, so that the star can still be followed once it has left the weapon.
    const Ref<SceneObject> star(stars->longRangeProjectile->GetObject());
    hero->ShootLongRangeWeapon();
    EXPECT_EQ(commands, 1);
    EXPECT_TRUE(player->alreadyAttackedWithRangedWeapon);
    EXPECT_FALSE(star->Parent());
    world.RunFor(0.3s);
    EXPECT_GT(star->GetTransform().Position().z, 1);

    // Once the throw is over, the weapon is put away.
    EXPECT_TRUE(world.RunUntil([&] { return !hero->longRangeWeaponInUse; }, 3s)) << State();
    EXPECT_EQ(cleared, 1);
}

}  // namespace
