/*
 * Loads small scenes from XML text, lets simulated frames pass and checks what the interface
 * components leave behind in labels, sprites, tweens, materials and transforms. The tests share
 * the world of WorldTest: they load objects, run a frame so that the components settle, and then
 * look them up by path. Time moves on through world.RunFrames, world.RunFor and input.Hold, so a
 * value read straight after a component's call shows what that call did at once. Waits are chosen
 * just below and just above the moment under test, which makes the durations in the scene text
 * part of the expectations.
 */
#include "game/ui/framework/small_widgets.h"

#include "engine/audio/audio_listener.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/ui/anchor.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/input_camera/input/input_manager.h"
#include "game/ui/framework/floating_points.h"
#include "game/ui/framework/health_circle_component.h"
#include "game/ui/framework/screen_followers.h"
#include "support/notify_registry.h"
#include "support/world_test.h"

namespace {

using SmallWidgetsTest = WorldTest;

/// Adds up what the calls of a button bring.
class Tally : public Component {
public:
    // Registers Count under its name, so that a scene can call it from text such as
    // ".->Count(10)".
    static void Describe(Type<Tally>& type) { type.Operation("Count", &Tally::Count); }
    void Count(int amount) { total += amount; }
    int total = 0;
};

// The health shows in two values of material 0: _Cutoff is the share itself and _Cutoff2 the band
// that trails it. The ki share is _Cutoff of material 2.
TEST_F(SmallWidgetsTest, TheRingShowsHealthAtOnceAndItsBandFallsAfterItButJumpsUpOnAHeal) {
    world.LoadObjects(R"(
        <Object name="Garden" template="places/garden"/>
        <Object name="Eye" tag="MainCamera" position="-1 3.2 -1.6" rotation="60 0 0"><Camera/></Object>
        <Object name="Bandit" tag="Enemy" template="characters/figure_swordsman" position="-1 0 0">
          <EnemyComponent totalHealth="100" health="100" totalKi="50" ki="50"/>
          <Object name="Ring" template="effects/health_ring" observed="/Bandit"/>
        </Object>)");
    world.RunFrames();
    auto& bandit = ComponentAt<EnemyComponent>("Bandit");
    // The materials are read through the ring's own renderer, so the checks see the values it
    // draws with.
    const auto& materials = ComponentAt<HealthCircleComponent>("Bandit/Ring").meshRenderer->materials;
    const auto cutoff = [&](int index, std::string_view name) { return materials.at(index).GetFloat(name); };
    EXPECT_EQ(cutoff(0, "_Cutoff"), 1);
    EXPECT_EQ(cutoff(0, "_Cutoff2"), 1);

    // The fields are written directly, with no call to the ring, so it has to pick the change up
    // by itself on the next frame: 40 of 100 gives 0.4 and 25 of 50 gives 0.5.
    bandit.health = 40;
    bandit.ki = 25;
    world.RunFrames();
    EXPECT_FLOAT_EQ(cutoff(0, "_Cutoff"), 0.4f);
    // One frame takes 5.6 * FRAME off the band. At that rate the way from 1 down to 0.4 lasts
    // about 0.6 / 5.6 = 0.11 seconds, well inside the half second that follows.
    EXPECT_NEAR(cutoff(0, "_Cutoff2"), 1 - 5.6f * TestWorld::FRAME, 1e-4f);
    EXPECT_FLOAT_EQ(cutoff(2, "_Cutoff"), 0.5f);
    world.RunFor(0.5s);
    EXPECT_FLOAT_EQ(cutoff(0, "_Cutoff2"), 0.4f);
    // With KAVRELON_TOUR set to a directory, a picture is saved there. The request comes before a
    // frame is run, because the frame is what gets captured.
    if (const char* tour = std::getenv("KAVRELON_TOUR")) {
        world.RequestScreenshot(fmt::format("{}/health-ring.png", tour));
        world.RunFrames();
    }

    // On a heal the band does not trail: a single frame takes it from 0.4 to exactly 0.7.
    bandit.health = 70;
    world.RunFrames();
    EXPECT_FLOAT_EQ(cutoff(0, "_Cutoff2"), 0.7f);

    // It lies as it was laid, whichever way the bandit turns.
    ObjectAt("Bandit").GetTransform().SetRotation(Euler(0, 120, 0));
    world.RunFrames();
    // The ring is a child of the bandit and would turn with its parent, so its world direction
    // must be held against the 120 degrees. It stays at a yaw of 45.
    const Vec3 ahead = ObjectAt("Bandit/Ring").GetTransform().Forward();
    const Vec3 laid = Euler(0, 45, 0) * Vec3(0, 0, 1);
    EXPECT_TRUE(IsNear(ahead, laid));
}

TEST_F(SmallWidgetsTest, AFontGrowsWithTheScreenAgainstItsReferenceHeight) {
    // The screen size is set before the load, so that the first frame already runs at 1920 by
    // 1080.
    world.Get<ScreenState>().width = 1920;
    world.Get<ScreenState>().height = 1080;
    world.LoadObjects(R"(<Object name="UI" template="ui/theme/root">
        <Object name="Text"><Label fontSize="20" text="Ten"/><ResizeFont/></Object></Object>)");
    world.RunFrames();
    // The size grows from 20 to a whole 33, a factor of about 1.65.
    EXPECT_EQ(ComponentAt<Label>("UI/Text").fontSize, 33);
}

// Each callback adds its own decimal digit, so the total tells which ones ran and how often. One
// press with click, hold and release gives 1 + 10 + 100 = 111; a hold reported twice would give
// 121.
TEST_F(SmallWidgetsTest, ACustomButtonClicksOnThePressHoldsOnceAndReportsTheRelease) {
    // The scene text names Tally as an element, so the type must be registered before the load.
    Service<TypeRegistry>().Add<Tally>();
    // The raw string needs the xml delimiter: the text contains )" after Count(1, which would end
    // a plain R"( string there.
    world.LoadObjects(R"xml(<Object name="UI" template="ui/theme/root">
        <Object name="Hold"><Widget size="200"/><TouchBox/>
          <UICustomButton requiredHoldTime="0.5" onClick=".->Count(1)" onPressNHold=".->Count(10)"
                          onButtonRelease=".->Count(100)"/><Tally/></Object></Object>)xml");
    world.RunFrames();
    const Vec2 middle = Screen::Size() * 0.5f;
    for (int press = 1; press <= 2; ++press) {
        // One second is twice the required hold time of 0.5, which leaves room for a second hold
        // report if the button did not stop at one.
        input.Hold(middle, 1s);
        world.RunFrames(2);
        // The total is never reset, so the second press must bring it to 222. That shows that the
        // button is ready again after a release.
        EXPECT_EQ(ComponentAt<Tally>("UI/Hold").total, 111 * press) << press;
    }
}

// The list form of show ends by removing the banner's object, unlike the single text form, which
// leaves it in the scene.
TEST_F(SmallWidgetsTest, AReachedLevelBannerShowsOneDescriptionASecondAndThenRemovesItself) {
    world.LoadObjects(R"(<Object name="Managers"><TimeScaleManager/><GameManager/></Object>
        <Object name="UI" template="ui/theme/root">
          <Object name="Reached"><Widget/><AlphaTween from="0" to="1" enabled="false"/>
            <UIReachedLevelController title="./Title" description="./Description"/>
            <Object name="Title"><Label/></Object><Object name="Description"><Label/></Object>
          </Object></Object>)");
    world.RunFrames();
    auto& reached = ComponentAt<UIReachedLevelController>("UI/Reached");
    // The id is kept as a copy, because the component is gone by the time the key is looked up at
    // the end. The reference to the component must not be used after that either.
    const std::string id = reached.getCustomUpdateId();
    EXPECT_EQ(id.size(), 36u);
    reached.show("Level 3", std::vector<std::string>{"+10 health", "+5 Ki", "A skill point"});
    EXPECT_EQ(ComponentAt<Label>("UI/Reached/Title").text, "Level 3");
    // The title is set at once, while the description is switched off until its turn comes.
    EXPECT_FALSE(ObjectAt("UI/Reached/Description").IsActive());
    // With three descriptions the banner is still there after 3.5 seconds and gone after 4.5.
    world.RunFor(3.5s);
    EXPECT_TRUE(ObjectAt("UI").FindChild("Reached"));
    world.RunFor(1s);
    EXPECT_FALSE(ObjectAt("UI").FindChild("Reached"));
    // Removal must also take the update key out of the GameManager, or it would outlive the banner
    // it belongs to.
    EXPECT_FALSE(GameManager::hasCustomUpdateKey(id));
}

// The template is inactive and sits below Points. Copies appear as roots of the scene, so counting
// the roots leaves the template out.
TEST_F(SmallWidgetsTest, FloatingPointsRiseFadeAndGoAndAMissingTargetIsReported) {
    world.LoadObjects(R"(<Object name="Eye" tag="MainCamera" position="1 1 -5"><Camera/></Object>
        <Object name="Points"><FloatingPointsController floatPointsTemplate="./Template"/>
          <Object name="Template" active="false"><Label/><FloatingPointsComponent duration="1.5"/></Object></Object>
        <Object name="Target" position="0 0 10"/>)");
    world.RunFrames();
    const auto& points = ComponentAt<FloatingPointsController>("Points");
    points.Display(ObjectAt("Target"), "+25", 0);
    // An empty target logs one error but still makes a text, which is why two copies are counted
    // below.
    points.Display({}, "lost", 0);
    EXPECT_EQ(log.TakeErrors("targetObject was null"), 1);
    const auto copies = [] {
        int count = 0;
        for (const Ref<SceneObject>& root : Scenes::Roots())
            count += root->GetComponent<FloatingPointsComponent>() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(copies(), 2);
    // Without a target the text still stands on a viewport point, like one over a target.
    for (int i = 0; i < 8; ++i) points.Display("stray", 0.1f);
    // No frame has run since the texts were made, so these are their starting places. The two
    // earlier copies are roots as well and must keep to the same bounds, a little inside the 0 to
    // 1 of the viewport.
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        if (!root->GetComponent<FloatingPointsComponent>()) continue;
        const Vec3 at = root->GetTransform().Position();
        EXPECT_GE(at.x, 0.05f);
        EXPECT_LE(at.x, 0.95f);
        EXPECT_GE(at.y, 0.05f);
        EXPECT_LE(at.y, 0.9f);
        EXPECT_EQ(at.z, 0);
    }
    EXPECT_EQ(copies(), 10);
    // The template's duration is 1.5 seconds: at 1.2 all ten copies are still there, and another
    // 0.3 completes the time and removes them.
    world.RunFor(1.2s);
    EXPECT_EQ(copies(), 10);
    world.RunFor(0.3s);
    EXPECT_EQ(copies(), 0);
}

TEST_F(SmallWidgetsTest, APurseFollowsTheMoneyASignShowsItsNoticeAndACurtainHidesTheSticks) {
    // The registry's objects go in at the top of the scene through the {} of the format string.
    // The notice is later looked up under UI/Notify, while this test's own interface root is
    // called Shop.
    world.LoadObjects(fmt::format(R"({}
        <Object name="Hero" tag="Player"><PlayerComponent/></Object>
        <Object name="Input"><InputManager virtualInput="./Stick"/><Object name="Stick"/></Object>
        <Object name="Shop" template="ui/theme/root">
          <Object name="Purse"><Label/><MonLabelComponent/></Object>
          <Object name="Sign"><OnClickMensageComponent text="Closed for the festival"/></Object>
          <Object name="Curtain" active="false"><UIDisableStickOnActivate/></Object>
        </Object>)",
                                  NOTIFY_REGISTRY));
    world.RunFrames();
    // The purse is not told of the change; its label has to follow the player's amount within the
    // 0.1 seconds.
    ComponentAt<PlayerComponent>("Hero").SetMon(1250);
    world.RunFor(0.1s);
    EXPECT_EQ(ComponentAt<Label>("Shop/Purse").text, "1250");

    ComponentAt<OnClickMensageComponent>("Shop/Sign").OnClick();
    EXPECT_TRUE(ObjectAt("UI/Notify/Center").IsActive());
    EXPECT_EQ(ComponentAt<Label>("UI/Notify/Center/Frame/Text").text, "Closed for the festival");

    // Each time the curtain comes up, not only the first.
    auto& sticks = ComponentAt<InputManager>("Input");
    sticks.SwitchVirtualJoystick(true);
    for (int time = 1; time <= 2; ++time) {
        // The stick is brought back by hand in each round, and the assertion makes sure that it
        // was showing. Otherwise the check after the curtain could pass without the curtain doing
        // anything.
        sticks.TurnVirtualJoysticksVisible(true, false);
        ASSERT_TRUE(ObjectAt("Input/Stick").IsActive());
        // No frame runs between this and the check, so the stick must be hidden during the
        // activation itself.
        ObjectAt("Shop/Curtain").SetActive(true);
        EXPECT_FALSE(ObjectAt("Input/Stick").IsActive()) << time;
        // The curtain goes down again so that the next round is a true change from inactive to
        // active.
        ObjectAt("Shop/Curtain").SetActive(false);
    }
}

// While a mark is up, a second init is ignored; after finish a new target is accepted again.
TEST_F(SmallWidgetsTest, AnExclamationPopsUpOverItsFirstTargetUntilItIsFinished) {
    world.LoadObjects(R"(<Object name="Eye" tag="MainCamera" position="0 1 -5"><Camera/></Object>
        <Object name="Monk" position="0 0 3"/><Object name="Nun" position="2 0 3"/>
        <Object name="UI" template="ui/theme/root">
          <Object name="Mark" layer="UI"><Widget size="40"/><Sprite enabled="false"/>
            <ScaleTween from="0 0 0" to="1 1 1" duration="0.2" enabled="false"/>
            <UIFollowTargetCustom enabled="false"/><ExclamationComponent/></Object>
        </Object>)");
    world.RunFrames();
    auto& mark = ComponentAt<ExclamationComponent>("UI/Mark");
    const auto& follow = ComponentAt<UIFollowTargetCustom>("UI/Mark");
    const auto scale = [] { return ObjectAt("UI/Mark").GetTransform().LocalScale().x; };

    mark.init(ObjectAt("Monk").GetTransform());
    // The call for the nun comes while the monk's mark is up, so the target below must still be
    // the monk.
    mark.init(ObjectAt("Nun").GetTransform());
    // The wait of 0.3 seconds outlasts the 0.2 of the scale tween, so the scale is read at its
    // end. The same holds after finish.
    world.RunFor(0.3s);
    EXPECT_EQ(follow.target.Get(), &ObjectAt("Monk").GetTransform());
    EXPECT_TRUE(follow.IsEnabled());
    EXPECT_TRUE(ComponentAt<Sprite>("UI/Mark").IsEnabled());
    EXPECT_FLOAT_EQ(scale(), 1);

    mark.finish();
    world.RunFor(0.3s);
    EXPECT_FLOAT_EQ(scale(), 0);
    // Finishing hides the mark through its scale of 0 alone; the sprite stays enabled.
    EXPECT_TRUE(ComponentAt<Sprite>("UI/Mark").IsEnabled());
    mark.init(ObjectAt("Nun").GetTransform());
    EXPECT_EQ(follow.target.Get(), &ObjectAt("Nun").GetTransform());
}

// The tween takes 0.25 seconds. Full alpha at 3.4 and none at 3.8 place the whole fade between
// these two moments.
TEST_F(SmallWidgetsTest, AReachedLevelBannerWithOneDescriptionFadesOutAfterItsTime) {
    world.LoadObjects(R"(<Object name="Managers"><TimeScaleManager/><GameManager/></Object>
        <Object name="UI" template="ui/theme/root">
          <Object name="Reached"><Widget/><AlphaTween from="0" to="1" duration="0.25" enabled="false"/>
            <UIReachedLevelController title="./Title" description="./Description"/>
            <Object name="Title"><Label/></Object><Object name="Description" active="false"><Label/></Object>
          </Object></Object>)");
    world.RunFrames();
    ComponentAt<UIReachedLevelController>("UI/Reached").show("Level 3", "A skill point");
    EXPECT_EQ(ComponentAt<Label>("UI/Reached/Title").text, "Level 3");
    EXPECT_EQ(ComponentAt<Label>("UI/Reached/Description").text, "A skill point");
    // The description starts inactive in this scene, so show must switch it on as well as fill it.
    EXPECT_TRUE(ObjectAt("UI/Reached/Description").IsActive());
    const auto alpha = [] { return ComponentAt<Widget>("UI/Reached").Alpha(); };
    world.RunFor(3.4s);
    EXPECT_EQ(alpha(), 1);
    world.RunFor(0.4s);
    EXPECT_EQ(alpha(), 0);
    EXPECT_TRUE(ObjectAt("UI").FindChild("Reached"));
}

// Both cases are run: without a main camera the listener stays enabled, and with one it is
// switched off.
TEST_F(SmallWidgetsTest, TheInterfacesCameraStopsListeningOnlyWhenTheSceneHasAMainCamera) {
    for (const bool withMain : {false, true}) {
        world.LoadObjects(
            fmt::format(R"({}<Object name="UiEye"><Camera/><AudioListener/><UICameraAudioComponent/></Object>)",
                        withMain ? R"(<Object name="Eye" tag="MainCamera"><Camera/></Object>)" : ""));
        world.RunFrames();
        EXPECT_EQ(ComponentAt<AudioListener>("UiEye").IsEnabled(), !withMain) << withMain;
    }
}

// The spin buttons are eased back to where they stood at creation, whatever moved them. Hiding and showing only keep
// the targets and restore them: neither moves a button by itself.
TEST_F(SmallWidgetsTest, TheSpinButtonsEaseBackToTheirPlacesAndHidingMovesNone) {
    world.LoadObjects(R"(
        <Object name="UI" template="ui/theme/root">
          <Object name="Kit"><TouchButtonAnimationController spinButtons="./Spin0, ./Spin1"/>
            <Object name="Spin0" template="ui/theme/screen_button" offset="-118 118"/>
            <Object name="Spin1" template="ui/theme/screen_button" offset="-268 96"/>
          </Object>
        </Object>)");
    world.RunFrames();
    TouchButtonAnimationController& kit = ComponentAt<TouchButtonAnimationController>("UI/Kit");
    Anchor& first = ComponentAt<Anchor>("UI/Kit/Spin0");
    const Anchor& second = ComponentAt<Anchor>("UI/Kit/Spin1");
    ASSERT_EQ(kit.SpinButtons().size(), 2u);

    first.offset = {-118, 418};  // pushed up by something else
    world.RunFrames();
    // The way back is eased by 5 * FRAME of the remaining distance. The push is 300 units, so the
    // first frame takes off 300 * 5 * FRAME.
    EXPECT_NEAR(first.offset.y, 418 - 300 * 5 * TestWorld::FRAME, 0.01f);
    // Three seconds at that rate leave at most about 300 * e^-15, some 0.0001 units, far below the
    // tolerance of 0.01.
    world.RunFor(3s);
    EXPECT_TRUE(IsNear(Vec3(first.offset, 0), {-118, 118, 0}, 0.01f));

    EXPECT_FALSE(kit.isHide());
    EXPECT_FALSE(kit.isInOriginalPosition());  // nothing saved yet
    // Hiding is what saves the places, so isInOriginalPosition turns true from here on although
    // the buttons were already at rest before.
    kit.hideButtons();
    world.RunFor(0.5s);
    EXPECT_TRUE(kit.isHide());
    EXPECT_TRUE(kit.isInOriginalPosition());
    EXPECT_TRUE(IsNear(Vec3(second.offset, 0), {-268, 96, 0}, 0.01f));
    kit.showButtons();
    world.RunFor(0.5s);
    EXPECT_FALSE(kit.isHide());
    EXPECT_TRUE(kit.isInOriginalPosition());
    EXPECT_TRUE(IsNear(Vec3(second.offset, 0), {-268, 96, 0}, 0.01f));
}

}  // namespace
