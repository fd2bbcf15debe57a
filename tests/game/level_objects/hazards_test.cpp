// Kill volumes, rock slides and the small physics pieces of a level.

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/characters/controllers/character_base_controller.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/level_objects/hazards/physics_volumes.h"
#include "game/level_objects/hazards/rocks_component.h"
#include "game/level_objects/pickups/flying_pickups.h"
#include "support/fighters_field.h"
#include "support/world_test.h"

namespace {

/// Two kill volumes that overlap beyond the edge at x = 10, the hero at the origin and a bandit beside him.
const std::string FALL_LEVEL = fmt::format(R"(
    <Object template="managers/level"/>{}
    <Object name="FallA" position="10 0 0">
      <BoxCollider isTrigger="true" size="4 4 4"/><GreatFallVerifyerComponent/>
    </Object>
    <Object name="FallB" position="11 0 0">
      <BoxCollider isTrigger="true" size="4 4 4"/><GreatFallVerifyerComponent/>
    </Object>)",
                                           FLAT_GROUND);

/// A body of two shapes: a death takes away the first, and the second still touches what it was in.
constexpr std::string_view ARMOURED = R"(<BoxCollider size="0.8 1.2 0.5" center="0 1 0"/>)";

// Puts a hero and a bandit of 100 health near the kill volumes and notes the name of each fighter
// the game reports as killed.
class GreatFallTest : public WorldTest {
protected:
    void SetUp() override {
        const std::string hero = HeroFigure(R"(totalHealth="100" health="100")", {}, ARMOURED);
        // The test of the drops counts on exactly 25 Ki, so the upper bound of 26 is one the roll
        // does not reach. The coin bounds are equal, which fixes the number at two.
        const std::string bandit = BanditFigure({.position = "0 0 4",
                                                 .enemy = R"(totalHealth="100" health="100" minKiDropAmout="25"
                                                             maxKiDropAmout="26" minMonDropAmount="2"
                                                             maxMonDropAmount="2")",
                                                 .children = ARMOURED});
        world.LoadObjects(fmt::format("{}{}{}", FALL_LEVEL, hero, bandit));
        world.RunFrames(2);
        // The listener is tied to the game manager's instance, so it can be added only once the
        // level with its managers has been loaded and started.
        GameManager::onKill.Add(GameManager::instance, [this](Ref<AbstractCharacterController> killed) {
            // Names are stored instead of references, so the list can still be compared after a
            // fighter's object is gone.
            kills.push_back(killed->GetName());
        });
    }

    // The event is static and outlives the test, while the listener holds a pointer to this
    // fixture. Clearing it keeps a later test from calling into a destroyed one.
    void TearDown() override { GameManager::onKill = {}; }

    /// Into both volumes at once.
    static void DropIntoTheGap(std::string_view name) { ObjectAt(name).GetTransform().SetPosition({10.5f, 0, 0}); }

    // In order of death; a fighter killed twice would appear twice.
    std::vector<std::string> kills;
};

TEST_F(GreatFallTest, AFighterWhoFallsIntoTwoVolumesInOneStepDiesOnceAndIsKilledByThePlace) {
    // The volumes span 8 to 12 and 9 to 13 on x, so x = 10.5 is inside both. With two shapes on
    // the body as well, one fall can report several entries, and only the first may count.
    DropIntoTheGap("Bandit");
    world.RunFrames(3);
    EXPECT_TRUE(ComponentAt<EnemyComponent>("Bandit").IsDead());
    EXPECT_EQ(kills, std::vector<std::string>{"Bandit"});
    // His drops fall once: 25 Ki as a 20 and a 5, and two coins.
    EXPECT_EQ(Scenes::FindAll<KiOrbComponent>().size(), 2u);
    EXPECT_EQ(Scenes::FindAll<MonComponent>().size(), 2u);

    // The list is not cleared in between, so the bandit's single entry must still be there ahead
    // of the hero's.
    DropIntoTheGap("Hero");
    world.RunFrames(3);
    EXPECT_TRUE(PlayerComponent::instance->IsDead());
    EXPECT_EQ(kills, (std::vector<std::string>{"Bandit", "Hero"}));
}

TEST_F(GreatFallTest, TheHeroDiesWhateverHisHealthAndGuard) {
    PlayerComponent& hero = *PlayerComponent::instance;
    // Far more health than ordinary damage would take away, and the guard raised on top: the fall
    // has to kill regardless of both.
    hero.totalHealth = hero.health = 1e9f;
    PlayerController::instance->SetDefense(true);
    DropIntoTheGap("Hero");
    world.RunFrames(3);
    EXPECT_TRUE(hero.IsDead());
    EXPECT_EQ(kills, std::vector<std::string>{"Hero"});
}

TEST_F(GreatFallTest, OneAlreadyDeadIsLeftAndWhatIsNoFighterIsOnlyNamed) {
    EnemyComponent& bandit = ComponentAt<EnemyComponent>("Bandit");
    // Dying by a direct blow neither raises onKill nor drops anything here. The empty lists below
    // therefore show that the volume did not kill him a second time.
    bandit.DealDamage(bandit.health + 1, {}, false);
    DropIntoTheGap("Bandit");
    const Ref<SceneObject> crate = SceneObject::Create("Crate");
    // The tag is what makes the volume look for a fighter. The crate has none of the components,
    // so it is named in the log; the untagged stranger is passed over in silence.
    crate->tag = "Enemy";
    crate->AddComponent<BoxCollider>();
    crate->GetTransform().SetPosition({8.2f, 0, 0});  // in one volume
    const Ref<SceneObject> stranger = SceneObject::Create("Stranger");
    stranger->AddComponent<BoxCollider>();
    stranger->GetTransform().SetPosition({8.2f, 0, 1});
    world.RunFrames(3);
    EXPECT_TRUE(kills.empty());
    EXPECT_TRUE(Scenes::FindAll<KiOrbComponent>().empty());
    // The crate touches FallA, which starts at 8, but not FallB, which starts at 9, so exactly one
    // message is expected.
    EXPECT_EQ(log.CountOf("[GreatFallVerifyerComponent] Could not get CharacterComponent and "
                          "AbstractCharacterController from Crate"),
              1);
    EXPECT_FALSE(log.Has("from Stranger"));
}

// Builds slides in code, so that each test can choose the mass, direction and strength of the
// push.
class RocksTest : public WorldTest {
protected:
    /// A slide with two rocks of the given mass side by side, and a pebble that has no body.
    Ref<RocksComponent> AddSlide(float mass) {
        // The rocks become children before the component is added, so they are there for it to
        // find. Gravity is off, which leaves the slide's push as the only thing that moves them.
        const Ref<SceneObject> slide = SceneObject::Create("Slide");
        for (int index = 0; index < 2; ++index) {
            const Ref<SceneObject> rock = SceneObject::Create(fmt::format("Rock{}", index), slide);
            rock->GetTransform().SetPosition({2.0f * static_cast<float>(index), 5, 0});
            rock->AddComponent<SphereCollider>();
            const Ref<RigidBody> body = rock->AddComponent<RigidBody>();
            body->mass = mass;
            body->useGravity = false;
        }
        SceneObject::Create("Pebble", slide)->GetTransform().SetPosition({4, 5, 0});
        return slide->AddComponent<RocksComponent>();
    }

    static RigidBody& Rock(int index) { return ComponentAt<RigidBody>(fmt::format("Slide/Rock{}", index)); }
};

TEST_F(RocksTest, TheRocksRestUntilReleasedThenArePushedForThreeSeconds) {
    const Ref<RocksComponent> slide = AddSlide(2);
    slide->direction = {0, 0, 1};
    // Each frame's push lasts the physics step that follows it, so 4 N on 2 kg gains 60 x 4 x 0.02 / 2 = 2.4 units
    // per second in each second.
    slide->intensity = 4;
    world.RunFor(1s);
    // The test never made the rocks kinematic, so the slide did it, and that keeps them still
    // until runAction.
    EXPECT_TRUE(Rock(0).isKinematic);
    EXPECT_TRUE(IsNear(Rock(0).GetTransform().Position(), {0, 5, 0}));

    slide->runAction();
    EXPECT_FALSE(Rock(0).isKinematic);
    EXPECT_FALSE(Rock(1).isKinematic);
    // At 2.4 units per second gained each second, 1.5 seconds give 3.6.
    world.RunFor(1.5s);
    EXPECT_NEAR(Rock(0).velocity.z, 3.6f, 0.15f);
    // This makes 3.2 seconds since the release, but the push ends after three, so the speed stops
    // at 3 x 2.4 = 7.2 and not at 7.7.
    world.RunFor(1.7s);
    const float finalSpeed = Rock(1).velocity.z;
    EXPECT_NEAR(finalSpeed, 7.2f, 0.15f);
    // Another second would add 2.4 if the push were still on. With no gravity and nothing in the
    // way the speed must stay exactly as it was.
    world.RunFor(1s);
    EXPECT_FLOAT_EQ(Rock(1).velocity.z, finalSpeed);
    EXPECT_TRUE(IsNear(ObjectAt("Slide/Pebble").GetTransform().Position(), {4, 5, 0}));
}

TEST_F(RocksTest, AReleasedRockReportsWhomItStrikes) {
    const Ref<RocksComponent> slide = AddSlide(2);
    slide->direction = {0, 0, 1};
    slide->intensity = 4;
    const Ref<SceneObject> bystander = SceneObject::Create("Bystander");
    bystander->tag = "Player";
    // Three units ahead of the first rock, on its line. The second slides past at x = 2 and must
    // report nothing.
    bystander->GetTransform().SetPosition({0, 5, 3});
    bystander->AddComponent<BoxCollider>();
    world.RunFrames();
    slide->runAction();
    // From rest, gaining 2.4 each second, a rock covers three units in about 1.6 seconds, well
    // within the four allowed.
    EXPECT_TRUE(world.RunUntil([&] { return log.Has("Impact = "); }, 4s));
    EXPECT_EQ(log.CountOf("Impact = "), 1) << "only the rock that came to him";
}

// Calls onEnter directly with set speeds and masses, so the figures do not depend on a simulated
// collision.
TEST_F(RocksTest, ARockThatStrikesSomeoneOnlyReportsTheBlow) {
    struct Case {
        float fallSpeed;
        float mass;
        std::string_view impact;
        std::string_view damage;  // empty for none
    };
    const Ref<RocksComponent> slide = AddSlide(1);
    // The impact is the downward speed alone; the sideways 1 does not enter into it. A blow of 1.5
    // or a rising rock gives no damage line, while a blow of 2 does, even if the light rock's
    // damage comes to 0.
    for (const Case& c : std::vector<Case>{{1.5f, 10, "Impact = 1.5", ""},
                                           {4, 10, "Impact = 4", "Damage = 4"},
                                           {2, 3, "Impact = 2", "Damage = 0"},
                                           {-3, 10, "Impact = -3", ""}}) {
        // The checks search the whole log, so lines left from the previous case would satisfy them
        // wrongly.
        log.lines.clear();
        Rock(0).velocity = {1, -c.fallSpeed, 0};
        Rock(0).mass = c.mass;
        slide->onEnter(Rock(0).GetObject());
        EXPECT_TRUE(log.Has(c.impact)) << c.fallSpeed;
        EXPECT_EQ(log.Has("Damage = "), !c.damage.empty()) << c.fallSpeed;
        if (!c.damage.empty()) EXPECT_TRUE(log.Has(c.damage)) << c.fallSpeed;
    }
}

// Gives each test flat ground and a hero at the start; the other pieces are made in the test
// itself.
class PhysicsPiecesTest : public WorldTest {
protected:
    PhysicsPiecesTest() {
        world.LoadObjects(fmt::format("{}{}", FLAT_GROUND, HeroFigure(R"(totalHealth="100" health="100")")));
        world.RunFrames(1);
    }
};

TEST_F(PhysicsPiecesTest, ABodyTakesItsNewDragOnlyOnceItHasLainOnTheGroundLongEnough) {
    const Ref<SceneObject> trunk = SceneObject::Create("Trunk");
    trunk->GetTransform().SetPosition({3, 0.5f, 3});
    trunk->AddComponent<BoxCollider>();
    const Ref<RigidBody> body = trunk->AddComponent<RigidBody>();
    body->drag = 0.1f;
    const Ref<ReduceDragOnCollider> reducer = trunk->AddComponent<ReduceDragOnCollider>();
    // The wait is one second, and the two spells of 0.6 seconds below add up to more than that.
    // Only a wait that starts again after the bounce leaves the old drag in place.
    reducer->yieldSecondsToChangeDrag = 1;
    reducer->dragValue = 5;

    world.RunFor(0.6s);
    trunk->GetTransform().SetPosition({3, 1.5f, 3});  // a bounce, before its time
    world.RunFor(0.6s);
    EXPECT_FLOAT_EQ(body->drag, 0.1f);
    // The rest of the test is about a drag that has already changed, so it stops here if that does
    // not happen.
    ASSERT_TRUE(world.RunUntil([&] { return body->drag == 5; }, 3s));
    EXPECT_TRUE(reducer->changedDrag);

    // A second bounce after the change must neither bring back the old drag nor start another
    // wait.
    trunk->GetTransform().SetPosition({3, 1.5f, 3});
    world.RunFor(2s);
    EXPECT_FLOAT_EQ(body->drag, 5);
}

TEST_F(PhysicsPiecesTest, TapsGoThroughAFootbridgeWhileTheHeroIsOnIt) {
    const Ref<SceneObject> bridge = SceneObject::Create("Bridge");
    bridge->GetTransform().SetPosition({6, 0, 0});
    bridge->AddComponent<BoxCollider>()->isTrigger = true;
    const Ref<SceneObject> planks = SceneObject::Create("Planks", bridge);
    // The layer is set before the bridge component is given the planks, and it is the one that
    // must come back when the hero leaves.
    planks->layer = 8;
    bridge->AddComponent<FootbridgeComponent>()->footbridgeObject = planks;
    const Ref<SceneObject> crate = SceneObject::Create("Crate");
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<RigidBody>()->useGravity = false;

    // The crate goes in first to show that a body other than the hero leaves the layer alone. It
    // stays inside to the end, so the layer returns when the hero goes even though the bridge is
    // not empty.
    crate->GetTransform().SetPosition({6, 0, 0});
    world.RunFrames(3);
    EXPECT_EQ(planks->layer, 8);
    ObjectAt("Hero").GetTransform().SetPosition({6, 0, 0});
    world.RunFrames(3);
    EXPECT_EQ(planks->layer, 2);  // Ignore Raycast
    ObjectAt("Hero").GetTransform().SetPosition({0, 0, 0});
    world.RunFrames(3);
    EXPECT_EQ(planks->layer, 8);  // Ground
}

TEST_F(PhysicsPiecesTest, ABodyIsPushedOnceAtStartAlongItsOwnAxes) {
    struct Case {
        Vec3 forces;  // x, y, z
        Vec3 velocity;
    };
    // The force acts for a single physics step of 0.02 seconds, so 50 gives a speed of 50 x 0.02 =
    // 1 and 100 gives 2. After the quarter turn the body's forward is the world's +x, so 100 on z
    // appears as 2 on x.
    for (const Case& c : std::vector<Case>{{{0, 0, 0}, {0, 0, 0}},
                                           {{50, 0, 0}, {0, 0, -1}},  // its right, turned a quarter to the right
                                           {{0, 50, 100}, {2, 1, 0}}}) {
        const Ref<SceneObject> crate = SceneObject::Create("Crate");
        crate->GetTransform().SetPose({0, 10, 20}, Euler(0, 90, 0));
        crate->AddComponent<SphereCollider>();
        const Ref<RigidBody> body = crate->AddComponent<RigidBody>();
        body->useGravity = false;
        const Ref<ApplyForceToObject> push = crate->AddComponent<ApplyForceToObject>();
        push->applyForceX = c.forces.x;
        push->applyForceY = c.forces.y;
        push->applyForceZ = c.forces.z;
        // Half a second holds about 25 physics steps. A push repeated in each of them would give a
        // speed near 25 instead of 1.
        world.RunFor(0.5s);
        EXPECT_TRUE(IsNear(body->velocity, c.velocity)) << c.forces.x << " " << c.forces.y << " " << c.forces.z;
        // The next case puts its crate at the same spot, so this one has to be gone first.
        DestroyNow(crate);
    }
}

// A wind is not made yet and says so; a rock of the nightmare rests, as nothing sets it going, and set going by hand it
// slides along its own axes to its point and rests there.
TEST_F(PhysicsPiecesTest, AWindOnlyWarnsAndANightmareRockRestsUntilSetGoing) {
    Make<WindComponent>();
    EXPECT_TRUE(log.Has("[WindComponent] This feature is not implemented yet."));

    const Ref<SceneObject> rock = SceneObject::Create("Rock");
    rock->GetTransform().SetPose({2, 0, 2}, Euler(0, 90, 0));
    const Ref<RocksNightmareComponent> nightmare = rock->AddComponent<RocksNightmareComponent>();
    // Left alone for a second the rock does not move, and its target is its own position, not the
    // origin.
    world.RunFor(1s);
    EXPECT_TRUE(IsNear(rock->GetTransform().Position(), {2, 0, 2}));
    EXPECT_TRUE(IsNear(nightmare->nextTarget, {2, 0, 2}));

    nightmare->nextPoint = {0, 0, 1};  // its forward is the world's +x
    nightmare->nextTarget = {3.5f, 0, 2};
    nightmare->canMove = true;
    // The rock covers one unit a second, so it is at x = 3 after the first and still on its way to
    // 3.5.
    world.RunFor(1s);
    EXPECT_TRUE(IsNear(rock->GetTransform().Position(), {3, 0, 2}, 0.05f));
    EXPECT_TRUE(nightmare->canMove);
    // Another full second would carry it to 4, so being at 3.5 shows that it stopped at its
    // target. Arriving also switches canMove off and clears the direction.
    world.RunFor(1s);
    EXPECT_TRUE(IsNear(rock->GetTransform().Position(), {3.5f, 0, 2}));
    EXPECT_FALSE(nightmare->canMove);
    EXPECT_TRUE(IsNear(nightmare->nextPoint, {}));
}

}  // namespace
