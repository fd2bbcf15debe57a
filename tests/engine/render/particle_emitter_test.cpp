/*
 * Checks when particle emitters emit and how long they count as alive. One test places a bursting
 * effect with a child emitter, the other drives a loop through Play, Stop and Clear; both step the
 * world's clock between checks.
 */
#include "engine/render/particle_emitter.h"

#include "support/world_test.h"

using ParticleEmitterTest = WorldTest;

TEST_F(ParticleEmitterTest, AnEffectBurstsWhereItWasPlacedAndLivesAsLongAsItsParts) {
    world.AddFile("templates/spark.xml", R"(<Object><ParticleEmitter burst="5" speed="0" lifetime="0.2"/>
                                              <Object><ParticleEmitter burst="1" lifetime="1"/></Object></Object>)");
    const auto effect = Instantiate(LoadTemplate("spark"))->GetComponent<ParticleEmitter>();
    effect->GetTransform().SetPosition({10, 0, 0});
    EXPECT_TRUE(effect->IsAlive());

    world.RunFrames(2);
    EXPECT_EQ(effect->ParticleCount(), 5);
    EXPECT_TRUE(IsNear(effect->WorldBounds().Center(), {10, 0, 0}));
    world.RunFor(0.5s);
    EXPECT_EQ(effect->ParticleCount(), 0);
    // The five sparks of 0.2 s are gone, but the child's one particle of 1 s must keep the whole
    // effect alive.
    EXPECT_TRUE(effect->IsAlive());
    world.RunFor(0.6s);
    EXPECT_FALSE(effect->IsAlive());
}

TEST_F(ParticleEmitterTest, ALoopEmitsFromPlayToStop) {
    world.LoadObjects(R"(<Object name="Smoke">
        <ParticleEmitter playsAtOnce="false" loops="true" rate="10" lifetime="9" maxParticles="15"/></Object>)");
    ParticleEmitter& smoke = ComponentAt<ParticleEmitter>("Smoke");
    world.RunFor(0.5s);
    EXPECT_FALSE(smoke.IsAlive());

    smoke.Play();
    world.RunFor(1.05s);
    EXPECT_EQ(smoke.ParticleCount(), 10);
    world.RunFor(1s);
    // Ten a second for 2.05 s would make 20, and none is yet 9 s old, so the cap of 15 must hold.
    EXPECT_EQ(smoke.ParticleCount(), 15);
    smoke.Stop();
    EXPECT_TRUE(smoke.IsAlive());
    smoke.Clear();
    world.RunFor(0.5s);
    EXPECT_FALSE(smoke.IsAlive());
}
