/*
 * Covers when a CoreBehaviour gets its update calls, how custom timers count, and whether layer
 * and tag names in scene content match the constants in the code. The timing tests run the world
 * for a set time and compare call counts, so their numbers depend on the fixed frame length of the
 * test world.
 */
#include "game/core/core_behaviour.h"

#include "game/core/custom_update_component.h"
#include "game/core/kavrel_collision.h"
#include "game/core/tags.h"
#include "support/world_test.h"

namespace {

// Counts each kind of update separately, so a test can tell which of them stopped.
struct Counter : CoreBehaviour {
    void onUpdate() override { ++frames; }
    void onFixedUpdate() override { ++steps; }
    void onCustomUpdate() override { ++ticks; }
    void onAbsoluteCustomUpdate() override { ++absoluteTicks; }

    int frames = 0;
    int steps = 0;
    int ticks = 0;
    int absoluteTicks = 0;
};

using CoreBehaviourTest = WorldTest;

TEST_F(CoreBehaviourTest, RestsOnceMeasuredFarFromTheCameraAndWakesWhenNear) {
    const Ref<Counter> far = Make<Counter>();
    const Ref<Counter> exempt = Make<Counter>();
    exempt->considerDistanceToCamera = false;
    const Ref<SceneObject> camera = SceneObject::Create("Camera");
    // 51 units away is far and 50 is still near, so these two positions bracket the resting
    // distance.
    camera->GetTransform().SetPosition({51, 0, 0});
    CoreBehaviour::gameCamera = camera->GetTransform();

    world.RunFor(1s);
    // It runs at first, until its distance has been measured; only the second second must add
    // nothing.
    const int frames = far->frames;
    const int steps = far->steps;
    EXPECT_GT(frames, 0);
    world.RunFor(1s);
    EXPECT_EQ(far->frames, frames);
    EXPECT_EQ(far->steps, steps);
    // Two seconds at 60 frames each, none missed.
    EXPECT_EQ(exempt->frames, 120);

    camera->GetTransform().SetPosition({50, 0, 0});
    world.RunFor(1s);
    EXPECT_GT(far->frames, frames);
    EXPECT_GT(far->steps, steps);
}

TEST_F(CoreBehaviourTest, TimersDropTheExcessAndStandStillInAPause) {
    const Ref<Counter> counter = Make<Counter>();
    // A period of 2.5 frames is first reached on the third frame, and the spare half frame is
    // dropped. That gives 30 / 3 = 10 ticks; carrying the rest over would give 12. The 30 paused
    // frames add none, even to the absolute timer.
    counter->customUpdateFrequence = 2.5f * TestWorld::FRAME;
    counter->enableCustomUpdate(true);
    counter->useAbsoluteCustomUpdate = true;
    world.RunFrames(30);
    Time::SetScale(0);
    world.RunFrames(30);
    EXPECT_EQ(counter->ticks, 10);
    EXPECT_EQ(counter->absoluteTicks, 10);
}

TEST_F(CoreBehaviourTest, AOneShotTimerGetsAnIdFiresOnceAndGoes) {
    std::vector<std::string> calls;
    const auto note = [&](const std::string& id) { calls.push_back(id); };
    const Ref<CustomUpdateComponent> once = Make<CustomUpdateComponent>();
    once->initialize(0, note, false, false, "", false);
    // Copied now because the component is gone once it has fired.
    const std::string id = once->getID();
    const Ref<CustomUpdateComponent> loop = Make<CustomUpdateComponent>();
    loop->initialize(0.49f, note, true, false, "loop", true);

    world.RunFor(1s);
    EXPECT_EQ(id.size(), 36u);
    // The loop calls first although it was made second, so it does not wait out its first period.
    // Two periods of 0.49 seconds then fit into the second.
    EXPECT_EQ(calls, (std::vector<std::string>{"loop", id, "loop", "loop"}));
    EXPECT_FALSE(once);
    EXPECT_TRUE(loop);
}

using LayersAndTagsTest = WorldTest;

TEST_F(LayersAndTagsTest, TheNamesInContentMeanTheLayersAndTagsOfTheCode) {
    using namespace KavrelCollision;
    world.LoadObjects(R"(<Object name="Hero" layer="Player" tag="Player"/> <Object name="Foe" layer="Character"/>
                         <Object name="Coin" layer="CollectableItem"/> <Object name="Wall" layer="NonClickable"/>)");
    EXPECT_TRUE(HasTag(ObjectAt("Hero"), Tags::Player));
    EXPECT_TRUE(IsObjectOnLayer(ObjectAt("Hero"), AllCharactersLayer));
    EXPECT_FALSE(IsObjectOnLayer(ObjectAt("Hero"), TappableLayers));
    EXPECT_TRUE(HasCharacterOrPlayerLayer(ObjectAt("Foe")));
    EXPECT_FALSE(HasCharacterOrPlayerLayer(ObjectAt("Coin")));
    EXPECT_TRUE(IsObjectOnLayer(ObjectAt("Coin"), TappableLayers));
    // Joining the masks with & keeps only layers found in both, so one check proves that the wall
    // blocks sight under either.
    EXPECT_TRUE(IsObjectOnLayer(ObjectAt("Wall"), BlockSightLayers & BlockSightExceptGroundLayers));
}

}  // namespace
