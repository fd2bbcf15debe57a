#include "engine/engine.h"

#include <SDL_events.h>

#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/core.h"
#include "engine/debug_gui/debug_gui_system.h"
#include "engine/engine_types.h"
#include "engine/input/input_system.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/physics_system.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/render/render_system.h"

namespace {

int FrameRateCap(const ScreenState& screen) {
    // At the display's own rate the swap does the pacing, and the cap only has to stand in where it does not wait.
    // Refresh rates are reported rounded, so a cap of exactly that would now and then drop a frame.
    constexpr int SLACK = 2;
    const bool isCapped = screen.targetFrameRate > 0 && screen.targetFrameRate < screen.refreshRate;
    return isCapped ? screen.targetFrameRate : screen.refreshRate + SLACK;
}

}  // namespace

Engine::Engine(std::string contentFolder) : window(Add<std::optional<Window>>()) {
    Add<Content>(std::move(contentFolder));
    RegisterEngineTypes(Get<TypeRegistry>());

    // Within each turn of a frame the systems run in this order.
    Add<InputSystem>();
    Add<AnimationSystem>();
    Add<AudioSystem>();
    Add<PhysicsSystem>();
    Add<NavigationSystem>();  // after the animators, whose root motion comes first
    Add<DebugGuiSystem>();    // last, since it lies over everything

    drawFrame = [this] { DrawFrame(); };
}

void Engine::OpenWindow(const std::string& title, int width, int height, bool fullScreen) {
    Window& opened =
        window.emplace(title, width, height, fullScreen ? Window::Mode::FullScreen : Window::Mode::Windowed);
    Get<ApplicationState>().isHeadless = false;
    Get<AudioSystem>().Connect(Mixer::OpenSpeakers());
    FollowWindow(opened);
}

void Engine::RunNextFrame() {
    if (Application::IsHeadless() || !window) return RunFrame(HEADLESS_FRAME);

    Window& shown = *window;
    const float elapsed = pacer.WaitForNextFrame(FrameRateCap(Get<ScreenState>()));
    for (SDL_Event event; shown.PollEvent(event);) Receive(event);
    FollowWindow(shown);
    if (!isPutAway) RunFrame(elapsed);
}

void Engine::Receive(const SDL_Event& event) {
    const auto setPutAway = [this](bool putAway) {
        isPutAway = putAway;
        Get<AudioSystem>().SetSuspended(putAway);
        SetPaused(putAway);
    };
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_APP_WILLENTERBACKGROUND: return setPutAway(true);
        case SDL_APP_DIDENTERFOREGROUND: return setPutAway(false);
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: return setPutAway(true);
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: return setPutAway(false);
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    // Not every desktop says so when it brings a window back.
                    setPutAway(false);
                    return SetFocused(true);
                case SDL_WINDOWEVENT_FOCUS_LOST: return SetFocused(false);
                default: return;
            }
        default: return Get<InputSystem>().devices.Enqueue(event);
    }
}

void Engine::RequestScreenshot(std::string file) {
    screenshotFile = std::move(file);
}

void Engine::PrepareToDraw() {
    if (window) return;
    window.emplace("", Screen::Width(), Screen::Height(), Window::Mode::Offscreen);
    // Nobody waits for these frames, so they get the smooth edges that a graphics card would give.
    std::optional<bool>& antialias = Get<RenderSystem>().antialias;
    antialias = antialias.value_or(true);
}

void Engine::FollowWindow(Window& shown) {
    ScreenState& screen = Get<ScreenState>();
    screen.width = std::max(shown.Width(), 1);
    screen.height = std::max(shown.Height(), 1);
    screen.pixelDensity = shown.PixelDensity();
    screen.refreshRate = shown.RefreshRate();
    shown.SetKeepsAwake(screen.keepsAwake);
}

void Engine::DrawFrame() {
    const std::string screenshot = std::exchange(screenshotFile, {});
    if (Application::IsHeadless() && screenshot.empty()) return;
    try {
        PrepareToDraw();
        DrawPicture();
        if (!screenshot.empty()) Get<RenderSystem>().SaveScreenshot(screenshot);
    } catch (const std::exception& error) {
        Log::Error("[Engine] {}", error.what());
    }
    if (!Application::IsHeadless() && window) window->Present();
}

void Engine::DrawPicture() {
    Get<RenderSystem>().Draw();
    Get<DebugGuiSystem>().Draw();
}
