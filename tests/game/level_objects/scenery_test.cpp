// What dresses a level: a crowd that watches the fight, the dead, hostages, and what takes itself away.

#include "engine/animation/animator.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/level_objects/scenery/posed_figures.h"
#include "game/level_objects/scenery/scene_markers.h"
#include "game/level_objects/scenery/spectator_look_at.h"
#include "support/fighters_field.h"
#include "support/hud_shots.h"
#include "support/world_test.h"

namespace {

// The chance decides lookAtPlayer: 1 makes it true and 0 makes it false, so passing either end
// takes the luck out of a test.
std::string Spectator(std::string_view name, std::string_view position, float chance) {
    return fmt::format(R"(
        <Object name="{}" template="characters/figure_villager" position="{}" rotation="0 180 0">
          <SpectatorLookAt chanceToLookAtPlayer="{}"/>
        </Object>)",
                       name, position, chance);
}

// The pose is written into animationEnum as text, and the component turns it into a state of the
// lying_dead graph; "None" stands for a body whose pose was left unset.
std::string Body(std::string_view name, std::string_view position, std::string_view pose) {
    return fmt::format(R"(
        <Object name="{}" template="characters/figure_bandit" position="{}">
          <Animator graph="lying_dead"/><DeadEnemySetAnimationComponent animationEnum="{}"/>
        </Object>)",
                       name, position, pose);
}

// The trigger reaches 1.5 units around a point one unit above z = 6, so a figure standing at z = 5
// is within it and one at the origin is not.
constexpr std::string_view HOSTAGE = R"(
    <Object name="Hostage" template="characters/figure_villager" position="0 0 6" rotation="0 180 0">
      <Animator graph="hostage"/><SphereCollider isTrigger="true" radius="1.5" center="0 1 0"/>
      <HostageNpcAnimation animationTarget="."/>
    </Object>)";

/// The hero at the origin, a bandit up ahead, and two who watch them from the side: one who only ever watches the
/// hero, and one who watches whomever he fights.
class SceneryTest : public WorldTest {
protected:
    void Load(std::string_view extra) {
        // The test's own objects go in last, after the ground, the hero, the bandit and the two
        // spectators. They are passed as an argument and not as part of the format, so braces in
        // them would do no harm.
        world.LoadObjects(fmt::format(R"(<Object template="managers/level"/>{}{}{}{}{}{})", FLAT_GROUND,
                                      HeroFigure(R"(totalHealth="100" health="100")"),
                                      BanditFigure({.position = "0 0 10"}), Spectator("Fan", "-6 0 4", 1),
                                      Spectator("Watcher", "6 0 4", 0), extra));
    }

    /// Degrees between where the spectator faces and where the other stands, seen from above.
    static float AngleOff(std::string_view spectator, std::string_view watched) {
        const Transform& from = ObjectAt(spectator).GetTransform();
        // Both directions are flattened first, so a difference in height between the two figures
        // adds nothing to the angle.
        return Angle(Flat(from.Forward()), Flat(ObjectAt(watched).GetTransform().Position() - from.Position()));
    }
};

TEST_F(SceneryTest, SpectatorsWatchTheHeroOrWhomeverHeFightsAndStartOutOfStep) {
    Load({});
    for (const std::string_view name : {"Fan", "Watcher"}) {
        const SpectatorLookAt& spectator = ComponentAt<SpectatorLookAt>(name);
        EXPECT_GE(spectator.rotationSpeed, SpectatorLookAt::MIN_ROTATION_SPEED);
        EXPECT_LE(spectator.rotationSpeed, SpectatorLookAt::MAX_ROTATION_SPEED);
        // No frame has run since loading, so this is the state in which a spectator starts: his
        // animator is held back and comes on later, which keeps the crowd from moving in unison.
        EXPECT_FALSE(ObjectAt(name).GetComponent<Animator>()->IsEnabled());
    }
    EXPECT_TRUE(ComponentAt<SpectatorLookAt>("Fan").lookAtPlayer);
    EXPECT_FALSE(ComponentAt<SpectatorLookAt>("Watcher").lookAtPlayer);
    world.RunFor(1.6s);
    EXPECT_TRUE(ObjectAt("Fan").GetComponent<Animator>()->IsEnabled());
    EXPECT_TRUE(ObjectAt("Watcher").GetComponent<Animator>()->IsEnabled());

    world.RunFor(10s);
    // Nobody is locked on yet, so the watcher too falls back on the hero.
    EXPECT_LT(AngleOff("Fan", "Hero"), 2);
    EXPECT_LT(AngleOff("Watcher", "Hero"), 2);

    // The hero's lock target is what the watcher follows. From his place the hero and the bandit,
    // where they were loaded, lie about 79 degrees apart, so a limit of 2 degrees cannot mistake
    // one for the other.
    PlayerComponent::instance->SetLockTarget(ComponentAt<EnemyComponent>("Bandit"));
    world.RunFor(10s);
    EXPECT_LT(AngleOff("Fan", "Hero"), 2);
    EXPECT_LT(AngleOff("Watcher", "Bandit"), 2);
}

TEST_F(SceneryTest, EachBodyLiesInItsPoseAndOneWithoutAPoseIsNamed) {
    Load(fmt::format("{}{}{}{}{}", Body("A", "-4 0 14", "LyingDeadA"), Body("B", "-2 0 14", "LyingDeadB"),
                     Body("C", "0 0 14", "LyingDeadC"), Body("D", "2 0 14", "LyingDeadD"),
                     Body("Unposed", "4 0 14", "None")));
    world.RunFrames(2);
    for (const auto& [name, state] :
         std::vector<std::pair<std::string_view, std::string_view>>{{"A", "LyingDeadA"},
                                                                    {"B", "LyingDeadB"},
                                                                    {"C", "LyingDeadC"},
                                                                    {"D", "LyingDeadD"},
                                                                    {"Unposed", "LyingDeadA"}}) {
        // The path puts the layer's name before the state. The body without a pose falls back on
        // LyingDeadA, so the error checked below is what tells it from A.
        EXPECT_EQ(ObjectAt(name).GetComponent<Animator>()->CurrentStatePath(), fmt::format("Base Layer.{}", state))
            << name;
    }
    // The message is logged once, though two frames have run, and it names the object so that the
    // level can be mended.
    EXPECT_EQ(log.TakeErrors("Unposed (DeadEnemySetAnimationComponent) Set Animation Enum!"), 1);
}

TEST_F(SceneryTest, AHostageRisesWhenTheHeroReachesHimAndStaysFreed) {
    Load(HOSTAGE);
    Animator& hostage = *ObjectAt("Hostage").GetComponent<Animator>();
    world.RunFor(1s);
    EXPECT_EQ(hostage.CurrentStatePath(), "Base Layer.Bound");
    // The bandit stands half a unit from the hostage, well inside the trigger, and still frees
    // nobody: contact alone is not enough, it has to be the hero's.
    ObjectAt("Bandit").GetTransform().SetPosition({0, 0, 6.5f});
    world.RunFrames(3);
    EXPECT_FALSE(hostage.GetBool(HostageNpcAnimation::IS_SAVED));

    ObjectAt("Hero").GetTransform().SetPosition({0, 0, 5});
    world.RunFrames(3);
    EXPECT_TRUE(hostage.GetBool(HostageNpcAnimation::IS_SAVED));
    // The hero leaves the trigger again, and the flag must outlast the contact; the 3 seconds also
    // let the rise play out into AtEase.
    ObjectAt("Hero").GetTransform().SetPosition({0, 0, 0});
    world.RunFor(3s);
    EXPECT_TRUE(hostage.GetBool(HostageNpcAnimation::IS_SAVED));
    EXPECT_EQ(hostage.CurrentStatePath(), "Base Layer.AtEase");
}

TEST_F(SceneryTest, ACaptiveWithACharactersBodyHasEveryParameterThatItsControllerSets) {
    // As Shiso Fort's captives stand: a character with a controller of his own, on the hostage's graph.
    Load(R"(
        <Object name="Hostage" template="characters/figure_villager" position="0 0 6" rotation="0 180 0">
          <Animator graph="hostage"/><NavAgent radius="0.35"/>
          <CapsuleCollider radius="0.35" height="1.8" center="0 0.9 0"/>
          <CharacterComponent name="Kiku" headPivot="./Body/Hips/Chest/Head" chestFrontPivot="./Body/Hips/Chest"/>
          <NeutralCharacterController normalMoveSpeed="2" combatMoveSpeed="2"/><CharacterAudioController/>
          <SphereCollider isTrigger="true" radius="1.5" center="0 1 0"/><HostageNpcAnimation animationTarget="."/>
        </Object>)");
    world.RunFor(1s);
    ObjectAt("Hero").GetTransform().SetPosition({0, 0, 5});
    world.RunFor(3s);
    EXPECT_EQ(ObjectAt("Hostage").GetComponent<Animator>()->CurrentStatePath(), "Base Layer.AtEase");
    // The character's controller sets parameters on whatever graph the animator runs, so the
    // hostage graph has to declare them too, even those its own states make no use of.
    EXPECT_EQ(log.CountOf("has no parameter"), 0);
}

TEST_F(SceneryTest, AnObjectTakesItselfAwayOnceItsTimeIsUp) {
    Load({});
    const Ref<AutoDestructComponent> atOnce = Make<AutoDestructComponent>("AtOnce");
    const Ref<AutoDestructComponent> later = Make<AutoDestructComponent>("Later");
    later->timeToDestruct = 1;
    // Without a time set, one frame is enough. The Ref itself tests false once its object is gone,
    // which is how the test sees it.
    world.RunFrames(1);
    EXPECT_FALSE(atOnce);
    // With the frame before it this stays short of the 1 second set, and the 0.2 seconds that
    // follow go past it.
    world.RunFor(0.9s);
    EXPECT_TRUE(later);
    world.RunFor(0.2s);
    EXPECT_FALSE(later);
}

// Pictures of the dead, and of a hostage bound and freed, for a person to judge.
class ScenicPictures : public WorldTest {};

TEST_F(ScenicPictures, TheDeadAndTheHostages) {
    if (!HudShots::Wanted()) GTEST_SKIP();
    HudShots shots(world, "Scenery", 1280, 720);
    // This scene has its own ground and camera instead of the fixture's. The second hostage is the
    // same text with another name and place, and needs the name because it is looked up by it
    // below.
    world.LoadObjects(fmt::format(R"(
        <Object template="managers/level"/>
        <Object template="places/plain_ground"/>{}{}{}{}{}{}{}
        <Object name="Eye" tag="MainCamera" position="0 3.2 -1" rotation="30 0 0"><Camera/></Object>)",
                                  HeroFigure(R"(totalHealth="100" health="100")"), Body("A", "-2.6 0 4", "LyingDeadA"),
                                  Body("B", "-0.9 0 5.5", "LyingDeadB"), Body("C", "0.9 0 4", "LyingDeadC"),
                                  Body("D", "2.6 0 5.5", "LyingDeadD"), HOSTAGE,
                                  ReplaceAll(ReplaceAll(HOSTAGE, "\"Hostage\"", "\"Freed\""), "0 0 6", "2 0 7.5")));
    // This puts the hero behind the camera at z = -1, out of the pictures and far from both
    // hostages' triggers.
    ObjectAt("Hero").GetTransform().SetPosition({0, 0, -6});
    world.RunFor(1s);
    shots.Shoot("before");
    // The flag is set by hand, so one hostage rises while the other stays bound and the pictures
    // show both side by side.
    ObjectAt("Freed").GetComponent<Animator>()->SetBool(HostageNpcAnimation::IS_SAVED, true);
    world.RunFor(0.6s);
    shots.Shoot("rising");
    world.RunFor(2.5s);
    shots.Shoot("after");
}

}  // namespace
