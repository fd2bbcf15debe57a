#pragma once

#include "engine/render/canvas.h"
#include "engine/render/gpu/device.h"
#include "engine/render/sky.h"
#include "engine/render/stage.h"
#include "engine/render/static_scenery.h"
#include "engine/render/sun_shadows.h"

/// Decides what each camera draws, in which order and into what.
class FramePainter {
public:
    FramePainter(const Stage& stage, Device& device);

    void Paint(bool antialias);

private:
    struct Queued {
        DrawCall call;
        int order;
        float distance;
        size_t arrival;
    };

    void SortRenderers();
    void PaintCamera(Camera& camera, bool antialias);
    void Target(const Texture* texture, bool multisample = false);
    const Texture& Workspace(Camera& camera, size_t index);
    void CopyThroughPasses(Camera& camera, const Texture* destination);

    FrameValues FrameOf(const Camera& camera, bool hasShadows, bool keepsDepth) const;
    void Gather(const Camera& camera);
    void Enqueue(const DrawCall& call, int order, float distance);
    /// With a source, the depth of what is solid is copied from it before anything is drawn that can be seen through.
    void DrawWorld(const Camera& camera, const Texture* depthSource, bool multisample);
    void DrawCanvas(const Camera& camera);

    const Stage& stage;
    Device& device;
    StaticScenery scenery;
    SunShadows shadows;
    const Material skyMaterial{"sky"};
    const Material blobMaterial{"blob_shadow"};
    const Material overlayMaterial{"overlay"};
    Mesh screenQuad;

    // Filled anew for each frame or camera, and kept for their memory.
    std::vector<Camera*> cameras;
    std::vector<Renderer*> loose;
    std::vector<Queued> solid;
    std::vector<Queued> transparent;
    std::vector<Sky::Span> skySpans;
    Mesh blobs;
    Canvas canvas;
};
