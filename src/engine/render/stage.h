#pragma once

#include <vector>

#include "engine/base/color.h"

class BlobShadow;
class Camera;
class ModelGroup;
class Renderer;
class Sky;
class Sun;

/// The light and air of a scene, apart from its sun.
struct Lighting {
    Color ambient{0.62f, 0.64f, 0.7f};
    Color groundBounce{0.85f, 0.78f, 0.68f};  // the share of the ambient light that faces turned down get
    Color fogColor{0.94f, 0.85f, 0.71f};      // also the sky's at the horizon
    float fogStart = 0;                       // metres in front of the camera
    float fogEnd = 0;                         // no fog unless it lies beyond the start
    float mistHeight = 10;                    // below it the fog thickens,
    float mistDensity = 0;                    // by this share at height 0
};

/// Everything that takes part in drawing. Components enter it when they are enabled and leave when they are disabled.
struct Stage {
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<ModelGroup*> groups;
    std::vector<BlobShadow*> blobShadows;
    std::vector<Sun*> suns;  // the last one shines
    std::vector<Sky*> skies;
    Lighting lighting;
};
