/*
 * Computes the ground as a height function and as a mesh sampled from it. A height adds up bumps,
 * border hills and then the features in their order, so a later level overrides what came before.
 * Build samples it on a slightly shifted grid, splits the cells into triangles and cuts these
 * along coloured features. Distance, below 0 inside a feature, drives the slopes, the painting and
 * Clearance alike. Reaches merely skip features that cannot matter at a point and must not change
 * the result.
 */
#include "engine/render/shapes/terrain.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random_stream.h"
#include "engine/render/shapes/noise.h"

namespace {

using Polygon = std::vector<Vertex>;

Vec2 Plan(Vec3 point) {
    return {point.x, point.z};
}

struct CoursePoint {
    Vec2 point;
    float progress;  // in points from the start
};

// Needs at least one point; a single one is its own nearest point, with progress 0. Halfway along
// the second leg the progress is 1.5. The lower limit on the divisor keeps two equal points in a
// row from dividing by 0.
CoursePoint NearestOnCourse(const std::vector<Vec2>& course, Vec2 point) {
    CoursePoint nearest{course[0], 0};
    for (size_t i = 0; i + 1 < course.size(); ++i) {
        const Vec2 leg = course[i + 1] - course[i];
        const float t = std::clamp(glm::dot(point - course[i], leg) / std::max(glm::dot(leg, leg), 1e-9f), 0.0f, 1.0f);
        const Vec2 candidate = course[i] + leg * t;
        if (glm::distance(candidate, point) < glm::distance(nearest.point, point)) nearest = {candidate, i + t};
    }
    return nearest;
}

/// Where the grid's lines lie along one axis: evenly within the size, and ever wider apart in the border.
std::vector<float> GridLines(float size, float cell, float border) {
    const int cells = std::max(1, static_cast<int>(std::round(size / cell)));
    std::vector<float> lines;
    for (int i = 0; i <= cells; ++i) lines.push_back(size * i / cells - size / 2);
    // With a cell of 1 and a border of 20 the steps are 1.6, 2.56 and then 4, a fifth of the
    // border. The last line may lie beyond the border, and a border of 0 adds none.
    for (float step = cell, beyond = 0; beyond < border;) {
        step = std::min(step * 1.6f, std::max(border / 5, cell));
        beyond += step;
        lines.insert(lines.begin(), -size / 2 - beyond);
        lines.push_back(size / 2 + beyond);
    }
    return lines;
}

/// Cuts the polygon along the edges of the first `count` features, so that paths keep a crisp outline on a coarse grid.
/// `holds(index, point)` says whether a point may lie inside feature `index`; outside it none does.
template <typename Holds>
void AddPainted(Mesh& mesh, const Terrain& terrain, Polygon polygon, size_t count, const Holds& holds) {
    // Goes from the last feature to the first, so that where two overlap the later one takes the
    // piece and the earlier gets what is left.
    for (; count > 0 && polygon.size() >= 3; --count) {
        const Terrain::Feature& feature = terrain.features[count - 1];
        if (!feature.color) continue;
        if (std::ranges::none_of(polygon,
                                 [&](const Vertex& vertex) { return holds(count - 1, Plan(vertex.position)); })) {
            continue;
        }
        const auto distance = [&](const Vertex& vertex) { return feature.Distance(Plan(vertex.position)); };
        if (std::ranges::all_of(polygon, [&](const Vertex& vertex) { return distance(vertex) >= 0; })) continue;

        Polygon inside, outside;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vertex &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
            const float from = distance(a), to = distance(b);
            (from < 0 ? inside : outside).push_back(a);
            if ((from < 0) == (to < 0)) continue;
            Vertex crossing = a;
            // The edge is crossed where the distance, taken as linear, is 0: from -1 to 3 that is
            // a quarter of the way. Both parts receive the same crossing, so no gap opens.
            crossing.position = glm::mix(a.position, b.position, from / (from - to));
            crossing.color = Lerp(a.color, b.color, from / (from - to));
            inside.push_back(crossing);
            outside.push_back(crossing);
        }
        for (Vertex& vertex : inside) vertex.color = *feature.color;
        mesh.AddPolygon(inside);
        polygon = std::move(outside);
    }
    // What is left may be empty, when a feature has taken the whole polygon.
    mesh.AddPolygon(polygon);
}

}  // namespace

// For a round feature this is exact if both radii are equal. With radii 2 and 1, a point 3 away
// along x gives (1.5 - 1) * 1 = 0.5. The lowest value, on the course itself, is minus the smaller
// radius.
float Terrain::Feature::Distance(Vec2 point) const {
    const Vec2 offset = point - NearestOnCourse(points, point).point;
    if (square) return std::max(std::abs(offset.x) - radius.x, std::abs(offset.y) - radius.y);
    return (glm::length(offset / radius) - 1) * std::min(radius.x, radius.y);
}

// Needs at least one level. Levels 0 and 2 give 0.5 at progress 0.25, and the last level holds for
// any points beyond the list.
float Terrain::Feature::LevelAt(Vec2 point) const {
    const float progress = NearestOnCourse(points, point).progress;
    const auto level = [&](size_t index) { return levels[std::min(index, levels.size() - 1)]; };
    const auto index = static_cast<size_t>(progress);
    return glm::mix(level(index), level(index + 1), progress - index);
}

bool Terrain::Reach::Holds(Vec2 point) const {
    return point.x >= low.x && point.y >= low.y && point.x <= high.x && point.y <= high.y;
}

// The nearest point of the course lies within the box of its points, so a point farther from that box than the
// radius along either axis is outside the region, and farther than the radius grown by the bank is past its slope.
Terrain::Reach Terrain::ReachOf(const Feature& feature, Vec2 margin) {
    // Starts inside out, so that the first point sets both corners.
    Reach reach{Vec2{UNLIMITED}, Vec2{-UNLIMITED}};
    for (const Vec2 point : feature.points) {
        reach.low = glm::min(reach.low, point);
        reach.high = glm::max(reach.high, point);
    }
    reach.low -= margin;
    reach.high += margin;
    return reach;
}

float Terrain::Height(Vec2 point) const {
    return HeightWithin(point, nullptr);
}

float Terrain::HeightWithin(Vec2 point, const std::vector<Reach>* reaches) const {
    float height = bumps * Noise::Smooth(point / (cell * 2), seed);
    if (border > 0) {
        // This is 0 within the size, so the hills begin at its edge; they reach their full height
        // at 0.7 of the border.
        const float beyond = glm::length(glm::max(glm::abs(point) - size / 2.0f, 0.0f));
        const float hills = 0.65f + 0.35f * Noise::Smooth(point * (2.5f / border), seed + 1);
        height += borderHeight * glm::smoothstep(0.0f, border * 0.7f, beyond) * hills;
    }
    for (size_t index = 0; index < features.size(); ++index) {
        const Feature& feature = features[index];
        if (feature.rise == 0 && feature.levels.empty()) continue;
        if (reaches && !(*reaches)[index].Holds(point)) continue;
        const float distance = feature.Distance(point);
        // The rise grows from 0 at the feature's edge to its full value on the course, where
        // -distance equals the smaller radius.
        height += feature.rise * glm::smoothstep(0.0f, std::min(feature.radius.x, feature.radius.y), -distance);
        if (!feature.levels.empty()) {
            // Inside the feature the level replaces the height altogether, bumps and own rise
            // included. With a bank of 1 it has half its weight at distance 0.5 and none from 1
            // on.
            height = glm::mix(feature.LevelAt(point), height, glm::smoothstep(0.0f, feature.bank, distance));
        }
    }
    return height;
}

float Terrain::Clearance(Vec2 point) const {
    float clearance = UNLIMITED;
    for (const Feature& feature : features) {
        if (feature.color) clearance = std::min(clearance, feature.Distance(point));
    }
    return clearance;
}

Mesh Terrain::Build() const {
    const std::vector<float> xs = GridLines(size.x, cell, border), zs = GridLines(size.y, cell, border);
    std::vector<Reach> heightReaches, paintReaches;
    for (const Feature& feature : features) {
        // A level blends into the ground over its bank; a bank below zero never lets go of it.
        const float bank = feature.levels.empty() ? 0 : feature.bank;
        // Distance is measured in units of the smaller radius, so the bank stretches along the
        // longer axis: radii 2 and 1 with a bank of 1 need margins of 4 and 2.
        heightReaches.push_back(
            ReachOf(feature, bank < 0 ? Vec2{UNLIMITED}
                                      : feature.radius * (1 + bank / std::min(feature.radius.x, feature.radius.y))));
        paintReaches.push_back(ReachOf(feature, feature.radius));
    }
    const auto mayPaint = [&](size_t index, Vec2 point) { return paintReaches[index].Holds(point); };
    RandomStream random(seed);
    std::vector<Vertex> grid;
    for (size_t z = 0; z < zs.size(); ++z) {
        for (size_t x = 0; x < xs.size(); ++x) {
            Vec2 point{xs[x], zs[z]};
            const bool onRim = x == 0 || z == 0 || x + 1 == xs.size() || z + 1 == zs.size();
            // Points on the rim stay put, which keeps the outer edge straight. The height is
            // sampled after the shift, so the vertices lie on the surface that Height describes.
            if (!onRim) point += Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)} * (cell * 0.2f);
            const float patch = Noise::Smooth(point / 7.0f, seed + 2) + 0.4f * Noise::Smooth(point / 2.5f, seed + 3);
            grid.push_back({.position = {point.x, HeightWithin(point, &heightReaches), point.y},
                            .color = Lerp(color, patchColor, 0.5f + patch * 0.8f),
                            .uv = point});
        }
    }

    Mesh mesh;
    for (size_t z = 0; z + 1 < zs.size(); ++z) {
        for (size_t x = 0; x + 1 < xs.size(); ++x) {
            const size_t near = z * xs.size() + x, far = near + xs.size();
            Polygon corners{grid[near], grid[far], grid[far + 1], grid[near + 1]};
            // Starting one corner later makes the split run along the other diagonal, so the
            // diagonals alternate like the fields of a chessboard.
            if ((x + z) % 2) std::rotate(corners.begin(), corners.begin() + 1, corners.end());
            AddPainted(mesh, *this, {corners[0], corners[1], corners[2]}, features.size(), mayPaint);
            AddPainted(mesh, *this, {corners[0], corners[2], corners[3]}, features.size(), mayPaint);
        }
    }
    return mesh;
}
