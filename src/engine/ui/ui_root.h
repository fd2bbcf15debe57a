#pragma once

#include "engine/render/canvas.h"
#include "engine/ui/panel.h"

/// The top of a tree of widgets: a panel that fills the screen. It stands at the world's origin, scaled so that its
/// children are in layout pixels, and is drawn by the camera below it, which sees two world units from bottom to top.
class UiRoot : public Panel, public CanvasDrawer {
public:
    static constexpr float LAYOUT_HEIGHT = 720;
    static constexpr float LEAST_LAYOUT_WIDTH = 960;

    static void Describe(Type<UiRoot>& type);

    /// The camera of the lowest root; empty when there is none.
    static Ref<Camera> FirstCamera();
    /// The camera of the lowest root that draws the layer; empty when there is none.
    static Ref<Camera> CameraForLayer(int layer);
    /// The screen in layout pixels. It is 720 high, but for a screen narrower than 4:3.
    static Vec2 LayoutSize();
    /// Pixels of the screen to one layout pixel.
    static float PixelScale();
    /// World units to one layout pixel.
    static float WorldScale() { return 2 / LayoutSize().y; }
    /// Between the UI's world points and pixels from the screen's bottom left.
    static Vec2 WorldToScreen(Vec2 point);
    static Rect WorldToScreen(const Rect& rect) { return {WorldToScreen(rect.min), WorldToScreen(rect.max)}; }
    static Vec3 ScreenToWorld(Vec2 pixel);

    void Arrange() override;

    Ref<Camera> camera;

private:
    void OnCreate() override { Arrange(); }
    void OnEnable() override;
    void OnDisable() override;
    using Panel::Draw;
    void Draw(Canvas& canvas, const Camera& viewer) override;
};
