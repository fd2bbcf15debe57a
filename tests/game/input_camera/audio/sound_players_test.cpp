/*
 * Checks three sound helpers: a pool that hands out its audio sources in turn, a looping player
 * with an optional lifetime, and a table from ground materials to footstep clips. The pool and the
 * table are reached through their instances once a scene is loaded, while the looping player works
 * by itself on its own object.
 */
#include "game/input_camera/audio/ground_material_manager.h"
#include "game/input_camera/audio/independent_sfx_players.h"
#include "support/world_test.h"

namespace {

using SoundPlayersTest = WorldTest;

TEST_F(SoundPlayersTest, ThePoolReusesItsSourcesInTurn) {
    world.LoadObjects(R"(<Object template="managers/sound_effects"/>)");
    IndependentSFXPlayers& pool = *IndependentSFXPlayers::instance;
    const auto bell = Resource<AudioClip>::Load("Sounds/shrine");
    const auto gate = Resource<AudioClip>::Load("Sounds/gate");
    // One bell per source brings the turn back to the first, which the next call must reuse.
    for (int i = 0; i < Count(pool.sfxPlayers); ++i) pool.PlayAudioClip(bell, {}, 0);
    world.RunFor(0.5s);

    pool.PlayAudioClip(gate, {1, 2, 3}, 0.3f);
    world.RunFor(0.5s);
    const AudioSource& first = *pool.sfxPlayers[0];
    EXPECT_TRUE(first.Clip() == gate);
    EXPECT_TRUE(IsNear(first.GetTransform().Position(), {1, 2, 3}));
    // The third argument is a delay: 0.5 seconds after the call with a delay of 0.3, the gate has
    // played for 0.2. The neighbouring source still plays its bell, now 1 second in.
    EXPECT_NEAR(first.PlayPosition(), 0.2f, 0.05f);
    EXPECT_NEAR(pool.sfxPlayers[1]->PlayPosition(), 1, 0.05f);

    // A pool made outside the scene has no sources: it logs an error and must not replace the
    // shared instance.
    Make<IndependentSFXPlayers>()->PlayAudioClip(bell, {}, 0);
    EXPECT_EQ(log.TakeErrors("No SFX Players assigned!"), 1);
    EXPECT_TRUE(IndependentSFXPlayers::instance == &pool);
}

TEST_F(SoundPlayersTest, ALoopLastsForItsDurationOrForEver) {
    world.LoadObjects(R"(
        <Object name="Timed"><LoopableSFXPlayer duration="1"/><AudioSource clip="Sounds/button"/></Object>
        <Object name="Endless"><LoopableSFXPlayer/><AudioSource clip="Sounds/button"/></Object>)");
    const Ref<AudioSource> timed = ComponentAt<AudioSource>("Timed");
    world.RunFor(0.9s);
    EXPECT_TRUE(timed->IsPlaying());
    world.RunFor(0.2s);
    // The reference turns false once its component is destroyed, so this checks that the timed
    // source is gone and not merely silent.
    EXPECT_FALSE(timed);
    EXPECT_TRUE(ComponentAt<AudioSource>("Endless").IsPlaying());
}

TEST_F(SoundPlayersTest, TheGroundTableKeepsAMaterialsFirstRowAndTheLastDefault) {
    world.LoadObjects(R"(
        <Object name="Grounds"><GroundMaterialManager><groundMaterialData>
          <Ground footstepClips="Sounds/step_dirt_1"/>
          <Ground physicsMaterial="stone" footstepClips="Sounds/step_stone_1"/>
          <Ground physicsMaterial="stone" footstepClips="Sounds/step_stone_2"/>
          <Ground footstepClips="Sounds/step_dirt_2"/>
        </groundMaterialData></GroundMaterialManager></Object>)");
    const auto clipsOn = [](std::string_view material) {
        return GroundMaterialManager::instance->GetGroundMaterialData(Resource<PhysicsMaterial>::Find(material))
            .footstepClips;
    };
    // The duplicate is reported while the table is built, before any lookup.
    EXPECT_TRUE(log.Has("Multiple GroudMaterialData for PhysicMaterial: stone"));
    EXPECT_EQ(clipsOn("stone").at(0).Name(), "Sounds/step_stone_1");
    EXPECT_EQ(clipsOn("").at(0).Name(), "Sounds/step_dirt_2");
    // An unlisted material gets no clips and a logged message; it does not fall back to the
    // default row.
    EXPECT_TRUE(clipsOn("wood").empty());
    EXPECT_TRUE(log.Has("There is no GroundMaterialData for PhysicMaterial: wood"));
}

}  // namespace
