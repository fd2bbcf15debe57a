/*
 * Holds what drawing shares and passes each frame to a FramePainter. The device and the painter
 * are made at first use, so the service itself can exist before there is a graphics context.
 */
#include "engine/render/render_system.h"

#include "engine/platform/screen.h"
#include "engine/render/frame_painter.h"
#include "engine/render/lights.h"

RenderSystem::RenderSystem() = default;
// Defined here because the header only names Device and FramePainter, and a unique_ptr needs the
// full type to delete it.
RenderSystem::~RenderSystem() = default;

void RenderSystem::Draw() {
    Device& graphics = GetDevice();
    if (!painter) painter = std::make_unique<FramePainter>(stage, graphics);
    // A scene without a sun leaves the keyword alone, since a change compiles the shaders again.
    if (!stage.suns.empty()) SetKeyword("SUN_SHADOWS", stage.suns.back()->castsShadows);
    painter->Paint(antialias.value_or(!graphics.IsSoftware()));
    statistics = graphics.Statistics();
}

Image RenderSystem::ReadScreen() {
    return GetDevice().ReadScreen(Screen::Width(), Screen::Height());
}

void RenderSystem::SetKeyword(std::string_view keyword, bool on) {
    // Adding only what is absent keeps each keyword in the list once.
    if (!on) {
        std::erase(keywords, keyword);
    } else if (!HasKeyword(keyword)) {
        keywords.emplace_back(keyword);
    }
}

Device& RenderSystem::GetDevice() {
    if (!device) device = std::make_unique<Device>(globals, keywords);
    return *device;
}
