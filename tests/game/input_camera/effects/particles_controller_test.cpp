/*
 * Asks the particle controller for effects by type and checks what it makes, where it puts it and
 * what it logs when it can make nothing. The fixture fills the controller's list from markup, with
 * one usable row and several awkward ones, and the tests reach the controller through its static
 * instance. The last test instead runs effect templates and watches when their objects go away.
 */
#include "game/input_camera/effects/particles_controller.h"

#include "support/world_test.h"

namespace {

using ParticleType = ParticlesController::ParticleType;

class ParticlesControllerTest : public WorldTest {
protected:
    // The rows cover the ways a request can fail: NONE is refused though it has a template,
    // SWIPE_TRAIL has a row without one, and LEVELUP has no row. BLOOD stands twice, so loading
    // logs an error in each test of this fixture.
    void SetUp() override {
        world.AddFile("templates/test/spark.xml", R"(<Object name="Spark"/>)");
        world.AddFile("templates/test/ember.xml", R"(<Object name="Ember"/>)");
        world.LoadObjects(R"(
            <Object name="Effects"><ParticlesController particlesHolder="./Holder"><particleDataList>
              <Row particleType="NONE" particleTemplate="@test/ember"/>
              <Row particleType="BLOOD" particleTemplate="@test/spark"/>
              <Row particleType="BLOOD" particleTemplate="@test/ember"/>
              <Row particleType="SWIPE_TRAIL"/>
            </particleDataList></ParticlesController><Object name="Holder"/></Object>)");
    }

    ParticlesController& Controller() { return *ParticlesController::instance; }
};

TEST_F(ParticlesControllerTest, TheFirstRowOfATypeWins) {
    EXPECT_EQ(log.TakeErrors("There is more than one particle type of BLOOD on the list!"), 1);
    // With false the particle stays without a parent; with true, as below, it goes under the
    // holder.
    const Ref<SceneObject> blood = Controller().CreateParticle(ParticleType::BLOOD, false, {1, 2, 3});
    ASSERT_TRUE(blood);
    EXPECT_EQ(blood->name, "Spark");
    EXPECT_FALSE(blood->Parent());
    EXPECT_TRUE(IsNear(blood->GetTransform().Position(), {1, 2, 3}));

    const Ref<SceneObject> held = Controller().CreateParticle(ParticleType::BLOOD, true, {}, Euler(0, 90, 0));
    EXPECT_TRUE(held->Parent() == &ObjectAt("Effects/Holder"));
    // A quarter turn about y carries the forward axis from +z to +x.
    EXPECT_TRUE(IsNear(held->GetTransform().Forward(), {1, 0, 0}));
}

TEST_F(ParticlesControllerTest, WhatCannotBeMadeIsLoggedAndGivesNothing) {
    // Logged by the fixture's second BLOOD row, which is not what this test is about.
    log.TakeErrors("more than one particle type");
    const struct {
        ParticleType type;
        std::string_view error;
    } cases[] = {
        {ParticleType::NONE, "The particle given is null"},
        {ParticleType::LEVELUP, "Particle Type given (LEVELUP) is not on dictionary and cannot be instantiated."},
        {ParticleType::SWIPE_TRAIL, "The template of particle type SWIPE_TRAIL is null"},
    };
    for (const auto& [type, error] : cases) {
        EXPECT_FALSE(Controller().CreateParticle(type, true, {1, 1, 1})) << EnumName(type);
        EXPECT_EQ(log.TakeErrors(error), 1) << error;
    }
}

TEST_F(ParticlesControllerTest, ASecondControllerLeavesTheFirstInPlace) {
    log.TakeErrors("more than one particle type");
    const Ref<ParticlesController> first = ParticlesController::instance;
    // The newcomer has an empty list, so taking over the instance would lose the rows already
    // loaded.
    Make<ParticlesController>();
    EXPECT_TRUE(log.Has("ParticlesController has multiple instances"));
    EXPECT_TRUE(ParticlesController::instance == first);
}

using EffectsTest = WorldTest;

TEST_F(EffectsTest, BurstsEndWithTheirParticlesAndSignsAfterTheirTime) {
    world.LoadObjects(R"(
        <Object name="Blood" template="effects/blood"/>
        <Object name="Seen" template="effects/exclamation_mark"/>
        <Object name="Guard" template="effects/defensive_signal"/>)");
    // The two checks, at 0.9 s and 1.3 s, bracket the life of the exclamation mark, while the
    // defensive signal must outlast both.
    world.RunFor(0.9s);
    EXPECT_FALSE(Scenes::FindObject("Blood"));
    EXPECT_TRUE(Scenes::FindObject("Seen"));
    world.RunFor(0.4s);
    EXPECT_FALSE(Scenes::FindObject("Seen"));
    EXPECT_TRUE(Scenes::FindObject("Guard"));
}

}  // namespace
