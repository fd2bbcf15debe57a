#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/ui/layout_faults.h"
#include "game/ui/framework/ui_base_window.h"
#include "support/hud_shots.h"
#include "support/world_test.h"

/// A screen that the windows are laid out on, named for the test.
struct ScreenShape {
    std::string_view name;
    int width;
    int height;
};

inline void PrintTo(const ScreenShape& shape, std::ostream* out) {
    *out << shape.width << "x" << shape.height;
}

/// The narrowest screen and the widest: `INSTANTIATE_TEST_SUITE_P(Shapes, Suite, EACH_SCREEN_SHAPE, ShapeName)`.
inline const auto EACH_SCREEN_SHAPE = testing::Values(ScreenShape{"4x3", 1024, 768}, ScreenShape{"21x9", 2560, 1080});

inline std::string ShapeName(const testing::TestParamInfo<ScreenShape>& info) {
    return std::string(info.param.name);
}

/// Windows looked at on a screen of each shape: every window that shows must be laid out without fault. With
/// KAVRELON_HUD_SHOTS naming a folder, each look is a picture there too.
class WindowLooks : public WorldTest, public testing::WithParamInterface<ScreenShape> {
protected:
    /// `prefix` and the shape's name begin the name of every picture.
    explicit WindowLooks(std::string_view prefix) {
        const ScreenShape& shape = GetParam();
        if (HudShots::Wanted()) {
            shots.emplace(world, fmt::format("{}-{}", prefix, shape.name), shape.width, shape.height);
        } else {
            world.Get<ScreenState>().width = shape.width;
            world.Get<ScreenState>().height = shape.height;
        }
    }

    /// Every window that shows is laid out without fault, and is a picture when they are wanted.
    void Look(std::string_view what) {
        world.RunFrames(3);  // the views fill themselves at the end of a frame
        for (const Ref<Ui::UIBaseWindow>& window : Scenes::FindAll<Ui::UIBaseWindow>()) {
            if (!window->GetObject().IsActiveInHierarchy()) continue;
            EXPECT_THAT(FindLayoutFaults(window->GetObject()), testing::IsEmpty()) << what;
        }
        if (shots) shots->Shoot(what);
    }

    std::optional<HudShots> shots;
};
