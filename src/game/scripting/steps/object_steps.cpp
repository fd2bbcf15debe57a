/*
 * Acts on the objects of a scene: switches, places, moves and plays them, starts other sequences
 * and points the guidance arrow. Most steps finish inside OnActivated. The others only begin there
 * and call Done later, each by its own means: the timer and the smart object through a routine,
 * the gliding move through OnFrame, and the displacer through an awaited event. Such a step keeps
 * its sequence waiting until that later call comes.
 */
#include "game/scripting/steps/object_steps.h"

#include "engine/navigation/navigation.h"
#include "game/characters/controllers/player_controller.h"
#include "game/input_camera/audio/independent_sfx_players.h"
#include "game/level_objects/routes/arrow_checkpoints.h"
#include "game/level_objects/routes/object_displacer.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/level_objects/smart_objects/smart_objects_interactor.h"
#include "game/scripting/game_actions_composer.h"

namespace {

std::string FormatPoint(Vec3 point) {
    return fmt::format("({}, {}, {})", FormatFloat(point.x), FormatFloat(point.y), FormatFloat(point.z));
}

}  // namespace

void TimerGameAction::Describe(Type<TimerGameAction>& type) {
    type.Field("seconds", &TimerGameAction::seconds);
}

void TimerGameAction::OnActivated() {
    // OnActivated only starts the routine; the step ends when the routine reaches Done.
    StartWait(Wait());
}

Routine TimerGameAction::Wait() {
    co_await Seconds(seconds);
    Done();
}

void ActivateGameAction::Describe(Type<ActivateGameAction>& type) {
    type.Field("composerToActivate", &ActivateGameAction::composerToActivate);
    type.Field("composerIsCinematic", &ActivateGameAction::composerIsCinematic);
}

void ActivateGameAction::OnActivated() {
    composerToActivate->Activate(composerIsCinematic);
    Done();
}

void ActivateDesactivateObjectsGameAction::Describe(Type<ActivateDesactivateObjectsGameAction>& type) {
    type.Field("objectsToActivate", &ActivateDesactivateObjectsGameAction::objectsToActivate);
    type.Field("objectsToDeactivate", &ActivateDesactivateObjectsGameAction::objectsToDeactivate);
}

void ActivateDesactivateObjectsGameAction::OnActivated() {
    for (const Ref<SceneObject>& object : objectsToActivate) {
        // Empty entries are skipped, so a list may keep a slot whose object is not set.
        if (object) object->SetActive(true);
    }
    for (const Ref<SceneObject>& object : objectsToDeactivate) {
        if (object) object->SetActive(false);
    }
    Done();
}

void EnableDisableCollidersGameAction::Describe(Type<EnableDisableCollidersGameAction>& type) {
    type.Field("componentsToEnable", &EnableDisableCollidersGameAction::componentsToEnable);
    type.Field("componentsToDisable", &EnableDisableCollidersGameAction::componentsToDisable);
}

void EnableDisableCollidersGameAction::OnActivated() {
    // Unlike the object lists above, these entries are used without a test, so each one has to be
    // set. A component in both lists ends disabled.
    for (const Ref<Component>& component : componentsToEnable) component->SetEnabled(true);
    for (const Ref<Component>& component : componentsToDisable) component->SetEnabled(false);
    Done();
}

void MoveObjectGameAction::Describe(Type<MoveObjectGameAction>& type) {
    type.Field("objectToMove", &MoveObjectGameAction::objectToMove);
    type.Field("targetTransform", &MoveObjectGameAction::targetTransform);
    type.Operation("MoveObject", &MoveObjectGameAction::MoveObject);
}

void MoveObjectGameAction::MoveObject() {
    objectToMove->SetPosition(targetTransform->Position());
    objectToMove->SetRotation(targetTransform->Rotation());
    // A transform without a character controller is simply placed. With one, the movement is
    // cleared after the placement, so that no earlier order carries the character away from the
    // new spot.
    if (const Ref<AbstractCharacterController> controller =
            objectToMove->GetObject().GetComponent<AbstractCharacterController>()) {
        controller->StopMovement();
        controller->Reset();
    }
}

void MoveObjectGameAction::OnActivated() {
    MoveObject();
    Done();
}

void MoveTransformGameAction::Describe(Type<MoveTransformGameAction>& type) {
    type.Field("transformToMove", &MoveTransformGameAction::transformToMove);
    type.Field("target", &MoveTransformGameAction::target);
    type.Field("time", &MoveTransformGameAction::time);
}

void MoveTransformGameAction::OnActivated() {
    // Nothing moves yet; this arms OnFrame. Both poses are stored, so a target that moves during
    // the glide does not bend the path, and the counter starts from 0 so the step can run again.
    moving = true;
    timeCounter = 0;
    initialPosition = transformToMove->Position();
    initialRotation = transformToMove->Rotation();
    finalPosition = target->Position();
    finalRotation = target->Rotation();
}

void MoveTransformGameAction::OnFrame() {
    if (!moving) return;
    timeCounter += Time::Delta();
    // No time is there at once, also in a frame of a paused game, where the counter stays 0.
    const float t = time > 0 ? Clamp01(timeCounter / time) : 1;
    // With a time of 2 and a counter of 0.5, t is 0.25, so a move from x 0 to x 10 stands at 2.5.
    // A long frame that brings the counter to 2.3 is clamped to 1 and does not overshoot.
    transformToMove->SetPosition(Lerp(initialPosition, finalPosition, t));
    transformToMove->SetRotation(Lerp(initialRotation, finalRotation, t));
    // Tested after the pose is written, so the last frame still puts the object at its destination
    // before the step ends.
    if (!Approximately(t, 1)) return;
    // Cleared before Done, so that if Done leads to a new activation, the flag set there is not
    // wiped out afterwards.
    moving = false;
    Done();
}

void CalculateTransformGameAction::Describe(Type<CalculateTransformGameAction>& type) {
    type.Field("targetTransform", &CalculateTransformGameAction::targetTransform);
    type.Field("calculationMode", &CalculateTransformGameAction::calculationMode);
    type.Field("useNavMesh", &CalculateTransformGameAction::useNavMesh);
    type.Field("vectorA", &CalculateTransformGameAction::vectorA);
    type.Field("transformA", &CalculateTransformGameAction::transformA);
    type.Field("transformB", &CalculateTransformGameAction::transformB);
    type.Field("maxDistance", &CalculateTransformGameAction::maxDistance);
}

void CalculateTransformGameAction::OnCreate() {
    GameActionWorker::OnCreate();
    // Computed once, at creation. A later change of maxDistance would move the computed point but
    // not the comparison that decides whether one is needed.
    maxDistanceSqr = maxDistance * maxDistance;
}

void CalculateTransformGameAction::OnActivated() {
    switch (calculationMode) {
        case CalculationModeEnum::LocalAddVectorToTransform:
            targetTransform->SetPosition(PointOutOfTransformA());
            break;
        case CalculationModeEnum::MirrorTransform:
            // Position and rotation are copied as they are in the world, but the scale is the
            // local one, so the sizes match only if the parents scale alike. This mode does not
            // look at useNavMesh.
            targetTransform->SetPose(transformA->Position(), transformA->Rotation());
            targetTransform->SetLocalScale(transformA->LocalScale());
            break;
        case CalculationModeEnum::PointBetweenTransforms: targetTransform->SetPosition(PointBetweenTransforms()); break;
    }
    Done();
}

Vec3 CalculateTransformGameAction::PointOutOfTransformA() const {
    // With transformA at (1, 0, 0), unrotated and with scale 2, a vectorA of (0, 0, 3) gives the
    // point (1, 0, 6).
    const Vec3 point = transformA->Position() + transformA->VectorToWorld(vectorA);
    if (!useNavMesh) return point;
    // Off the mesh the point itself stays, rather than wherever a failed search would leave it.
    const Vec3 onMesh = Navigation::Sample(point, NAVMESH_MAXDISTANCE).value_or(point);
    Log::Info("[CalculateTransformGameAction] {} to {}", FormatPoint(point), FormatPoint(onMesh));
    return onMesh;
}

Vec3 CalculateTransformGameAction::PointBetweenTransforms() const {
    const Vec3 a = transformA->Position();
    const Vec3 b = transformB->Position();
    // Within reach, the position of transformA is taken as it is, without a search on the mesh.
    // For a maxDistance of 0 or more, this also catches two equal positions, so the line below
    // never normalizes a zero vector.
    if (SqrDistance(a, b) <= maxDistanceSqr) return a;
    // With a at (10, 0, 0), b at the origin and maxDistance 4, the squares compare as 100 against
    // 16, and the point becomes (4, 0, 0).
    const Vec3 point = b + Normalized(a - b) * maxDistance;
    if (!useNavMesh) return point;
    // When no mesh is found near the point, the result falls back to transformA, not to the raw
    // point as in PointOutOfTransformA. It can then lie farther from transformB than maxDistance.
    return Navigation::Sample(point, NAVMESH_MAXDISTANCE).value_or(a);
}

void ObjectDisplacerGameAction::Describe(Type<ObjectDisplacerGameAction>& type) {
    type.Field("objectDisplacer", &ObjectDisplacerGameAction::objectDisplacer);
}

void ObjectDisplacerGameAction::OnActivated() {
    // Only while the step runs: a movement that ends while it is idle must not end a later run of it.
    Await(objectDisplacer, &ObjectDisplacer::OnCompletedMovement, {this, [this] { Done(); }});
    // Played only after the subscription, so a movement that completes within this very call still
    // ends the step.
    objectDisplacer->Play();
}

void PlaySoundEffectGameAction::Describe(Type<PlaySoundEffectGameAction>& type) {
    type.Field("audioClipToPlay", &PlaySoundEffectGameAction::audioClipToPlay);
    type.Field("soundPositionReference", &PlaySoundEffectGameAction::soundPositionReference);
    type.Field("delayTime", &PlaySoundEffectGameAction::delayTime);
}

void PlaySoundEffectGameAction::OnActivated() {
    if (audioClipToPlay) {
        // The hero's position is read only when no reference is set, and once: the sound is given
        // a point, not something to follow.
        const Vec3 position = soundPositionReference ? soundPositionReference->Position()
                                                     : PlayerController::instance->GetTransform().Position();
        IndependentSFXPlayers::instance->PlayAudioClip(audioClipToPlay, position, delayTime);
    } else {
        // A missing clip is reported with the path of the object, so the step can be found in the
        // scene, and the sequence goes on.
        Log::Warning("[PlaySoundEffectGameAction] No audioClip is set on GameAction to play sound effect. ({})",
                     GetObject().Path());
    }
    Done();
}

void SmartObjectInteractGameAction::Describe(Type<SmartObjectInteractGameAction>& type) {
    type.Field("smartObjectsInteractor", &SmartObjectInteractGameAction::smartObjectsInteractor);
    type.Field("targetSmartObject", &SmartObjectInteractGameAction::targetSmartObject);
    type.Field("waitInteractionEndToDone", &SmartObjectInteractGameAction::waitInteractionEndToDone);
}

void SmartObjectInteractGameAction::OnActivated() {
    StartWait(Interact());
}

Routine SmartObjectInteractGameAction::Interact() {
    smartObjectsInteractor->SetSmartObjectToInteract(targetSmartObject);
    if (waitInteractionEndToDone) {
        // Waits for the beginning first. The hero is usually not interacting yet when the step
        // starts, so waiting only for the end would be over at once. Until he begins, the sequence
        // stays here.
        co_await Until([this] { return targetSmartObject->IsInteracting(); });
        co_await Until([this] { return !targetSmartObject->IsInteracting(); });
    }
    Done();
}

void TriggerArrowCheckpointGameAction::Describe(Type<TriggerArrowCheckpointGameAction>& type) {
    type.Field("arrowCheckpointToTrigger", &TriggerArrowCheckpointGameAction::arrowCheckpointToTrigger);
}

void TriggerArrowCheckpointGameAction::OnActivated() {
    if (arrowCheckpointToTrigger) {
        // With no arrow present, the checkpoint is passed over without a message; only a
        // checkpoint that is not set is logged. Done follows either way.
        if (const Ref<ArrowController> arrow = ArrowController::instance)
            arrow->SetCurrentCheckpoint(arrowCheckpointToTrigger);
    } else {
        Log::Warning("[TriggerArrowCheckpointGameAction] No arrowCheckpointToTrigger is set on GameAction: {}",
                     GetObject().name);
    }
    Done();
}
