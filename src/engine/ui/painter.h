#pragma once

#include "engine/render/canvas.h"
#include "engine/ui/sheets.h"
#include "engine/ui/ui_component.h"

/// Draws one widget after another on a canvas, from shapes in the widget's own space.
class Painter {
public:
    /// Keeps the side of a line that `normal` points to.
    struct Cut {
        Vec2 point;
        Vec2 normal;
    };

    Painter(Canvas& canvas, Sheets& sheets);

    void Begin(const Transform& widgetTransform, const Layering& layering);

    /// Pixels of the screen to one unit of the widget's space, times `stretch`. It is exact for an unscaled widget,
    /// and otherwise rounded up to one of a few steps, so that a tween does not have things drawn at every size.
    float Resolution(float stretch = 1) const;
    /// The nearest point that lies on the screen's pixel grid, divided `subdivisions` times. Points of a turned or
    /// scaled widget stay as they are.
    Vec2 Snap(Vec2 point, float subdivisions = 1) const;
    /// False when the rectangle lies off the screen or is clipped away.
    bool CanSee(const Rect& rect) const;

    void SetTexture(const Texture* texture, const Material* material = nullptr);
    /// The inherited alpha, which holds the widget's own, multiplies that of `color`. At most two cuts.
    void AddQuad(const Rect& rect, const Rect& uv, Color color, std::span<const Cut> cuts = {});

    Sheets& sheets;

private:
    float ObjectScale() const;

    Canvas& canvas;
    const float pixelScale;
    const float pixelsPerWorldUnit;
    const Rect screen;  // in the world
    const Transform* transform = nullptr;
    Rect visible;
    float alpha = 1;
};
