#pragma once

#include "engine/core.h"
#include "engine/render/mesh.h"

class Frustum;

/// The backdrop of cameras that clear to the sky: a gradient that rises from the fog's colour, perhaps a moon, clouds
/// and mountains.
class Sky : public Component {
public:
    static void Describe(Type<Sky>& type);

    /// A run of the backdrop's indices.
    struct Span {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    /// Directions from the eye, painted from back to front. It is painted again only for another horizon colour, or
    /// when it is to be cut otherwise.
    const Mesh& Backdrop(Color horizon);
    /// Fills `spans` with the parts of the last backdrop that a view from `eye` takes in, in their order of painting:
    /// each layer of it (gradient, clouds, peak, each ridge) is cut into `sectors` around the horizon, and only the
    /// sectors in view are drawn.
    void SpansInView(const Frustum& frustum, Vec3 eye, std::vector<Span>& spans) const;

    Color zenith{0.24f, 0.41f, 0.56f};
    Color middle{0.62f, 0.74f, 0.75f};
    Color ridgeColor{0.34f, 0.45f, 0.56f};
    Color cloudColor;
    int clouds = 16;
    int ridges = 3;
    float ridgeHeight = 8;  // degrees above the horizon
    float peakHeight = 0;   // degrees; of one snowy mountain
    float peakBearing = 0;  // degrees clockwise from +z
    float moonSize = 0;     // degrees across; of a moon, with a halo twice as wide
    float moonBearing = 0;  // degrees clockwise from +z
    float moonHeight = 30;  // degrees above the horizon, of its middle
    Color moonColor{0.95f, 0.93f, 0.86f};
    int seed = 1;
    int sectors = 20;  // around the horizon; 1 draws the backdrop whole

private:
    struct Piece {
        Span span;
        Bounds directions;
    };

    /// Sorts the triangles of each layer, which ends at an index of `layerEnds`, by sector.
    void CutIntoPieces(const std::vector<uint32_t>& layerEnds);

    void OnEnable() override;
    void OnDisable() override;

    Mesh backdrop;
    std::optional<Color> paintedFor;
    int cutInto = 0;
    std::vector<Piece> pieces;  // by layer, then by sector
};
