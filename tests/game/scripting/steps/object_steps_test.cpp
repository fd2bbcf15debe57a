/*
 * Single steps are run against the scene objects they switch, move, compute, sound or use, and
 * both their effect and the moment of their report are checked. A test loads its objects together
 * with the steps, calls Run() with a step's path and reads the count it returns: 1 straight after
 * the call means that the step was done within its activation, 0 that it needs later frames. Where
 * a step waits, the test advances the world until just before and just after the expected end.
 */
#include "game/scripting/steps/object_steps.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/colliders.h"
#include "game/input_camera/audio/independent_sfx_players.h"
#include "game/level_objects/routes/object_displacer.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/level_objects/smart_objects/smart_objects_interactor.h"
#include "game/scripting/steps_test.h"
#include "support/fighters_field.h"

namespace {

/// Steps of the given kinds with the objects they work on.
class ObjectStepsTest : public StepsTest {
protected:
    void Load(std::string_view objects) {
        world.LoadObjects(objects);
        world.RunFrames();
    }
    /// "<Object name=...><GameAction/><Kind .../></Object>".
    static std::string Step(std::string_view name, std::string_view kind, std::string_view fields = {}) {
        return fmt::format(R"(<Object name="{}"><GameAction/><{} {}/></Object>)", name, kind, fields);
    }
    /// Activates the step, and counts its reports from then on.
    static std::shared_ptr<int> Run(std::string_view path) {
        // The handler is added before the activation, as many steps report inside Activate() and
        // would otherwise be missed. Each call makes a new count, so a step that is run twice
        // gives 1 each time, not 2.
        const auto reports = CountDone(SwitchAt(path));
        SwitchAt(path).Activate();
        return reports;
    }
    static Transform& TransformAt(std::string_view path) { return ObjectAt(path).GetTransform(); }
};

TEST_F(ObjectStepsTest, ATimerWaitsItsSecondsOfGameTimeAndNoneTakesAFrame) {
    Load(Step("Now", "TimerGameAction") + Step("Half", "TimerGameAction", R"(seconds="0.5")"));
    const auto now = Run("Now");
    const auto half = Run("Half");
    // Even a timer without seconds does not report within its activation; a sequence moves on from
    // it a frame later.
    EXPECT_EQ(*now, 0);
    world.RunFrames();
    EXPECT_EQ(*now, 1);
    // With the frame above this makes a little over 0.4 s, still short of the half second.
    world.RunFor(0.4s);
    EXPECT_EQ(*half, 0);
    world.RunFor(0.1s);
    EXPECT_EQ(*half, 1);
}

TEST_F(ObjectStepsTest, ObjectsAndComponentsAreSwitchedOnAndThenOff) {
    Load(R"(<Object name="Lantern" active="false"/><Object name="Torch"/><Object name="Both" active="false"/>
            <Object name="Gate"><BoxCollider/><AudioSource/></Object>)" +
         Step("Objects", "ActivateDesactivateObjectsGameAction",
              R"(objectsToActivate="/Lantern, /Both" objectsToDeactivate="/Torch, /Both")") +
         Step("Parts", "EnableDisableCollidersGameAction",
              R"(componentsToEnable="/Gate:AudioSource" componentsToDisable="/Gate:BoxCollider")"));
    // Switched off by hand first, so that the step has something to switch on.
    ComponentAt<AudioSource>("Gate").SetEnabled(false);
    EXPECT_EQ(*Run("Objects"), 1);
    EXPECT_EQ(*Run("Parts"), 1);
    EXPECT_TRUE(ObjectAt("Lantern").IsActive());
    EXPECT_FALSE(ObjectAt("Torch").IsActive());
    EXPECT_FALSE(ObjectAt("Both").IsActive()) << "off comes last";
    EXPECT_TRUE(ComponentAt<AudioSource>("Gate").IsEnabled());
    EXPECT_FALSE(ComponentAt<BoxCollider>("Gate").IsEnabled());
}

TEST_F(ObjectStepsTest, AnObjectIsPutOnAnothersPoseAtOnceOrGlidesToItInItsTime) {
    Load(R"(<Object name="Boat"/><Object name="Pier" position="4 0 0" rotation="0 90 0"/>)" +
         Step("Put", "MoveObjectGameAction", R"(objectToMove="/Boat" targetTransform="/Pier")") +
         Step("Glide", "MoveTransformGameAction", R"(transformToMove="/Boat" target="/Pier" time="1")") +
         Step("Snap", "MoveTransformGameAction", R"(transformToMove="/Boat" target="/Pier")"));
    EXPECT_EQ(*Run("Put"), 1);
    EXPECT_TRUE(IsNear(TransformAt("Boat").Position(), {4, 0, 0}));
    EXPECT_NEAR(Angle(TransformAt("Boat").Rotation(), Euler(0, 90, 0)), 0, 0.01f);

    // Back to the start, so that the glide has the whole way from 0 to 4 and the whole turn from 0
    // to 90 degrees before it.
    TransformAt("Boat").SetPose({}, Euler(0, 0, 0));
    const auto glide = Run("Glide");
    // The target moves after the glide has begun. Halfway to the old place is 2, whereas halfway
    // to the new one would be 4, so the check below tells the two apart.
    TransformAt("Pier").SetPosition({8, 0, 0});
    world.RunFor(0.5s);
    EXPECT_TRUE(IsNear(TransformAt("Boat").Position(), {2, 0, 0}, 0.05f)) << "where the pier was as it began";
    EXPECT_NEAR(Angle(TransformAt("Boat").Rotation(), Euler(0, 45, 0)), 0, 1);
    EXPECT_EQ(*glide, 0);
    world.RunFor(0.5s);
    EXPECT_EQ(*glide, 1);
    EXPECT_TRUE(IsNear(TransformAt("Boat").Position(), {4, 0, 0}));

    // No time to glide is there in the first frame, also in a paused game.
    Time::SetScale(0);
    const auto snap = Run("Snap");
    EXPECT_EQ(*snap, 0);
    world.RunFrames();
    EXPECT_EQ(*snap, 1);
    // The pier still stands where it was put during the glide, and this later step reads its pose
    // afresh.
    EXPECT_TRUE(IsNear(TransformAt("Boat").Position(), {8, 0, 0}));
}

TEST_F(ObjectStepsTest, APlaceIsComputedFromOtherObjectsAndPerhapsPutOnTheMesh) {
    struct Case {
        std::string_view fields;
        Vec3 place;
    };
    // In the first three cases A stands at (1, 0, 2), is turned by 90 degrees and has scale 2. The
    // vector (0, 0, 1) grows to (0, 0, 2), turns to (2, 0, 0) and gives (3, 0, 2). With 0.5
    // upwards the point would be (3, 1, 2), and the mesh brings it down to the ground. With 20 it
    // lies 40 away at x = 41, beyond the mesh, and is kept as computed.
    for (const auto& [fields, place] : std::vector<Case>{
             // A vector out from A, turned and scaled by it.
             {R"(transformA="/A" vectorA="0 0 1")", {3, 0, 2}},
             {R"(transformA="/A" vectorA="0 0.5 1" useNavMesh="true")", {3, 0, 2}},
             {R"(transformA="/A" vectorA="0 0 20" useNavMesh="true")", {41, 0, 2}},  // no mesh: the point itself
             // A point between A and B, at most so far from B.
             {R"(calculationMode="PointBetweenTransforms" transformA="/Near" transformB="/Post" maxDistance="4")",
              {0, 0, 3}},
             {R"(calculationMode="PointBetweenTransforms" transformA="/Far" transformB="/Post" maxDistance="4")",
              {0, 0, 4}},
             {R"(calculationMode="PointBetweenTransforms" transformA="/Far" transformB="/Post" maxDistance="4"
                 useNavMesh="true")",
              {0, 0, 4}},
             {R"(calculationMode="PointBetweenTransforms" transformA="/Far" transformB="/Out" maxDistance="4"
                 useNavMesh="true")",
              {0, 0, 10}},  // no mesh: A
         }) {
        SCOPED_TRACE(fields);
        // For the points between two objects, Post is at the origin. Near is 3 away, within the
        // limit of 4, so its own place is the result; Far is 10 away and is cut to 4 from Post.
        // From Out at 30 towards Far at 10 the cut gives z = 26, where there is no mesh, so the
        // result falls back to the place of Far. Unlike the vector mode, this mode does not keep
        // the computed point.
        Load(fmt::format(
            R"({}<Object name="Mark" position="9 9 9"/><Object name="A" position="1 0 2"
                rotation="0 90 0" scale="2"/><Object name="Near" position="0 0 3"/><Object name="Far" position="0 0 10"/>
                <Object name="Post"/><Object name="Out" position="0 0 30"/>{})",
            FLAT_GROUND,
            Step("Place", "CalculateTransformGameAction", fmt::format(R"(targetTransform="/Mark" {})", fields))));
        EXPECT_EQ(*Run("Place"), 1);
        // Mark starts at (9, 9, 9), which no case expects, so a step that moved nothing would fail
        // here.
        EXPECT_TRUE(IsNear(TransformAt("Mark").Position(), place, 0.05f));
    }
}

TEST_F(ObjectStepsTest, AMirrorTakesThePoseAndTheLocalScale) {
    Load(R"(<Object name="Mark"/><Object name="Holder" scale="3">
              <Object name="Statue" position="1 0 0" rotation="0 30 0" scale="2"/></Object>)" +
         Step("Copy", "CalculateTransformGameAction",
              R"(calculationMode="MirrorTransform" targetTransform="/Mark" transformA="/Holder/Statue")"));
    // The holder's scale of 3 takes the statue from 1 to 3 in the world, and that is the position
    // copied. The scale is copied as the statue's own 2, not as the 6 it has in the world.
    Run("Copy");
    EXPECT_TRUE(IsNear(TransformAt("Mark").Position(), {3, 0, 0}));
    EXPECT_NEAR(Angle(TransformAt("Mark").Rotation(), Euler(0, 30, 0)), 0, 0.01f);
    EXPECT_TRUE(IsNear(TransformAt("Mark").LocalScale(), {2, 2, 2}));
}

TEST_F(ObjectStepsTest, ADisplacerStepEndsWithTheMovementThatEndsWhileItRuns) {
    Load(R"(<Object name="Rock"/><Object name="Spot" position="1 0 0"/>)" +
         Step("Push", "ObjectDisplacerGameAction", R"(objectDisplacer="/Slide")") +
         R"(<Object name="Slide"><ObjectDisplacer/></Object>)");
    ObjectDisplacer& slide = ComponentAt<ObjectDisplacer>("Slide");
    // The movement is added in code, since the scene gives the displacer none. The checks below
    // place its end between 0.2 and 0.3 s after its start.
    slide.movements.push_back({TransformAt("Rock"), TransformAt("Spot"), 4});
    const auto reports = CountDone(SwitchAt("Push"));

    slide.Play();  // as by contact, while the step is idle
    world.RunFor(0.5s);
    EXPECT_EQ(*reports, 0);

    // The rock has reached the spot by now, so it is put back to give the next movement a way to
    // go.
    TransformAt("Rock").SetPosition({});
    SwitchAt("Push").Activate();
    world.RunFor(0.2s);
    EXPECT_EQ(*reports, 0);
    world.RunFor(0.1s);
    EXPECT_EQ(*reports, 1);

    TransformAt("Rock").SetPosition({});
    slide.Play();  // begun before the step, ended while it runs
    SwitchAt("Push").Activate();
    world.RunFor(0.3s);
    // One report more than before: the step counts a movement that it did not begin itself, as
    // long as the end comes while the step runs.
    EXPECT_EQ(*reports, 2);
}

TEST_F(ObjectStepsTest, ASoundPlaysAtItsPlaceAndAStepWithoutOneSaysSo) {
    Load(
        R"(<Object template="managers/sound_effects"/><Object name="Bell" position="2 1 0"/>)" +
        Step("Ring", "PlaySoundEffectGameAction", R"(audioClipToPlay="Sounds/shrine" soundPositionReference="/Bell")") +
        Step("Silent", "PlaySoundEffectGameAction"));
    EXPECT_EQ(*Run("Ring"), 1);
    // The sound is played by one of the shared players, which is moved to the bell, and not by a
    // source of the step's own. The step does not wait for the sound to end.
    const AudioSource& source = *IndependentSFXPlayers::instance->sfxPlayers[0];
    EXPECT_TRUE(source.Clip() == Resource<AudioClip>::Load("Sounds/shrine"));
    EXPECT_TRUE(IsNear(source.GetTransform().Position(), {2, 1, 0}));
    // A step without a clip still reports done, so a sequence is not held up by it; only the log
    // tells.
    EXPECT_EQ(*Run("Silent"), 1);
    EXPECT_TRUE(log.Has("[PlaySoundEffectGameAction] No audioClip is set on GameAction to play sound effect."));
}

TEST_F(ObjectStepsTest, TheHeroIsToldWhatToUseAndTheStepMayWaitUntilHeHasUsedIt) {
    Load(R"(<Object name="Walker" position="0 0 -10"><SmartObjectsInteractor/></Object>
            <Object name="Lamp"><SmartObject approachingTransform="./Approach" directionAngleThreshold="30"
                                             sqrDistanceThreshold="0.25"/>
              <Object name="Approach" position="0 0 -1.5"/></Object>)" +
         Step("Use", "SmartObjectInteractGameAction", R"(smartObjectsInteractor="/Walker" targetSmartObject="/Lamp")") +
         Step("Tell", "SmartObjectInteractGameAction",
              R"(smartObjectsInteractor="/Walker" targetSmartObject="/Lamp" waitInteractionEndToDone="false")"));
    auto& walker = ComponentAt<SmartObjects::SmartObjectsInteractor>("Walker");
    auto& lamp = ComponentAt<SmartObjects::SmartObject>("Lamp");
    const auto used = Run("Use");
    // The walker is 10 away from the lamp and nothing here makes him walk, so the step has given
    // him his target and keeps waiting.
    world.RunFor(1s);
    EXPECT_TRUE(walker.SmartObjectToInteract() == &lamp);
    EXPECT_TRUE(IsNear(walker.GetTransform().Position(), {0, 0, -10})) << "the step does not move him";
    EXPECT_EQ(*used, 0);

    // Exactly on the approach point and turned the same way, so both limits are met: a squared
    // distance of 0.25, which is 0.5 in length, and 30 degrees. The interaction begins in the
    // frames that follow.
    walker.GetTransform().SetPosition({0, 0, -1.5f});
    world.RunFrames(2);
    EXPECT_TRUE(lamp.IsInteracting());
    EXPECT_EQ(*used, 0);
    // The start of the interaction was not enough for a report. The step waits for this end and
    // reports by the next frame.
    lamp.EndInteraction();
    world.RunFrames();
    EXPECT_EQ(*used, 1);

    // Far from the lamp again, so that no interaction can be under way when the second step
    // reports; it is done once the walker has his target.
    walker.GetTransform().SetPosition({0, 0, -10});
    EXPECT_EQ(*Run("Tell"), 1);
    EXPECT_TRUE(walker.SmartObjectToInteract() == &lamp);
}

TEST_F(ObjectStepsTest, AStepAnotherSequenceStartsGoesOnAtOnce) {
    Load(R"(<Object name="Other"><GameActionsComposer isReusable="true"/>)" + Probes({"Bow"}) + "</Object>" +
         Step("Start", "ActivateGameAction", R"(composerToActivate="/Other" composerIsCinematic="false")") +
         Step("Point", "TriggerArrowCheckpointGameAction"));
    EXPECT_EQ(*Run("Start"), 1);
    EXPECT_EQ(*Run("Start"), 1) << "it runs already";
    // The probe in the other sequence is never finished, so that sequence is still running at the
    // second start. One entry in the journal shows that it was not begun again, although the step
    // reported done both times.
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{"Bow"});

    EXPECT_EQ(*Run("Point"), 1);
    EXPECT_TRUE(log.Has("[TriggerArrowCheckpointGameAction] No arrowCheckpointToTrigger is set on GameAction: Point"));
}

}  // namespace
