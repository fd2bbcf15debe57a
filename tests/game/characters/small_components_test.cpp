/*
 * Exercises the small helpers around a character: jump links, player detection, obstacle sensing,
 * sounds, minion orders and the resting of far characters. Each test loads a little scene from
 * markup, fetches the component by its object path, then moves objects or runs the world and
 * checks the result. Physics contacts and timers advance only while the world runs, so each move
 * is followed by a short run before its effect is read. Several checks sit just before and just
 * after a deadline to pin it down.
 */
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_features.h"
#include "engine/physics/colliders.h"
#include "engine/scene/random.h"
#include "game/characters/controllers/character_audio_controller.h"
#include "game/characters/controllers/collider_steering_component.h"
#include "game/characters/controllers/jump_manager.h"
#include "game/characters/controllers/minions.h"
#include "game/characters/controllers/otimization_component.h"
#include "game/characters/controllers/player_detection_component.h"
#include "support/world_test.h"

namespace {

using SmallComponentsTest = WorldTest;

TEST_F(SmallComponentsTest, TheJumpManagerFindsTheLinkThatStartsNearest) {
    // Near and Same both start 2 away from the origin, on opposite sides, so the first query is a
    // tie. The link that comes first in the scene wins it.
    world.LoadObjects(R"(<Object name="Jumps"><JumpManager/>
        <Object name="Near"><NavLink start="./A" end="./B"/><Object name="A" position="2 0 0"/><Object name="B" position="2 0 4"/></Object>
        <Object name="Same"><NavLink start="./A" end="./B"/><Object name="A" position="-2 0 0"/><Object name="B" position="-2 0 4"/></Object>
        <Object name="Far"><NavLink start="./A" end="./B"/><Object name="A" position="9 0 0"/><Object name="B" position="9 0 4"/></Object>
    </Object>)");
    const Ref<JumpManager> jumps = JumpManager::instance;
    EXPECT_EQ(jumps->GetClosestLink({0, 0, 0}), &ComponentAt<NavLink>("Jumps/Near"));
    // From here the start of Far is about 1.4 away and that of Near about 6.1.
    EXPECT_EQ(jumps->GetClosestLink({8, 0, 1}), &ComponentAt<NavLink>("Jumps/Far"));
    // A manager with no links beneath it answers with nothing.
    EXPECT_FALSE(Make<JumpManager>()->GetClosestLink({}));
}

TEST_F(SmallComponentsTest, DetectionReportsTheHeroButNotAPartOfHim) {
    // The arm carries the Player tag too and sits inside the hero's own sphere, so it enters and
    // leaves the trigger with him. The tag alone could not tell the two apart.
    world.LoadObjects(R"(
        <Object name="Walker"><SphereCollider radius="2" isTrigger="true"/><PlayerDetectionComponent/></Object>
        <Object name="Hero" tag="Player" position="10 0 0"><SphereCollider radius="0.5"/>
          <Object name="Arm" tag="Player" position="0 0 0"><SphereCollider radius="0.2"/></Object></Object>)");
    auto& detection = ComponentAt<PlayerDetectionComponent>("Walker");
    std::vector<std::string> found;
    int exits = 0;
    detection.onFoundPlayer.Add([&](Ref<Transform> who) { found.push_back(who->GetObject().name); });
    detection.onPlayerExit.Add([&] { ++exits; });

    Transform& hero = ObjectAt("Hero").GetTransform();
    world.RunFor(0.1s);
    EXPECT_TRUE(found.empty());
    // The spheres touch below a distance of 2 + 0.5 = 2.5, so 10 is well outside and 1 well
    // inside.
    hero.SetPosition({1, 0, 0});
    world.RunFor(0.1s);
    EXPECT_GE(found.size(), 4u);  // in every physics step
    EXPECT_TRUE(std::ranges::all_of(found, [](const std::string& name) { return name == "Hero"; }));
    hero.SetPosition({10, 0, 0});
    world.RunFor(0.1s);
    // Two tagged colliders left the trigger, but the exit is told once, for the hero alone.
    EXPECT_EQ(exits, 1);
}

TEST_F(SmallComponentsTest, SteeringFeelsObstaclesButNotItsOwnBodyOrEnemies) {
    // Front is a child, so its sphere lies at z = 21 and spans 20.5 to 21.5. The walker's own
    // sphere ends at 20.5, right at its edge. Rock and Post wait 30 to the sides, out of its
    // reach.
    world.LoadObjects(R"(
        <Object name="Walker" position="0 0 20"><SphereCollider radius="0.5"/>
          <Object name="Front" position="0 0 1"><SphereCollider radius="0.5" isTrigger="true"/>
            <ColliderSteeringComponent colliderType="FRONT"/></Object></Object>
        <Object name="Foe" tag="Enemy"><SphereCollider radius="0.5"/></Object>
        <Object name="Rock" position="30 0 0"><SphereCollider radius="0.5"/></Object>
        <Object name="Post" position="-30 0 0"><SphereCollider radius="0.5"/></Object>)");
    auto& sensor = ComponentAt<ColliderSteeringComponent>("Walker/Front");
    EXPECT_EQ(sensor.getColliderType(), ColliderSteeringComponent::ColliderType::FRONT);
    world.RunFor(0.1s);
    EXPECT_FALSE(sensor.isColliding());  // its own walker touches it

    // Only 0.3 from the sensor's centre, so the spheres surely overlap, and it is the foe being an
    // enemy that keeps the sensor quiet.
    ObjectAt("Foe").GetTransform().SetPosition({0, 0, 21.3f});
    world.RunFor(0.1s);
    EXPECT_FALSE(sensor.isColliding());

    // Rock and Post each lie about 0.58 from the sensor's centre, less than the 1 at which the
    // spheres touch, so both are felt together.
    ObjectAt("Rock").GetTransform().SetPosition({0.3f, 0, 21.5f});
    ObjectAt("Post").GetTransform().SetPosition({-0.3f, 0, 21.5f});
    world.RunFor(0.1s);
    EXPECT_TRUE(sensor.isColliding());
    // One leaving clears the feeling until the other's next contact.
    ObjectAt("Rock").GetTransform().SetPosition({30, 0, 0});
    world.RunFor(0.1s);
    EXPECT_TRUE(sensor.isColliding());
}

TEST_F(SmallComponentsTest, ACharacterHasItsSoundsAndSaysWhichAreMissing) {
    world.LoadObjects(R"(<Object name="Bandit"><CharacterAudioController footstepVolume="0.4"/></Object>)");
    auto& audio = ComponentAt<CharacterAudioController>("Bandit");
    // The markup names neither these two children nor an audio source on the bandit: the
    // controller makes all three itself.
    const Ref<SceneObject> steps = ObjectAt("Bandit").FindChild("FootstepAudioSource");
    const Ref<SceneObject> swim = ObjectAt("Bandit").FindChild("SwimStepsAudioSource");
    ASSERT_TRUE(steps && swim);
    EXPECT_FLOAT_EQ(steps->GetComponent<AudioSource>()->volume, 0.4f);
    EXPECT_FLOAT_EQ(swim->GetComponent<AudioSource>()->spatialBlend, 1);
    EXPECT_FALSE(ObjectAt("Bandit").GetComponent<AudioSource>()->loop);

    // With no clips set, each call logs a message and returns. The attack sound and the arrow have
    // different wording, and the footstep's message comes from the ground material manager.
    audio.PlayAttackSound();
    audio.death();
    audio.arrow();
    audio.PlayFootstep({});
    EXPECT_TRUE(log.Has("[CharacterAudioController] No attack hit clips set on Bandit"));
    EXPECT_TRUE(log.Has("[CharacterAudioController] No death clips set on Bandit"));
    EXPECT_TRUE(log.Has("[CharacterAudioController] No attack clips set on Bandit"));
    EXPECT_TRUE(log.Has("[GroundMaterialManager] No Footstep Clips set for Physics Material: "));
}

TEST_F(SmallComponentsTest, EachSoundIsOneOfItsListAndStepsHaveTheirOwnSource) {
    world.LoadObjects(R"(<Object name="Archer"><CharacterAudioController deathClips="Sounds/block_1, Sounds/block_2"
        attackClips="Sounds/bow_shoot" jumpHigh="Sounds/alert"/></Object>)");
    auto& audio = ComponentAt<CharacterAudioController>("Archer");
    AudioSource& own = ComponentAt<AudioSource>("Archer");
    audio.death();
    EXPECT_TRUE(own.IsPlaying());
    // The pick between the two clips is random, so only the shared beginning of their names can be
    // checked.
    EXPECT_TRUE(own.Clip().Name().starts_with("Sounds/block_"));
    audio.JumpHigh();
    EXPECT_EQ(own.Clip().Name(), "Sounds/alert");

    // The arrow's sound waits for the shot in its clip.
    audio.arrow();
    EXPECT_EQ(own.Clip().Name(), "Sounds/bow_shoot");
    EXPECT_EQ(own.PlayPosition(), 0);
    // The clip is set at once but stays at position 0 after 0.6 s and has moved on by 0.8 s, so
    // the delay ends between the two.
    world.RunFor(0.6s);
    EXPECT_EQ(own.PlayPosition(), 0);
    world.RunFor(0.2s);
    EXPECT_GT(own.PlayPosition(), 0);

    GroundMaterialManager::GroundMaterialData stones;
    stones.footstepClips = {Resource<AudioClip>::Load("Sounds/block_1")};
    audio.PlayFootstep(stones);
    EXPECT_TRUE(ObjectAt("Archer").FindChild("FootstepAudioSource")->GetComponent<AudioSource>()->IsPlaying());
    // The step went to the child's source, so the bow's clip on the character's own source was not
    // replaced.
    EXPECT_EQ(own.Clip().Name(), "Sounds/bow_shoot");
}

TEST_F(SmallComponentsTest, SoundsArePickedApartFromTheRulesRandomness) {
    world.LoadObjects(R"(<Object name="Swordsman"><CharacterAudioController
        attackClips="Sounds/swing_1, Sounds/swing_2, Sounds/swing_3"/></Object>)");
    auto& audio = ComponentAt<CharacterAudioController>("Swordsman");
    GroundMaterialManager::GroundMaterialData dirt;
    dirt.footstepClips = {Resource<AudioClip>::Load("Sounds/step_dirt_1"),
                          Resource<AudioClip>::Load("Sounds/step_dirt_2")};
    // This is a copy, taken before any sound. It stays where it is while the shared stream would
    // move on with each draw made from it.
    RandomStream rules = Random::Stream();
    std::set<std::string> heard;
    // If the picks are even and independent, the chance that some swing is missing after 20 is
    // about 3 * (2/3)^20, under one in a thousand.
    for (int swing = 0; swing < 20; ++swing) {
        audio.PlayAttackSound();
        audio.PlayFootstep(dirt);
        heard.insert(ComponentAt<AudioSource>("Swordsman").Clip().Name());
    }
    // Every swing of his list comes up, and the fight draws the same numbers as if none had sounded.
    EXPECT_EQ(heard.size(), 3u);
    // Equal bits mean that neither the swings nor the footsteps drew from the shared stream.
    EXPECT_EQ(Random::Stream().NextBits(), rules.NextBits());
}

TEST_F(SmallComponentsTest, MinionOrdersHoldForASecondAndFollowingSwitchesTheMinions) {
    world.LoadObjects(R"(<Object name="Minions"><MinionTutorialController/>
        <Object name="One"><MinionFollowComponent/></Object><Object name="Two"><MinionFollowComponent/></Object></Object>)");
    world.RunFrames();
    auto& minions = ComponentAt<MinionTutorialController>("Minions");
    minions.unfollowPlayer();
    EXPECT_FALSE(ComponentAt<MinionFollowComponent>("Minions/One").IsEnabled());
    EXPECT_FALSE(ComponentAt<MinionFollowComponent>("Minions/Two").IsEnabled());
    minions.followPlayer();
    EXPECT_TRUE(ComponentAt<MinionFollowComponent>("Minions/Two").IsEnabled());

    // The order itself is only logged as not implemented, but it still sets running, which holds
    // past 0.9 s and is cleared by 1.1 s.
    minions.drawSwords();
    EXPECT_TRUE(log.Has("not implemented for minions"));
    EXPECT_TRUE(minions.running);
    world.RunFor(0.9s);
    EXPECT_TRUE(minions.running);
    world.RunFor(0.2s);
    EXPECT_FALSE(minions.running);
}

TEST_F(SmallComponentsTest, AFarCharacterRestsUntilTheNextMeasurementFindsItNear) {
    world.LoadObjects(R"(<Object name="Camera"/>
        <Object name="Bandit" position="100 0 0"><SphereCollider radius="0.5"/><AudioSource/><OtimizationComponent/>
          <Object name="Blade"><BoxCollider/></Object></Object>)");
    // The distance is measured from this camera, at the origin, so the bandit starts 100 away.
    CoreBehaviour::gameCamera = ObjectAt("Camera").GetTransform();
    auto& optimisation = ComponentAt<OtimizationComponent>("Bandit");
    auto& blade = ComponentAt<BoxCollider>("Bandit/Blade");

    world.RunFor(0.9s);
    EXPECT_FALSE(optimisation.inactiveComponents);  // not measured yet
    world.RunFor(0.2s);
    EXPECT_TRUE(optimisation.inactiveComponents);
    // Resting reaches the colliders of child objects too, not just the components on the bandit
    // himself.
    EXPECT_FALSE(blade.IsEnabled());
    EXPECT_FALSE(ComponentAt<AudioSource>("Bandit").IsEnabled());

    // He moves at 1.1 s, just after the first measurement. At 1.6 s he still rests although he is
    // near, and by 2.2 s the next measurement has woken him.
    ObjectAt("Bandit").GetTransform().SetPosition({10, 0, 0});
    world.RunFor(0.5s);
    EXPECT_TRUE(optimisation.inactiveComponents);
    world.RunFor(0.6s);
    EXPECT_FALSE(optimisation.inactiveComponents);
    EXPECT_TRUE(blade.IsEnabled());
    // The camera is static and would outlive this test's scene, so it is cleared for the tests
    // that follow. The checks above are all EXPECT, which lets a failing run still reach this
    // line.
    CoreBehaviour::gameCamera = {};
}

}  // namespace
