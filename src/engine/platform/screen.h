#pragma once

#include "engine/base/math.h"

/// The service behind `Screen`. The engine keeps it in step with the window, if there is one.
struct ScreenState {
    int width = 1280;  // pixels
    int height = 720;
    float pixelDensity = 1;
    int refreshRate = 60;
    int targetFrameRate = 0;
    bool keepsAwake = false;
};

/// The surface that the world is shown on.
namespace Screen {

/// In pixels.
int Width();
int Height();
Vec2 Size();
/// Pixels to one point of the window: above 1 on a dense display.
float PixelDensity();
/// Of the display, in frames per second.
int RefreshRate();

/// The cap on frames per second; 0 follows the display.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
/// Keeps the display from sleeping while the game runs.
void SetKeepsAwake(bool keepAwake);

}  // namespace Screen
