/*
 * Drives the animator graph of the game's figures through its parameters and checks the states,
 * events, times and motion that follow. Spawn makes a bare figure with an EventClock on its
 * object, Order sets parameters and restarts that clock, and ComesHomeWhenReleased lets go of them
 * and waits for the idle state, from which the next case can start. The other helpers use the
 * figure that Spawn stored, so it has to come first. Parameters, states and events are found by
 * name, so a renaming in the graph must be repeated here.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/model.h"
#include "support/bare_figure.h"
#include "support/world_test.h"

namespace {

// Notes when each animation event reaches the figure's object, in seconds since the last Order.
class EventClock : public Component {
public:
    static void Describe(Type<EventClock>& type) { type.Operation("onAnimationEvent", &EventClock::Stamp); }

    // The same event again overwrites its time: one that comes at 0.5 and at 1.2 seconds is kept
    // as 1.2.
    void Stamp(const std::string& event) { times[event] = Time::Now() - start; }

    float start = 0;
    // Order doesn't empty this, so a test that asks whether an event came clears it first. Reading
    // a missing event with [] gives 0, not an error.
    std::map<std::string, float> times;
};

// The graph must hold these as triggers. ComesHomeWhenReleased waits until none of them is
// pending, and the random test draws from this list.
constexpr std::array TRIGGERS{"GotHit",          "Parry",         "Jump",           "AttackTrigger",
                              "AttackQuickDraw", "SpecialAttack", "BowLongShooting"};
// Parameters that stay as set until they are lowered. ComesHomeWhenReleased lowers them all;
// Grounded is not among them because its value at rest is true.
constexpr std::array HELD{"Walking",          "Falling",         "FallShort", "DrawSword",         "SheatheSword",
                          "DefendBool",       "DefendHit",       "Dodge",     "DyingBool",         "IsStun",
                          "BowLongPreparing", "KiPowerInvoking", "Praying",   "InteractionObjects"};

class FigureTest : public WorldTest {
protected:
    // Points animator and clock at the new figure, so a test may call it again for another look.
    void Spawn(std::string_view look = "characters/figure_hero") {
        // These tests are about the graph alone.
        animator = SpawnBareFigure(look);
        // Lets the animation move the figure's transform, which the tests of cuts and dodges
        // measure.
        animator->applyRootMotion = true;
        clock = animator->GetObject().AddComponent<EventClock>();
    }

    // Gives the part of the path after its last dot: "Base Layer.Jump/Fall.Fall" becomes "Fall".
    // Without a dot, rfind gives npos, adding 1 wraps to 0, and the whole path comes back.
    std::string_view State(int layer = 0) const {
        const std::string_view path = animator->CurrentStatePath(layer);
        return path.substr(path.rfind('.') + 1);
    }

    // The joint must exist, as the result of the search is used unchecked.
    Transform& Joint(std::string_view name) const { return animator->GetObject().FindDescendant(name)->GetTransform(); }

    /// "Dodge AttackDirection=3 Grounded=0".
    void Order(std::string_view settings) const {
        // A word without a value sets 1, and "=0" lowers a parameter. SetFloat serves for floats,
        // flags and triggers alike. A value must parse as a number, since the result is
        // dereferenced at once.
        for (const std::string_view setting : Words(settings)) {
            const std::vector<std::string_view> sides = Split(setting, '=');
            animator->SetFloat(sides.front(), sides.size() > 1 ? *ParseFloat(sides.back()) : 1);
        }
        // No frame has run since the parameters were set, so times count from the moment of the
        // order.
        clock->start = Time::Now();
    }

    // Returns false if the figure isn't home within 8 seconds. InCombat, directions, codes and
    // speed multipliers keep their values: after CombatLocomotionSpeedMultiplier=2 the next order
    // still finds 2, unless it sets its own.
    [[nodiscard]] bool ComesHomeWhenReleased() {
        for (const char* name : HELD) animator->SetBool(name, false);
        animator->SetBool("Grounded", true);
        animator->SetFloat("SpeedForward", 0);
        // Home depends on InCombat, which the release leaves alone, so a figure in combat must
        // settle in IdleCombat.
        const std::string_view home = animator->GetBool("InCombat") ? "IdleCombat" : "Idle";
        const auto isPending = [&](const char* trigger) { return animator->GetBool(trigger); };
        // Both layers must be at rest and no trigger may be pending; a leftover trigger could fire
        // in the middle of the next case.
        return world.RunUntil(
            [&] { return State() == home && State(1) == "Empty" && std::ranges::none_of(TRIGGERS, isPending); }, 8s);
    }

    Ref<Animator> animator;
    Ref<EventClock> clock;
};

TEST_F(FigureTest, EveryStateIsReachedByItsOrdersAndLeadsHome) {
    // With the 20 attacks and 3 interactions added below, these 17 make 40 orders, each given once
    // out of combat and once in it. A new state in the graph needs an order here that reaches it.
    std::vector<std::string> orders{"Walking",
                                    "Dodge",
                                    "Parry",
                                    "GotHit",
                                    "IsStun",
                                    "DyingBool",
                                    "KiPowerInvoking",
                                    "Praying",
                                    "AttackQuickDraw",
                                    "BowLongPreparing",
                                    "BowLongPreparing=0 BowLongShooting",
                                    "DrawSword",
                                    "SheatheSword",
                                    "DefendBool",
                                    "DefendHit",
                                    "Jump Falling Grounded=0",
                                    "Walking SpeedForward CombatLocomotionSpeedMultiplier=2"};
    for (int code = 0; code < 10; ++code) {
        orders.push_back(fmt::format("AttackTrigger AttackDirection={}", code));
        orders.push_back(fmt::format("SpecialAttack SpecialAttackCode={}", code));
    }
    for (int type = 0; type < 3; ++type) orders.push_back(fmt::format("InteractionObjects InteractionType={}", type));

    Spawn();
    std::set<std::string_view> seen;
    // Listens through the whole test, so states that the figure only passes through on its way
    // home are noted too, on both layers.
    animator->OnIkPass.Add([&] { seen.insert({animator->CurrentStatePath(0), animator->CurrentStatePath(1)}); });
    for (const bool inCombat : {false, true}) {
        animator->SetBool("InCombat", inCombat);
        for (const std::string& order : orders) {
            Order(order);
            // Gives the order time to take hold before the release.
            world.RunFor(0.4s);
            EXPECT_TRUE(ComesHomeWhenReleased()) << order << " ends in " << State() << " and " << State(1);
            world.RunFrames();
            // At home the root must be exactly still; any drift left in an idle state would fail
            // here.
            EXPECT_EQ(animator->Velocity(), Vec3{}) << order;
        }
    }
    // The game names Block and never asks for it.
    animator->CrossFade("Base Layer.Combat.Block", 0);
    // Entering Block by hand also puts it among the seen paths, which the check of the whole graph
    // below asks for.
    EXPECT_TRUE(ComesHomeWhenReleased());

    // The poses of the victory and defeat windows hold until the window ends them.
    Order("Victory");
    // Victory is still raised, so even 3 seconds later the figure may not have left the pose.
    world.RunFor(3s);
    EXPECT_EQ(State(), "Victory");
    // Both cases start from Defeat and differ in the restart asked for. The second ends in
    // IdleCombat because InCombat is still set from the last round of the loop above.
    for (const auto& [order, end] :
         {std::pair{"Victory=0 RestartFromBeginning", "Defeated"}, {"RestartFromCheckpoint", "IdleCombat"}}) {
        animator->CrossFade("Base Layer.Defeat", 0);
        world.RunFrames();
        Order(order);
        world.RunFor(3s);
        EXPECT_EQ(State(), end);
        // Lowered so that the next case asks for the checkpoint alone.
        Order("RestartFromBeginning=0");
    }

    // A state that no order reached fails here, which catches states cut off by a wrong or missing
    // transition.
    for (const AnimatorGraph::Layer& layer : animator->graph->layers) {
        for (const AnimatorGraph::State& state : layer.states) EXPECT_TRUE(seen.contains(state.path)) << state.path;
    }
    // The opposite check: these paths must exist and have been entered. Block and Defeat are not
    // listed, as the test enters them itself by CrossFade.
    for (const char* path : {"Idle", "Combat.IdleCombat", "NormalLocomotion.IdleToRun", "NormalLocomotion.Run",
                             "NormalLocomotion.RunToIdle", "Jump/Fall.Jump", "Jump/Fall.Fall", "Jump/Fall.Soft_Land",
                             "Death", "Hit", "Combat.Dodge", "Combat.Parry", "Combat.AttackAnimations.BowLongPreparing",
                             "Combat.KiPowerInvokation", "Combat.Stun", "Victory", "Defeated", "Rise"}) {
        EXPECT_TRUE(seen.contains(fmt::format("Base Layer.{}", path))) << path;
    }
}

// Looks the names up in the graph itself, for two looks, and then plays the attacks, shots and
// dodge to see that their events arrive.
TEST_F(FigureTest, HasEveryPathParameterTagAndEventThatTheGameNames) {
    constexpr std::array BASE_PATHS{"Idle",
                                    "Combat.IdleCombat",
                                    "NormalLocomotion.IdleToRun",
                                    "NormalLocomotion.Run",
                                    "NormalLocomotion.RunToIdle",
                                    "Jump/Fall.Jump",
                                    "Jump/Fall.Fall",
                                    "Jump/Fall.Soft_Land",
                                    "Death",
                                    "Hit",
                                    "Combat.Dodge",
                                    "Combat.Parry",
                                    "Combat.Block",
                                    "Combat.AttackAnimations.BowLongPreparing",
                                    "Combat.KiPowerInvokation",
                                    "Combat.Stun",
                                    "Victory",
                                    "Defeat",
                                    "Defeated",
                                    "Rise"};
    constexpr std::array UPPER_PATHS{"SwordDraw", "SwordSheathe", "Defend", "DefendHit"};
    // These need only exist; whether they are triggers isn't checked.
    constexpr std::array OTHERS{"SpeedForward",
                                "SpeedStrafe",
                                "GotHitCombo",
                                "InCombat",
                                "InteractionType",
                                "AttackDirection",
                                "WeaponType",
                                "Grounded",
                                "FallBig",
                                "Rotating",
                                "IdleCombatFloat",
                                "LongRangeType",
                                "AttackSpeedMultiplier",
                                "NormalLocomotionSpeedMultiplier",
                                "CombatLocomotionSpeedMultiplier",
                                "IdlePose",
                                "SpecialAttackCode"};
    for (const char* look : {"characters/figure_hero", "characters/figure_bandit"}) {
        SCOPED_TRACE(look);
        Spawn(look);
        const AnimatorGraph& graph = *animator->graph;
        // Compares the hash of the full path, so the layer's name must stand in front: "Base
        // Layer.Idle", not "Idle".
        const auto hasState = [&](int layer, const std::string& path) {
            const auto& states = graph.layers[layer].states;
            return std::ranges::find(states, HashName(path), &AnimatorGraph::State::pathHash) != states.end();
        };
        ASSERT_EQ(animator->LayerCount(), 2);
        for (const char* path : BASE_PATHS) EXPECT_TRUE(hasState(0, fmt::format("Base Layer.{}", path))) << path;
        for (const char* path : UPPER_PATHS) EXPECT_TRUE(hasState(1, fmt::format("Layer2.{}", path))) << path;

        // An unknown name gives null, so the expectation fails with that name and no parameter is
        // read at a wrong index.
        const auto parameter = [&](const char* name) -> const AnimatorGraph::Parameter* {
            const int index = graph.FindParameter(HashName(name));
            return index == AnimatorGraph::NONE ? nullptr : &graph.parameters[index];
        };
        for (const char* name : TRIGGERS) EXPECT_TRUE(parameter(name) && parameter(name)->isTrigger) << name;
        for (const char* name : HELD) EXPECT_TRUE(parameter(name) && !parameter(name)->isTrigger) << name;
        for (const char* name : OTHERS) EXPECT_TRUE(parameter(name)) << name;
        // Read before any order is given, so these are the values that a new figure starts with.
        for (const char* name : {"Grounded", "AttackSpeedMultiplier", "NormalLocomotionSpeedMultiplier",
                                 "CombatLocomotionSpeedMultiplier"}) {
            EXPECT_EQ(animator->GetFloat(name), 1) << name;
        }

        // Each tag is checked both ways: a melee state without Attack fails, and so does a state
        // elsewhere that carries it. The test of the cuts relies on this tag to see when a cut
        // ends.
        for (const AnimatorGraph::State& state : graph.layers[0].states) {
            const bool isMelee = state.path.starts_with("Base Layer.Combat.AttackAnimations.Melee.");
            EXPECT_EQ(state.tagHash == HashName("Attack"), isMelee) << state.path;
            const bool isStepping = state.path.ends_with(".Strafe") || state.path.ends_with(".Charge");
            EXPECT_EQ(state.tagHash == HashName("CombatLocomotion"), isStepping) << state.path;
        }

        const std::pair<std::string, std::vector<const char*>> plays[] = {
            {"AttackTrigger", {"EffectiveAttackStart", "PerfectParryStart", "ParryEnd", "FxOn", "FxOff"}},
            {"AttackQuickDraw", {"EffectiveAttackStart", "PerfectParryStart", "ParryEnd", "FxOn", "FxOff"}},
            {"SpecialAttack SpecialAttackCode=1", {"EffectiveAttackStart", "SpecialAttackHit", "FxOn", "FxOff"}},
            {"SpecialAttack SpecialAttackCode=3", {"EffectiveAttackStart", "SpecialAttackHit", "FxOn", "FxOff"}},
            {"SpecialAttack SpecialAttackCode=5", {"EffectiveAttackStart", "SpecialAttackHit", "FxOn", "FxOff"}},
            {"SpecialAttack SpecialAttackCode=7", {"EffectiveAttackStart", "SpecialAttackHit", "FxOn", "FxOff"}},
            {"SpecialAttack SpecialAttackCode=9", {"EffectiveAttackStart", "SpecialAttackHit", "FxOn", "FxOff"}},
            {"BowLongShooting", {"ShootArrow"}},
            {"BowLongShooting LongRangeType=3", {"ShootArrow"}},
            {"Dodge", {"EvasionTimeStart", "EvasionTimeEnd"}},
        };
        for (const auto& [order, events] : plays) {
            Order(fmt::format("InCombat {}", order));
            // Cleared for each play, or an event left from an earlier attack would pass for this
            // one's. Nothing is lost, as no frame has run since the order.
            clock->times.clear();
            // The release comes in the middle of the longer plays. A dodge takes 0.6 seconds, so
            // its EvasionTimeEnd must still arrive after Dodge is lowered.
            world.RunFor(0.3s);
            EXPECT_TRUE(ComesHomeWhenReleased()) << order;
            for (const char* event : events) EXPECT_TRUE(clock->times.contains(event)) << order << ": " << event;
        }
    }
}

// Gives 60 rounds of 8 random orders and asks after each round that the figure still finds its way
// home.
TEST_F(FigureTest, NoMixOfOrdersFreezesIt) {
    Spawn("characters/figure_bandit");
    for (int round = 0; round < 60; ++round) {
        for (int order = 0; order < 8; ++order) {
            animator->SetBool(HELD[Random::Range(0, Count(HELD))], Random::Value() < 0.7f);
            animator->SetTrigger(TRIGGERS[Random::Range(0, Count(TRIGGERS))]);
            animator->SetBool("InCombat", Random::Value() < 0.5f);
            // The upper bound is left out, as the indexing above needs, so 0 to 19 frames pass.
            // With 0, the next order joins this one before the graph has moved.
            world.RunFrames(Random::Range(0, 20));
        }
        // Stops at the first failure, since every round counts on starting from home.
        ASSERT_TRUE(ComesHomeWhenReleased()) << "round " << round << " ends in " << State() << " and " << State(1);
    }
}

TEST_F(FigureTest, OrdersThatMeetAreSettledByPriority) {
    // The second order comes 3 frames after the first, and the state is read one frame later.
    // attacksLater tells whether the attack asked for is still played after the release: a trigger
    // given during a hit waits and then cuts, while one given together with the hit and a stun is
    // dropped.
    const struct {
        const char *first, *then, *state;
        bool attacksLater;
    } cases[] = {
        {"", "GotHit Parry Dodge DyingBool AttackTrigger", "Death", false},
        {"", "GotHit IsStun AttackTrigger", "Hit", false},
        {"GotHit", "AttackTrigger", "Hit", true},
        {"IsStun", "Parry Dodge", "Stun", false},
        {"DyingBool", "GotHit AttackTrigger", "Death", false},
        {"DyingBool", "DyingBool=0 Praying", "Praying", false},
        {"", "AttackTrigger SpecialAttack SpecialAttackCode=7", "Spin", false},
        {"BowLongPreparing", "BowLongPreparing=0 BowLongShooting", "BowLongShooting", false},
    };
    Spawn();
    for (const auto& [first, then, state, attacksLater] : cases) {
        Order(first);
        world.RunFrames(3);
        Order(then);
        world.RunFrames();
        EXPECT_EQ(State(), state) << then;
        // Cleared after the state is checked, so a ParryEnd found below belongs to a cut made on
        // the way home.
        clock->times.clear();
        EXPECT_TRUE(ComesHomeWhenReleased());
        EXPECT_EQ(clock->times.contains("ParryEnd"), attacksLater) << then;
    }
}

TEST_F(FigureTest, TheStrongestOrdersInterruptEveryStateButThoseAboveThem) {
    // above names the states that the order may not break into. Parry and Dodge don't list each
    // other, so each must interrupt the other, while a stun must wait for a hit to end.
    const struct {
        const char *order, *state;
        std::vector<std::string_view> above;
    } orders[] = {
        {"DyingBool", "Death", {}},
        {"GotHit", "Hit", {"Death"}},
        {"IsStun", "Stun", {"Death", "Hit"}},
        {"Parry", "Parry", {"Death", "Stun", "Hit"}},
        {"Dodge", "Dodge", {"Death", "Stun", "Hit"}},
        {"KiPowerInvoking", "KiPowerInvokation", {"Death", "Stun", "Hit", "Parry", "Dodge"}},
    };
    Spawn();
    for (const auto& [order, target, above] : orders) {
        for (const AnimatorGraph::State& state : animator->graph->layers.front().states) {
            SCOPED_TRACE(fmt::format("{} in {}", order, state.path));
            // Puts the figure straight into each base state in turn, without the orders that
            // normally lead there.
            animator->CrossFade(state.path, 0);
            Order(order);
            world.RunFrames();
            const std::string_view name = std::string_view(state.path).substr(state.path.rfind('.') + 1);
            if (Contains(above, name)) {
                // Only the order's own state is ruled out; the figure may have moved on to some
                // other one.
                EXPECT_NE(State(), target);
            } else {
                EXPECT_EQ(State(), target);
            }
            ASSERT_TRUE(ComesHomeWhenReleased());
        }
    }
}

TEST_F(FigureTest, CutsKeepTheirTimesAndGoTheWayOfTheSwipe) {
    // The index is the AttackDirection: 0 cuts downward and 3 toward positive x.
    const Vec2 swipes[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    const struct {
        const char* look;
        // Seconds after the order. The bandit strikes later than the hero, at 0.75 against 0.4,
        // which leaves more time to answer him.
        float perfect, impact, end;
    } paces[] = {{"characters/figure_hero", 0.25f, 0.4f, 0.7f}, {"characters/figure_bandit", 0.5f, 0.75f, 1.1f}};
    // Changes show only at whole frames, so a time may be off by one frame and a little rounding.
    constexpr float TOLERANCE = 1.5f * TestWorld::FRAME;

    for (const auto& [look, perfect, impact, end] : paces) {
        Spawn(look);
        // A point one unit ahead of the hand follows the turning of the wrist as well as the
        // hand's own path.
        const auto point = [&] { return Joint("RightHand").PointToWorld(WORLD_FORWARD); };
        for (int direction = 0; direction < 8; ++direction) {
            SCOPED_TRACE(fmt::format("{} {}", look, direction));
            const Vec3 start = animator->GetTransform().Position();
            Order(fmt::format("InCombat AttackTrigger AttackDirection={}", direction));
            // Stops one frame short of the impact, and the two frames that follow span it. For the
            // hero that is from 0.4 less a frame to 0.4 plus a frame.
            world.RunFor(TestWorld::Duration(impact - TestWorld::FRAME));
            const Vec3 before = point();
            world.RunFrames(2);
            // Vec2 drops the depth, so the reach forward doesn't count against the direction.
            EXPECT_LT(Angle(Vec2(point() - before), swipes[direction]), 20);
            // The left hand must stay on the grip while the cut lands.
            EXPECT_LT(Distance(Joint("LeftHand").Position(), Joint("ShortGrip").Position()), 0.06f);

            ASSERT_TRUE(world.RunUntil([&] { return animator->CurrentState().tagHash != HashName("Attack"); }));
            EXPECT_NEAR(Time::Now() - clock->start, end, TOLERANCE);
            EXPECT_NEAR(clock->times["PerfectParryStart"], perfect, TOLERANCE);
            EXPECT_NEAR(clock->times["ParryEnd"], impact, TOLERANCE);
            // Each cut carries the figure one unit forward. It isn't put back between directions,
            // so the distance is taken from where this cut began.
            EXPECT_TRUE(IsNear(animator->GetTransform().Position() - start, {0, 0, 1}));
        }
    }
}

TEST_F(FigureTest, TheArmsDrawAndSheatheFromWhateverElseTheyAreDoing) {
    // Each order brings the arms, on layer 1, into the state named beside it, from which both asks
    // are then tried.
    const std::pair<const char*, const char*> starts[] = {{"", "Empty"},
                                                          {"InCombat DefendBool", "Defend"},
                                                          {"InCombat DefendBool DefendHit", "DefendHit"},
                                                          {"DrawSword", "SwordDraw"},
                                                          {"SheatheSword", "SwordSheathe"}};
    // Sheathing lowers DrawSword first, or both requests would stand at once when it starts from a
    // draw. The event's spelling, SwordSheated, must match the graph's.
    const struct {
        const char *order, *state, *event;
    } asks[] = {{"DrawSword", "SwordDraw", "SwordDrawn"}, {"DrawSword=0 SheatheSword", "SwordSheathe", "SwordSheated"}};
    constexpr float TOLERANCE = 1.5f * TestWorld::FRAME;

    Spawn();
    for (const auto& [start, startState] : starts) {
        for (const auto& [order, state, event] : asks) {
            // Asking for the state that is already playing is no change, which leaves 8 of the 10
            // pairs.
            if (std::string_view(startState) == state) continue;
            SCOPED_TRACE(fmt::format("{} from {}", state, startState));
            Order(start);
            world.RunFrames(3);
            ASSERT_EQ(State(1), startState);
            Order(order);
            clock->times.clear();
            world.RunFrames();
            EXPECT_EQ(State(1), state);
            // The game lowers its request once the event has come, a little before the draw ends.
            world.RunFor(0.5s);
            EXPECT_NEAR(clock->times[event], 0.3f, TOLERANCE);
            // Lowered a little after 0.5 seconds, between the event at 0.3 and the end at 0.6, so
            // the state has to finish by itself.
            animator->SetBool("DrawSword", false);
            animator->SetBool("SheatheSword", false);
            EXPECT_TRUE(world.RunUntil([&] { return State(1) != state; }));
            EXPECT_NEAR(Time::Now() - clock->start, 0.6f, TOLERANCE);
            EXPECT_TRUE(ComesHomeWhenReleased());
        }
    }
}

// Dodge is released after 0.2 seconds, and the figure must still cover the full 3 units.
TEST_F(FigureTest, MovesAsFarAndAsFastAsTheGameCountsOn) {
    Spawn();
    Order("Dodge");
    world.RunFor(0.2s);
    ASSERT_TRUE(ComesHomeWhenReleased());
    EXPECT_TRUE(IsNear(animator->GetTransform().Position(), {0, 0, 3}));
    // The span during which the dodge evades, 0.4 of its 0.6 seconds.
    EXPECT_NEAR(clock->times["EvasionTimeEnd"] - clock->times["EvasionTimeStart"], 0.4f, 0.02f);

    // These build on one another, with no release between them. Walking stays raised for the
    // second, whose multiplier turns 4 units a second into 4 * 0.3 = 1.2.
    const std::pair<const char*, Vec3> gaits[] = {{"Walking", {0, 0, 4}},
                                                  {"NormalLocomotionSpeedMultiplier=0.3", {0, 0, 1.2f}},
                                                  {"InCombat SpeedStrafe=-1", {-1.5f, 0, 0}}};
    for (const auto& [order, velocity] : gaits) {
        Order(order);
        world.RunFor(0.5s);
        EXPECT_TRUE(IsNear(animator->Velocity(), velocity, 0.01f)) << order;
    }
    // Belongs to the last gait: strafing in combat must leave the figure in a state with this tag.
    EXPECT_EQ(animator->CurrentState().tagHash, HashName("CombatLocomotion"));
}

TEST_F(FigureTest, TimedStatesLastAsLongAsTheGameCountsOn) {
    // Only Praying is lowered while the time is taken. Dodge stays raised, and its state must
    // still end after 0.6 seconds.
    const struct {
        const char *order, *state;
        float seconds;
    } states[] = {
        {"GotHit", "Hit", 0.4f},   {"InCombat Parry", "Parry", 0.4f},           {"InCombat Dodge", "Dodge", 0.6f},
        {"Praying", "Praying", 2}, {"InCombat AttackTrigger", "CutDown", 0.7f}, {"AttackQuickDraw", "QuickDraw", 0.7f}};
    Spawn();
    for (const auto& [order, state, seconds] : states) {
        Order(order);
        world.RunFrames();
        ASSERT_EQ(State(), state);
        // A prayer must end by itself: only the leaving of its state ends a revival.
        animator->SetBool("Praying", false);
        EXPECT_TRUE(world.RunUntil([&] { return State() != state; }));
        // The clock starts with the order but the state is entered on the next frame, so one frame
        // is added: a hit of 0.4 seconds is expected to end at 0.4 plus a frame.
        EXPECT_NEAR(Time::Now() - clock->start, seconds + TestWorld::FRAME, 1.5f * TestWorld::FRAME) << state;
        EXPECT_TRUE(ComesHomeWhenReleased());
    }
}

TEST_F(FigureTest, RootMotionStopsAtTheEdgeOfTheMeshAndAtAnotherFigure) {
    // The ground reaches from -6 to 6 with its top at height 0, and Other stands in the way of a
    // dodge from -4.
    world.LoadObjects(R"(<Object name="Ground"><NavSurface/><BoxCollider size="12 1 12" center="0 -0.5 0"/></Object>
        <Object name="Other" position="0 0 -2"><NavAgent/></Object>)");
    Spawn();
    // With an agent on the figure, its root motion is held to the mesh and by other agents.
    const Ref<NavAgent> agent = animator->GetObject().AddComponent<NavAgent>();
    const auto dodgeFrom = [&](Vec3 start) {
        agent->Warp(start);
        Order("Dodge");
        world.RunFor(0.2s);
        EXPECT_TRUE(ComesHomeWhenReleased());
        return animator->GetTransform().Position().z;
    };
    // A free dodge from 4 would end at 7, beyond the edge at 6; it must stop between 5 and 6.
    EXPECT_NEAR(dodgeFrom({0, 0, 4}), 5.5f, 0.5f);
    // Free, this one would end at -1. The two agents touch when their centres are two radii apart,
    // so it stops that far short of Other.
    EXPECT_NEAR(dodgeFrom({0, 0, -4}), ObjectAt("Other").GetTransform().Position().z - 2 * agent->radius, 0.1f);
}

// The copy is made while the original is posed, and that pose must not disturb how the copy is
// posed afterwards.
TEST_F(FigureTest, ACopyOfAMovingFigureIsPosedLikeItsOriginal) {
    Spawn();
    Order("InCombat");
    world.RunFor(1s);
    const Vec3 hand = Joint("RightHand").Position();
    // From here on Joint looks at the copy, while clock still belongs to the original.
    animator = Instantiate(animator);
    animator->SetBool("InCombat", true);
    world.RunFor(1s);
    EXPECT_TRUE(IsNear(Joint("RightHand").Position(), hand, 0.01f));
}

TEST_F(FigureTest, StaysWithinItsTriangleBudget) {
    for (const char* look : {"characters/figure_hero", "characters/figure_bandit", "characters/figure_villager",
                             "characters/figure_swordsman", "characters/figure_spearman", "characters/figure_archer",
                             "characters/figure_heavy", "characters/figure_guide", "characters/dream/figure_fallen",
                             "characters/dream/figure_yomei"}) {
        int triangles = 0;
        // Sums every model below the figure, so worn or carried parts count toward the limit as
        // well as the body.
        for (const Ref<Model>& model : Instantiate(LoadTemplate(look))->GetComponentsInChildren<Model>()) {
            triangles += model->GetMesh().TriangleCount();
        }
        EXPECT_LT(triangles, 700) << look;
    }
}

}  // namespace
