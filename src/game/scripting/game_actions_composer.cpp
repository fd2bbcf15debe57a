/*
 * Runs a scripted sequence held by the first child and wraps it in camera and cinematic state. A
 * start, by trigger or by call, switches that state on and activates the child's `GameAction`; the
 * child's done report switches it off again. Then the composer either rearms itself or switches
 * its object off. The `activated` flag bars a second start during a run.
 */
#include "game/scripting/game_actions_composer.h"

#include "engine/physics/collider.h"
#include "game/characters/controllers/player_controller.h"
#include "game/core/game_manager.h"
#include "game/core/tags.h"
#include "game/input_camera/camera/camera_controller.h"
#include "game/scripting/game_action.h"

namespace {

void SetCameraAnimationMode(bool playing) {
    if (CameraController::instance) CameraController::instance->SetPlayingAnimationModeTo(playing);
}

}  // namespace

void GameActionsComposer::Describe(Type<GameActionsComposer>& type) {
    type.Field("activateOnTriggerEnter", &GameActionsComposer::activateOnTriggerEnter);
    type.Field("isReusable", &GameActionsComposer::isReusable);
    type.Field("isCinematic", &GameActionsComposer::isCinematic);
    type.Field("manualCameraAnimationModeChange", &GameActionsComposer::manualCameraAnimationModeChange);
    type.Operation("Activate", &GameActionsComposer::Activate);
}

void GameActionsComposer::OnCreate() {
    if (GetObject().ChildCount() > 0) mainChildAction = GetObject().Child(0).GetComponent<GameAction>();
    if (!mainChildAction) {
        return Log::Error("[GameActionsComposer] The first child of {} has no GameAction to start.",
                          GetObject().Path());
    }
    mainChildAction->OnDone.Add(this, &GameActionsComposer::OnMainChildDone);
    activated = false;
    done = false;
}

void GameActionsComposer::Activate(bool isCinematic) {
    if (activated || !mainChildAction) return;
    // Set before the child runs, so a step that activates this composer again from inside the
    // sequence is turned away.
    activated = true;
    if (!manualCameraAnimationModeChange) SetCameraAnimationMode(true);
    // This is the parameter, which hides the field of the same name. Only a start by the trigger
    // volume passes the field.
    if (isCinematic) {
        if (GameManager::instance) GameManager::instance->StartCinematic();
        if (PlayerController::instance) PlayerController::instance->StopMovement();
    }
    mainChildAction->Activate();
    OnActivate();
}

void GameActionsComposer::OnTriggerEnter(Collider& other) {
    if (HasTag(other.GetObject(), Tags::Player) && activateOnTriggerEnter && !activated) Activate(isCinematic);
}

void GameActionsComposer::OnMainChildDone(Ref<GameAction> /*action*/) {
    done = true;
    // `activated` is still true here, so a listener that calls `Activate` at once is ignored, even
    // on a reusable composer.
    OnDone();
    if (!manualCameraAnimationModeChange) SetCameraAnimationMode(false);
    // Also after a run that did not raise it: the cinematic is a flag, not a count.
    if (GameManager::instance) GameManager::instance->StopCinematic();
    if (isReusable) {
        activated = false;
        done = false;
    } else {
        GetObject().SetActive(false);
        SetEnabled(false);
    }
}
