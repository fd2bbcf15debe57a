/*
 * Chooses a camera afresh at each call and remembers nothing. A caller that stores the answer, as
 * ScreenClampedIcon does in OnCreate, keeps the camera of that moment.
 */
#include "game/ui/framework/hud/hud_cameras.h"

#include "engine/render/camera.h"
#include "game/input_camera/camera/camera_controller.h"
#include "game/ui/framework/ui_manager.h"

namespace HudCameras {

Ref<Camera> Game() {
    if (CameraController::instance && CameraController::instance->GameCamera()) {
        return CameraController::instance->GameCamera();
    }
    return Camera::Main();
}

Ref<Camera> Ui(const SceneObject& widget) {
    if (Ui::UIManager::instance && Ui::UIManager::instance->uiCamera) return Ui::UIManager::instance->uiCamera;
    return Camera::ForLayer(widget.layer);
}

}  // namespace HudCameras
