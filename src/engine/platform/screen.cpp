/*
 * Reads and writes the one `ScreenState` service that these functions share; the setters only
 * record a wish there and touch no window or display themselves.
 */
#include "engine/platform/screen.h"

#include "engine/scene/world.h"

int Screen::Width() {
    return Service<ScreenState>().width;
}

int Screen::Height() {
    return Service<ScreenState>().height;
}

Vec2 Screen::Size() {
    return {Width(), Height()};
}

float Screen::PixelDensity() {
    return Service<ScreenState>().pixelDensity;
}

int Screen::RefreshRate() {
    return Service<ScreenState>().refreshRate;
}

int Screen::TargetFrameRate() {
    return Service<ScreenState>().targetFrameRate;
}

// Kept as given, 0 and negative numbers included.
void Screen::SetTargetFrameRate(int framesPerSecond) {
    Service<ScreenState>().targetFrameRate = framesPerSecond;
}

void Screen::SetKeepsAwake(bool keepAwake) {
    Service<ScreenState>().keepsAwake = keepAwake;
}
