/*
 * Builds meshes from shape text and checks their volume, normals, bounds, colours and error
 * messages. Build wraps the text in a template, loads it and hands back the finished mesh, so the
 * shapes go through the same parsing as real content. Most checks rest on quantities that can be
 * worked out by hand, and not on the order of vertices.
 */
#include "engine/render/model.h"

#include <gmock/gmock.h>

#include "support/world_test.h"

namespace {

class ModelTest : public WorldTest {
protected:
    const Mesh& Build(std::string_view shapes) {
        // A new name for each call, so that a template loaded earlier is never taken for this one.
        const std::string name = fmt::format("shape{}", ++built);
        world.AddFile(Template::FileOf(name), fmt::format("<Object><Model>\n{}</Model></Object>", shapes));
        return LoadTemplate(name).GetComponent<Model>()->GetMesh();
    }

    int built = 0;
};

/// Comes out right only if the surface is closed and every triangle faces outwards.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        // Shifting every corner does not change the sum for a closed surface. It does for one with
        // a hole, even where the missing face lies in a plane through the origin and would
        // otherwise add nothing.
        const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position + Vec3(1, 2, 3); };
        // The signed volume of the tetrahedron between the origin and the triangle; a triangle
        // that faces inwards counts as negative.
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(ModelTest, ShapesAreClosedAndFaceOutwards) {
    // With four sides a round shape of radius 1 has a square section of area 2, so the cylinder
    // holds 2 * 2 = 4 and the cone 2 * 3 / 3 = 2. The box with a top of 0 0 is a pyramid, 1 * 3 /
    // 3 = 1, wherever its tip is shifted. The L has an area of 3 and is given in both directions
    // of winding. The mirrored group makes 4 * 3 = 12 boxes.
    const std::pair<const char*, float> cases[] = {
        {R"(<Box size="1 2 3"/>)", 6},
        {R"(<Box size="1 3 1" top="0 0" shift="1 0"/>)", 1},
        {R"(<Cylinder radius="1" height="2" sides="4"/>)", 4},
        {R"(<Cone radius="1" height="3" sides="4"/>)", 2},
        {R"(<Sphere radius="1" sides="4" rings="2"/>)", 4.0f / 3},
        {R"(<Tube points="0 0 0, 1 0 0, 2 0 0" radius="1" sides="4"/>)", 4},
        {R"(<Extrude outline="0 0, 2 0, 2 1, 1 1, 1 2, 0 2" depth="2"/>)", 6},
        {R"(<Extrude outline="0 2, 1 2, 1 1, 2 1, 2 0, 1 0, 0 0" depth="2"/>)", 6},
        {R"(<Group mirror="xz" scale="-1 1 1"><Box at="2 0 2" count="3" step="0 2 0"/></Group>)", 12},
    };
    for (const auto& [shape, volume] : cases) EXPECT_NEAR(Volume(Build(shape)), volume, 1e-3f) << shape;
}

TEST_F(ModelTest, ABoxLeavesOutTheFacesThatItIsOpenOn) {
    const Mesh& mesh = Build(R"(<Box size="1 2 3" open="bottom, ends, back" rotation="0 90 0"/>)");
    // Top and front are left, with two triangles each.
    EXPECT_EQ(mesh.TriangleCount(), 4);
    for (const Vertex& vertex : mesh.vertices) {
        // Turned a quarter round, its front faces +x.
        EXPECT_TRUE(IsNear(vertex.normal, {0, 1, 0}) || IsNear(vertex.normal, {1, 0, 0}));
    }
}

TEST_F(ModelTest, AShapeIsAnchoredThenPosedThenRepeated) {
    const Bounds bounds =
        Build(R"(<Box size="1 2 1" anchor="bottom" at="0 1 3" count="2" turn="0 90 0"/>)").LocalBounds();
    // Standing on its anchor, the first box spans y from 1 to 3 and z from 2.5 to 3.5. The second
    // is turned a quarter round the origin, not round itself, and so spans x from 2.5 to 3.5.
    EXPECT_TRUE(IsNear(bounds.min, {-0.5f, 1, -0.5f}));
    EXPECT_TRUE(IsNear(bounds.max, {3.5f, 3, 3.5f}));
}

TEST_F(ModelTest, APathIsLevelAndClearOfWhatIsScattered) {
    const Mesh& mesh = Build(R"(<Ground size="20 20" cell="1" color="0 1 0">
                                  <Patch size="16 16" rise="3"/>
                                  <Path points="0 -20, 0 20" width="4" level="0.5" color="1 0 0"/>
                                  <Scatter count="50" area="20 20" clearance="0.5" shades="0">
                                    <Box size="0.1" color="0 0 1"/>
                                  </Scatter>
                                </Ground>)");
    for (const Vertex& vertex : mesh.vertices) {
        const float aside = std::abs(vertex.position.x);
        // Colour tells where a vertex came from: red is path, blue is scattered, green is ground.
        // The path reaches 2 to each side, and scattered boxes keep another 0.5 away, less their
        // own small size.
        if (vertex.color.r == 1) {
            EXPECT_LT(aside, 2.01f);
            EXPECT_NEAR(vertex.position.y, 0.5f, 0.25f);
        } else {
            EXPECT_GT(aside, vertex.color.b == 1 ? 2.4f : 1.99f);
        }
    }
    // Proves that the patch really rises, since on flat ground the check of the path's level would
    // mean little.
    EXPECT_GT(mesh.LocalBounds().max.y, 1);
}

TEST_F(ModelTest, CopiesOfATemplateTakeTheirOwnDyes) {
    world.AddFile("templates/coat.xml", R"(<Object><Dyes dye2="1 0 0"/>
        <Object name="Part"><Model><Box dye="2" color="0.5 0.5 0.5"/></Model></Object></Object>)");
    // Red keeps the template's own dye and Blue replaces it. The dye multiplies the grey of 0.5,
    // and neither copy may colour the other's mesh.
    world.LoadObjects(
        R"(<Object name="Red" template="coat"/><Object name="Blue" template="coat"><Dyes dye2="0 0 1"/></Object>)");
    EXPECT_EQ(ComponentAt<Model>("Red/Part").GetMesh().vertices[0].color, (Color{0.5f, 0, 0}));
    EXPECT_EQ(ComponentAt<Model>("Blue/Part").GetMesh().vertices[0].color, (Color{0, 0, 0.5f}));
}

TEST_F(ModelTest, FaultsNameTheirLine) {
    // Each text has one fault. The last asks for 10000 * 10000 boxes, which must be refused before
    // they are built.
    for (const char* shape : {R"(<Blob/>)", R"(<Box radius="1"/>)", R"(<Box><Box/></Box>)", R"(<Sphere sides="0"/>)",
                              R"(<Box mirror="w"/>)", R"(<Lathe outline="1 1"/>)", R"(<Ground cell="0"/>)",
                              R"(<Use template="none/such"/>)", R"(<Box dye="7"/>)", R"(<Box open="side"/>)",
                              R"(<Group count="10000"><Box count="10000"/></Group>)"}) {
        EXPECT_THAT([&] { Build(shape); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(".xml:2: ")))
            << shape;
    }
}

}  // namespace
