/*
 * Builds terrains from lists of features and compares the resulting mesh with what the terrain
 * itself reports for the same points. The first test holds each vertex against Height, the second
 * holds the colour of each triangle against Clearance. Both count the samples that matter, so a
 * mesh that has none cannot pass.
 */
#include "engine/render/shapes/terrain.h"

#include <gtest/gtest.h>

namespace {

// Seen from above: the plan's y is the world's z, and the height is left out.
Vec2 Plan(const Vertex& vertex) {
    return {vertex.position.x, vertex.position.z};
}

Terrain::Feature Hill(Vec2 at, float radius, float rise) {
    return {.points = {at}, .radius = {radius, radius}, .rise = rise};
}

Terrain::Feature Path(std::vector<Vec2> course, std::vector<float> levels, float width, float bank) {
    return {.points = std::move(course), .radius = {width, width}, .levels = std::move(levels), .bank = bank};
}

// The ground is built by trying each feature only near where it lies: every corner must still stand at the height the
// whole sum of features gives it, including a wide bank, a square and an oblong.
TEST(TerrainTest, TheGroundStandsWhereEveryFeatureTogetherPutsIt) {
    Terrain terrain{.size = {60, 40}, .cell = 1.5f, .bumps = 0.4f, .border = 12, .borderHeight = 6, .seed = 7};
    terrain.features = {
        Hill({-12, 5}, 6, 3),
        Path({{-25, -10}, {0, -4}, {20, 8}}, {0.5f, 1.5f, -0.5f}, 2, 6),
        {.points = {{15, -12}}, .radius = {3, 8}, .square = true, .levels = {2}, .bank = 3},
        {.points = {{-20, 12}}, .radius = {9, 2}, .rise = -1.5f},
    };
    const Mesh mesh = terrain.Build();
    ASSERT_GT(mesh.vertices.size(), 1000u);
    int onBanks = 0;
    for (const Vertex& vertex : mesh.vertices) {
        // The comparison is exact, so a change that adds up the features in another order on one
        // side may fail here through rounding alone.
        ASSERT_EQ(vertex.position.y, terrain.Height(Plan(vertex))) << vertex.position.x << ", " << vertex.position.z;
        // Feature 2 is the square with a bank of 3; distances from 0.5 to 2.5 lie on its slope,
        // clear of both ends.
        const float distance = terrain.features[2].Distance(Plan(vertex));
        onBanks += distance > 0.5f && distance < 2.5f;
    }
    EXPECT_GT(onBanks, 20);
}

TEST(TerrainTest, APaintedRegionIsPaintedUpToItsEdgeAndNoFurther) {
    const Color grass{0.2f, 0.5f, 0.2f}, sand{0.9f, 0.8f, 0.5f};
    Terrain terrain{.size = {40, 40}, .cell = 2, .color = grass, .patchColor = grass};
    terrain.features = {
        {.points = {{-15, -15}, {15, 10}}, .radius = {2.5f, 2.5f}, .color = sand},
        {.points = {{10, -10}}, .radius = {4, 3}, .square = true, .color = sand},
    };
    const Mesh mesh = terrain.Build();
    int inside = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        bool isSand = true, isWithin = true, isOnOrWithin = true;
        for (size_t corner = 0; corner < 3; ++corner) {
            const Vertex& vertex = mesh.vertices[mesh.indices[i + corner]];
            const float clearance = terrain.Clearance(Plan(vertex));
            isSand &= vertex.color == sand;
            // Clearance is negative inside the sand. Corners within 0.001 of the edge count as on
            // it, so rounding cannot turn a triangle that touches the edge into a failure.
            isWithin &= clearance < -1e-3f;
            isOnOrWithin &= clearance < 1e-3f;
        }
        if (isWithin) EXPECT_TRUE(isSand) << "a triangle inside the sand is unpainted";
        if (isSand) EXPECT_TRUE(isOnOrWithin) << "a painted triangle reaches outside the sand";
        inside += isWithin;
    }
    EXPECT_GT(inside, 20);
}

}  // namespace
