/*
 * Moves a hero, his blade and a bandit into trigger volumes and checks what the volumes set off: a
 * notice, a counted secret with its experience, a change of music, a flag that stays set. Load
 * puts a test's own objects into the world together with these walkers, and Walk places one of
 * them and gives the physics time to report the overlap. In each test the bandit goes in first, so
 * a volume that answers to the wrong walker fails before the hero arrives.
 */
#include "game/level_objects/triggers/collision_triggers.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/label.h"
#include "game/characters/player_component.h"
#include "game/core/statistics_manager.h"
#include "game/input_camera/audio/music_controller.h"
#include "support/notify_registry.h"
#include "support/world_test.h"

namespace {

/// The hero, away from the volumes at the origin, and a stray bandit.
constexpr std::string_view WALKERS = R"(
    <Object name="Hero" tag="Player" layer="Player" position="20 0 0"><SphereCollider radius="0.5"/>
      <Object name="Blade" tag="Weapon" layer="Player"><SphereCollider radius="0.2"/></Object></Object>
    <Object name="Bandit" tag="Enemy" layer="Character" position="-20 0 0"><SphereCollider radius="0.5"/></Object>)";

class CollisionTriggersTest : public WorldTest {
protected:
    void Load(std::string_view objects) {
        world.LoadObjects(fmt::format("{}{}", objects, WALKERS));
        world.RunFrames();
    }

    // The walker jumps to the place and stays there, so a bandit sent to the origin is still in
    // the volume when the hero follows.
    void Walk(std::string_view who, Vec3 to) {
        ObjectAt(who).GetTransform().SetPosition(to);
        world.RunFor(0.1s);
    }
};

TEST_F(CollisionTriggersTest, ANoticeIsShownToItsLayersAndGoesAfterTheFirstWhenAsked) {
    Load(fmt::format(R"({}
        <Object name="Sign"><BoxCollider size="2" isTrigger="true"/>
          <TriggerNotificationByCollision layerMask="Player" type="Top" text="The fort lies ahead." time="30"/></Object>
        <Object name="Ward" position="5 0 0"><BoxCollider size="2" isTrigger="true"/>
          <TriggerNotificationByCollision layerMask="Player" type="Center" text="Turn back." destroyOnCollision="true"/>
        </Object>)",
                     NOTIFY_REGISTRY));
    SceneObject& top = ObjectAt("UI/Notify/Top");
    // Held as Refs, because a Ref turns false once its object is destroyed, which is how the end
    // of the test tells the two notices apart.
    const Ref<SceneObject> sign = &ObjectAt("Sign");
    const Ref<SceneObject> ward = &ObjectAt("Ward");
    Walk("Bandit", {});
    EXPECT_FALSE(top.IsActive());
    Walk("Hero", {});
    EXPECT_TRUE(top.IsActive());
    EXPECT_EQ(top.FindChild("Label")->GetComponent<Label>()->text, "The fort lies ahead.");

    Walk("Hero", {5, 0, 0});
    EXPECT_EQ(ObjectAt("UI/Notify/Center/Frame/Text").GetComponent<Label>()->text, "Turn back.");
    // The notice has no title of its own, so the title's place is hidden and not left showing an
    // old or empty one.
    EXPECT_FALSE(ObjectAt("UI/Notify/Center/Frame/Title").IsActive());
    EXPECT_FALSE(ward);
    EXPECT_TRUE(sign);
}

TEST_F(CollisionTriggersTest, AStatisticIsCountedAndItsExperienceGivenOnceEveryPlaceIsFound) {
    Load(R"(
        <Object name="Managers"><StatisticsManager>
          <basisStatisticsInspector><Level gameState="Level_003" gameLevel="1">
            <secretStatistic count="2" xpUnit="25"/></Level></basisStatisticsInspector></StatisticsManager></Object>
        <Object name="Player"><PlayerComponent/></Object>
        <Object name="Secret"><TriggerStatisticByCollision statisticTypeToTrigger="Secret"/>
          <Object name="Well" position="0 0 0"><BoxCollider size="2" isTrigger="true"/>
            <DestroyOnTriggerEnter layerMask="Player"/></Object>
          <Object name="Shrine" position="5 0 0"><BoxCollider size="2" isTrigger="true"/>
            <DestroyOnTriggerEnter layerMask="Player"/></Object></Object>
        <Object name="Empty"><TriggerStatisticByCollision statisticTypeToTrigger="Secret"/></Object>)");
    // Counting needs a try under way, and its level must match the row above for the 25 experience
    // to apply.
    StatisticsManager::instance->StartNewStatisticTry(GameState::STATE::Level_003);
    const Ref<TriggerStatisticByCollision> secret = &ComponentAt<TriggerStatisticByCollision>("Secret");
    const Ref<SceneObject> empty = &ObjectAt("Empty");
    // The markup names no triggers: the component has gathered the two volumes below it by itself.
    ASSERT_EQ(secret->triggers.size(), 2u);
    const float xp = PlayerComponent::instance->xp;

    Walk("Bandit", {});
    // Two colliders enter the volume together, yet the place counts once.
    Walk("Hero", {});  // the hero and his blade, in one step
    EXPECT_FALSE(ObjectAt("Secret").FindChild("Well"));
    EXPECT_EQ(secret->activatedCount, 1);
    Walk("Hero", {0, 0, 30});
    // The volume at the origin has been destroyed, so coming back finds nothing. One place of two
    // is not enough for experience.
    Walk("Hero", {});  // where it was found already
    EXPECT_EQ(PlayerComponent::instance->xp, xp);

    Walk("Hero", {5, 0, 0});
    // The set counts as a single secret: two places found give 25 once, not 50, and the counter
    // stands at 1.
    EXPECT_FLOAT_EQ(PlayerComponent::instance->xp, xp + 25);
    EXPECT_EQ(StatisticsManager::instance->newStatisticTry->Counter(StatisticTriggerType::Secret)->count, 1);
    EXPECT_FALSE(secret);
    EXPECT_TRUE(empty);  // with nothing to find, it waits for ever
}

TEST_F(CollisionTriggersTest, AMusicVolumeChangesOnlyTheTracksItNamesAndOnlyForTheHero) {
    Load(R"(
        <Object name="Music">
          <Object name="One"><AudioSource loop="true"/></Object>
          <Object name="Two"><AudioSource loop="true"/></Object>
          <MusicController themeAudioSource1="One" themeAudioSource2="Two">
            <musicData><Track musicType="AUDIO_AMBIENT_JOURNEY" filename="exploration"/>
              <Track musicType="AUDIO_AMBIENT_BOSS" filename="boss"/>
              <Track musicType="DRUM_BATTLE" filename="combat"/></musicData>
            <levelMusics><Row level="SplashScreen" themeMusic="AUDIO_AMBIENT_JOURNEY" combatMusic="DRUM_BATTLE"/>
            </levelMusics></MusicController></Object>
        <Object name="Gate"><BoxCollider size="2" isTrigger="true"/>
          <TriggerToSetMusic musicToPlay="AUDIO_AMBIENT_BOSS" duelMusic="DRUM_BATTLE"/></Object>)");
    MusicController& music = *MusicController::instance;
    // Leaves time for the music to settle, as do the same waits after each walk, so that heard
    // does not judge in the middle of a change.
    world.RunFor(3s);
    // Two sources share the music and either may carry the current track, so the louder one is
    // taken as what is heard, the first if they are equal.
    const auto heard = [] {
        const AudioSource& one = ComponentAt<AudioSource>("Music/One");
        const AudioSource& two = ComponentAt<AudioSource>("Music/Two");
        return (one.volume >= two.volume ? one : two).Clip().Name();
    };
    EXPECT_EQ(heard(), "Music/exploration");
    EXPECT_FALSE(music.IsDuelMusicSet());

    Walk("Bandit", {});
    world.RunFor(3s);
    EXPECT_EQ(heard(), "Music/exploration");
    Walk("Hero", {});
    world.RunFor(3s);
    EXPECT_EQ(heard(), "Music/boss");
    // The gate names no combat music, so the level's own must still be set after the other two
    // have changed.
    EXPECT_TRUE(music.IsCombatMusicSet());
    EXPECT_TRUE(music.IsDuelMusicSet());
}

TEST_F(CollisionTriggersTest, AGuardPostLatchesOnAnyPartOfTheHero) {
    Load(R"(<Object name="Post"><BoxCollider size="2" isTrigger="true"/><GuardTriggerComponent/></Object>)");
    auto& post = ComponentAt<GuardTriggerComponent>("Post");
    Walk("Bandit", {});
    // The bandit's entry is logged by his tag but does not set the flag.
    EXPECT_FALSE(post.isPlayerEnter());
    EXPECT_TRUE(log.Has("[GuardTriggerComponent] Enemy"));

    // Only his blade reaches in.
    Walk("Hero", {1.6f, 0, 0});
    // The hero's body at x 1.6 with radius 0.5 reaches only to 1.1, outside the box that ends at
    // 1. The blade moves to 1.1 and with radius 0.2 reaches 0.9, so it alone is inside.
    ObjectAt("Hero/Blade").GetTransform().SetLocalPosition({-0.5f, 0, 0});
    world.RunFor(0.1s);
    EXPECT_TRUE(post.isPlayerEnter());
    EXPECT_TRUE(log.Has("[GuardTriggerComponent] Weapon"));
    Walk("Hero", {20, 0, 0});
    // Once set, the flag outlasts the hero's leaving.
    EXPECT_TRUE(post.isPlayerEnter());
}

}  // namespace
