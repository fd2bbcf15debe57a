#pragma once

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

/// A window with an OpenGL ES 3.0 context, and the source of all device events. One exists at a time.
class Window {
public:
    enum class Mode { Windowed, FullScreen, Offscreen };

    /// Opens it and makes its context current. The size is in points. Throws std::runtime_error with the reason.
    Window(const std::string& title, int width, int height, Mode mode);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Takes the next pending event, if any. Opens pads as they are plugged in, and toggles full screen on F11.
    bool PollEvent(SDL_Event& event);
    /// Shows what was drawn, waiting for the display where the driver allows.
    void Present();
    void SetKeepsAwake(bool keepAwake);

    /// In pixels.
    int Width() const;
    int Height() const;
    float PixelDensity() const;
    int RefreshRate() const;

private:
    /// Keeps the library's subsystems started, also while a constructor that throws is unwound.
    struct Library {
        explicit Library(Mode mode);
        ~Library();
    };

    void ToggleFullScreen();

    Library library;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};
