/*
 * Renders small scenes and checks the colours found at points of the world, and in places the
 * number of draw calls or triangles. Load places the objects before a main camera, Draw renders
 * them and renews both the picture and the statistics, and Shows or ColorAt then reads the
 * picture. A change to the scene can be seen only after another Draw, so the tests draw again
 * after each step.
 */
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/model.h"
#include "engine/render/render_system.h"
#include "engine/render/sky.h"
#include "engine/render/sprite_renderer.h"
#include "support/pixel_test.h"

namespace {

constexpr Vec3 BLACK{0, 0, 0}, RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};

/// Real pixels, through a camera that takes in x and y from -4 to 4.
class DrawingTest : public PixelTest {
protected:
    // The eye stands at z = -10 and looks along +z, so a smaller z is nearer. A test that passes
    // its own cameraFields replaces the default, and has to repeat orthographic="true" if it wants
    // to keep that projection.
    void Load(std::string_view objects, std::string_view cameraFields = R"(orthographic="true")") {
        LoadOnScreen(fmt::format(
            R"(<Object name="Eye" tag="MainCamera" position="0 0 -10"><Camera orthographicSize="4" {}/></Object>{})",
            cameraFields, objects));
    }

    // Reads at z = 0. Under the orthographic camera depth does not shift a point in the picture,
    // so this also finds things that lie nearer or farther. The tolerance is about five steps of
    // an 8-bit channel.
    testing::AssertionResult Shows(float x, float y, Vec3 color) const {
        return IsNear(ColorAt({x, y, 0}), color, 0.02f);
    }
};

TEST_F(DrawingTest, StaticSceneryIsOneCallUntilAPieceFadesMovesOrGoes) {
    // Four posts at x = -3, -1, 1 and 3, each with one box behind another: eight boxes in one
    // call.
    Load(R"(<Object name="Post{i}" position="-3 0 0" repeat="4" step="2 0 0">
              <Model static="true"><Box color="1 0 0" glow="1" count="2" step="0 0 2"/></Model></Object>)");
    Draw();
    EXPECT_EQ(render.Statistics().drawCalls, 1);
    EXPECT_TRUE(Shows(-3, 0, RED));

    // Three of the four posts now leave the shared scenery, each in another way, while Post3 must
    // stay as it was.
    ComponentAt<Model>("Post0").GetMaterial().SetColor({1, 1, 1, 0.5f});
    ObjectAt("Post1").GetTransform().Translate({0, 2, 0});
    Destroy(ObjectAt("Post2"));
    Draw();
    // Half of red over black is 0.5; if the box behind were blended in too, it would be 0.75.
    EXPECT_TRUE(Shows(-3, 0, RED * 0.5f)) << "only the nearer of its two boxes shows";
    EXPECT_TRUE(Shows(-1, 0, BLACK));
    EXPECT_TRUE(Shows(-1, 2, RED));
    EXPECT_TRUE(Shows(1, 0, BLACK));
    EXPECT_TRUE(Shows(3, 0, RED));
}

TEST_F(DrawingTest, AGroupIsOneCallWhileItsPartsMove) {
    // The scale of -1 mirrors the hand, so its quad at x = 2 appears at -2. Mirroring also
    // reverses the winding of its triangles, and the quad must still face the camera.
    Load(R"(<Object name="Figure"><ModelGroup/>
              <Object name="Head"><Model><Quad color="1 0 0" glow="1"/></Model></Object>
              <Object name="Hand" scale="-1 1 1"><Model><Quad at="2 0 0" color="0 1 0" glow="1"/></Model></Object>
            </Object>)");
    Draw();
    EXPECT_TRUE(Shows(-2, 0, GREEN));

    ObjectAt("Figure/Hand").GetTransform().Translate({0, 2, 0});
    Draw();
    EXPECT_EQ(render.Statistics().drawCalls, 1);
    EXPECT_TRUE(Shows(0, 0, RED));
    EXPECT_TRUE(Shows(-2, 2, GREEN));

    // Switching one part off must take it out of the group's call and leave the other where it
    // was.
    ObjectAt("Figure/Head").SetActive(false);
    Draw();
    EXPECT_TRUE(Shows(0, 0, BLACK));
    EXPECT_TRUE(Shows(-2, 2, GREEN));
}

TEST_F(DrawingTest, AGroupWithAMaterialOfItsOwnDrawsEveryPartWithItUnderTheColourOfTheFirst) {
    // The group's colour multiplies that of the quads: 0 1 1 times 1 1 0 leaves 0 1 0, which is
    // green.
    Load(R"(<Object name="Figure"><ModelGroup material="lit; _Color: 0 1 1"/>
              <Object name="Head"><Model><Quad color="1 1 0" glow="1"/></Model></Object>
              <Object name="Hand"><Model><Quad at="2 0 0" color="1 1 0" glow="1"/></Model></Object>
            </Object>)");
    Draw();
    EXPECT_EQ(render.Statistics().drawCalls, 1);
    EXPECT_TRUE(Shows(0, 0, GREEN));
    EXPECT_TRUE(Shows(2, 0, GREEN));

    // As a fallen figure fades, all of its parts at once.
    for (const char* part : {"Figure/Head", "Figure/Hand"})
        ComponentAt<Model>(part).GetMaterial().SetColor({1, 1, 1, 0.5f});
    Draw();
    EXPECT_TRUE(Shows(0, 0, GREEN * 0.5f));
    EXPECT_TRUE(Shows(2, 0, GREEN * 0.5f));
}

TEST_F(DrawingTest, TheSkyShowsItsMoonWhereItIsSetAndOnlyThere) {
    Load(R"(<Object name="Air"><Sky zenith="0 0 1" middle="0 0 1" ridges="0" clouds="0" moonSize="12" moonBearing="0"
                                   moonHeight="20" moonColor="1 0 0"/></Object>)",
         R"(fieldOfView="60")");
    // Tilts the camera up by 20 degrees, the height of the moon, at its bearing of 0. A point
    // straight ahead of the camera is always the middle of the picture, so the colour read there
    // is that of the direction looked in.
    ObjectAt("Eye").GetTransform().SetRotation(Euler(-20, 0, 0));
    Draw();
    EXPECT_TRUE(IsNear(ColorAt(Camera::Main()->GetTransform().Position() + Camera::Main()->GetTransform().Forward()),
                       RED, 0.3f));
    // A quarter turn away from the moon leaves plain sky, which is blue because zenith and middle
    // are the same and ridges and clouds are off.
    ObjectAt("Eye").GetTransform().SetRotation(Euler(-20, 90, 0));
    Draw();
    EXPECT_TRUE(IsNear(ColorAt(Camera::Main()->GetTransform().Position() + Camera::Main()->GetTransform().Forward()),
                       BLUE, 0.02f));
}

TEST_F(DrawingTest, SpritesLinesAndParticlesBlendFromFarToNear) {
    // The sprite stands before the line in the text but nearer to the camera, so distance and not
    // order of creation must decide. Half red over blue gives 0.5 of each at 0 0. The sprite ends
    // at x = 1, so at 2 0 the additive particle adds its green to the blue line alone. Of the two
    // quads, the one with material="1" takes the second material in the list.
    Load(R"(<Object position="0 0 -1"><SpriteRenderer color="1 0 0 0.5" size="2"/></Object>
            <Object><LineRenderer points="-4 0 0, 0 0 0, 4 0 0" startWidth="1" endWidth="1" material="unlit; _Color: 0 0 1"/></Object>
            <Object position="2 0 -2"><ParticleEmitter burst="1" speed="0" size="1" color="0 1 0" material="additive"/></Object>
            <Object position="0 3 0"><Model material="unlit; _Color: 1 0 0, unlit; _Color: 0 1 0">
              <Quad at="2 0 0" material="1"/><Quad/></Model></Object>)");
    Draw();
    EXPECT_TRUE(Shows(0, 0, (RED + BLUE) * 0.5f));
    EXPECT_TRUE(Shows(2, 0, GREEN + BLUE));
    EXPECT_TRUE(Shows(0, 3, RED));
    EXPECT_TRUE(Shows(2, 3, GREEN));
}

// Draws a flag of two colours across the whole view but clipped to the left half. It owns the
// texture that it hands to the canvas by pointer, so the texture lives as long as the component
// does.
struct FlagDrawer : Component, CanvasDrawer {
    // One pixel of red, then one of green, as four bytes each. The first row shows at the top of
    // the quad.
    FlagDrawer() { std::ranges::copy(std::array{255, 0, 0, 255, 0, 255, 0, 255}, flag.Edit().pixels.begin()); }

    void Draw(Canvas& canvas, const Camera&) override {
        canvas.SetTexture(&flag);
        // The two corners are the least and the greatest, so this keeps x from -4 to 0.
        canvas.SetClip(Rect{{-4, -4}, {0, 4}});
        // Two quads with the same texture and clip have to end up in a single draw call.
        for (int i = 0; i < 2; ++i)
            canvas.AddQuad({{{-4, -4, 0}, {-4, 4, 0}, {4, 4, 0}, {4, -4, 0}}}, {{0, 0}, {1, 1}}, {});
    }

    Texture flag{Image(1, 2)};
};

TEST_F(DrawingTest, ACanvasIsClippedAndLiesOverTheCamerasBeforeIt) {
    // The camera of depth -1 draws first and fills the picture with blue. The main camera clears
    // depth only, so the blue remains wherever the flag is clipped away.
    Load(R"(<Object><Camera depth="-1" clear="Color" background="0 0 1"/></Object>)",
         R"(orthographic="true" clear="Depth")");
    const Ref<FlagDrawer> drawer = Make<FlagDrawer>();
    Camera::Main()->AddDrawer(drawer);
    Draw();
    EXPECT_EQ(render.Statistics().drawCalls, 1);
    EXPECT_TRUE(Shows(-2, 3, RED));
    EXPECT_TRUE(Shows(-2, -3, GREEN));
    EXPECT_TRUE(Shows(2, 3, BLUE));

    // An edit after the texture has been drawn must reach the next picture.
    drawer->flag.Edit().Pixel(0, 0)[0] = 0;
    Draw();
    EXPECT_TRUE(Shows(-2, 3, BLACK));

    // The camera is not told to drop the drawer; destroying the component has to be enough.
    Destroy(drawer);
    Draw();
    EXPECT_TRUE(Shows(-2, 3, BLUE));
}

TEST_F(DrawingTest, ACameraDrawsIntoATextureAndPassesSeeGlobalsAndKeywords) {
    // A pass that adds _Blue to the picture and, with SWAP defined, exchanges red and green. It
    // shows whether a global value and a keyword reach a shader that is used as a camera pass.
    world.AddFile("shaders/test_pass.glsl", R"(#include "picture"
uniform float _Blue;
#ifdef FRAGMENT
void main() {
    pixel = Picture() + vec4(0.0, 0.0, _Blue, 0.0);
#ifdef SWAP
    pixel = pixel.grba;
#endif
}
#endif)");
    // The studio stands 100 aside, out of the main camera's sight, so its box can appear only by
    // way of the texture. The box lies above the middle of the studio's view, so a texture turned
    // upside down would show red at 0 -2. The vignette has no strength and must leave the colours
    // alone.
    Load(R"(<Object name="Studio" position="100 0 0">
              <Camera orthographic="true" targetSize="16 16" background="0 0 0 0" depth="5"/>
              <Object position="0 1 5"><Model><Box size="2" color="1 0 0" glow="1"/></Model></Object></Object>
            <Object name="Frame"><SpriteRenderer size="8"/></Object>)",
         R"(orthographic="true" passes="vignette; _Intensity: 0, test_pass")");
    ComponentAt<SpriteRenderer>("Frame").sprite = ComponentAt<Camera>("Studio").Target();
    Draw();
    EXPECT_TRUE(Shows(0, 2, RED));
    EXPECT_TRUE(Shows(0, -2, BLACK));

    render.globals.SetFloat("_Blue", 1);
    render.SetKeyword("SWAP", true);
    Draw();
    // Red plus the added blue is 1 0 1, and exchanging red and green makes it 0 1 1.
    EXPECT_TRUE(Shows(0, 2, GREEN + BLUE));
}

TEST_F(DrawingTest, SceneryAndFiguresShadeTheGroundAndTheDistanceIsFog) {
    // The sun shines straight down, so the roof's shadow falls right below it. Sunlit ground gets
    // 0.2 + 0.6 = 0.8 and shaded ground 0.2, a difference of 0.6. The blob of half black halves
    // the light. The point at z = 50 is 60 or more from the eye, beyond the fog's end at 40, so it
    // is pure fog.
    Load(R"(<Object rotation="90 0 0"><Atmosphere ambient="0.2 0.2 0.2" fogColor="0 0 1" fogStart="20" fogEnd="40"/>
              <Sun color="1 1 1" intensity="0.6"/></Object>
            <Object><Model static="true"><Box size="200 1 200" at="0 -4 0" anchor="top"/></Model></Object>
            <Object name="Roof" position="-3 3 0"><Model static="true"><Box size="3 1 3"/></Model></Object>
            <Object position="3 -4 0"><BlobShadow radius="1.5" color="0 0 0 0.5"/></Object>)",
         "");
    for (const bool antialias : {false, true}) {
        render.antialias = antialias;
        Draw();
        const float shade = ColorAt({-3, -4, 0}).x, sunlit = ColorAt({0, -4, 0}).x;
        EXPECT_NEAR(sunlit - shade, 0.6f, 0.02f);
        EXPECT_NEAR(ColorAt({3, -4, 0}).x, sunlit / 2, 0.05f);
        EXPECT_TRUE(IsNear(ColorAt({0, -4, 50}), BLUE, 0.02f));
    }
    // With the roof off its shadow has to go too, even though the roof is static.
    ObjectAt("Roof").SetActive(false);
    Draw();
    EXPECT_EQ(ColorAt({-3, -4, 0}), ColorAt({0, -4, 0}));
}

TEST_F(DrawingTest, TheSkyDrawsOnlyTheSectorsInViewAndLooksTheSameForIt) {
    Load(R"(<Object><Sky clouds="24" peakHeight="13" peakBearing="100"/></Object>)", R"(fieldOfView="60")");
    Sky& sky = *Scenes::Find<Sky>();
    Transform& eye = ObjectAt("Eye").GetTransform();
    for (int heading = 0; heading < 360; heading += 45) {
        SCOPED_TRACE(heading);
        eye.SetRotation(Euler(-8, static_cast<float>(heading), 0));
        // A single sector cannot be left out in part, so this picture and its count of triangles
        // serve as the measure for the 20 sectors below.
        sky.sectors = 1;
        Draw();
        // A copy, because the next Draw replaces the picture.
        const Image whole = picture;
        const int all = render.Statistics().triangles;
        sky.sectors = 20;
        Draw();
        EXPECT_LT(render.Statistics().triangles, all / 2);
        int differing = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const Vec4 one = picture.ColorAt(x, y).ToVec4(), other = whole.ColorAt(x, y).ToVec4();
                // Counts a pixel once if any of its channels is off by more than two steps of 255,
                // which leaves room for rounding.
                differing += glm::any(glm::greaterThan(glm::abs(one - other), Vec4(2.5f / 255))) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(DrawingTest, AShadowsEdgeIsStraightAslantTheShadowMap) {
    Load(R"(<Object rotation="90 0 0"><Atmosphere ambient="0.2 0.2 0.2"/><Sun color="1 1 1" intensity="0.6"/></Object>
            <Object><Model static="true"><Box size="40 1 40" anchor="top"/></Model></Object>
            <Object name="Roof" position="0 3 0" rotation="0 30 0"><Model static="true"><Box size="3 0.2 3"/></Model></Object>)",
         "");
    // Close over the middle of an edge that runs aslant the shadow map's grid, as a camera behind the hero sees the
    // ground at his feet.
    const Transform& roof = ObjectAt("Roof").GetTransform();
    Transform& eye = ObjectAt("Eye").GetTransform();
    // The roof is 3 wide, so its edge lies 1.5 along its right side, and under a vertical sun the
    // shadow's edge lies straight below. The eye is 1.2 above the ground, under the roof.
    eye.SetPosition(Vec3(roof.Right() * 1.5f) + Vec3(0, 1.2f, 0));
    // Looks straight down, turned by the same 30 degrees as the roof, so the edge runs up and down
    // the picture and each row meets it once.
    eye.SetRotation(Euler(90, 30, 0));
    world.Get<ScreenState>().width = world.Get<ScreenState>().height = 160;
    Draw();

    // Each row of pixels crosses the edge once, where it is halfway from shade to sunlit.
    std::vector<Vec2> crossings;
    std::vector<float> row(picture.width);
    for (int y = 0; y < picture.height; y++) {
        for (int x = 0; x < picture.width; x++) row[x] = picture.ColorAt(x, y).r;
        // Both are copies of values, so rescaling the row below does not change them halfway
        // through. Each row is stretched from its own darkest to its own brightest, which makes
        // 0.5 the middle of the edge.
        const auto [shade, sunlit] = std::ranges::minmax(row);
        ASSERT_GT(sunlit - shade, 0.5f) << "row " << y;
        for (float& lit : row) lit = (lit - shade) / (sunlit - shade);
        for (int x = 1; x < picture.width; x++) {
            // The crossing is found between two pixels by proportion: 0.2 at x = 9 and 0.7 at x =
            // 10 give 9 + 0.3 / 0.5 = 9.6.
            if ((row[x - 1] < 0.5f) != (row[x] < 0.5f))
                crossings.emplace_back(static_cast<float>(x - 1) + (0.5f - row[x - 1]) / (row[x] - row[x - 1]), y);
        }
    }
    ASSERT_EQ(crossings.size(), static_cast<size_t>(picture.height)) << "one crossing in each row";

    // How far the crossings stray from the straight line that best fits them.
    Vec2 mean(0);
    for (const Vec2 crossing : crossings) mean += crossing / static_cast<float>(crossings.size());
    float covariance = 0, spread = 0;
    for (const Vec2 crossing : crossings) {
        // Fits x as a function of y, since the edge is nearly upright and a slope the other way
        // round would be close to infinite.
        covariance += (crossing.x - mean.x) * (crossing.y - mean.y);
        spread += (crossing.y - mean.y) * (crossing.y - mean.y);
    }
    float straying = 0;
    for (const Vec2 crossing : crossings) {
        straying = std::max(straying, std::abs(crossing.x - mean.x - covariance / spread * (crossing.y - mean.y)));
    }
    EXPECT_LT(straying, 0.8f) << "the edge keeps a straight line, not the steps of the map's texels";
}

TEST_F(DrawingTest, EveryShaderCompilesAndAFaultyOneIsReportedOnce) {
    // Added before the listing, so the faulty shader is among those that get a sprite.
    world.AddFile("shaders/faulty.glsl", "not a shader");
    std::string objects;
    for (const std::string& file : world.Get<Content>().List("shaders")) {
        if (!file.ends_with(".glsl")) continue;
        // Takes off the 8 characters of "shaders/" and the 5 of ".glsl": the 19 of
        // "shaders/faulty.glsl" leave the 6 of "faulty".
        objects += fmt::format(R"(<Object><SpriteRenderer material="{}"/></Object>)", file.substr(8, file.size() - 13));
    }
    Load(objects);
    Draw();
    // A second frame with the same broken shader must not report it again.
    Draw();
    EXPECT_EQ(log.TakeErrors("faulty.glsl"), 1);
}

}  // namespace
