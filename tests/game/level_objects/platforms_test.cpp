/*
 * Runs moving, lifting, shaking, breakable and ferry platforms in a simulated world and checks
 * where they, their pieces and their riders end up. Scenes are loaded from markup, and timing is
 * often pinned by checking on both sides of an expected moment, such as 0.9 s and 1.1 s around a
 * delay of one second. The breakable platform tests share one bridge through a chain of fixtures:
 * the base loads it and keeps references to its parts, and the derived ones add a hero with a
 * drawn katana, a hero standing on the planks, or a volume that kills him as he falls.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_features.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/model.h"
#include "engine/ui/label.h"
#include "game/characters/combat/melee_weapon.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/input_camera/effects/self_destroying_effects.h"
#include "game/input_camera/hero_field.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/level_objects/hazards/great_fall_verifyer_component.h"
#include "game/level_objects/platforms/breakable_platforms.h"
#include "game/level_objects/platforms/moving_platforms.h"
#include "support/hud_registry.h"
#include "support/world_test.h"

namespace {

using PlatformsTest = WorldTest;

// PingPong turns round at the ends and spends two frames there, but one on the middle waypoint.
// Loop spends one frame on each, and its direction flag picks the order: without it the platform
// goes 0, 2, 1, 0, so its first move is the three-unit stretch from x 0 to x 3, written as three
// dashes.
TEST_F(PlatformsTest, AWaypointPlatformPausesAFrameOnEachWaypointAndTurnsByItsKind) {
    struct Case {
        std::string_view movement;
        bool forward;
        std::string_view frames;  // the waypoint it pauses on in each frame, or '-' for a frame it moves
    };
    // A unit a frame, with waypoints a unit apart but for the last, two beyond.
    for (const Case& each : {Case{"PingPong", false, "00-1--22--1-00-1--22"}, Case{"Loop", false, "0---2--1-0---2"},
                             Case{"Loop", true, "0-1--2---0-1--2-"}}) {
        SCOPED_TRACE(fmt::format("{} {}", each.movement, each.forward));
        world.LoadObjects(fmt::format(R"(
            <Object name="P0"/><Object name="P1" position="1 0 0"/><Object name="P2" position="3 0 0"/>
            <Object name="Platform"><RigidBody isKinematic="true"/><BoxCollider size="1 0.2 1"/>
              <PlataformComponent movementType="{}" goToFoward="{}" velocity="60" targetPositions="/P0, /P1, /P2"/>
            </Object>)",
                                      each.movement, each.forward));
        Transform& platform = ObjectAt("Platform").GetTransform();
        std::string frames;
        for (std::size_t frame = 0; frame < each.frames.size(); ++frame) {
            const float before = platform.Position().x;
            world.RunFrames();
            const float x = platform.Position().x;
            // The comparisons are exact, so the platform has to land on a waypoint's very position
            // and not merely near it. The third waypoint is at x 3, hence '2' for 3, and a halt
            // anywhere else gives '?', which no expected string contains.
            frames += x != before ? '-' : x == 0 ? '0' : x == 1 ? '1' : x == 3 ? '2' : '?';
        }
        EXPECT_EQ(frames, each.frames);
    }
}

// The numbers come from a speed of 3 units a second: from 2 up to 8 after two seconds, and to 17
// after three more. The way back is 15 units, so it takes 5 s at the same speed. The lift is
// therefore still above its start at 4.9 s and exactly on it at 5.1 s, where it must stop without
// sinking further.
TEST_F(PlatformsTest, ALiftRisesForAsLongAsItIsToldAndSinksBackToItsStart) {
    world.LoadObjects(R"(<Object name="Lift" position="0 2 0"><PlatformUpComponent/></Object>)");
    auto& lift = ComponentAt<PlatformUpComponent>("Lift");
    const auto height = [] { return ObjectAt("Lift").GetTransform().Position().y; };
    world.RunFor(1s);
    EXPECT_EQ(height(), 2);
    lift.setUp();
    world.RunFor(2s);
    EXPECT_NEAR(height(), 8, 0.1f);
    world.RunFor(3s);
    EXPECT_NEAR(height(), 17, 0.1f);
    lift.setDown();
    world.RunFor(4.9s);
    EXPECT_GT(height(), 2);
    world.RunFor(0.2s);
    EXPECT_EQ(height(), 2);
    world.RunFor(1s);
    EXPECT_EQ(height(), 2);
}

TEST_F(PlatformsTest, AShakeStaysWithinItsBandAndGoesBothWays) {
    world.LoadObjects(R"(<Object name="Board"><Object name="Plank" position="0 1 0"><PlatformVibrationComponent/>
        </Object></Object>)");
    Transform& plank = ObjectAt("Board/Plank").GetTransform();
    // Both extremes start from the plank's own local height of 1, so they widen only as the plank
    // moves. Local height is used because the shake is measured against the parent board.
    float lowest = 1;
    float highest = 1;
    for (int frame = 0; frame < 120; ++frame) {
        world.RunFrames();
        lowest = std::min(lowest, plank.LocalPosition().y);
        highest = std::max(highest, plank.LocalPosition().y);
    }
    const float step = 0.25f * TestWorld::FRAME;  // it turns once it is past an edge
    // The first pair of checks limits how far the plank may overshoot, two steps past the band on
    // either side. The second pair makes sure it really comes within a step of both edges, which a
    // plank that stood still or shook only one way would fail.
    EXPECT_GE(lowest, 1 - PlatformVibrationComponent::BAND - 2 * step);
    EXPECT_LE(highest, 1 + PlatformVibrationComponent::BAND + 2 * step);
    EXPECT_LT(lowest, 1 - PlatformVibrationComponent::BAND + step);
    EXPECT_GT(highest, 1 + PlatformVibrationComponent::BAND - step);
}

/// A platform of two planks that fall, and a rail that is only for show, over the ground. It gives way under the hero.
constexpr std::string_view BRIDGE = R"(
    <Object name="Bridge" position="0 3 6"><PlatformFallComponent resistance="1" fullHealth="150"/>
      <BoxCollider size="2.2 1 2" center="0 0.6 0" isTrigger="true"/>
      <TriggerEventComponent><onTriggerEnter><Entry tags="Player"><methodElement>
        <Method targetObject=".:PlatformFallComponent" methodName="FallPlatform"/></methodElement></Entry>
      </onTriggerEnter></TriggerEventComponent>
      <Object name="Left" position="-0.6 0 0"><RigidBody/><BoxCollider size="1 0.2 2"/>
        <Model><Box size="1 0.2 2" color="#7A5A3A"/></Model></Object>
      <Object name="Right" position="0.6 0 0"><RigidBody/><BoxCollider size="1 0.2 2"/>
        <Model><Box size="1 0.2 2" color="#7A5A3A"/></Model></Object>
      <Object name="Rail" position="0 0.5 0"><RigidBody/></Object>
    </Object>)";

class BreakablePlatformTest : public WorldTest {
protected:
    // Puts the ground and the bridge first and then whatever a derived fixture adds, all in one
    // load. A frame is run before the references are taken, so the tests begin with the platform
    // already set up. The lookups by path need the names used in the bridge's markup.
    void Load(std::string_view extra = {}) {
        world.LoadObjects(fmt::format("{}{}{}", FLAT_GROUND, BRIDGE, extra));
        world.RunFrames();
        bridge = ComponentAt<PlatformFallComponent>("Bridge");
        left = ObjectAt("Bridge/Left").GetComponent<RigidBody>();
        right = ObjectAt("Bridge/Right").GetComponent<RigidBody>();
        rail = &ObjectAt("Bridge/Rail");
    }

    // Counts over the whole scene, not just the bridge. The bridge gives 3 while it shakes, one
    // for each child including the rail, so another shaking object in the extra markup would upset
    // the expected numbers.
    static int Shakes() { return static_cast<int>(Scenes::FindAll<PlatformVibrationComponent>().size()); }

    // These references turn false once what they refer to is destroyed. The tests use that to see
    // that the rail or a plank is gone, so test a reference before reading through it late in a
    // test.
    Ref<PlatformFallComponent> bridge;
    Ref<RigidBody> left;
    Ref<RigidBody> right;
    Ref<SceneObject> rail;
};

TEST_F(BreakablePlatformTest, ToldToFallItShakesThenDropsItsPiecesWhichFadeAwayOnceTheyLieStill) {
    Load();
    // The rail counts among the three bodies although it has neither collider nor model. It shakes
    // with the planks but is destroyed at the drop instead of falling.
    ASSERT_EQ(bridge->childrenRigidbody.size(), 3u);
    EXPECT_TRUE(left->isKinematic && right->isKinematic);
    EXPECT_EQ(bridge->currentHealth, 150);
    world.RunFor(1s);
    EXPECT_TRUE(IsNear(left->GetTransform().Position(), {-0.6f, 3, 6}));

    // The fall is started here by the trigger and not by a direct call. The trigger box spans
    // heights 3.1 to 4.1, so a sphere centred at 3.9 is inside it, and the tag has to be "Player"
    // to match the trigger's entry.
    const Ref<SceneObject> hero = SceneObject::Create("Hero");
    hero->tag = "Player";
    hero->AddComponent<SphereCollider>()->GetTransform().SetPosition({0, 3.9f, 6});
    world.RunFrames();
    bridge->FallPlatform();  // falling already
    EXPECT_EQ(log.CountOf("Falling"), 1);
    EXPECT_EQ(Shakes(), 3);
    world.RunFor(0.9s);
    EXPECT_TRUE(left->isKinematic);
    EXPECT_TRUE(rail);
    // Now 1.1 s have passed against a resistance of 1, so the planks have been let go and the
    // shaking has stopped.
    world.RunFor(0.2s);
    EXPECT_FALSE(left->isKinematic || right->isKinematic);
    EXPECT_EQ(Shakes(), 0);
    EXPECT_FALSE(rail);
    EXPECT_TRUE(left->GetComponent<PlatformFallDisableComponent>());

    // They land, lie still, and fade over half a second.
    world.RunFor(1.5s);
    EXPECT_LT(left->GetTransform().Position().y, 0.5f);
    // A dropped piece first carries the component that watches for it to lie still. At rest that
    // one is replaced by the component that fades and removes it. Half of the half-second fade
    // leaves an alpha near 0.5, and by 0.55 s the object is gone.
    EXPECT_TRUE(world.RunUntil([&] { return static_cast<bool>(left->GetComponent<RemoveObjectComponent>()); }, 3s));
    EXPECT_FALSE(left->GetComponent<PlatformFallDisableComponent>());
    world.RunFor(0.25s);
    EXPECT_NEAR(left->GetComponent<Model>()->GetMaterial().GetColor().a, 0.5f, 0.05f);
    world.RunFor(0.3s);
    EXPECT_FALSE(left);
}

// The left plank serves as the comparison: in the same six seconds it lands, rests and is removed,
// while the right one, still moving, is not even marked for removal.
TEST_F(BreakablePlatformTest, APieceThatKeepsMovingIsNeverTakenAway) {
    Load();
    bridge->FallPlatform();
    world.RunFor(1.1s);
    // Set only after the drop at one second, since until then the plank is kinematic and held in
    // place.
    right->useGravity = false;
    right->velocity = {0, 1, 0};  // drifting up
    world.RunFor(6s);
    EXPECT_TRUE(right);
    EXPECT_FALSE(right->GetComponent<RemoveObjectComponent>());
    EXPECT_FALSE(left);
}

/// The hero with his katana drawn, beside the platform.
class PlatformBlowsTest : public BreakablePlatformTest {
protected:
    // Brings the hero to a drawn katana and, along the way, tries the calls to Damage that must
    // not count: a blade nobody holds, a held blade between swings, the bandit and an empty
    // reference. The order matters, as the first call has to come before the katana becomes the
    // primary weapon. Health must still be 150 after all four.
    void SetUp() override {
        Load(fmt::format(R"({}{}{}<Object template="managers/items"/>{})",
                         R"(<Object name="Managers"><TimeScaleManager/><GameManager/></Object>)", HERO, BANDIT,
                         HUD_REGISTRY));
        hero = PlayerController::instance;
        const Ref<Item> katana = ItemsManager::instance->InstantiateItem("W_Katana");
        ASSERT_TRUE(katana);
        blade = &katana->GetObject();
        bridge->Damage(blade);  // held by nobody
        PlayerComponent::instance->primaryWeapon = katana->GetComponent<MeleeWeapon>();
        hero->OnAtackButtonDown();
        ASSERT_TRUE(world.RunUntil(
            [&] { return PlayerComponent::instance->IsCurrentMeleeWeaponWielded() && hero->isIdleCombat(); }, 4s));
        world.RunFor(0.8s);
        bridge->Damage(blade);  // not in a swing
        bridge->Damage(&ObjectAt("Bandit"));
        bridge->Damage({});
        ASSERT_EQ(bridge->currentHealth, 150);
        // Two blows bring it to nothing.
        blow = PlayerComponent::instance->attackPower * katana->weaponData->damage;
        // Doubling a float is exact, and so is taking one blow off the double. That lets the tests
        // compare health with the blow, zero and minus the blow by equality.
        bridge->fullHealth = bridge->currentHealth = 2 * blow;
    }

    // Returns as soon as the attack is under way, so that the caller's next Damage falls inside
    // the swing. Running more frames before that call could let the swing end, and the blow would
    // then be ignored.
    void Swing() {
        ASSERT_TRUE(world.RunUntil([&] { return hero->isIdleCombat(); }, 3s));
        world.RunFor(0.8s);
        hero->AttackAnimation(MeleeWeapon::AttackDirection::Right);
        ASSERT_TRUE(world.RunUntil([&] { return hero->IsAttacking(); }, 1s));
    }

    // Matches the whole text built from the current blow, so it is meaningful only after SetUp has
    // worked the blow out.
    int DamageTexts() const {
        const std::string text = "Damage " + FormatFloat(blow);
        const std::vector<Ref<Label>> labels = Scenes::FindAll<Label>();
        return static_cast<int>(
            std::ranges::count_if(labels, [&](const Ref<Label>& label) { return label->text == text; }));
    }

    float blow = 0;
    Ref<PlayerController> hero;
    Ref<SceneObject> blade;
};

TEST_F(PlatformBlowsTest, BlowsOfASwingWearItDownAndWornOutItDropsAtOnce) {
    Swing();
    bridge->Damage(blade);
    EXPECT_EQ(bridge->currentHealth, blow);
    EXPECT_EQ(DamageTexts(), 1);
    EXPECT_TRUE(bridge->inVibration);
    EXPECT_EQ(Shakes(), 3);
    // The shake from a blow ends by itself within 0.6 s, unlike the one before a fall, which lasts
    // until the drop.
    world.RunFor(0.6s);
    EXPECT_FALSE(bridge->inVibration);
    EXPECT_EQ(Shakes(), 0);

    // Down to nothing it only shakes; the next blow drops it without its delay.
    Swing();
    // This blow and the next land in the same swing with no frame between them, so the platform
    // does not limit a swing to one hit.
    bridge->Damage(blade);
    EXPECT_EQ(bridge->currentHealth, 0);
    EXPECT_FALSE(bridge->falling);
    bridge->Damage(blade);
    EXPECT_TRUE(bridge->hasDestroyed && bridge->falling);
    // Wearing out sets the delay to zero, which is why two frames are enough for the planks to
    // drop.
    EXPECT_EQ(bridge->resistance, 0);
    world.RunFrames(2);
    EXPECT_FALSE(left->isKinematic);
    bridge->Damage(blade);
    // Two blows have been dealt since health reached zero, yet it stands only one blow below, so
    // just one of them was subtracted.
    EXPECT_EQ(bridge->currentHealth, -blow);
}

// Here the fall begins before the blows, so wearing the platform out marks it destroyed but leaves
// the delay at 1. The planks still hold at 0.4 s and are loose at 1 s, whereas in the test above
// they drop almost at once.
TEST_F(PlatformBlowsTest, WornOutWhileFallingItStillWaitsItsDelay) {
    Swing();
    bridge->FallPlatform();
    bridge->Damage(blade);
    bridge->Damage(blade);
    bridge->Damage(blade);
    EXPECT_TRUE(bridge->hasDestroyed);
    EXPECT_EQ(bridge->resistance, 1);
    world.RunFor(0.4s);
    EXPECT_TRUE(left->isKinematic);
    world.RunFor(0.6s);
    EXPECT_FALSE(left->isKinematic);
}

/// Ground either side of a gap 10 m wide along z, a ferry that rests a second at each of its stops beside them, and
/// the link over the gap that it carries. It starts at the far stop.
constexpr std::string_view FERRY = R"(
    <Object name="Navigation"><NavSurface walkableLayers="Ground"/></Object>
    <Object name="Managers"><TimeScaleManager/><GameManager/></Object>
    <Object name="Near" layer="Ground" tag="Ground" position="0 -0.5 -6"><BoxCollider size="10 1 8"/></Object>
    <Object name="Far" layer="Ground" tag="Ground" position="0 -0.5 12"><BoxCollider size="10 1 8"/></Object>
    <Object name="StopNear" position="0 0 -0.4"/><Object name="StopFar" position="0 0 6.4"/>
    <Object name="Ferry" layer="Ground" tag="Ground" position="0 0 6.4">
      <RigidBody isKinematic="true" useGravity="false"/><BoxCollider size="3 0.3 3" center="0 -0.15 0"/>
      <PlataformComponent targetPositions="/StopNear, /StopFar" velocity="4" waitTime="1" currentIndex="1"/>
    </Object>
    <Object name="Crossing">
      <NavLink start="./Near" end="./Far"/><PlatformCrossing platform="/Ferry" reach="3"/>
      <Object name="Near" position="0 0 -2.8"/><Object name="Far" position="0 0 8.8"/>
    </Object>)";

// The stops are 6.8 m apart and the ferry covers 4 m a second, hence 1.7 s for a crossing and a
// limit of 1.8 s. If the wait were counted twice at a stop, the ferry would still be there about
// 1.1 s after arriving, when the test expects it to have left.
TEST_F(PlatformsTest, AFerryRestsForItsWaitOnceAtEachStopItComesTo) {
    world.LoadObjects(FERRY);
    const Transform& ferry = ObjectAt("Ferry").GetTransform();
    const Ref<PlataformComponent> platform = ObjectAt("Ferry").GetComponent<PlataformComponent>();
    // It sets out at once, 1.7 s over to the near stop, and rests there a second, and no more for turning twice.
    world.RunFor(0.1s);
    EXPECT_LT(ferry.Position().z, 6.4f);
    ASSERT_TRUE(world.RunUntil([&] { return ferry.Position().z == -0.4f; }, 1.8s));
    world.RunFrames();
    EXPECT_TRUE(platform->IsResting());
    world.RunFor(0.9s);
    EXPECT_EQ(ferry.Position().z, -0.4f);
    world.RunFor(0.2s);
    EXPECT_GT(ferry.Position().z, -0.4f);
    EXPECT_FALSE(platform->IsResting());
    ASSERT_TRUE(world.RunUntil([&] { return ferry.Position().z == 6.4f; }, 1.8s));
    world.RunFor(0.9s);
    EXPECT_EQ(ferry.Position().z, 6.4f);
}

TEST_F(PlatformsTest, ACharacterWaitsForTheFerryRidesItOverAndWalksOnFromTheFarLanding) {
    world.LoadObjects(fmt::format("{}{}", FERRY, HeroFigure(R"(totalHealth="100" health="100")")));
    world.RunFrames();
    PlayerController& hero = *PlayerController::instance;
    Transform& body = hero.GetTransform();
    // He starts on the near ground, 3.2 m short of the link's end. His walk and the ferry's
    // timetable run side by side, and the check that he waits needs the ferry to be away when he
    // arrives, so this position, the ferry's speed and its wait have to be changed together.
    body.SetPosition({0, 0, -6});
    const Transform& ferry = ObjectAt("Ferry").GetTransform();
    hero.AutoMove(Vec3{0, 0, 12});
    ASSERT_TRUE(hero.navMeshAgent->HasPath());

    // At the link's end he waits while the ferry rests over there.
    ASSERT_TRUE(world.RunUntil([&] { return hero.navMeshAgent->IsOnLink(); }, 3s));
    world.RunFor(0.3s);
    EXPECT_LT(Distance(body.Position(), {0, 0, -2.8f}), 0.4f);
    EXPECT_FALSE(hero.IsRiding());

    // Once it rests at his landing he steps on, and it carries him over; he never leaves its deck's height.
    ASSERT_TRUE(world.RunUntil([&] { return hero.IsRiding(); }, 4s));
    EXPECT_EQ(ferry.Position().z, -0.4f);
    float lowest = body.Position().y;
    ASSERT_TRUE(world.RunUntil(
        [&] {
            // The condition runs as the ride goes on, so it also records his lowest height until
            // the ferry passes z 3. The deck's top and both grounds are at height 0, so any dip
            // below the allowed 0.05 at the end of the test would mean that he sank or fell.
            lowest = std::min(lowest, body.Position().y);
            return ferry.Position().z > 3;
        },
        4s));
    EXPECT_TRUE(hero.IsRiding());
    EXPECT_NEAR(body.Position().z, ferry.Position().z, 0.3f);

    // At the far stop he steps off on to the landing, and walks on where he was going.
    ASSERT_TRUE(world.RunUntil([&] { return !hero.navMeshAgent->IsOnLink(); }, 6s));
    EXPECT_FALSE(hero.IsRiding());
    EXPECT_TRUE(world.RunUntil([&] { return Distance(body.Position(), {0, 0, 12}) < 0.3f; }, 4s));
    EXPECT_GT(lowest, -0.05f);
    // The ferry goes back without him.
    world.RunFor(3s);
    EXPECT_TRUE(IsNear(body.Position(), {0, 0, 12}, 0.3f));
}

/// Ground, the platform of two planks 3 m over it, the hero standing on the planks, a bandit beside it on the ground
/// and a volume that kills whoever falls in, a metre down.
class FallingRidersTest : public BreakablePlatformTest {
protected:
    // The obstacle is added switched off, so that a test can see the platform switch it on at the
    // drop. The hero is put at x 0.3, over the right plank, which reaches from 0.1 to 1.1, while
    // the bandit at x 4 is well clear of the bridge.
    void SetUp() override {
        Load(fmt::format(R"(<Object name="Managers"><TimeScaleManager/><GameManager/></Object>
            <Object name="Below" position="0 1.5 6"><BoxCollider isTrigger="true" size="6 1 4"/>{}</Object>{}{})",
                         kills ? "<GreatFallVerifyerComponent/>" : "", HeroFigure(R"(totalHealth="100" health="100")"),
                         BanditFigure({.position = "4 0 6"})));
        ObjectAt("Bridge").AddComponent<NavObstacle>()->SetEnabled(false);
        hero = PlayerController::instance;
        hero->GetTransform().SetPosition({0.3f, 3, 6});
        world.RunFrames();
    }

    // Read while SetUp builds the scene, so a derived fixture has to set it before calling this
    // SetUp; later changes have no effect.
    bool kills = false;
    Ref<PlayerController> hero;
};

TEST_F(FallingRidersTest, WhoStandsOnAPlatformFallsAsItDropsAndLandsOnTheGroundNotOnItsPieces) {
    bridge->FallPlatform();
    world.RunFor(0.9s);
    EXPECT_FALSE(hero->IsFalling());
    EXPECT_FALSE(ObjectAt("Bridge").GetComponent<NavObstacle>()->IsEnabled());
    world.RunFor(0.2s);
    EXPECT_TRUE(hero->IsFalling());
    // Only those on the platform are made to fall; the bandit on the ground beside it stays as he
    // was.
    EXPECT_FALSE(ObjectAt("Bandit").GetComponent<AbstractCharacterController>()->IsFalling());
    // Where it lay is out of the mesh.
    EXPECT_TRUE(ObjectAt("Bridge").GetComponent<NavObstacle>()->IsEnabled());

    // He drops with the planks, past them, to the ground, and is on the mesh again there.
    ASSERT_TRUE(world.RunUntil([&] { return !hero->IsFalling(); }, 2s));
    // A plank lying on the ground has its top at 0.2, so the tolerance of 0.05 tells landing on
    // the ground from landing on a piece.
    EXPECT_NEAR(hero->GetTransform().Position().y, 0, 0.05f);
    EXPECT_TRUE(hero->navMeshAgent->IsActiveAndEnabled());
    EXPECT_TRUE(hero->navMeshAgent->IsOnMesh());
    EXPECT_FALSE(PlayerComponent::instance->IsDead());
}

class FallingToDeathTest : public FallingRidersTest {
protected:
    void SetUp() override {
        kills = true;
        FallingRidersTest::SetUp();
    }
};

TEST_F(FallingToDeathTest, OneKilledOnTheWayDownLiesWhereHeLandsOffTheMesh) {
    bridge->FallPlatform();
    ASSERT_TRUE(world.RunUntil([&] { return PlayerComponent::instance->IsDead(); }, 2s));
    // Death does not stop the drop: he goes on falling to the ground, and his agent stays switched
    // off there, unlike that of a hero who lands alive.
    EXPECT_TRUE(world.RunUntil([&] { return !hero->IsFalling(); }, 2s));
    EXPECT_NEAR(hero->GetTransform().Position().y, 0, 0.05f);
    world.RunFor(0.5s);
    EXPECT_FALSE(hero->navMeshAgent->IsActiveAndEnabled());

    // Revived, he walks again.
    hero->Resurrect(false);
    // The origin is clear of the bridge's place around z 6, where the obstacle has cut the mesh.
    hero->navMeshAgent->Warp({0, 0, 0});
    EXPECT_TRUE(hero->navMeshAgent->IsOnMesh());
    EXPECT_FALSE(hero->IsFalling());
}

}  // namespace
