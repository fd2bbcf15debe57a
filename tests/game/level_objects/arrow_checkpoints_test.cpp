// The arrow on the ground that points the hero on: which checkpoint is current, and when the arrow shows.

#include "game/level_objects/routes/arrow_checkpoints.h"

#include "game/characters/character_component.h"
#include "game/core/kavrel_collision.h"
#include "game/input_camera/hero_field.h"
#include "game/scripting/events/events_manager.h"
#include "game/scripting/game_action.h"
#include "support/fighters_field.h"
#include "support/world_test.h"

namespace {

using State = ArrowCheckpoint::ArrowCheckpointState;
using EventsSystem::EventIdEnum;

/// A checkpoint volume 4 wide and 2 deep facing +z, with its arrow point ahead of it.
std::string Checkpoint(std::string_view name, float z, std::string_view fields = {}, std::string_view point = "0 0 6") {
    // The box stands on the ground, since its centre is half its height up, and a checkpoint at z
    // 10 takes up z 9 to 11. The point is a child, so its position counts from the checkpoint: the
    // default "0 0 6" then lies at z 16. The text in fields goes as it is among the
    // ArrowCheckpoint's attributes, which is how a test sets blinking, events or a time limit.
    return fmt::format(R"(
        <Object name="{}" layer="ArrowCheckpoint" position="0 0 {}">
          <BoxCollider isTrigger="true" size="4 3 2" center="0 1.5 0"/>
          <ArrowCheckpoint arrowPointReference="./Point" {}/>
          <Object name="Point" position="{}"/>
        </Object>)",
                       name, z, fields, point);
}

/// The hero on open ground with a bandit to lock on to, the arrow around him, and the story's manager.
class ArrowCheckpointsTest : public WorldTest {
protected:
    // Both members are fetched again on each call, so a test that loads more than once must go
    // through here and must not keep an arrow or hero from an earlier load.
    void Load(std::string_view checkpoints) {
        world.LoadObjects(
            fmt::format(R"({}
            <Object name="Managers"><TimeScaleManager/><GameManager/></Object>
            <Object name="Events"><EventsManager/></Object>
            {}
            <Object name="Arrow">
              <ArrowController arrowModel="./Model" characterReference="../Hero"/>
              <Object name="Model"><Model material="transparent; _Color: #C8402B"><Cone radius="0.3" height="0.8"/></Model></Object>
            </Object>
            {})",
                        FLAT_GROUND,
                        HeroFigure(R"(totalHealth="100" health="100")") +
                            BanditFigure({.position = "12 0 -12", .enemy = R"(totalHealth="100" health="100")"}),
                        checkpoints));
        world.RunFrames(2);
        arrow = ArrowController::instance;
        hero = &ComponentAt<CharacterComponent>("Hero");
    }

    // Puts him there in one jump, so he touches nothing between the two places. The frames after
    // it let the volumes notice that he came or went.
    void WalkTo(float z) {
        hero->GetTransform().SetPosition({0, 0, z});
        world.RunFrames(3);
    }
    /// The lock on a foe is what puts him in combat.
    void Fight(bool on) const {
        // An empty Ref lets the lock go. No frame runs before the check, so combat mode must
        // follow the lock within the call itself.
        hero->SetLockTarget(on ? ComponentAt<CharacterComponent>("Bandit") : Ref<CharacterComponent>());
        ASSERT_EQ(hero->InCombatMode(), on);
    }
    static ArrowCheckpoint& At(std::string_view name) { return ComponentAt<ArrowCheckpoint>(name); }
    Ref<ArrowCheckpoint> Current() const { return arrow->CurrentArrowCheckpoint(); }
    static bool ModelShown() { return ObjectAt("Arrow/Model").IsActive(); }

    Ref<ArrowController> arrow;
    CharacterComponent* hero = nullptr;
};

TEST_F(ArrowCheckpointsTest, WalkingInMakesACheckpointCurrentAndLeavingItBackwardMakesItCurrentAgain) {
    // Second can become current by its event alone, without the hero ever reaching z 20.
    Load(Checkpoint("First", 10) +
         Checkpoint("Second", 20, R"(useEventIdToActivate="true" eventIdToActivate="Event_05")"));
    EXPECT_EQ(At("First").State(), State::OPEN);
    EXPECT_FALSE(Current());
    EXPECT_FALSE(arrow->IsShowingArrow());

    WalkTo(10);
    EXPECT_EQ(Current(), Ref<ArrowCheckpoint>(At("First")));
    EXPECT_EQ(At("First").State(), State::CURRENT_TARGET);
    EXPECT_TRUE(arrow->IsShowingArrow());
    EXPECT_TRUE(ModelShown());

    // An event names the next one while he stands in the first.
    EventsSystem::EventsManager::instance->TriggerEvent(EventIdEnum::Event_05);
    // No frame has run since the event was raised: the change of checkpoint happens inside
    // TriggerEvent. First is used up at the same moment, although the hero still stands in it.
    EXPECT_EQ(Current(), Ref<ArrowCheckpoint>(At("Second")));
    EXPECT_EQ(At("First").State(), State::USED);
    // First ends at z 11 and faces +z, so z 14 is beyond its front. Going on in the right
    // direction must leave the newer target alone.
    WalkTo(14);  // out through the front
    EXPECT_EQ(Current(), Ref<ArrowCheckpoint>(At("Second")));
    WalkTo(10);
    // The box begins at z 9, so from 10 to 6 he leaves against its facing. That means he has
    // turned back, and First takes the target over from Second even though it was used before.
    WalkTo(6);  // out through the back
    EXPECT_EQ(Current(), Ref<ArrowCheckpoint>(At("First")));
    EXPECT_EQ(At("Second").State(), State::USED);
}

TEST_F(ArrowCheckpointsTest, TheArrowLiesAtTheHerosHeightPointingAlongTheGroundTowardThePoint) {
    // The point lies 8 to the side and 6 up from the checkpoint, and the hero will stand at the
    // checkpoint's own place. With the height dropped, the way to it is plain +x, the direction
    // expected of the model below.
    Load(Checkpoint("Up", 2, {}, "8 6 0"));
    WalkTo(2);
    world.RunFor(3s);  // the turn settles
    const Transform& model = ObjectAt("Arrow/Model").GetTransform();
    EXPECT_NEAR(model.Position().y, hero->GetTransform().Position().y, 1e-4f);
    // Measured on the ground only, because the height has its own check: the model keeps to a
    // circle of arrowRadius around the hero.
    EXPECT_NEAR(Distance(Flat(model.Position()), Flat(hero->GetTransform().Position())), arrow->arrowRadius, 0.01f);
    // It lies flat, its forward turned up, so that the model's own down points the way.
    EXPECT_TRUE(IsNear(model.Forward(), {0, 1, 0}, 0.02f));
    EXPECT_TRUE(IsNear(-model.Up(), {1, 0, 0}, 0.02f));
}

TEST_F(ArrowCheckpointsTest, ACheckpointWithoutPointOrLayerTakesItselfAndItsLayerWithWarnings) {
    // Neither a point reference nor a layer is given, so one load brings out both fallbacks. It
    // stands at z 30, out of the hero's reach, since only the setup matters.
    Load(R"(<Object name="Bare" position="0 0 30"><BoxCollider isTrigger="true"/><ArrowCheckpoint/></Object>)");
    EXPECT_TRUE(log.Has("[ArrowCheckpoint] ArrowPointReference not set up on Bare."));
    EXPECT_TRUE(log.Has("[ArrowCheckpoint] Layer on this ArrowCheckpoint needs to be set as ArrowCheckpoint."));
    EXPECT_EQ(ObjectAt("Bare").layer, KavrelCollision::ARROW_CHECKPOINT_LAYER_ID);
    EXPECT_EQ(At("Bare").arrowPointReference, Ref<Transform>(ObjectAt("Bare").GetTransform()));
}

TEST_F(ArrowCheckpointsTest, ShowingTimeCountsOnlyWhileTheArrowShows) {
    Load(Checkpoint("Timed", 10, R"(maxTimeOnShow="5")"));
    // The limit of 5 s is used up by 2 s before the fight and 2.8 s after it, which is 4.8 and
    // still shows, then 0.4 more, which is 5.2 and hides it. Were the 3 s of fighting counted too,
    // the arrow would be gone by the check at 4.8.
    WalkTo(10);
    world.RunFor(2s);
    Fight(true);
    EXPECT_FALSE(arrow->IsShowingArrow());
    world.RunFor(3s);
    Fight(false);
    EXPECT_TRUE(arrow->IsShowingArrow());
    world.RunFor(2.8s);
    EXPECT_TRUE(arrow->IsShowingArrow());
    world.RunFor(0.4s);
    EXPECT_FALSE(arrow->IsShowingArrow());
}

TEST_F(ArrowCheckpointsTest, ABlinkTogglesTheArrowAndThenKeepsItOrHidesIt) {
    for (const bool keep : {true, false}) {
        Load(Checkpoint(
            "Blink", 10,
            fmt::format(R"(timeBlinkingOnActivation="2" timeBetweenBlinks="0.3" keepShowingAfterBlink="{}")", keep)));
        // Set directly and not through WalkTo, whose three frames would pass before the loop
        // starts to count toggles.
        hero->GetTransform().SetPosition({0, 0, 10});
        int toggles = 0;
        bool shown = false;
        // Stops short of the 2 s of blinking, so that the final showing or hiding is not taken for
        // a toggle. At 0.3 s apart, changes fall near 0.3, 0.6 and so on to 1.8, which makes six.
        // The bounds below allow five as well, for a change that slips past the end.
        for (float t = 0; t < 1.9f; t += TestWorld::FRAME) {
            world.RunFrames();
            // The arrow's first appearance is no blink, so changes in the first 0.1 s are not
            // counted, though shown still follows them.
            if (t > 0.1f && ModelShown() != shown) ++toggles;
            shown = ModelShown();
        }
        EXPECT_GE(toggles, 5) << keep;
        EXPECT_LE(toggles, 6) << keep;
        // Brings the time to about 2.2 s, past the end of the blinking, where
        // keepShowingAfterBlink decides.
        world.RunFor(0.3s);
        EXPECT_EQ(arrow->IsShowingArrow(), keep);
        EXPECT_EQ(ModelShown(), keep);
    }
}

TEST_F(ArrowCheckpointsTest, AFightHidesTheArrowAndItsEndBringsBackThatOfACheckpointThatWantsIt) {
    // Road wants its arrow, Quiet does not, and Last gives up being current when its event comes.
    // The same fight is then played out against each of the three.
    Load(Checkpoint("Road", 10) + Checkpoint("Quiet", 20, R"(showArrow="false")") +
         Checkpoint("Last", 30, R"(useEventIdToDeactivate="true" eventIdToDeactivate="Event_06")"));
    WalkTo(10);
    Fight(true);
    EXPECT_FALSE(arrow->IsShowingArrow());
    Fight(false);
    EXPECT_TRUE(arrow->IsShowingArrow());
    world.RunFor(1s);
    EXPECT_TRUE(ModelShown());

    WalkTo(20);
    EXPECT_FALSE(arrow->IsShowingArrow());
    // The end of a fight must ask the current checkpoint whether it wants the arrow, and not
    // simply show it again.
    Fight(true);
    Fight(false);
    EXPECT_FALSE(arrow->IsShowingArrow());

    // An event clears the current checkpoint, and no fight brings an arrow back.
    WalkTo(30);
    EXPECT_TRUE(arrow->IsShowingArrow());
    EventsSystem::EventsManager::instance->TriggerEvent(EventIdEnum::Event_06);
    EXPECT_FALSE(Current());
    EXPECT_EQ(At("Last").State(), State::USED);
    EXPECT_FALSE(arrow->IsShowingArrow());
    Fight(true);
    Fight(false);
    EXPECT_FALSE(arrow->IsShowingArrow());
    // A second more, so that a model switched on late would be caught too.
    world.RunFor(1s);
    EXPECT_FALSE(ModelShown());
}

/// With KAVRELON_TOUR naming a folder, a picture there of the arrow beside the hero on the road, as the game camera
/// sees it.
TEST(ArrowPictures, TheArrowBesideTheHeroOnTheRoad) {
    // Without the variable the test skips before it builds a world.
    const char* folder = std::getenv("KAVRELON_TOUR");
    if (!folder) GTEST_SKIP() << "KAVRELON_TOUR names no folder";
    // There is no fixture here, so the test makes its own log and world. The log is declared first
    // and is therefore destroyed last, after the world.
    LoggedLines log;
    TestWorld world;
    world.LoadObjects(fmt::format(R"(
        <Object template="places/plain_ground"/>
        <Object name="Managers"><TimeScaleManager/><GameManager/></Object>
        <Object name="Events"><EventsManager/></Object>
        {}{}
        <Object template="props/guide_arrow"><ArrowController characterReference="../Hero"/></Object>
        {})",
                                  ::HERO, GAME_CAMERA, Checkpoint("Bend", 0, {}, "10 0 8")));
    world.RunFor(2s);
    world.RequestScreenshot(fmt::format("{}/guide-arrow.png", folder));
    world.RunFrames();
}

TEST_F(ArrowCheckpointsTest, AScriptedStepMakesACheckpointCurrentWhereverTheHeroStands) {
    // The hero stays at his starting place, outside both volumes, so nothing but the step can make
    // Second current.
    Load(Checkpoint("First", 10) + Checkpoint("Second", 20) + R"(
        <Object name="Point"><GameAction/><TriggerArrowCheckpointGameAction arrowCheckpointToTrigger="/Second"/></Object>)");
    GameAction& step = ComponentAt<GameAction>("Point");
    int reports = 0;
    // Counts the reports, because one activation must report its end exactly once. No frame runs
    // between Activate and the checks, so the step does its work and reports within that call.
    step.OnDone.Add([&reports](Ref<GameAction>) { ++reports; });
    step.Activate();
    EXPECT_EQ(Current(), Ref<ArrowCheckpoint>(At("Second")));
    EXPECT_EQ(reports, 1);
}

}  // namespace
