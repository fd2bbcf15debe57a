#pragma once

#include "engine/core.h"

class Camera;
class Widget;

namespace Ui {

/// The camera that draws the widgets above this object: the designers need not name it.
Ref<Camera> CameraOfWidgets(const SceneObject& widget);

/// A view over a widget larger than the screen, the world map: pans and pinches move a target, and the widget eases to
/// it in unscaled time, so that it moves while the game is paused too. Its edges never come inside the screen.
class UITransformableContainer : public Component {
public:
    static constexpr float PINCH_FACTOR = 0.001f;  // scale per pixel of pinch

    static void Describe(Type<UITransformableContainer>& type);

    /// In the container's parent space.
    void Pan(Vec3 delta);
    /// By the change in the distance of two fingers. The content point at the container's origin stays in place.
    void ZoomIn(float delta);
    void ZoomOut(float delta);
    /// Jumps to the place that puts a direct child in the middle of the screen.
    void AbruptCentralizeOnChild(const Transform& child);
    /// The place with x and y kept within the bounds at the target scale.
    Vec3 RestrictBounds(Vec3 previewPositon) const;

    Ref<Camera> uiCamera;  // that of its widgets, unless set
    float minScale = 1;
    float maxScale = 2;
    float panSmoothness = 10;    // per unscaled second
    float pinchSmoothness = 10;  // per unscaled second

    Ref<Widget> container;
    Vec3 uiCameraTopRightLimits{};  // the screen's top-right corner, in the container's parent space
    Vec3 targetPosition{};
    Vec3 targetScale{1};

private:
    void OnCreate() override;
    void OnFrame() override;

    void Zoom(float delta);
    void MeasureScreen();
};

}  // namespace Ui
