/*
 * Checks that a material keeps its values through copying and a change of shader, that faulty
 * templates, shaders and pictures throw a ContentError on loading, and that an SVG texture is
 * rendered to suit the scale asked for.
 */
#include "engine/render/material.h"

#include "engine/render/model.h"
#include "support/world_test.h"

using MaterialTest = WorldTest;

TEST_F(MaterialTest, KeepsItsValuesAcrossShadersAndApartFromItsCopies) {
    world.LoadObjects(R"(<Object name="Wall"><Model material="lit; _Color: 1 0 0; _Umbra: 0.5"/></Object>)");
    const Material& original = ComponentAt<Model>("Wall").GetMaterial();
    Material& copy = Instantiate(ObjectAt("Wall"))->GetComponent<Model>()->GetMaterial();
    EXPECT_EQ(copy.GetFloat("_Umbra"), 0.5f);

    copy.SetShader("vignette");
    EXPECT_EQ(copy.GetColor(), (Color{1, 0, 0}));
    // A value that the new shader does not declare is no longer a property, the colour carries
    // over, and _Intensity starts from the shader's own default.
    EXPECT_FALSE(copy.HasProperty("_Umbra"));
    EXPECT_FLOAT_EQ(copy.GetFloat("_Intensity"), 0.35f);
    EXPECT_THROW(copy.SetShader("none/such"), std::runtime_error);
    // The failed change before this must leave the shader in use as it was.
    EXPECT_EQ(copy.ShaderName(), "vignette");
    EXPECT_EQ(original.ShaderName(), "lit");
}

TEST_F(MaterialTest, FaultyContentIsRefused) {
    world.AddFile("templates/typo.xml", R"(<Object><Model material="lit; _Colour: gold"/></Object>)");
    world.AddFile("shaders/typo.glsl", "#pragma blend sometimes");
    world.AddFile("resources/cut.png", "\x89PNG");
    EXPECT_THROW(LoadTemplate("typo"), ContentError);
    EXPECT_THROW(Resource<Shader>::Load("typo"), ContentError);
    EXPECT_THROW(Resource<Texture>::Load("cut"), ContentError);
}

TEST_F(MaterialTest, AnSvgIsDrawnAfreshAtEachScale) {
    world.AddFile("resources/half.svg", R"(<svg viewBox="0 0 4 2"><rect width="2" height="2" fill="#f00"/></svg>)");
    const auto texture = Resource<Texture>::Load("half");
    EXPECT_EQ(texture->Size(), Vec2(4, 2));
    // Compares addresses: both scales have to share one rendered picture.
    EXPECT_EQ(&texture->AtScale(15.5f), &texture->AtScale(16));

    // At 16 pixels a unit the view of 4 by 2 becomes 64 by 32. The rectangle fills 2 * 16 = 32
    // columns, so 31 is the last red one and 32 is transparent.
    const Image image = texture->AtScale(16).ToImage();
    ASSERT_EQ(image.width, 64);
    EXPECT_EQ(image.ColorAt(31, 16), (Color{1, 0, 0}));
    EXPECT_EQ(image.ColorAt(32, 16).a, 0);
}
