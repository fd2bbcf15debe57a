#include "engine/platform/window.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#if __has_feature(address_sanitizer)
#include <dlfcn.h>
#include <link.h>
#endif

namespace {

constexpr int USUAL_REFRESH_RATE = 60;
constexpr int MIN_WIDTH = 320;
constexpr int MIN_HEIGHT = 240;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

SDL_Window* Open(const std::string& title, int width, int height, Window::Mode mode) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (mode != Window::Mode::Offscreen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == Window::Mode::FullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) Fail("cannot open a window");
    if (mode != Window::Mode::Offscreen) SDL_SetWindowMinimumSize(window, MIN_WIDTH, MIN_HEIGHT);
    return window;
}

/// Pads and sensors are optional, so a failure here only means playing without them.
void StartOptionalDevices() {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    for (int index = 0; index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL && SDL_SensorOpen(index)) break;
    }
}

/// What a graphics driver allocates once and for all looks leaked if the driver is unloaded before the leak check.
void KeepDriverForLeakCheck() {
#if __has_feature(address_sanitizer)
    const auto pin = [](dl_phdr_info* library, size_t, void*) {
        const std::string_view name = library->dlpi_name;
        if (name.ends_with("_dri.so")) dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
    };
    dl_iterate_phdr(pin, nullptr);
#endif
}

}  // namespace

Window::Library::Library(Mode mode) {
    // A finger and the mouse are both touches to us; each mirrored as the other would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (mode == Mode::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody polls the events of an offscreen window, so an interrupt turned into one would be lost.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot reach a display");

    // With no display the library falls back to drawing unseen, which nobody asking for a window wants.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on; try --headless");
    }
}

Window::Library::~Library() {
    SDL_Quit();
}

Window::Window(const std::string& title, int width, int height, Mode mode)
    : library(mode),
      window(Open(title, width, height, mode), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) Fail("OpenGL ES 3.0 is not available");
    KeepDriverForLeakCheck();
    if (mode == Mode::Offscreen) return;
    SDL_GL_SetSwapInterval(1);
    StartOptionalDevices();
}

Window::~Window() = default;

bool Window::PollEvent(SDL_Event& event) {
    if (!SDL_PollEvent(&event)) return false;
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.scancode == SDL_SCANCODE_F11 && !event.key.repeat) ToggleFullScreen();
            break;
        default: break;
    }
    return true;
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

void Window::SetKeepsAwake(bool keepAwake) {
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

int Window::Width() const {
    int width = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, nullptr);
    return width;
}

int Window::Height() const {
    int height = 0;
    SDL_GL_GetDrawableSize(window.get(), nullptr, &height);
    return height;
}

float Window::PixelDensity() const {
    int points = 0;
    SDL_GetWindowSize(window.get(), &points, nullptr);
    return points > 0 ? static_cast<float>(Width()) / static_cast<float>(points) : 1.0f;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE;
}

void Window::ToggleFullScreen() {
    const bool isFullScreen = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window.get(), isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Read by LeakSanitizer, where it is linked in. The desktop's message bus keeps its buffers until the process ends.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier): the runtime's name
    return "leak:libdbus-1.so\n";
}
