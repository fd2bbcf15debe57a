/*
 * Drives the debugging screens and helper components through simulated keys, taps and time. The
 * two helpers at the top find texts among what DebugGuiSystem drew in its last frame, so a frame
 * has to run before a text can be found or clicked. The inventory listing tests build on
 * InventoryTest for their hero and items, while the others use WorldTest and load small scenes.
 * Results are read from component fields, transforms, animator parameters, the log and the shown
 * texts.
 */
#include "game/core/debug/test_scripts.h"

#include "engine/animation/animator.h"
#include "engine/debug_gui/debug_gui_system.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "game/core/debug/drawing_aids.h"
#include "game/core/debug/items_gui_test.h"
#include "game/core/debug/screen_areas.h"
#include "game/items/inventory_fixture.h"
#include "support/world_test.h"

namespace {

/// Clicks what the engine's debug screens showed in the last frame.
void ClickShown(TestInput& input, std::string_view text) {
    const auto& shown = Service<DebugGuiSystem>().LastShown();
    // The text must match as a whole, and the first match wins. Throwing when there is none stops
    // the test at the missing button.
    const auto found = std::ranges::find(shown, text, &DebugGuiSystem::Shown::text);
    if (found == shown.end()) throw std::runtime_error(fmt::format("\"{}\" is not shown", text));
    input.Tap(found->area.Center());
}

bool IsShown(std::string_view text) {
    const auto& shown = Service<DebugGuiSystem>().LastShown();
    return std::ranges::find(shown, text, &DebugGuiSystem::Shown::text) != shown.end();
}

using TestScriptsTest = WorldTest;

TEST_F(TestScriptsTest, TheSaveScreenMakesSlotZeroAtOnceOrAsksToOverwriteIt) {
    SaveManager& slots = SaveManager::Instance();
    const Ref<TypesTest> fresh = Make<TypesTest>();
    world.RunFrames(2);
    // Nothing was there, so nothing is asked.
    EXPECT_TRUE(slots.existsSave(0));
    EXPECT_FALSE(fresh->onOverwriteSelected);
    EXPECT_TRUE(IsShown("Load Scene"));
    ClickShown(input, "Load Scene");
    EXPECT_TRUE(Files::Exists(Files::InSaveFolder("SaveGameTeste.xml")));
    // Each screen is destroyed before the next is made, so that a later ClickShown cannot hit a
    // button of the earlier one with the same text.
    Destroy(fresh->GetObject());

    // A second run finds slot 0 taken: it appends another only when told to.
    for (const auto& [answer, slotsAfter] : {std::pair{"No Now!", 1}, std::pair{"Overwrite", 2}}) {
        // The slots carry over between the rounds, so declining comes first: it leaves the 1 slot
        // made above, and the second round then adds the other.
        SCOPED_TRACE(answer);
        const Ref<TypesTest> again = Make<TypesTest>();
        world.RunFrames(2);
        EXPECT_TRUE(again->onOverwriteSelected);
        ClickShown(input, answer);
        EXPECT_EQ(Count(slots.allSaveGames), slotsAfter);
        EXPECT_FALSE(again->onOverwriteSelected);
        EXPECT_EQ(again->firstButton, "Save Scene");
        EXPECT_EQ(again->secondButton, "Load Scene");
        Destroy(again->GetObject());
    }
}

TEST_F(TestScriptsTest, TheClockScreenComparesAndReadsItsTimesBack) {
    const Ref<TimeTeste> clock = Make<TimeTeste>();
    world.RunFrames(2);
    ASSERT_TRUE(clock->time1);
    EXPECT_TRUE(IsShown("Main Time is " + clock->time1->ToString()));
    EXPECT_FALSE(clock->time2);
    ClickShown(input, "Generete new DateTime and compare with first");
    ASSERT_TRUE(clock->time2);
    EXPECT_EQ(clock->outputLog, TimeController::getInstance().timeSpan(*clock->time1, *clock->time2).ToString());
    world.RunFrames();
    EXPECT_TRUE(IsShown("Output Log: " + clock->outputLog));

    clock->timeComponent1 = "2024-03-07-09:05:30";
    ClickShown(input, "Reload Time 1 by string");
    // The reload parses the text and writes it back from the parsed time, which drops the leading
    // zeros: 03 becomes 3 and 09:05 becomes 9:5.
    EXPECT_EQ(clock->timeComponent1, "2024-3-7-9:5:30");
    EXPECT_EQ(clock->time1, TimeComponent("2024-3-7-9:5:30"));

    clock->timeComponent2.clear();
    ClickShown(input, "Reload Time 2 by string");
    EXPECT_EQ(log.TakeErrors("TimeTeste"), 1);
}

class ItemsGuiTestTest : public InventoryTest {
protected:
    void SetUp() override {
        Load();
        screen = hero->GetObject().AddComponent<ItemsGuiTest>();
        Pack("W_Yumi", 0);
        onigiri = Wear("C_Onigiri", 3);
    }

    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        // The pieces are views into text, and callers pass a temporary, so each line is copied
        // into a string of its own before that temporary is gone.
        for (const std::string_view line : Split(text, '\n')) lines.emplace_back(line);
        return lines;
    }

    Ref<ItemsGuiTest> screen;
    Ref<Item> onigiri;
};

TEST_F(ItemsGuiTestTest, ListsEverySlotAndWhatItHolds) {
    const std::vector<std::string> lines = Lines(screen->Listing());
    const std::string hashes(59, '#');
    ASSERT_GT(lines.size(), 20u);
    EXPECT_EQ(lines[0], hashes + " BACKPACK " + hashes + " ");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2],
              "[0]          Id: W_Yumi | SlotType: Weapon | Equippable: True | Stackable: False | UseQuantity: False | "
              "Quantity: 1 | DependenceItemId: M_Arrows | ");
    EXPECT_EQ(lines[3], "[1]          <null == Empty>");
    // The heading is searched for because its position depends on how many backpack slots are
    // listed. One line separates it from its slots, so slot n stands n + 2 lines below it: slot 0
    // at +2 and slot 3 at +5.
    const auto equipment = std::ranges::find(lines, hashes + " EQUIPMENT " + hashes + " ");
    ASSERT_NE(equipment, lines.end());
    EXPECT_EQ(*(equipment - 1), "");
    EXPECT_EQ(*(equipment + 2), "[0 => Accepts : Weapon...]          <null == Empty>");
    EXPECT_EQ(*(equipment + 5),
              "[3 => Accepts : Ready...]          Id: C_Onigiri | SlotType: Ready | Equippable: True | Stackable: True "
              "| UseQuantity: True | Quantity: 3 | EffectId: Heal | ");
}

TEST_F(ItemsGuiTestTest, IShowsItAndUseTakesAnEquippedItemByItsSlot) {
    input.Press(Key::I);
    EXPECT_TRUE(screen->showGUI);
    EXPECT_TRUE(ItemsGuiTest::IsOpen);
    world.RunFrames();
    EXPECT_TRUE(IsShown("Token from:"));

    int uses = 0;
    onigiri->OnUse.Add([&] { ++uses; });
    // The slot is typed as text and the token chooses the container: with 3 and B nothing is used,
    // with 3 and E the worn onigiri is.
    screen->textSlotFrom = "3";
    screen->textTokenFrom = "B";  // a backpack's token does nothing
    ClickShown(input, "Use");
    EXPECT_EQ(uses, 0);
    screen->textTokenFrom = "E";
    ClickShown(input, "Use");
    EXPECT_EQ(uses, 1);
    screen->textSlotFrom = "three";
    EXPECT_THROW(screen->Use(), std::invalid_argument);

    input.Press(Key::I);
    EXPECT_FALSE(screen->showGUI);
    EXPECT_FALSE(ItemsGuiTest::IsOpen);
}

TEST_F(TestScriptsTest, TheHerosTouchAreaMovesRightOnWiderScreens) {
    const struct {
        int width;
        float x;
    } cases[] = {{1024, 0.15f}, {1080, 0.15f * 1.18f}, {1280, 0.15f * 1.33f}};
    for (const auto& each : cases) {
        // The screen size is set before the objects load, so they already find it when they start.
        // With the height fixed at 720, the ratio of width to height goes from about 1.42 to 1.5
        // and 1.78, and the expected x from 0.15 to 0.177 and 0.1995.
        world.Get<ScreenState>().width = each.width;
        world.Get<ScreenState>().height = 720;
        world.LoadObjects(R"(<Object name="Eye" tag="MainCamera"><Camera/></Object>
                             <Object name="Area"><PlayerAreaComponent/></Object>)");
        world.RunFrames();
        auto& area = ComponentAt<PlayerAreaComponent>("Area");
        area.initialize();
        EXPECT_FLOAT_EQ(area.x, each.x) << each.width;
    }
}

TEST_F(TestScriptsTest, EachPressOfTStartsOneMoreTimer) {
    world.LoadObjects(R"(<Object name="Managers"><TimeScaleManager/><GameManager/><loop/></Object>)");
    world.RunFrames(2);
    input.Press(Key::T);
    input.Press(Key::T);
    // The lines of both timers land in one log, so 4 is their total. The extra 0.05 s keeps a tick
    // due at the full second inside the window.
    world.RunFor(1.05s);
    EXPECT_EQ(log.CountOf("Update"), 4);
}

TEST_F(TestScriptsTest, TheAnimatorTestSetsItsSlashesEveryFiveSeconds) {
    world.LoadObjects(R"(
        <Object name="Drill" template="characters/figure_bandit">
          <Animator graph="slash_drill"/>
          <TestsOfAnimatorController Thrust="true" characterAnimators="." considerDistanceToCamera="false"/>
        </Object>)");
    world.RunFrames(2);
    Animator& animator = ComponentAt<Animator>("Drill");
    EXPECT_EQ(animator.GetFloat("Thrust"), 0);
    // The two waits close in on the 5 s mark, from 4.9 to 5.1 s, where the fields are first
    // written to the animator.
    world.RunFor(4.9s);
    EXPECT_EQ(animator.GetFloat("Thrust"), 0);
    world.RunFor(0.2s);
    EXPECT_EQ(animator.GetFloat("Thrust"), 1);
    EXPECT_EQ(animator.GetFloat("DownwardSlash"), 0);
    world.RunFor(0.5s);
    EXPECT_EQ(animator.CurrentState(0).pathHash, HashName("Base Layer.Thrust"));

    // It writes what its fields say each time, so a slash switched off stops at the next one.
    ComponentAt<TestsOfAnimatorController>("Drill").Thrust = false;
    // Starting from about 5.6 s, this runs past the next write at about 10 s.
    world.RunFor(5s);
    EXPECT_EQ(animator.GetFloat("Thrust"), 0);
}

TEST_F(TestScriptsTest, ShapesOfTheDrawingAidTouchNothingAndRectanglesGo) {
    world.LoadObjects(R"(
        <Object name="Aid"><CustomDebug/></Object>
        <Object name="Marker" active="false"><SphereCollider radius="0.5"/></Object>)");
    world.RunFrames();
    CustomDebug& aid = ComponentAt<CustomDebug>("Aid");
    for (const bool fromTemplate : {false, true}) {
        SCOPED_TRACE(fromTemplate ? "from the template" : "plain");
        // A null template makes a plain sphere. Marker is inactive and has a collider, so a shape
        // made from it has to be switched on and its collider off.
        aid.colisionTemplate = fromTemplate ? Ref<SceneObject>(ObjectAt("Marker")) : Ref<SceneObject>();
        const Ref<SceneObject> sphere = aid.createSphere({1, 2, 3}, 0.25f);
        EXPECT_TRUE(sphere->IsActive());
        EXPECT_TRUE(IsNear(sphere->GetTransform().Position(), {1, 2, 3}));
        EXPECT_TRUE(IsNear(sphere->GetTransform().LocalScale(), Vec3(0.25f)));
        for (const Ref<Collider>& collider : sphere->GetComponentsInChildren<Collider>()) {
            EXPECT_FALSE(collider->IsEnabled());
        }
    }

    const auto shapes = [] { return Count(Scenes::FindAll<MeshRenderer>()); };
    // The spheres made above may still be counted, so the rectangle is measured against this
    // number. It must last beyond 0.25 s and be gone by about 0.35 s.
    const int before = shapes();
    aid.DrawRect({{1, 2}, {3, 4}});
    world.RunFor(0.25s);
    EXPECT_EQ(shapes(), before + 1);
    world.RunFor(0.1s);
    EXPECT_EQ(shapes(), before);
}

TEST_F(TestScriptsTest, TheScreenAreasShowOnlyInADebugBuild) {
    world.LoadObjects(R"(<Object name="Areas"><PlayerAreaComponent/><EnemyAreaComponent/></Object>)");
    for (const auto& [debugBuild, boxes] : {std::pair{true, 4}, std::pair{false, 0}}) {
        Service<ApplicationState>().isDebugBuild = debugBuild;
        // One set of objects serves both rounds, so a change of the flag must take effect on the
        // next frame.
        world.RunFrames();
        EXPECT_EQ(Count(Service<DebugGuiSystem>().LastShown()), boxes);
    }
}

TEST_F(TestScriptsTest, TheOrbiterKeepsItsDistanceAsTheKeysTurnItsPost) {
    world.LoadObjects(R"(
        <Object name="Post" position="2 0 5"/>
        <Object name="Lantern" position="2 1.5 2"><Radius orbit="/Post"/></Object>)");
    world.RunFrames(2);
    const Transform& lantern = ObjectAt("Lantern").GetTransform();
    const Vec3 post = ObjectAt("Post").GetTransform().Position();
    input.Hold(Key::D, 0.5s);
    const Vec3 place = lantern.Position();
    EXPECT_GT(glm::distance(place, Vec3(2, 1.5f, 2)), 0.5f);
    EXPECT_NEAR(place.y, 1.5f, 1e-4f);
    // Lantern and post start 3 apart on the ground plane, at z 2 and 5 with the same x. The height
    // of 1.5 is left out of that radius.
    EXPECT_NEAR(glm::length(Vec2(place.x - post.x, place.z - post.z)), 3, 1e-3f);
    // The direction includes the drop of 1.5 to the post, so the lantern has to tilt down as well
    // as turn: a level gaze straight towards it would give only about 0.89.
    EXPECT_GT(glm::dot(lantern.Forward(), glm::normalize(post - place)), 0.99f);
}

TEST_F(TestScriptsTest, TheOrbitersAngleIsLoggedAsTheHeightToItsPostOverTheRadius) {
    world.LoadObjects(R"(
        <Object name="Post" position="2 3 5"/>
        <Object name="Lantern" position="2 1.5 1"><Radius orbit="/Post"/></Object>)");
    world.RunFrames(2);
    EXPECT_EQ(ComponentAt<Radius>("Lantern").getAngle(), 0);
    // The value is read from the log, as getAngle returns 0. It is (3 - 1.5) / (5 - 1), a number
    // that binary floats hold exactly, so the printed text can be compared.
    EXPECT_EQ(log.lines.back(), "0.375");  // 1.5 over 4
}

// The follower sits behind and above its target and looks at it; its keys walk the target in the target's own axes,
// and the empties it makes take its own pose under the fixed reference.
TEST_F(TestScriptsTest, TheFollowerWalksItsTargetInTheTargetsAxesAndMakesEmptiesAtItsPose) {
    world.LoadObjects(R"(
        <Object name="Target" position="0 0 5" rotation="0 90 0"/>
        <Object name="Fixed" position="10 0 0"/>
        <Object name="Eye"><CameraSample target="/Target" fixedTargetReference="/Fixed" distance="4" height="2"/></Object>)");
    world.RunFrames(2);
    CameraSample& follower = ComponentAt<CameraSample>("Eye");
    const Transform& target = ObjectAt("Target").GetTransform();
    const Transform& eye = ObjectAt("Eye").GetTransform();
    // Distance 4 along that left takes z from 5 to 9, and height 2 gives y.
    EXPECT_TRUE(IsNear(eye.Position(), {0, 2, 9}));  // its own left is the world's +z
    EXPECT_GT(Dot(eye.Forward(), Normalized(target.Position() - eye.Position())), 0.999f);

    input.Set(Key::D, true);
    world.RunFrames();
    // The start is read after the frame that picks up the key, so step measures the one direct
    // call of move.
    const Vec3 from = target.Position();
    follower.move();
    input.Set(Key::D, false);
    const Vec3 step = target.Position() - from;
    EXPECT_NEAR(step.z, -Input::Axis("Horizontal") * TestWorld::FRAME * 100, 1e-3f);  // the target's right
    EXPECT_LT(step.z, 0);
    EXPECT_NEAR(step.x, 0, 1e-4f);
    EXPECT_TRUE(IsNear(target.Forward(), {1, 0, 0}));

    // Lets the eye catch up with the moved target before its pose is copied.
    world.RunFrames();
    const Ref<SceneObject> empty = follower.createEmpty("Mark");
    EXPECT_EQ(empty->Parent(), &ObjectAt("Fixed"));
    // The local values agree but the parents differ: Fixed stands at x 10, so in the world the
    // empty lies 10 further along x than the eye.
    EXPECT_TRUE(IsNear(empty->GetTransform().LocalPosition(), eye.LocalPosition()));
    // Rotations are compared by where they send the forward direction, since a quaternion and its
    // negative describe the same turn.
    EXPECT_TRUE(IsNear(empty->GetTransform().LocalRotation() * WORLD_FORWARD, eye.LocalRotation() * WORLD_FORWARD));
}

TEST_F(TestScriptsTest, TheEnumerationTestLogsWhatItIsGiven) {
    EnumTest& probe = *Make<EnumTest>();
    probe.StartEnum(EnumTest::TESTE_ENUM::oi, 7);
    probe.StartEnum2(EnumTest::TESTE_ENUM::tchau, 2.5f);
    probe.StartEnum3(EnumTest::TESTE_ENUM::oi, "tchau");
    probe.Updarer();
    probe.Updarerer();
    // The last five lines are taken, one per call. The enumeration argument itself is not logged,
    // just the value passed with it.
    EXPECT_EQ(std::vector(log.lines.end() - 5, log.lines.end()),
              (std::vector<std::string>{"7", "2.5", "tchau", "Log", "Log"}));
}

}  // namespace
