#pragma once

#include <optional>
#include <vector>

#include "engine/render/mesh.h"

/// Ground as a field of heights and colours over the xz plane.
struct Terrain {
    /// A region that raises, levels or paints the ground. Later ones go over earlier ones.
    struct Feature {
        /// Distance to the region's edge, negative inside.
        float Distance(Vec2 point) const;
        float LevelAt(Vec2 point) const;

        std::vector<Vec2> points;  // a centre, or the course of a path
        Vec2 radius{1, 1};
        bool square = false;
        float rise = 0;             // added at the centre, and less towards the edge
        std::vector<float> levels;  // the height to level to, at each point; empty to follow the ground
        float bank = 2;             // width of the slope around a levelled region
        std::optional<Color> color;
    };

    float Height(Vec2 point) const;
    /// Distance to the nearest painted region.
    float Clearance(Vec2 point) const;
    Mesh Build() const;

    Vec2 size{20, 20};
    float cell = 1.5f;
    float bumps = 0;         // height of the small unevenness
    float border = 0;        // width of the coarse land around, which hides the edge of the world
    float borderHeight = 0;  // how high its hills get
    Color color, patchColor;
    uint32_t seed = 0;
    std::vector<Feature> features;

private:
    /// A box in the plan beyond which a feature has no effect.
    struct Reach {
        Vec2 low, high;
        bool Holds(Vec2 point) const;
    };
    /// The height where each feature is tried only within its reach, if `reaches` is given.
    float HeightWithin(Vec2 point, const std::vector<Reach>* reaches) const;
    static Reach ReachOf(const Feature& feature, Vec2 margin);
};
