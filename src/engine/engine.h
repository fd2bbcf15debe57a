#pragma once

#include <optional>
#include <string>

#include "engine/platform/frame_pacer.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"

/// A world with all of the engine's systems, in their order. It is headless until it is given a window.
class Engine : public World {
public:
    static constexpr float HEADLESS_FRAME = 1.0f / 60;  // seconds

    explicit Engine(std::string contentFolder);

    /// From now on frames are drawn and real devices are used. The size is in points. Throws when it cannot be done.
    void OpenWindow(const std::string& title, int width, int height, bool fullScreen);
    /// With a window: waits until a frame is due, takes the window's events, and runs it unless the window is put
    /// away. Headless: runs a frame of fixed length at once.
    void RunNextFrame();
    /// Where the window's events enter, and those of tests.
    void Receive(const SDL_Event& event);

    /// The next frame is saved as a PNG file, also when headless. A failure is logged as an error.
    void RequestScreenshot(std::string file);
    /// Makes sure of a current graphics context: headless, that of an offscreen surface of the screen's size.
    void PrepareToDraw();

private:
    void FollowWindow(Window& shown);
    void DrawFrame();
    void DrawPicture();

    /// The first service, so that the graphics context outlives everything that was uploaded to it.
    std::optional<Window>& window;
    FramePacer pacer;
    bool isPutAway = false;
    std::string screenshotFile;
};
