/*
 * Plays mouse and finger input into loaded widgets and checks who hears it, in which order, and
 * what the controls make of it. Recorder writes each pointer event it is sent as a word into a
 * text that Take returns and empties, so a test compares the events since the last look. The input
 * helpers are given screen pixels, as At finds them for a named widget. Where fingers or the mouse
 * are moved step by step, a frame is run before the effect is read.
 */
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/drag_item.h"
#include "engine/ui/screen_controls.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_box.h"
#include "engine/ui/widget_test_base.h"

namespace {

class Recorder : public Component, public PointerHandler {
public:
    std::string Take() { return std::exchange(heard, {}); }

private:
    void OnHover(bool isOver) override { heard += isOver ? "over " : "out "; }
    void OnPress(bool isPressed) override { heard += isPressed ? "press " : "release "; }
    void OnClick() override { heard += "click "; }
    void OnDoubleClick() override { heard += "double "; }
    void OnDragStart() override { heard += "start "; }
    void OnDragEnd() override { heard += "end "; }
    void OnDrop(SceneObject& dragged) override { heard += "drop:" + dragged.name + " "; }

    std::string heard;
};

class PointerTest : public WidgetTest {
protected:
    static std::string Topmost(Vec2 pixel) {
        const Ref<TouchBox> box = TouchBox::TopmostAt(pixel);
        return box ? box->GetName() : "";
    }
};

TEST_F(PointerTest, EventsComeInOrderAndADragIsNoClick) {
    Load(R"(<Object name="A" template="ui/theme/panel" size="100" position="-200 0 0"/>
            <Object name="B" template="ui/theme/panel" size="100" position="200 0 0"/>)");
    const Ref<Recorder> a = Named("A").AddComponent<Recorder>();
    const Ref<Recorder> b = Named("B").AddComponent<Recorder>();

    input.MouseMove(At("A"));
    world.RunFrames();
    input.DoubleTap(At("A"));
    EXPECT_EQ(a->Take(), "over press release click press release click double ");
    input.Drag(At("A"), At("A") + Vec2(30, 0));
    EXPECT_EQ(a->Take(), "press start end release ");
    // Dropped on another object, the drag is told to B, and by the extra frame the pointer has
    // left A for B. The drag before ended on A itself and gave no drop.
    input.Drag(At("A"), At("B"));
    world.RunFrames();
    EXPECT_EQ(a->Take(), "press start end release out ");
    EXPECT_EQ(b->Take(), "drop:A over ");
}

TEST_F(PointerTest, TheTopmostBoxThatCanBeSeenWinsAndKeepsTheTouchFromTheWorld) {
    Load(R"(<Object name="Raised"><Panel depth="1" clips="true" size="100"/>
              <Object name="Window" template="ui/theme/panel"/></Object>
            <Object name="Deep" template="ui/theme/panel"><Sprite depth="9"/></Object>
            <Object name="Early" template="ui/theme/panel"/>
            <Object name="Late" template="ui/theme/panel"/>)");
    const Vec2 middle = At("Window");
    // Raised wins by its panel's depth of 1 although Deep's sprite has 9. Among the rest the
    // sprite's depth goes first, then the later sibling.
    EXPECT_EQ(Topmost(middle), "Window");
    EXPECT_EQ(Topmost(middle + Vec2(60, 0)), "Deep") << "clipped";
    Get<Widget>("Raised").SetAlpha(0);
    EXPECT_EQ(Topmost(middle), "Deep");
    Get<TouchBox>("Deep").SetEnabled(false);
    EXPECT_EQ(Topmost(middle), "Late");

    input.FingerDown(0, middle);
    // This finger lands in the screen's corner, away from the boxes, and so stays free for the
    // world.
    input.FingerDown(1, {5, 5});
    world.RunFrames();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_TRUE(Input::Touches()[0].claimed);
    EXPECT_FALSE(Input::Touches()[1].claimed);
}

TEST_F(PointerTest, ABoxThatPassesGesturesIsStillClickedByATapAndADragOnItMakesGesturesButNoClick) {
    Load(R"(<Object name="Seal" template="ui/theme/panel" size="100"/>)");
    const Ref<Recorder> seal = Named("Seal").AddComponent<Recorder>();
    Get<TouchBox>("Seal").passGestures = true;
    std::string gestures;
    Input::Gestures().OnTouchStart.Add([&](const Gesture&) { gestures += "start "; });
    Input::Gestures().OnTouchUp.Add([&](const Gesture&) { gestures += "up "; });
    Input::Gestures().OnPinchOut.Add([&](const Gesture&) { gestures += "pinch "; });

    input.Tap(At("Seal"));
    EXPECT_EQ(seal->Take(), "press release click ");
    EXPECT_EQ(std::exchange(gestures, {}), "start up ");
    // The box still gets its own drag events; the gestures hear the touch start and end, but no
    // pinch, which the wheel makes.
    input.Drag(At("Seal"), At("Seal") + Vec2(200, 0));
    EXPECT_EQ(seal->Take(), "press start end release ");
    EXPECT_EQ(std::exchange(gestures, {}), "start up ");
    input.TurnWheel(At("Seal"), 1);
    EXPECT_EQ(gestures, "pinch ");

    // Without it the box keeps them all.
    Get<TouchBox>("Seal").passGestures = false;
    gestures.clear();
    input.Drag(At("Seal"), At("Seal") + Vec2(200, 0));
    input.TurnWheel(At("Seal"), 1);
    EXPECT_EQ(gestures, "");
}

TEST_F(PointerTest, ADisabledButtonLooksSoAndAClickMayDestroyItsOwn) {
    Load(R"xml(<Object name="Bar" template="ui/theme/bar" value="0" position="0 200 0"/>
            <Object name="Go" template="ui/theme/button" onClick="../Bar->SetValue(0.5)">
              <Button enabled="false"/></Object>)xml");
    EXPECT_EQ(Get<Sprite>("Go").spriteName, "button_disabled");
    input.Tap(At("Go"));
    EXPECT_EQ(Get<ProgressBar>("Bar").Value(), 0);

    Get<Button>("Go").SetEnabled(true);
    EXPECT_EQ(Get<Sprite>("Go").spriteName, "button");
    input.Tap(At("Go"));
    EXPECT_EQ(Get<ProgressBar>("Bar").Value(), 0.5f);
    EXPECT_EQ(Named("Go").GetTransform().LocalScale(), Vec3(1));

    const Ref<SceneObject> button = Named("Go");
    // The handler holds its own reference and destroys the button while the click is still being
    // told; afterwards the reference must read as empty.
    Get<Button>("Go").OnClicked.Add([button] { DestroyNow(button); });
    input.Tap(At("Go"));
    EXPECT_FALSE(button);
}

TEST_F(PointerTest, ASliderFollowsThePointerInStepsAndTellsOfChangesOnly) {
    Load(R"(<Object name="Volume" template="ui/theme/slider" size="406 16"><Slider steps="5"/></Object>)");
    std::vector<float> values;
    Get<Slider>("Volume").OnChanged.Add([&](float value) { values.push_back(value); });
    input.Drag(At("Volume") + Vec2(10, 0), At("Volume") + Vec2(500, 200));
    // Five steps are 0, 0.25, 0.5, 0.75 and 1. The thumb travels 200 to each side, so a press 10
    // right of the middle is 0.525 and snaps to 0.5; the far end is held to 1 and the height is
    // ignored.
    EXPECT_THAT(values, testing::ElementsAre(0.5f, 0.75f, 1));
    EXPECT_NEAR(At("Thumb").x, At("Volume").x + 200, 0.1f);
}

TEST_F(PointerTest, ADraggedItemChangesPlacesOrGoesBack) {
    Load(R"(<Object name="Left" template="ui/gallery/crest_slot" crest="crest_blossom" position="-100 0 0"/>
            <Object name="Right" template="ui/gallery/crest_slot" crest="crest_diamond" position="100 0 0"/>)");
    const Ref<SceneObject> blossom = Named("Left").FindChild("Crest");
    const Ref<SceneObject> diamond = Named("Right").FindChild("Crest");

    // Let go over no slot, the item returns; over a filled slot, the two change places.
    input.Drag(At("Left"), At("Left") + Vec2(0, 200));
    EXPECT_EQ(blossom->Parent()->name, "Left");
    input.Drag(At("Right"), At("Left"));
    EXPECT_EQ(blossom->Parent()->name, "Right");
    EXPECT_EQ(diamond->Parent()->name, "Left");

    input.MouseDown(At("Left"));
    world.RunFrames();
    input.MouseMove(At("Left") + Vec2(0, 50));
    world.RunFrames();
    EXPECT_TRUE(IsNear(diamond->GetTransform().LocalPosition(), {0, 50, 0}));
    // Hidden in mid-drag, with the mouse still down, the slot must take its item back to its own
    // middle.
    Named("Left").SetActive(false);
    for (const Ref<SceneObject>& item : {blossom, diamond}) EXPECT_EQ(item->GetTransform().LocalPosition(), Vec3());
}

TEST_F(PointerTest, StickAndButtonWorkTogetherAndLetGoWhenHidden) {
    Load(R"(<Object name="Controls"><Object name="Stick" template="ui/theme/joystick"/>
              <Object name="Block" template="ui/theme/screen_button"/></Object>)");
    std::string heard;
    Get<ScreenButton>("Block").OnDown.Add([&](const std::string& name) { heard += name + " down, "; });
    Get<ScreenButton>("Block").OnUp.Add([&](const std::string& name) { heard += name + " up, "; });
    Joystick& stick = Get<Joystick>("Stick");
    stick.OnMoveEnd.Add([&] { heard += "rest, "; });

    input.FingerDown(0, At("Stick") + Vec2(3, 0));
    input.FingerDown(1, At("Block"));
    world.RunFrames();
    // 3 pixels from the middle are too few to count as a push.
    EXPECT_EQ(stick.Axis(), Vec2());
    input.FingerMove(0, At("Stick") + Vec2(300, 400));
    world.RunFrames();
    // (300, 400) is 500 long, so the axis is cut to length 1, which gives 0.6 and 0.8.
    EXPECT_TRUE(IsNear({stick.Axis(), 0}, {0.6f, 0.8f, 0}));

    // Neither finger is lifted: hiding the controls must itself end the move and the press, the
    // stick first.
    Named("Controls").SetActive(false);
    EXPECT_EQ(stick.Axis(), Vec2());
    EXPECT_EQ(heard, "Block down, rest, Block up, ");
}

}  // namespace
