#pragma once

#include "engine/core.h"
#include "engine/render/draw_call.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/stage.h"

class Device;
class FramePainter;

/// Draws the world. A service. Only Draw and ReadScreen need a graphics context, the same one for the world's life.
class RenderSystem {
public:
    RenderSystem();
    ~RenderSystem();

    /// Draws every enabled camera into the window's back buffer, which needs a depth buffer.
    void Draw();
    /// What the back buffer holds.
    Image ReadScreen();
    /// Writes that to a PNG file, and throws when it cannot.
    void SaveScreenshot(const std::string& file) { ReadScreen().SavePng(file); }
    /// Of the last Draw.
    const DrawStatistics& Statistics() const { return statistics; }

    /// A keyword that is on is defined in every shader.
    void SetKeyword(std::string_view keyword, bool on);
    bool HasKeyword(std::string_view keyword) const { return Contains(keywords, keyword); }

    /// For the uniforms that a material leaves unset.
    ShaderValues globals;
    Stage stage;
    /// Whether the edges of models are smoothed; left empty, they are unless the processor does the drawing.
    std::optional<bool> antialias;

private:
    Device& GetDevice();

    std::vector<std::string> keywords;
    DrawStatistics statistics;
    std::unique_ptr<Device> device;
    std::unique_ptr<FramePainter> painter;
};
