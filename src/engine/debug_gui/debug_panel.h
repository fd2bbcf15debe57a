#pragma once

#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/math.h"

// Immediate-mode screens for developers. Call these from `OnFrame` or `OnLateFrame` in every frame that they are to
// show. They lie over everything else. Unlike the rest of the engine, places are in pixels from the TOP left.

/// A column of controls, which are added while it lives. Touches on it do not reach the world.
class DebugPanel {
public:
    /// The name tells it from other panels and is not shown.
    explicit DebugPanel(const std::string& name, Vec2 topLeft = {10, 10});
    ~DebugPanel();
    DebugPanel(const DebugPanel&) = delete;
    DebugPanel& operator=(const DebugPanel&) = delete;

    void Label(std::string_view text);
    /// True in the frame when it is clicked.
    bool Button(const std::string& label);
    /// A label, and beside it one line that the user can edit.
    void TextField(const std::string& label, std::string& text);
    /// Text that scrolls within a fixed size.
    void TextArea(std::string_view text, Vec2 size);
    /// Puts the next control to the right of the last one.
    void SameLine();
};

namespace DebugGui {

/// A filled rectangle with text in its middle. It takes no touches.
void Box(Vec2 topLeft, Vec2 size, Color fill, std::string_view text = {}, Color textColor = Color::WHITE);
Vec2 TextSize(std::string_view text);
/// A line over the picture, `width` pixels wide. It takes no touches.
void Line(Vec2 from, Vec2 to, Color color, float width = 1);
/// A line between two points of the world as the main camera sees them; nothing when either lies behind it.
void Line(Vec3 from, Vec3 to, Color color);

}  // namespace DebugGui
