#pragma once

#include "engine/core.h"

class Camera;

/// The two cameras between which the HUD places what it pins over the world.
namespace HudCameras {

/// The game camera, or the main one before there is a camera controller.
Ref<Camera> Game();
/// The registry's UI camera, or the one that draws the widget's layer.
Ref<Camera> Ui(const SceneObject& widget);

}  // namespace HudCameras
