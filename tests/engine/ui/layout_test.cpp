/*
 * Loads small widget trees from XML and checks where they come to lie, how labels wrap and shrink,
 * and what the layout and content checks report. Sizes in the XML are layout pixels; Resize sets
 * the screen in real pixels, and expected rectangles are scaled from one to the other, counted
 * from the bottom left. After a change to the screen or to an object's activity or scale, a frame
 * is run before positions are read, whereas label measurements are read at once.
 */
#include "engine/data/content_check.h"
#include "engine/render/camera.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_faults.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget_test_base.h"

namespace {

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, AnchorsFollowTheScreenThroughEveryShape) {
    Load(
        R"(<Object name="Corner"><Widget size="100 40" pivot="TopRight"/><Anchor side="TopRight" offset="-10"/></Object>
            <Object name="Sheet"><Widget/><Stretch margins="20"/>
              <Object name="Half"><Widget size="1 30">
                <leftAnchor relative="0.5"/><rightAnchor relative="1" absolute="-5"/><bottomAnchor/></Widget></Object>
            </Object>
            <Object name="Backdrop"><Widget size="200 100"/><Stretch mode="Cover"/></Object>)");
    struct Case {
        Vec2 screen;
        float scale;
    };
    // The expected scale is the height over 720, held down to the width over 960 on narrow
    // screens: 3360 by 1440 gives 2, and 480 by 800 gives 0.5 rather than 1.1.
    for (const auto& [screen, scale] : {Case{{1280, 720}, 1}, {{3360, 1440}, 2}, {{960, 720}, 1}, {{480, 800}, 0.5f}}) {
        SCOPED_TRACE(screen.x);
        Resize(RoundToInt(screen.x), RoundToInt(screen.y));
        world.RunFrames();
        EXPECT_TRUE(Covers("Corner", {screen - Vec2(110, 50) * scale, screen - 10 * scale}));
        // The sheet's margin of 20 and the right anchor's 5 make 25; the bottom lies on the
        // sheet's at 20, and the height of 30 ends at 50. The width of 1 gives way to the two side
        // anchors.
        EXPECT_TRUE(Covers("Half", {{screen.x / 2, 20 * scale}, {screen.x - 25 * scale, 50 * scale}}));
        // The backdrop keeps its 2 to 1 shape and takes the larger fit: at 1280 by 720 the height
        // decides, giving 1440 by 720 with 80 pixels over on each side.
        const Vec2 cover = Vec2(2, 1) * std::max(screen.x / 2, screen.y);
        EXPECT_TRUE(Covers("Backdrop", {(screen - cover) / 2.0f, (screen + cover) / 2.0f}));

        const Vec3 seen = UiRoot::FirstCamera()->WorldToScreenPoint(Named("Corner").GetTransform().Position());
        EXPECT_TRUE(IsNear({Vec2(seen), 0}, {screen - 10 * scale, 0}, 0.5f));
    }
}

TEST_F(LayoutTest, AnAnchorTakesItsNarrowOffsetOnScreensNarrowerThanItsMark) {
    Load(R"(<Object name="Ad"><Widget size="100 20" pivot="Top"/>
              <Anchor side="Top" offset="0 -10" narrowerThan="1200" narrowOffset="0 -100"/></Object>)");
    struct Case {
        Vec2 screen;
        float drop;  // layout pixels from the top edge
    };
    for (const auto& [screen, drop] : {Case{{1280, 720}, 10}, {{1152, 720}, 100}, {{1024, 768}, 100}}) {
        SCOPED_TRACE(screen.x);
        Resize(RoundToInt(screen.x), RoundToInt(screen.y));
        world.RunFrames();
        // At 1024 by 768 the scale is 1.07, so the drop of 100 layout pixels becomes about 107 on
        // the screen.
        const float scale = screen.y / 720;
        const float top = screen.y - drop * scale;
        EXPECT_TRUE(Covers("Ad", {{screen.x / 2 - 50 * scale, top - 20 * scale}, {screen.x / 2 + 50 * scale, top}}));
    }
}

TEST_F(LayoutTest, AWindowThatPopsUpFromNothingKeepsItsLayout) {
    Load(R"(<Object name="Window" scale="0"><Widget size="400 200"/>
              <Object><Object name="Inner"><Widget/><Stretch margins="10"/></Object></Object></Object>)");
    Named("Window").GetTransform().SetLocalScale(Vec3(1));
    world.RunFrames();
    // The window of 400 by 200 in the middle of 1280 by 720 spans 440 to 840 and 260 to 460; the
    // margins take 10 off each side.
    EXPECT_TRUE(Covers("Inner", {{450, 270}, {830, 450}}));
}

TEST_F(LayoutTest, AGridClosesTheGapOfAHiddenChild) {
    Load(R"(<Object><Grid cellSize="100 50" maxPerLine="2" pivot="Center"/>
              <Object name="Cell{i}" repeat="3"><Widget size="10"/></Object></Object>)");
    // Two to a line put Cell2 alone on the second line, at its left. With Cell0 hidden it becomes
    // the second of a single line, at the right and level with the pivot.
    EXPECT_TRUE(IsNear(Named("Cell2").GetTransform().LocalPosition(), {-50, -25, 0}));
    Named("Cell0").SetActive(false);
    world.RunFrames();
    EXPECT_TRUE(IsNear(Named("Cell2").GetTransform().LocalPosition(), {50, 0, 0}));
}

TEST_F(LayoutTest, ALabelIsMeasuredAtOnceWithoutItsMarkupAndWhateverTheScreen) {
    Load(R"(<Object name="Text"><Label text="Ten thousand"/></Object>)");
    Label& label = Get<Label>("Text");
    const Vec2 plain = label.Size();
    Resize(2560, 1440);
    // Nested colours, one with alpha and one changing in mid-word, must take no room.
    label.text = "[ff0000]Ten [00ff0080]thou[-]sand[-][-]";
    EXPECT_EQ(label.Size(), plain);

    // Each of these prints more than the plain text: a code of five digits, one without its
    // closing bracket, a UTF-8 character cut after two of its three bytes, and one more letter.
    for (const char* odd : {"Ten thousand[12345]", "Ten thousand[ff0000", "Ten thousand\xE2\x82", "Ten thousand é"}) {
        label.text = odd;
        EXPECT_GT(label.Width(), plain.x) << odd;
    }
    label.text = "Ten thousand\nTen";
    EXPECT_EQ(label.Size(), plain * Vec2(1, 2));
}

TEST_F(LayoutTest, ALongTextWrapsShrinksOrIsCutAsTold) {
    Load(R"(<Object name="Text"><Label size="200 60" text="The road to the mountain is long, and the night is cold."/>
            </Object>)");
    Label& label = Get<Label>("Text");
    EXPECT_LT(label.PrintedFontSize(), 24);
    EXPECT_LE(label.PrintedSize().x, 200);
    // The extra spacing of one line is taken off, because the last line's may hang below the box.
    EXPECT_LE(label.PrintedSize().y - label.PrintedFontSize() * (label.lineSpacing - 1), 60);

    label.overflow = TextOverflow::Clamp;
    EXPECT_EQ(label.PrintedFontSize(), 24);
    EXPECT_EQ(label.LineCount(), 2);

    label.overflow = TextOverflow::ResizeHeight;
    EXPECT_GT(label.LineCount(), 2);
    // Lines are 30 high at font size 24, which is also why the clamped box of 60 held two.
    EXPECT_EQ(label.Size(), Vec2(200, label.LineCount() * 30));

    label.overflow = TextOverflow::Shrink;
    label.text = "Incomprehensibilities!";
    EXPECT_EQ(label.LineCount(), 1) << "a word is made smaller rather than cut";
}

TEST_F(LayoutTest, ALabelTellsItsTextAsItIsDrawn) {
    Load(R"(<Object name="Text">
              <Label size="200 60" overflow="Clamp" text="[C8402B]The road[-] to the mountain is long, and the night"/>
            </Object>)");
    Label& label = Get<Label>("Text");
    // Without its markup, broken where it wraps, the spaces at each break dropped, and only the lines that show.
    EXPECT_EQ(label.ProcessedText(), "The road to the\nmountain is long,");
    label.text = "Fine ﬁelds\n\nof  é  ";
    // The empty line counts as the second of the two that fit, so the third is cut; the ligature
    // stays one character as written.
    EXPECT_EQ(label.ProcessedText(), "Fine ﬁelds\n");
}

TEST_F(LayoutTest, TheLayoutCheckFindsTextsThatDoNotFitAndSiblingsThatLieOnEachOther) {
    // The scrolled row is 30 high and sits 40 below the middle of a list 40 high, so it spans -55
    // to -25, wholly past the edge at -20 and right over the text below.
    Load(R"(<Object name="Window"><Widget size="600 400"/>
              <Object name="Purse" position="-150 150 0"><Widget size="100 40"/>
                <Object name="Value"><Label text="1,234,567,890"/></Object>
              </Object>
              <Object name="Note" position="150 150 0">
                <Label size="200 30" overflow="Clamp" text="The road to the mountain is long"/>
              </Object>
              <Object name="Row" position="0 60 0"><Widget size="400 40"/>
                <Object name="Name" position="-190 0 0"><Label pivot="Left" text="To the next level of the road"/></Object>
                <Object name="Value" position="190 0 0"><Label pivot="Right" text="1,000,000"/></Object>
              </Object>
              <Object name="Coin" template="ui/theme/sprite" atlas="hud" sprite="coin" size="30" position="-100 -20 0"/>
              <Object name="Sum" position="-100 -20 0"><Label pivot="Left" text="12,450"/></Object>
              <!-- None of these is at fault: a caption on a backdrop, a faded text and one that hides, a row that is
                   scrolled out of its list over the text below it, and one half out at the list's top. -->
              <Object name="Backdrop" position="0 -60 0"><Widget size="560 60"/></Object>
              <Object name="Caption" position="0 -60 0"><Label text="Over the backdrop"/></Object>
              <Object name="Faded" position="0 -60 0"><Label text="Faded away" color="white 0"/></Object>
              <Object name="Hidden" position="0 -60 0" active="false"><Label text="Not shown"/></Object>
              <Object name="List" position="0 -140 0"><Panel clips="true" size="300 40"/>
                <Object name="Row" position="0 -40 0"><Label size="280 30" text="Scrolled away"/></Object>
                <Object name="Half" position="0 12 0"><Label size="280 30" text="Half out"/></Object>
              </Object>
              <Object name="Below" position="0 -180 0"><Label text="Below the list"/></Object>
            </Object>
            <!-- A modal sheet over the window, which its blocker covers. -->
            <Object name="Modal"><Widget size="8192"/><TouchBox/>
              <Object name="Question"><Label size="300 40" text="Leave the road?"/></Object>
            </Object>)");
    const std::vector<LayoutFault> faults = FindLayoutFaults(ObjectAt("UI"));
    using testing::Field, testing::HasSubstr;
    // Exactly these four may be found, so a report on one of the harmless objects fails as well.
    EXPECT_THAT(faults, testing::UnorderedElementsAre(
                            testing::AllOf(Field(&LayoutFault::path, "UI/Window/Purse/Value"),
                                           Field(&LayoutFault::what, HasSubstr("runs off the widget it lies on"))),
                            testing::AllOf(Field(&LayoutFault::path, "UI/Window/Note"),
                                           Field(&LayoutFault::what, HasSubstr("it shows \"The road to the\""))),
                            testing::AllOf(Field(&LayoutFault::path, "UI/Window/Row/Name"),
                                           Field(&LayoutFault::what, HasSubstr("lies on Value"))),
                            testing::AllOf(Field(&LayoutFault::path, "UI/Window/Coin"),
                                           Field(&LayoutFault::what, HasSubstr("lies on Sum")))));

    // Given room, each fits.
    Get<Widget>("Purse").SetWidth(200);
    Get<Label>("Note").overflow = TextOverflow::Shrink;
    Get<Label>("Name").text = "To the next level";
    // The coin is 30 wide around -100 and so ends at -85; a text starting at -80 clears it.
    Named("Sum").GetTransform().SetLocalPosition({-80, -20, 0});
    world.RunFrames();
    EXPECT_THAT(FindLayoutFaults(ObjectAt("UI")), testing::IsEmpty());
}

TEST_F(LayoutTest, TheContentCheckFindsUnknownAtlasesAndSprites) {
    world.AddFile("ui/no_atlas.xml", R"(<Object><Sprite atlas="nowhere"/></Object>)");
    world.AddFile("ui/no_sprite.xml", R"(<Object template="ui/theme/sprite" sprite="nothing"/>)");
    // The list must match in full, so a further finding in other content would fail this too.
    EXPECT_THAT(CheckContent(), testing::UnorderedElementsAre(testing::ContainsRegex("no_atlas.xml:1: .*nowhere"),
                                                              testing::ContainsRegex("no_sprite.xml:1: .*nothing")));
}

}  // namespace
