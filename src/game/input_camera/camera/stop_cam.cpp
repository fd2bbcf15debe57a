/*
 * Plays or stops a camera animation when a tap's ray from the main camera hits this object. The
 * tap listener is added on start and removed on destruction, so that no tap is sent to a component
 * that is gone.
 */
#include "game/input_camera/camera/stop_cam.h"

#include "engine/animation/clip_player.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

void StopCAM::Describe(Type<StopCAM>& type) {
    type.Field("camAnim", &StopCAM::camAnim);
    type.Operation("Toggle", &StopCAM::Toggle);
}

void StopCAM::OnStart() {
    Input::Gestures().OnTap.Add(this, &StopCAM::OnTap);
}

void StopCAM::OnDestroy() {
    Input::Gestures().OnTap.Remove(this, &StopCAM::OnTap);
}

void StopCAM::OnTap(const Gesture& gesture) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const std::optional<CastHit> hit =
        Physics::Raycast(camera->ScreenPointToRay(gesture.position), UNLIMITED, LayerMask::All());
    if (hit && &hit->GetObject() == &GetObject()) Toggle();
}

bool StopCAM::Toggle() {
    // Without an animation the state is returned unchanged.
    if (!camAnim) return myCheck;
    if (myCheck) {
        camAnim->Stop();
        myCheck = false;
    } else {
        camAnim->Play();
        myCheck = true;
    }
    return myCheck;
}
