/*
 * Loads small scenes from markup, lets frames pass and reads back the widgets that three layout
 * helpers drive. The anchoring tests follow edge anchors from the component to the widget beside
 * it, at creation, on the first frame or at activation, and once the other way round. The grid
 * tests check cell sizes worked out from a reference sprite and a height that follows from the
 * number of lines, and the last test times a scroll view's return to its start. The accessors look
 * objects up by path, so a scene has to be loaded before one is used.
 */
#include "game/ui/framework/layout_components.h"

#include "engine/render/camera.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_root.h"
#include "game/ui/framework/ui_manager.h"
#include "support/world_test.h"

namespace {

using Ui::UITemplateAnchoringComponent;
using When = UITemplateAnchoringComponent::AnchorsConfigOnEnum;

/// The window registry's root, with a badge that holds 20 inside its left, bottom and right edges, 40 high.
class TemplateAnchoringTest : public WorldTest {
protected:
    // The moment goes into the markup by its enum name. The top anchor has relative 0, so it
    // counts from the bottom edge as the bottom one does: 60 less 20 keeps the height at 40 on a
    // screen of any height.
    void Load(When when) {
        world.LoadObjects(fmt::format(R"(
            <Object name="UI" template="ui/registry">
              <Object name="Badge">
                <Widget size="100 40"/>
                <UITemplateAnchoringComponent setAnchorsConfig="{}">
                  <leftAnchor absolute="20"/><bottomAnchor absolute="20"/>
                  <rightAnchor absolute="-20"/><topAnchor relative="0" absolute="60"/>
                </UITemplateAnchoringComponent>
              </Object>
            </Object>)",
                                      EnumName(when)));
    }
    static Widget& Badge() { return ComponentAt<Widget>("UI/Badge"); }
    static UITemplateAnchoringComponent& Anchoring() { return ComponentAt<UITemplateAnchoringComponent>("UI/Badge"); }
    // The left and right anchors take 20 each, so a layout 1280 wide leaves a badge of 1240. The
    // size of 100 in the markup would fail this, which shows that the anchors were applied.
    static bool Spans() {
        const Vec2 screen = UiRoot::LayoutSize();
        return Approximately(Badge().Width(), screen.x - 40) && Approximately(Badge().Height(), 40);
    }
};

TEST_F(TemplateAnchoringTest, TheAnchorsHoldAtCreationOrFromTheFirstFrame) {
    for (const When when : {When::AT_CREATION, When::AT_FIRST_FRAME}) {
        SCOPED_TRACE(EnumName(when));
        Load(when);
        // No frame has run yet. Only the creation case has handed its anchors over by now, and
        // that is what tells the two cases apart.
        EXPECT_EQ(Badge().leftAnchor.has_value(), when == When::AT_CREATION);
        world.RunFrames();
        // An assertion rather than an expectation, because the next line reads through the
        // optional.
        ASSERT_TRUE(Badge().leftAnchor);
        // The markup names no target setting, so this is the target the component picks by
        // default.
        EXPECT_EQ(Badge().leftAnchor->target, Ref<SceneObject>(Ui::UIManager::instance->GetObject()));
        EXPECT_EQ(Badge().anchorUpdate, AnchorUpdate::EveryFrame);
        EXPECT_TRUE(Spans());
    }
}

TEST_F(TemplateAnchoringTest, OnActivationTheyAreAppliedAgainToATargetLookedUpAfresh) {
    Load(When::AT_ACTIVATION);
    world.RunFrames();
    EXPECT_TRUE(Spans());

    // Lost, and aimed elsewhere meanwhile: the next activation puts them back, on the camera.
    Badge().leftAnchor.reset();
    // Both settings are changed before the object is switched off and on, since in this mode the
    // activation is when they are applied.
    Anchoring().targetsConfig = UITemplateAnchoringComponent::TargetConfigEnum::CAMERA;
    Anchoring().updateAnchors = AnchorUpdate::OnEnable;
    ObjectAt("UI/Badge").SetActive(false);
    ObjectAt("UI/Badge").SetActive(true);
    // Checked without running a frame, so the activation itself must have put the anchor back.
    ASSERT_TRUE(Badge().leftAnchor);
    EXPECT_EQ(Badge().leftAnchor->target, Ref<SceneObject>(UiRoot::FirstCamera()->GetObject()));
    EXPECT_EQ(Badge().anchorUpdate, AnchorUpdate::OnEnable);
    world.RunFrames();
    EXPECT_TRUE(Spans());
}

TEST_F(TemplateAnchoringTest, AnAnchoringMadeByHandCanBeTakenOver) {
    Load(When::AT_FIRST_FRAME);
    // No frame has run since loading, so the component has not written its own anchors yet and the
    // ones made here are what it finds to copy.
    Badge().anchorUpdate = AnchorUpdate::OnStart;
    Badge().leftAnchor = EdgeAnchor{{}, 0.5f, 8};
    Badge().rightAnchor.reset();
    Anchoring().CopyAnchorSetupFromUIRect();
    EXPECT_EQ(Anchoring().updateAnchors, AnchorUpdate::OnStart);
    EXPECT_FLOAT_EQ(Anchoring().leftAnchor.relative, 0.5f);
    EXPECT_FLOAT_EQ(Anchoring().leftAnchor.absolute, 8);
    EXPECT_FLOAT_EQ(Anchoring().rightAnchor.relative, 1);  // an edge without one starts afresh
    EXPECT_FLOAT_EQ(Anchoring().rightAnchor.absolute, 0);
}

/// A scroll view over a grid of five slots, laid out from a reference 200 high, three to a line.
class GridControllerTest : public WorldTest {
protected:
    // The braces around i are doubled so that fmt leaves {i} for the loader's repeat. The two
    // single pairs take perLine first and columns second, the reverse of the parameters.
    void Load(int columns, int perLine) {
        world.LoadObjects(fmt::format(R"(
            <Object name="UI" template="ui/registry">
              <Object name="Reference"><Sprite size="200 200"/></Object>
              <Object name="View">
                <Panel size="300 100" clips="true"/>
                <ScrollView/>
                <Object name="Slots">
                  <Widget size="300 10"/>
                  <Grid maxPerLine="{}"/>
                  <GridController refSprite="/UI/Reference" columns="{}"/>
                  <Object name="Slot{{i}}" repeat="5"><Sprite size="60 64"/></Object>
                </Object>
              </Object>
            </Object>)",
                                      perLine, columns));
    }
    static GridController& Controller() { return ComponentAt<GridController>("UI/View/Slots"); }
    static Grid& SlotsGrid() { return ComponentAt<Grid>("UI/View/Slots"); }
    static ScrollView& View() { return ComponentAt<ScrollView>("UI/View"); }
};

TEST_F(GridControllerTest, TheCellsComeFromAQuarterOfTheReferenceAndTheHeightFromWholeLines) {
    struct Case {
        int columns;
        int perLine;
        Vec2 cell;
        float height;
    };
    for (const auto& [columns, perLine, cell, height] : std::vector<Case>{
             {4, 3, {42, 42}, 32},   // 200 / 4 less two margins of 4; 64 a line, 5 / 3 is one line, halved
             {1, 3, {192, 42}, 32},  // one column: as wide as the reference less the margins
             {4, 2, {42, 42}, 64},   // two whole lines
             {4, 0, {42, 42}, 32},   // no limit: all in one line
         }) {
        SCOPED_TRACE(fmt::format("{} {}", columns, perLine));
        Load(columns, perLine);
        world.RunFrames();
        // A quarter of the reference in every case, whatever the number of columns: 200 / 4 - 2 *
        // 4 = 42.
        EXPECT_FLOAT_EQ(Controller().cellValue, 42);
        // 192 is the reference less both margins, so four columns give 48 and one gives 192. Of
        // these cases only the one with a single column uses the value as its cell width.
        EXPECT_FLOAT_EQ(Controller().cellValueHeight, 192.0f / float(columns));
        EXPECT_TRUE(Approximately(SlotsGrid().cellSize.x, cell.x)) << SlotsGrid().cellSize.x;
        EXPECT_TRUE(Approximately(SlotsGrid().cellSize.y, cell.y)) << SlotsGrid().cellSize.y;
        // Only full lines count: at two per line, 5 / 2 gives 2 lines, and 2 * 64 / 2 is 64.
        EXPECT_FLOAT_EQ(ComponentAt<Widget>("UI/View/Slots").Height(), height);
    }
}

TEST_F(GridControllerTest, TheFKeyLaysItOutAgainAndBringsTheViewBackToItsStart) {
    // One slot per line makes the height 5 * 64 / 2 = 160, more than the panel's 100, so the view
    // has something to scroll.
    Load(4, 1);
    world.RunFrames();
    // The changed margin is the proof of a new layout: 200 / 4 with nothing taken off is 50, where
    // the first layout gave 42.
    Controller().margin = 0;
    View().SetProgress(1);
    world.RunFrames();
    // Without this the check for 0 at the end could pass on a view that never moved.
    ASSERT_GT(View().Progress(), 0.5f);
    input.Press(Key::F);
    world.RunFrames();
    EXPECT_FLOAT_EQ(Controller().cellValue, 50);
    EXPECT_NEAR(View().Progress(), 0, 1e-3f);
}

using ResetClippingPositionTest = WorldTest;

TEST_F(ResetClippingPositionTest, TheViewGoesBackToItsStartOnTheFirstFrameAfterTheDelay) {
    world.LoadObjects(R"(
        <Object name="UI" template="ui/registry">
          <Object name="View">
            <Panel size="300 100" clips="true"/>
            <ScrollView/>
            <UIResetClippingPositionComponent onStart="true" delay="0.5"/>
            <Object name="Rows"><Widget size="300 900"/></Object>
          </Object>
        </Object>)");
    ScrollView& view = ComponentAt<ScrollView>("UI/View");
    view.SetProgress(1);
    world.RunFor(0.4s);
    EXPECT_GT(view.Progress(), 0.5f);
    // 0.4 seconds fall short of the delay of 0.5 and 0.6 go past it, so the two checks enclose the
    // moment of the return.
    world.RunFor(0.2s);
    EXPECT_NEAR(view.Progress(), 0, 1e-3f);
}

}  // namespace
