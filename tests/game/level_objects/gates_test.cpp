/*
 * Tests gates, pressure plates, triggered gates and a sliding-rock puzzle in a simulated world
 * built from XML snippets. Each test loads its objects, puts walkers down inside triggers or calls
 * the components directly, lets simulated time pass, and then reads wing angles, plate heights,
 * rock positions and navigation obstacles. The fixtures build on one another: the base one
 * supplies clips, walkers and measuring helpers, and the triggered-gate and puzzle fixtures add
 * their own levels on top. Expected values follow from the clip lengths and rock speeds given
 * here, so a change to a clip or a speed changes the numbers in the tests.
 */
#include "engine/animation/clip_player.h"
#include "engine/navigation/nav_features.h"
#include "engine/physics/colliders.h"
#include "game/characters/enemy_component.h"
#include "game/level_objects/gates/gate_component.h"
#include "game/level_objects/gates/pressure_plate_component.h"
#include "game/level_objects/gates/puzzle_nightmare_controller.h"
#include "game/level_objects/gates/triggered_gate_controller.h"
#include "support/world_test.h"

namespace {

/// A wing swings a quarter turn in a second; a plate sinks a tenth in half a second.
constexpr std::string_view CLIPS = R"(<Clips>
    <Clip name="Swing"><Key at="0"/><Key at="1" Self="0 90 0" ease="Linear"/></Clip>
    <Clip name="Take 001"><Key at="0"/><Key at="0.5" Self.move="0 -0.1 0" ease="Linear"/></Clip>
  </Clips>)";

/// A gate of that class and those attributes at the origin, its wings of the fixed names.
std::string Gate(std::string_view name, std::string_view component, float x = 0) {
    // The component text is pasted in right after the opening bracket, so it may carry attributes
    // after the class name, as in `GateComponent closeAutomatically="true"`. The trigger is 4
    // wide, so a gate at x = 10 reaches from 8 to 12 and is clear of one at 0, which ends at 2.
    return fmt::format(R"(
        <Object name="{0}" position="{2} 0 0"><BoxCollider size="4 3 2" isTrigger="true"/><NavObstacle size="4 3 1"/>
          <{1} rightGateAnimationName="Swing" leftGameAnimationName="Swing"/>
          <Object name="Str_Portal_Left_Model" position="-1 0 0"><ClipPlayer clips="gates"/></Object>
          <Object name="Str_Portal_Right_Model" position="1 0 0"><ClipPlayer clips="gates"/></Object>
        </Object>)",
                       name, component, x);
}

/// The hero, a bandit and a villager, all away from the origin.
constexpr std::string_view WALKERS = R"(
    <Object name="Hero" tag="Player" layer="Player" position="0 0 -30"><SphereCollider radius="0.5"/></Object>
    <Object name="Bandit" tag="Enemy" layer="Character" position="0 0 -40"><SphereCollider radius="0.5"/></Object>
    <Object name="Villager" tag="NPC" layer="Character" position="0 0 -50"><SphereCollider radius="0.5"/></Object>)";

// Holds the steps that the gate, plate and puzzle tests share. Objects are looked up by name or
// path in the loaded world, so Load has to run before the other helpers are of use.
class GatesTest : public WorldTest {
protected:
    // The clip file is added before the objects, whose clip players refer to it as "gates". The
    // walkers are appended to each level, and the frames at the end let the components start
    // before a test touches them.
    void Load(std::string_view objects) {
        world.AddFile("animation/gates.clips.xml", std::string(CLIPS));
        world.LoadObjects(fmt::format("{}{}", objects, WALKERS));
        world.RunFrames();
    }

    // Sets the walker down at the place in one jump, so he touches nothing on the way. The time
    // that follows lets the physics notice the triggers he left and entered; without it no gate or
    // plate would react.
    void Walk(std::string_view who, Vec3 to, TestWorld::Duration time = 0.1s) {
        ObjectAt(who).GetTransform().SetPosition(to);
        world.RunFor(time);
    }

    // Gives the yaw in degrees, relative to the gate: 0 is shut and 90 is the end of the Swing
    // clip.
    static float WingYaw(std::string_view gate, std::string_view wing = "Str_Portal_Left_Model") {
        return ToEuler(ObjectAt(fmt::format("{}/{}", gate, wing)).GetTransform().LocalRotation()).y;
    }
    static bool IsBlocking(std::string_view gate) { return ComponentAt<NavObstacle>(gate).IsEnabled(); }
};

TEST_F(GatesTest, AGateSwingsOpenForItsTagsAndShutsBehindThemOnlyWhenItClosesByItself) {
    // The gates stand ten units apart, so the hero leaves the first trigger in the same jump that
    // takes him into the second.
    Load(Gate("Shutting", R"(GateComponent closeAutomatically="true")") + Gate("Staying", "GateComponent", 10));
    auto& shutting = ComponentAt<GateComponent>("Shutting");
    // The bandit's tag is not among those the gate opens for. He stays in the trigger from here
    // on, so the later closing also shows that he does not hold the gate open.
    Walk("Bandit", {}, 1.5s);
    EXPECT_FALSE(shutting.isOpen());
    EXPECT_TRUE(IsBlocking("Shutting"));

    // At 90 degrees a second the wing is at roughly 67 degrees after 0.75 seconds. The flag and
    // the obstacle have changed already, while it is still swinging.
    Walk("Hero", {}, 0.75s);
    EXPECT_TRUE(shutting.isOpen());
    EXPECT_FALSE(IsBlocking("Shutting"));
    EXPECT_GT(WingYaw("Shutting"), 30);
    // By now 1.75 seconds have passed for a clip of one second, so the wing must rest on its last
    // key.
    world.RunFor(1s);
    EXPECT_NEAR(WingYaw("Shutting", "Str_Portal_Right_Model"), 90, 0.1f);

    // Out of the one and through the other: it plays its clip backwards from the end.
    Walk("Hero", {10, 0, 0}, 0.5s);
    // Half a second into the way back the wing is near 45 degrees, yet the gate already counts as
    // shut and blocks paths again. The wide tolerance leaves room for the frames until the exit is
    // noticed.
    EXPECT_FALSE(shutting.isOpen());
    EXPECT_TRUE(IsBlocking("Shutting"));
    EXPECT_NEAR(WingYaw("Shutting"), 45, 10);
    world.RunFor(1s);
    EXPECT_NEAR(WingYaw("Shutting"), 0, 0.1f);

    // The hero stood at this gate for 1.5 seconds in all, so it was fully open before he left.
    // Without closeAutomatically his leaving changes neither wing nor obstacle.
    Walk("Hero", {0, 0, -30}, 1.5s);
    EXPECT_TRUE(ComponentAt<GateComponent>("Staying").isOpen());
    EXPECT_NEAR(WingYaw("Staying"), 90, 0.1f);
    EXPECT_FALSE(IsBlocking("Staying"));
}

TEST_F(GatesTest, AGenericGateOpensForAnyoneWhoWalksAndLeavesPathsAlone) {
    Load(Gate("Gate", R"(GateComponentGeneric closeAutomatically="true")"));
    auto& gate = ComponentAt<GateComponentGeneric>("Gate");
    for (const char* walker : {"Hero", "Bandit", "Villager"}) {
        SCOPED_TRACE(walker);
        // The starting place is read before the walk, so that each walker can be sent back and the
        // next one finds an empty trigger.
        const Vec3 away = ObjectAt(walker).GetTransform().Position();
        Walk(walker, {}, 1.5s);
        EXPECT_TRUE(gate.isOpen());
        EXPECT_NEAR(WingYaw("Gate"), 90, 0.1f);
        Walk(walker, away, 1.5s);
        EXPECT_FALSE(gate.isOpen());
        EXPECT_NEAR(WingYaw("Gate"), 0, 0.1f);
        EXPECT_TRUE(IsBlocking("Gate"));  // not its own
    }

    // For this class the setting also governs a direct call: with it off, close() leaves the gate
    // open. GateComponent differs, as its Close() works without the setting in the next test.
    gate.closeAutomatically = false;
    gate.open();
    gate.close();
    EXPECT_TRUE(gate.isOpen());
}

TEST_F(GatesTest, AWingWithoutItsClipSaysSoAndTheOtherStillSwings) {
    // One gate with a single faulty wing, the wing that must still swing, and the exact error
    // expected on each opening and closing.
    struct Case {
        std::string_view component;
        std::string_view wings;  // one wing lacks its clip or its clip player
        std::string_view moving;
        std::string_view error;
    };
    // The four faults are a clip name that is not in the file, a wing object without a clip
    // player, and a missing name for the right and then for the left wing. The generic gates set
    // closeAutomatically because their close() would otherwise do nothing.
    const std::vector<Case> cases{
        {"GateComponent", R"(leftGate="./Left" rightGateAnimationName="Missing" leftGameAnimationName="Swing")", "Left",
         "[GateComponent] rightGateAnimation or rightGateAnimationName is null!"},
        {"GateComponent", R"(rightGateAnimationName="Swing" leftGameAnimationName="Swing" leftGate="./Bare")", "Right",
         "[GateComponent] leftGateAnimation or leftGameAnimationName is null!"},
        {"GateComponentGeneric", R"(leftGate="./Left" leftGameAnimationName="Swing" closeAutomatically="true")", "Left",
         "[GateComponentGeneric] rightGateAnimation or rightGateAnimationName is null!"},
        {"GateComponentGeneric", R"(leftGate="./Left" rightGateAnimationName="Swing" closeAutomatically="true")",
         "Right", "[GateComponentGeneric] leftGateAnimation or leftGameAnimationName is null!"},
    };
    std::string gates;
    // Gates are set ten units apart along x, and the walkers stay at z = -30 and beyond, so only
    // the direct calls below move a wing.
    for (int index = 0; index < Count(cases); ++index) {
        gates += fmt::format(R"(<Object name="Gate{0}" position="{1} 0 0"><BoxCollider size="4 3 2" isTrigger="true"/>
              <{2} rightGate="./Right" {3}/>
              <Object name="Left"><ClipPlayer clips="gates"/></Object>
              <Object name="Right"><ClipPlayer clips="gates"/></Object><Object name="Bare"/></Object>)",
                             index, 10 * index, cases[index].component, cases[index].wings);
    }
    Load(gates);
    for (int index = 0; index < Count(cases); ++index) {
        const Case& c = cases[index];
        SCOPED_TRACE(c.error);
        const std::string name = fmt::format("Gate{}", index);
        const bool isGeneric = c.component == "GateComponentGeneric";
        // The two classes spell their methods differently and are looked up by type, so this and
        // the next lambda hide the choice from the checks.
        const auto swing = [&](bool opening) {
            if (isGeneric) {
                opening ? ComponentAt<GateComponentGeneric>(name).open()
                        : ComponentAt<GateComponentGeneric>(name).close();
            } else {
                opening ? ComponentAt<GateComponent>(name).Open() : ComponentAt<GateComponent>(name).Close();
            }
        };
        const auto isOpen = [&] {
            return isGeneric ? ComponentAt<GateComponentGeneric>(name).isOpen()
                             : ComponentAt<GateComponent>(name).isOpen();
        };
        // The faulty wing costs one error but does not stop the opening: the gate counts as open
        // at once, and the other wing reaches 90 degrees within the 1.5 seconds.
        swing(true);
        EXPECT_EQ(log.TakeErrors(c.error), 1);
        EXPECT_TRUE(isOpen());
        world.RunFor(1.5s);
        EXPECT_NEAR(WingYaw(name, c.moving), 90, 0.1f);
        swing(true);  // open already: nothing to say
        swing(false);
        // Two calls came before this count, and the single error belongs to the closing. An
        // opening that did not return early would have made it two.
        EXPECT_EQ(log.TakeErrors(c.error), 1);
        EXPECT_FALSE(isOpen());
    }
}

// Neither plate names a clip, so their sinking shows that the component picks "Take 001" by
// itself. Plate accepts heroes and enemies; Trap lists no tags and answers only the hero among
// those who step on it here.
constexpr std::string_view PLATES = R"(
    <Object name="Plate"><BoxCollider size="2 1 2" isTrigger="true"/><ClipPlayer clips="gates"/>
      <PressurePlateComponent tags="Player, Enemy"/></Object>
    <Object name="Trap" position="10 0 0"><BoxCollider size="2 1 2" isTrigger="true"/><ClipPlayer clips="gates"/>
      <PressurePlateComponent isOnce="true"/></Object>)";

TEST_F(GatesTest, APlateCountsEveryStepOnAndOffSoTheFirstToLeaveRaisesIt) {
    Load(PLATES);
    auto& plate = ComponentAt<PressurePlateComponent>("Plate");
    int presses = 0;
    int releases = 0;
    // The counters record events, not states, which is how the test tells a second step on a
    // lowered plate from no step at all.
    plate.OnPressed.Add(&ObjectAt("Plate"), [&] { ++presses; });
    plate.OnReleased.Add(&ObjectAt("Plate"), [&] { ++releases; });
    const auto height = [] { return ObjectAt("Plate").GetTransform().Position().y; };

    // The villager's tag is not listed, so he is ignored. He stays on the plate to the end without
    // keeping it down.
    Walk("Villager", {}, 0.6s);
    EXPECT_FALSE(plate.isActivate);
    // The clip lasts half a second, so after 0.6 seconds the plate is at its lowest, 0.1 under its
    // start.
    Walk("Hero", {}, 0.6s);
    EXPECT_TRUE(plate.isActivate);
    EXPECT_NEAR(height(), -0.1f, 1e-3f);
    Walk("Bandit", {0.5f, 0, 0});
    EXPECT_NEAR(height(), -0.1f, 1e-3f);  // down already, it does not start over
    // A quarter of a second is half the clip, so the rising plate is halfway, at -0.05.
    Walk("Hero", {0, 0, -30}, 0.25s);
    EXPECT_FALSE(plate.isActivate);  // with the bandit still on it
    EXPECT_NEAR(height(), -0.05f, 0.01f);
    world.RunFor(0.5s);
    EXPECT_NEAR(height(), 0, 1e-3f);
    Walk("Bandit", {0, 0, -40});
    EXPECT_NEAR(height(), 0, 1e-3f);  // up already, it stays up
    // The hero and the bandit each count once on and once off, though the plate sank and rose only
    // once.
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(releases, 2);
}

TEST_F(GatesTest, AOneTimePlateStaysDownOnceSteppedOn) {
    Load(PLATES);
    auto& trap = ComponentAt<PressurePlateComponent>("Trap");
    // The bandit is left standing on the trap, so the hero alone is what sets it off in the next
    // step.
    Walk("Bandit", {10, 0, 0});
    EXPECT_FALSE(trap.isActivate);
    Walk("Hero", {10, 0, 0}, 0.6s);
    Walk("Hero", {0, 0, -30}, 0.6s);
    EXPECT_TRUE(trap.isActivate);
    // With its trigger off the plate can notice no further step on or off, so it stays down after
    // the hero has gone.
    EXPECT_FALSE(ComponentAt<BoxCollider>("Trap").IsEnabled());
    EXPECT_NEAR(ObjectAt("Trap").GetTransform().Position().y, -0.1f, 1e-3f);
}

/// A gate behind two plates and two guards.
class TriggeredGateTest : public GatesTest {
protected:
    // Loading in the constructor gives every test here the same start. The gate has
    // openAutomatically off and no collider, so walkers cannot open it. The guards have no
    // colliders either, so standing at the origin does not press Plate.
    TriggeredGateTest() {
        Load(fmt::format(R"({}
            <Object name="Guard1"><EnemyComponent totalHealth="10" health="10"/></Object>
            <Object name="Guard2"><EnemyComponent totalHealth="10" health="10"/></Object>
            <Object name="Gate" position="0 0 20"><NavObstacle/>
              <GateComponent openAutomatically="false" rightGateAnimationName="Swing" leftGameAnimationName="Swing"/>
              <TriggeredGateController delay="2" pressurePlates="/Plate, /Trap" enemies="/Guard1, /Guard2"/>
              <Object name="Str_Portal_Left_Model"><ClipPlayer clips="gates"/></Object>
              <Object name="Str_Portal_Right_Model"><ClipPlayer clips="gates"/></Object></Object>)",
                         PLATES));
        gate = ComponentAt<GateComponent>("Gate");
    }

    // Twenty damage against ten health kills in one blow.
    static void Kill(std::string_view guard) { ComponentAt<EnemyComponent>(guard).DealDamage(20, {}, false); }

    Ref<GateComponent> gate;
};

TEST_F(TriggeredGateTest, TheGateOpensAfterTheDelayOnceThePlatesAreHeldAndTheGuardsDead) {
    // The conditions are met one by one: first guard, trap, plate, second guard. The gate must
    // stay shut until the last of them.
    Kill("Guard1");
    Walk("Bandit", {10, 0, 0});  // not for the trap
    Walk("Hero", {10, 0, 0});
    // Three seconds is longer than the delay of two, so a countdown that ignored the living guard
    // would have opened the gate by now.
    Walk("Bandit", {}, 3s);
    EXPECT_FALSE(gate->isOpen());  // a guard lives
    // The hero may leave the trap because it is a one-time plate and stays down; the bandit still
    // holds the other.
    Walk("Hero", {0, 0, -30});
    Kill("Guard2");
    // The delay counts from the second guard's death. Looking at 1.9 and again at 2.1 seconds
    // brackets the two seconds.
    world.RunFor(1.9s);
    EXPECT_FALSE(gate->isOpen());
    world.RunFor(0.2s);
    EXPECT_TRUE(gate->isOpen());

    // A plate that rises later changes nothing.
    Walk("Bandit", {0, 0, -40}, 2s);
    EXPECT_TRUE(gate->isOpen());
}

TEST_F(TriggeredGateTest, AGuardWhoIsGoneCountsAsDead) {
    Kill("Guard1");
    // The controller still lists this guard after his object is destroyed, and the missing entry
    // must not hold the gate shut.
    DestroyNow(&ObjectAt("Guard2"));
    Walk("Hero", {10, 0, 0});
    // The bandit's step is the last condition, so the delay of two seconds runs from here.
    Walk("Bandit", {}, 1.9s);
    EXPECT_FALSE(gate->isOpen());
    world.RunFor(0.2s);
    EXPECT_TRUE(gate->isOpen());
}

TEST_F(TriggeredGateTest, WithNothingToWaitForItOpensWheneverItIsAsked) {
    auto& controller = ComponentAt<TriggeredGateController>("Gate");
    // With both lists empty no plate or guard is left to prompt the controller, so UnlockGate is
    // called by hand. Empty lists count as fulfilled.
    controller.pressurePlates.clear();
    controller.enemies.clear();
    controller.delay = 0;
    controller.UnlockGate();
    world.RunFrames(2);
    EXPECT_TRUE(gate->isOpen());
}

/// Rocks that slide a unit a step, at most three units from their solved places at the origin's row.
class PuzzleTest : public GatesTest {
protected:
    // Takes the Rock entries as XML. PlateX pushes forward and PlateBackX, without playForward,
    // backward. Both are children of the puzzle, whereas Stray has the settings of PlateX but lies
    // outside it.
    void LoadRocks(std::string_view rocks) {
        Load(fmt::format(R"(
            <Object name="Puzzle"><PuzzleNightmareController><rocks>{}</rocks></PuzzleNightmareController>
              <Object name="PlateX" position="0 0 -10"><BoxCollider size="2 1 2" isTrigger="true"/>
                <PuzzlePressurePlateComponent movementAxis="X" playForward="true" layerMask="Player"/></Object>
              <Object name="PlateBackX" position="5 0 -10"><BoxCollider size="2 1 2" isTrigger="true"/>
                <PuzzlePressurePlateComponent movementAxis="X" layerMask="Player"/></Object>
              <Object name="Place0" position="0 0 0"><NavObstacle/></Object>
              <Object name="Place1" position="0 0 5"><NavObstacle/></Object>
              <Object name="Rock0"/><Object name="Rock1"/></Object>
            <Object name="Stray" position="-5 0 -10"><BoxCollider size="2 1 2" isTrigger="true"/>
              <PuzzlePressurePlateComponent movementAxis="X" playForward="true" layerMask="Player"/></Object>)",
                         rocks));
        puzzle = ComponentAt<PuzzleNightmareController>("Puzzle");
    }

    // The index ties RockN to PlaceN. At speed 4 a step of one unit takes a quarter of a second.
    static std::string RockEntry(int index, std::string_view attributes) {
        return fmt::format(
            R"(<Rock rockTransform="/Puzzle/Rock{0}" finalTransform="/Puzzle/Place{0}" speed="4" movementDisplacement="1"
                     maxDisplacement="3" {1}/>)",
            index, attributes);
    }
    static Vec3 RockAt(int index) { return ObjectAt(fmt::format("Puzzle/Rock{}", index)).GetTransform().Position(); }

    Ref<PuzzleNightmareController> puzzle;
};

TEST_F(PuzzleTest, ARockPlacedOffTheStepsSnapsToTheNearestWithinReach) {
    struct Case {
        float x;
        float snapped;
    };
    // The nearest whole step wins, and a tie goes to the even one: 1.5 and 2.5 both give 2. Beyond
    // reach the limit holds, so 7 gives 3 and -9 gives -3.
    for (const Case& each : {Case{1.6f, 2}, Case{2.5f, 2}, Case{1.5f, 2}, Case{-0.4f, 0}, Case{7, 3}, Case{-9, -3}}) {
        SCOPED_TRACE(each.x);
        PuzzleNightmareController::Rock rock;
        const Ref<SceneObject> stone = SceneObject::Create("Stone");
        const Ref<SceneObject> place = SceneObject::Create("Place");
        place->GetTransform().SetPosition({0, 0, 5});
        // Height 1 and depth 2 are off the rock's row on purpose: snapping must also bring these
        // to the solved place's 0 and 5.
        stone->GetTransform().SetPosition({each.x, 1, 2});
        rock.rockTransform = stone->GetTransform();
        rock.finalTransform = place->GetTransform();
        rock.movementDisplacement = 1;
        rock.maxDisplacement = 3;
        rock.Initialize();
        EXPECT_TRUE(IsNear(stone->GetTransform().Position(), {each.snapped, 0, 5}));
        // The target is kept as an offset from the solved place, so its z is 0 although the rock
        // stands at z = 5.
        EXPECT_TRUE(IsNear(rock.targetPositon, {each.snapped, 0, 0}));
    }
}

TEST_F(PuzzleTest, PlatesStepTheRocksOfTheirAxisUntilTheLimit) {
    LoadRocks(RockEntry(0, R"(movementAxis="X")") + RockEntry(1, R"(movementAxis="X" inverseMovement="true")"));
    // The rock is moved after loading, so its starting step has to be worked out again; otherwise
    // the puzzle would still take it to be at its solved place.
    ObjectAt("Puzzle/Rock0").GetTransform().SetPosition({2, 0, 0});
    for (PuzzleNightmareController::Rock& rock : puzzle->rocks) rock.CalculateInitialPosition();
    world.RunFrames();
    // A place blocks paths while its rock is elsewhere and lets them through once the rock is on
    // it. The first rock is two steps off, the second is home.
    EXPECT_TRUE(ComponentAt<NavObstacle>("Puzzle/Place0").IsEnabled());
    EXPECT_FALSE(ComponentAt<NavObstacle>("Puzzle/Place1").IsEnabled());

    // One second is ample for a slide of a quarter second. Walking off again makes the next visit
    // count as a new step.
    const auto step = [&](std::string_view plate) {
        Walk("Hero", ObjectAt(plate).GetTransform().Position(), 1s);
        Walk("Hero", {0, 0, -30});
    };
    step("Puzzle/PlateX");
    EXPECT_TRUE(IsNear(RockAt(0), {3, 0, 0}));
    EXPECT_TRUE(IsNear(RockAt(1), {-1, 0, 5}));
    step("Puzzle/PlateX");  // at its limit the first stays
    EXPECT_TRUE(IsNear(RockAt(0), {3, 0, 0}));
    EXPECT_TRUE(IsNear(RockAt(1), {-2, 0, 5}));
    // Three steps back take the first rock from 3 to 0 and the inverse one from -2 to 1, so the
    // two places swap their blocking.
    for (int i = 0; i < 3; ++i) step("Puzzle/PlateBackX");
    EXPECT_TRUE(IsNear(RockAt(0), {0, 0, 0}));
    EXPECT_TRUE(IsNear(RockAt(1), {1, 0, 5}));
    EXPECT_FALSE(ComponentAt<NavObstacle>("Puzzle/Place0").IsEnabled());
    EXPECT_TRUE(ComponentAt<NavObstacle>("Puzzle/Place1").IsEnabled());

    step("Stray");  // a plate outside the puzzle moves nothing
    EXPECT_TRUE(IsNear(RockAt(0), {0, 0, 0}));
}

TEST_F(PuzzleTest, ARockSlidesAtItsSpeedAndOnlyItsAxisMovesIt) {
    LoadRocks(RockEntry(0, R"(movementAxis="Z")") + RockEntry(1, R"(movementAxis="X")"));
    puzzle->Move(PuzzleMovementAxis::Z, true);
    // An eighth of a second at speed 4 is half a unit. The rock has left its place, so that place
    // blocks paths during the slide.
    world.RunFor(0.125s);
    EXPECT_NEAR(RockAt(0).z, 0.5f, 0.07f);
    EXPECT_TRUE(ComponentAt<NavObstacle>("Puzzle/Place0").IsEnabled());
    // After 0.375 seconds the slide is over, and the rock must stop exactly at one unit instead of
    // running on to 1.5.
    world.RunFor(0.25s);
    EXPECT_TRUE(IsNear(RockAt(0), {0, 0, 1}));
    EXPECT_TRUE(IsNear(RockAt(1), {0, 0, 5}));
}

}  // namespace
