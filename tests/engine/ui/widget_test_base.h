#pragma once

#include "engine/platform/screen.h"
#include "engine/ui/widget.h"
#include "support/world_test.h"

/// Widgets under the theme's root, with the game's time stopped as it is behind most windows.
class WidgetTest : public WorldTest {
protected:
    void Load(std::string_view objects) {
        Time::SetScale(0);
        world.LoadObjects(fmt::format(R"(<Object name="UI" template="ui/theme/root">{}</Object>)", objects));
        world.RunFrames();
    }

    void Resize(int width, int height) {
        world.Get<ScreenState>().width = width;
        world.Get<ScreenState>().height = height;
    }

    static SceneObject& Named(std::string_view name) { return *ObjectAt("UI").FindDescendant(name); }
    template <class T>
    static T& Get(std::string_view name) {
        return *Named(name).GetComponent<T>();
    }
    /// The pixel in the middle of a widget.
    static Vec2 At(std::string_view name) { return Get<Widget>(name).ScreenRect().Center(); }

    static testing::AssertionResult Covers(std::string_view name, const Rect& pixels) {
        const Rect rect = Get<Widget>(name).ScreenRect();
        const testing::AssertionResult corner = IsNear({rect.min, 0}, {pixels.min, 0}, 0.5f);
        return corner ? IsNear({rect.max, 0}, {pixels.max, 0}, 0.5f) : corner;
    }
};
