/*
 * Computes the corners of simple solids and turns them into faces with their own vertices, so that
 * neighbouring faces can have different normals. AddFace lets a shape collapse two corners at a
 * pole or tip instead of treating triangles as a special case. Sphere is a Lathe of a half circle,
 * and Roof joins Slope meshes with Tube beams. The order of a face's corners decides which way it
 * looks: towards -z it is lower left, upper left, upper right, lower right.
 */
#include "engine/render/shapes/primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace {

Vertex At(Vec3 position, Vec2 uv = {0, 0}) {
    return {.position = position, .uv = uv};
}

/// Adds a quadrilateral, or the triangle that is left of it when two corners meet.
void AddFace(Mesh& mesh, const std::array<Vertex, 4>& corners) {
    // A corner is dropped when the next one, counting round from the last to the first, lies at
    // the same place.
    std::array<Vertex, 4> distinct;
    size_t count = 0;
    for (size_t i = 0; i < 4; ++i) {
        if (glm::distance(corners[i].position, corners[(i + 1) % 4].position) > 1e-6f) distinct[count++] = corners[i];
    }
    mesh.AddPolygon({distinct.data(), count});
}

void AddFace(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    AddFace(mesh, {At(a, {0, 0}), At(b, {0, 1}), At(c, {1, 1}), At(d, {1, 0})});
}

// Twice the signed area of the triangle: above 0 when a, b, c turn counter-clockwise, as (0,0),
// (1,0), (0,1) does with 1, and 0 for points in a line.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts a clockwise outline into triangles, one protruding corner at a time.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0u);
    std::vector<uint32_t> triangles;
    // `misses` counts the corners refused since the last cut. A full round without a cut ends the
    // loop, so an outline that crosses itself cannot hang it.
    for (size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size(); i %= left.size()) {
        const std::array corners{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        const Vec2 a = outline[corners[0]], b = outline[corners[1]], c = outline[corners[2]];
        const auto isInside = [&](uint32_t index) {
            const Vec2 p = outline[index];
            // Points that coincide with a corner are passed over, or the corners themselves would
            // block the cut. A point on an edge does block it.
            return p != a && p != b && p != c && Turn(a, b, p) <= 0 && Turn(b, c, p) <= 0 && Turn(c, a, p) <= 0;
        };
        if (Turn(a, b, c) > 0 || std::ranges::any_of(left, isInside)) {
            ++i;
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(), corners.begin(), corners.end());
        left.erase(left.begin() + static_cast<ptrdiff_t>(i));
        misses = 0;
    }
    return triangles;
}

void AddPainted(Mesh& mesh, Mesh part, Color color) {
    for (Vertex& vertex : part.vertices) vertex.color = color;
    mesh.Append(part);
}

/// One of a roof's four slopes, seen as if it faced -z.
struct Slope {
    static constexpr int ROWS = 3;

    /// `across` runs from -1 to 1 and `down` from 0 at the ridge to 1 at the eave.
    Vec3 Point(float across, float down) const {
        const float up = 1 - down;
        // The slope sags: it has the full size.y at the ridge, 0 at the eave and about 0.36 of it
        // halfway. The lift is 0 at the ridge and along the middle, and reaches the whole curl at
        // the eave's corners.
        const float height = plan.size.y * (0.45f * up + 0.55f * up * up);
        const float lift = plan.curl * std::pow(std::abs(across), 3.0f) * down * down;
        return {across * glm::mix(top.x, eave.x, down), height + lift, -glm::mix(top.y, eave.y, down)};
    }

    Mesh Build() const {
        Mesh mesh;
        const auto add = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
            const size_t first = mesh.vertices.size();
            AddFace(mesh, a, b, c, d);
            for (size_t i = first; i < mesh.vertices.size(); ++i) mesh.vertices[i].color = color;
        };
        const Vec3 drop{0, -plan.thickness, 0};
        const Color groove = Lerp(plan.tileColor, Color{0, 0, 0, plan.tileColor.a}, 0.16f);
        // Setting the lowest bit makes the count odd, 10 becoming 11, so that the first and the
        // last column both get the plain tile colour.
        const int columns = Clamp(TruncateToInt(2 * eave.x / plan.tileWidth), 1, 200) | 1;
        for (int column = 0; column < columns; ++column) {
            const float left = 2.0f * column / columns - 1, right = 2.0f * (column + 1) / columns - 1;
            for (int row = 0; row < ROWS; ++row) {
                const float high = static_cast<float>(row) / ROWS, low = static_cast<float>(row + 1) / ROWS;
                add(Point(left, low), Point(left, high), Point(right, high), Point(right, low),
                    column % 2 ? groove : plan.tileColor);
            }
            const Vec3 a = Point(left, 1), b = Point(right, 1);
            add(a + drop, a, b, b + drop, plan.trimColor);
            // The underside runs straight from the lowered eave to below the ridge at height
            // -thickness, without following the curve of the tiles.
            add(Point(left, 0) * Vec3(1, 0, 1) + drop, a + drop, b + drop, Point(right, 0) * Vec3(1, 0, 1) + drop,
                plan.underColor);
        }
        return mesh;
    }

    const Primitives::RoofPlan& plan;
    Vec2 top, eave;  // half the slope's width, and its distance from the roof's middle
};

}  // namespace

// A topSize of 0 along one axis makes upper corners meet, and AddFace then leaves triangles at the
// sides there. The shift moves the top alone and so slants the sides.
Mesh Primitives::Box(Vec3 size, Vec2 topSize, Vec2 topShift, unsigned open) {
    const std::array<Vec2, 4> signs{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    std::array<Vec3, 4> low, high;
    for (size_t i = 0; i < 4; ++i) {
        const Vec2 top = signs[i] * topSize / 2.0f + topShift;
        low[i] = Vec3(signs[i].x, -1, signs[i].y) * size / 2.0f;
        high[i] = {top.x, size.y / 2, top.y};
    }
    // The sides from corner i to the next: -z, +x, +z, -x.
    constexpr std::array<unsigned, 4> SIDES{BOX_BACK, BOX_RIGHT, BOX_FRONT, BOX_LEFT};
    Mesh mesh;
    for (size_t i = 0; i < 4; ++i) {
        if (!(open & SIDES[i])) AddFace(mesh, low[i], high[i], high[(i + 1) % 4], low[(i + 1) % 4]);
    }
    if (!(open & BOX_TOP)) AddFace(mesh, high[0], high[3], high[2], high[1]);
    if (!(open & BOX_BOTTOM)) AddFace(mesh, low[0], low[1], low[2], low[3]);
    return mesh;
}

Mesh Primitives::Quad(Vec2 size) {
    const Vec2 half = size / 2.0f;
    Mesh mesh;
    AddFace(mesh, {-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0});
    return mesh;
}

Mesh Primitives::Lathe(std::span<const Vec2> outline, int sides, float arcDegrees) {
    // Angle 0 points towards +z. A full turn with 6 sides starts at -30 degrees, so its first side
    // spans -30 to 30. An arc of 90 spans -45 to 45, and its cut ends stay open.
    const float start = arcDegrees < 360 ? -arcDegrees / 2 : -180.0f / sides;
    const auto corner = [&](size_t point, int side) {
        const Vec2 uv{static_cast<float>(side) / sides, static_cast<float>(point) / (outline.size() - 1)};
        const float angle = glm::radians(start + arcDegrees * uv.x);
        return At({outline[point].x * std::sin(angle), outline[point].y, outline[point].x * std::cos(angle)}, uv);
    };
    Mesh mesh;
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        for (int side = 0; side < sides; ++side) {
            AddFace(mesh, {corner(i, side), corner(i, side + 1), corner(i + 1, side + 1), corner(i + 1, side)});
        }
    }
    return mesh;
}

Mesh Primitives::Sphere(float radius, int sides, int rings) {
    std::vector<Vec2> outline{{0, -radius}};
    for (int ring = 1; ring < rings; ++ring) {
        const float angle = glm::radians(180.0f * ring / rings);
        outline.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
    }
    outline.emplace_back(0, radius);
    return Lathe(outline, sides);
}

Mesh Primitives::Extrusion(std::span<const Vec2> points, float depth) {
    std::vector<Vec2> outline(points.begin(), points.end());
    float area = 0;
    // The turns of a fan from the first point add up to twice the signed area, even for a hollow
    // outline. The square (0,0), (1,0), (1,1), (0,1) gives 2 and is reversed into the clockwise
    // order that Triangulate needs.
    for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area > 0) std::ranges::reverse(outline);

    Mesh face;
    for (const Vec2& point : outline) face.vertices.push_back(At({point, -depth / 2}, point));
    face.indices = Triangulate(outline);
    Mesh mesh = face;
    mesh.Append(face, ComposeMatrix({}, {}, {1, 1, -1}));
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        AddFace(mesh, {a, -depth / 2}, {a, depth / 2}, {b, depth / 2}, {b, -depth / 2});
    }
    return mesh;
}

Mesh Primitives::Tube(std::span<const Vec3> points, float startRadius, float endRadius, int sides) {
    Mesh mesh;
    std::vector<Vertex> ring(sides), previous;
    Vec3 across{0, 0, 0};
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 along = Normalized(points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0]);
        // The cross product with a nearly parallel axis would be close to 0, so a steep rod starts
        // from z instead of y.
        if (i == 0) across = glm::cross(std::abs(along.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, 1), along);
        // Carrying the last ring's frame along keeps the rod from twisting.
        across = Normalized(across - along * glm::dot(across, along));
        const Vec3 other = glm::cross(along, across);
        const float radius = glm::mix(startRadius, endRadius, static_cast<float>(i) / (points.size() - 1));
        for (int side = 0; side < sides; ++side) {
            // The half step puts the corners of a 4-sided rod at 45, 135, 225 and 315 degrees, so
            // that a level beam lies on a flat side.
            const float angle = glm::radians(360.0f * (side + 0.5f) / sides);
            ring[side] = At(points[i] + (across * std::cos(angle) + other * std::sin(angle)) * radius);
        }
        for (size_t side = 0; side < previous.size(); ++side) {
            const size_t next = (side + 1) % previous.size();
            AddFace(mesh, {previous[side], previous[next], ring[next], ring[side]});
        }
        // A radius of 0 needs no cap, because the walls already meet in a tip. The first cap is
        // reversed to look away from the rod.
        if (i == 0 && radius > 0) mesh.AddPolygon(std::vector(ring.rbegin(), ring.rend()));
        if (i + 1 == points.size() && radius > 0) mesh.AddPolygon(ring);
        previous = ring;
    }
    return mesh;
}

Mesh Primitives::Roof(const RoofPlan& plan) {
    const Vec2 half{plan.size.x / 2, plan.size.z / 2};
    // The default plan gives a half of (2, 1.5) and a halfRidge of 1. A ridge longer than the roof
    // is cut to its width.
    const float halfRidge = std::min(plan.ridge / 2, half.x);
    const Slope front{plan, {halfRidge, 0}, half};
    // Width and distance trade places for the end slope, which narrows to 0 at the ridge. Both
    // slopes have equal heights at `across` -1 and 1, and so meet along the hips.
    const Slope end{plan, {0, halfRidge}, {half.y, half.x}};
    const auto turned = [](float degrees) { return glm::mat4_cast(Euler(0, degrees, 0)); };

    Mesh side = front.Build();
    side.Append(end.Build(), turned(90));
    const float beam = plan.thickness * 0.75f;
    for (const float across : {-1.0f, 1.0f}) {
        std::vector<Vec3> hip;
        // The first four steps are the row lines of a slope with 3 ROWS, so the beam follows its
        // edge; change them together. The last step juts out past the corner.
        for (const float down : {0.0f, 1.0f / 3, 2.0f / 3, 1.0f, 1.08f}) hip.push_back(front.Point(across, down));
        hip.back().y += plan.curl * 0.2f;
        AddPainted(side, Tube(hip, beam, beam * 0.8f, 4), plan.trimColor);
    }
    // So far there is one front, one end and two hips. The turned copy supplies the other half,
    // and the ridge beam follows once for both.
    Mesh mesh = side;
    mesh.Append(side, turned(180));
    const float reach = halfRidge + beam * 2, height = plan.size.y + beam * 0.4f;
    AddPainted(mesh, Tube(std::array<Vec3, 2>{{{-reach, height, 0}, {reach, height, 0}}}, beam * 1.7f, beam * 1.7f, 4),
               plan.trimColor);
    return mesh;
}
