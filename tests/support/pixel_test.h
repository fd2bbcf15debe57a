#pragma once

#include <string_view>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "support/world_test.h"

/// Real pixels: the world drawn on a screen of 64 by 64 without smoothed edges, and read back where points fall.
class PixelTest : public WorldTest {
protected:
    /// Loads the objects onto that screen.
    void LoadOnScreen(std::string_view objects) {
        render.antialias = false;
        world.Get<ScreenState>().width = world.Get<ScreenState>().height = 64;
        world.LoadObjects(objects);
    }

    /// Runs a frame, draws it and reads it back.
    void Draw() {
        world.RunFrames();
        world.PrepareToDraw();
        render.Draw();
        picture = render.ReadScreen();
    }

    /// What the main camera drew where the point falls.
    Vec3 ColorAt(Vec3 point) const {
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(point);
        return picture.ColorAt(FloorToInt(pixel.x), picture.height - 1 - FloorToInt(pixel.y)).ToVec4();
    }

    RenderSystem& render = world.Get<RenderSystem>();
    Image picture;
};
