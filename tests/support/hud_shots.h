#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/platform/screen.h"
#include "support/world_test.h"

/// Pictures of windows for a person to look at, left in the folder that KAVRELON_HUD_SHOTS names. Each size wants a
/// test of its own, since the picture's surface takes the screen's size once.
class HudShots {
public:
    /// Gives the world's screen that size. `prefix` begins the name of every picture.
    HudShots(TestWorld& world, std::string prefix, int width, int height) : world(world), prefix(std::move(prefix)) {
        world.Get<ScreenState>().width = width;
        world.Get<ScreenState>().height = height;
    }

    /// Without a folder there is nothing to take: `if (!HudShots::Wanted()) GTEST_SKIP()`.
    static bool Wanted() { return std::getenv("KAVRELON_HUD_SHOTS") != nullptr; }

    /// "<folder>/<prefix>-<what>.png", drawn by the next frame, which it runs.
    void Shoot(std::string_view what) {
        world.RequestScreenshot(fmt::format("{}/{}-{}.png", std::getenv("KAVRELON_HUD_SHOTS"), prefix, what));
        world.RunFrames();
    }

private:
    TestWorld& world;
    std::string prefix;
};
