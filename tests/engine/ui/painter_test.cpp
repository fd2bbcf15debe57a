/*
 * Draws widgets for real and reads the picture back to compare colours at chosen points. Show sets
 * the screen size, adds a test sprite, loads the objects over a black sheet and draws; Draw is
 * called again after a widget has been changed. Points are given in layout pixels from the middle
 * of the screen, y upwards, and turned into picture pixels.
 */
#include "engine/render/render_system.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget_test_base.h"

namespace {

constexpr Vec3 BLACK{0, 0, 0}, WHITE{1, 1, 1}, RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};

/// Real pixels, over black, at half a pixel to the layout pixel.
class PainterTest : public WidgetTest {
protected:
    void Show(std::string_view objects) {
        Resize(480, 360);
        world.AddFile("ui/atlases/test/corner.svg", R"(<svg width="60" height="60" data-border="20">
            <rect width="60" height="60" fill="#0000ff"/><rect width="20" height="20" fill="#ff0000"/></svg>)");
        Load(fmt::format(R"(<Object template="ui/theme/blocker" color="black"/>{})", objects));
        Draw();
    }

    void Draw() {
        world.RunFrames();
        world.PrepareToDraw();
        world.Get<RenderSystem>().Draw();
        // Checks read this stored picture, so a change to a widget shows in them after the next
        // Draw.
        picture = world.Get<RenderSystem>().ReadScreen();
    }

    /// In layout pixels from the middle.
    Vec3 ColorAt(int x, int y) const { return picture.ColorAt(240 + x / 2, 180 - y / 2).ToVec4(); }
    // For example, (-190, 90) is read at pixel (145, 135). The tolerance of 0.02 allows for
    // rounding of the colours.
    testing::AssertionResult Shows(int x, int y, Vec3 color) const { return IsNear(ColorAt(x, y), color, 0.02f); }

    Image picture;
};

TEST_F(PainterTest, BordersKeepTheirSizeAndFlipWithTheSprite) {
    Show(R"(<Object name="Tile"><Sprite atlas="test" spriteName="corner" size="400 200"/></Object>)");
    // The tile's left edge is at -200 and its border stays 20 wide, so red ends at -180. Stretched
    // with the sprite it would be 133 wide and still cover -174.
    EXPECT_TRUE(Shows(-190, 90, RED));
    EXPECT_TRUE(Shows(-174, 90, BLUE));
    Get<Sprite>("Tile").flip = Flip::Both;
    Draw();
    EXPECT_TRUE(Shows(-190, 90, BLUE));
    EXPECT_TRUE(Shows(190, -90, RED));
}

TEST_F(PainterTest, FillsCoverTheirPart) {
    Show(R"(<Object name="Tile" template="ui/theme/sprite" size="200"/>)");
    struct Case {
        Fill fill;
        bool isInverted;
        float amount;
        std::string_view quarters;  // clockwise from the top right
    };
    for (const Case& test : {Case{Fill::Horizontal, false, 0.5f, "..##"},
                             {Fill::Vertical, true, 0.5f, "#..#"},
                             {Fill::Radial, false, 0.25f, "#..."},
                             {Fill::Radial, false, 0.5f, "##.."},
                             {Fill::Radial, true, 0.7f, ".###"},
                             {Fill::Radial, false, 0, "...."}}) {
        Sprite& sprite = Get<Sprite>("Tile");
        sprite.fill = test.fill;
        sprite.invertFill = test.isInverted;
        sprite.fillAmount = test.amount;
        Draw();
        std::string quarters;
        // Probes the middle of each quarter. The inverted radial fill runs anticlockwise from the
        // top: 0.7 is 252 degrees, past the bottom right probe at 225 and short of the top right
        // one at 315.
        for (const auto& [x, y] : {std::pair{50, 50}, {50, -50}, {-50, -50}, {-50, 50}}) {
            quarters += Shows(x, y, WHITE) ? '#' : '.';
        }
        EXPECT_EQ(quarters, test.quarters);
    }
}

TEST_F(PainterTest, AlphaMultipliesDownAndPanelsClip) {
    Show(R"(<Object><Panel clips="true" size="100" color="white 0.5"/>
              <Object template="ui/theme/sprite" size="300" color="white 0.5"/></Object>)");
    // Half the panel's alpha times half the sprite's leaves 0.25 of white over black. The panel
    // ends 50 from the middle, so 60 is clipped.
    EXPECT_TRUE(Shows(40, 0, Vec3(0.25f)));
    EXPECT_TRUE(Shows(60, 0, BLACK));
}

TEST_F(PainterTest, MarkupColoursLettersInsideTheirOutline) {
    Show(R"(<Object><Label text="[ff0000]I[-]I" font="Black" fontSize="300" color="0 1 0" effect="Outline"
                           effectColor="0 0 1" effectSize="10"/></Object>)");
    std::string across;
    for (int x = -200; x < 200; x += 2) {
        for (const auto& [letter, color] : {std::pair{'r', RED}, {'g', GREEN}, {'b', BLUE}, {'.', BLACK}}) {
            // Repeats are dropped and blended edge pixels that match none of the four are passed
            // over, which leaves the order of the bands: outline, letter, outline, with black
            // between.
            if (Shows(x, 0, color) && !across.ends_with(letter)) across += letter;
        }
    }
    EXPECT_EQ(across, ".brb.bgb.");
}

TEST_F(PainterTest, APictureShowsATextureOrWhatACameraSees) {
    world.AddFile("resources/flag.svg",
                  R"(<svg width="40" height="40"><rect width="40" height="20" fill="red"/></svg>)");
    Show(R"(<Object position="-200 0 0"><Picture texture="flag" size="200"/></Object>
            <Object position="200 0 0"><Picture camera="./Eye" size="200"/>
              <Object name="Eye"><Camera clear="Color" background="0 1 0"/></Object></Object>)");
    EXPECT_TRUE(Shows(-200, 50, RED));
    EXPECT_TRUE(Shows(-200, -50, BLACK));
    EXPECT_TRUE(Shows(200, 0, GREEN));
}

}  // namespace
