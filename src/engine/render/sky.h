#pragma once

#include "engine/core.h"
#include "engine/render/mesh.h"

/// The backdrop of cameras that clear to the sky: a gradient that rises from the fog's colour, perhaps a moon, clouds
/// and mountains.
class Sky : public Component {
public:
    static void Describe(Type<Sky>& type);

    /// Directions from the eye, painted from back to front. It is painted again only for another horizon colour.
    const Mesh& Backdrop(Color horizon);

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

private:
    void OnEnable() override;
    void OnDisable() override;

    Mesh backdrop;
    std::optional<Color> paintedFor;
};
