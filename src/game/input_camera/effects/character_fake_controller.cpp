/*
 * Makes a copy of a template at this object's place and drives its animator for the end screens.
 * `createFakeCharacter` fills the instance and animator references, `removeFakeCharacter` empties
 * them, and `LendTo` makes the copy on demand. The poses and the two restart operations do nothing
 * while there is no animator. A pose clears both restart parameters before it starts, so `rise` or
 * `defeated` has to come after the pose, or its request is lost.
 */
#include "game/input_camera/effects/character_fake_controller.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/picture.h"

namespace {

constexpr char VICTORY_STATE[] = "Base Layer.Victory";
constexpr char DEFEAT_STATE[] = "Base Layer.Defeat";

}  // namespace

void CharacterFakeController::Describe(Type<CharacterFakeController>& type) {
    type.Field("characterFakeTemplate", &CharacterFakeController::characterFakeTemplate).Required();
    type.Operation("createFakeCharacter", &CharacterFakeController::createFakeCharacter);
    type.Operation("removeFakeCharacter", &CharacterFakeController::removeFakeCharacter);
    type.Operation("victoryScreenPose", &CharacterFakeController::victoryScreenPose);
    type.Operation("defeatedScreenPose", &CharacterFakeController::defeatedScreenPose);
    type.Operation("rise", &CharacterFakeController::rise);
    type.Operation("defeated", &CharacterFakeController::defeated);
}

void CharacterFakeController::OnCreate() {
    isInstance = ClaimInstance();
}

void CharacterFakeController::OnDestroy() {
    if (isInstance && instance == this) instance = {};
}

void CharacterFakeController::createFakeCharacter() {
    if (!isInstance || !characterFakeTemplate) return;
    const Transform& place = GetTransform();
    characterFakeInstance = Instantiate(*characterFakeTemplate, place.Position(), place.Rotation());
    // Inactive children are searched too, so a copy whose animator is switched off still yields
    // it.
    animator = characterFakeInstance->GetComponentInChildren<Animator>(Search::IncludeInactive);
}

void CharacterFakeController::removeFakeCharacter() {
    // The animator is part of the copy and is let go with it, so later poses return early.
    animator = {};
    if (characterFakeInstance) Destroy(characterFakeInstance);
    characterFakeInstance = {};
}

void CharacterFakeController::LendTo(Ref<Animator>& screenAnimator, Ref<SceneObject>& screenCamera,
                                     const Ref<Picture>& picture) {
    if (screenAnimator) return;
    if (!characterFakeInstance) createFakeCharacter();
    // Creation does nothing without the claimed instance or a template, so the result is tested
    // again.
    if (!characterFakeInstance) return;
    screenAnimator = animator;
    const Ref<Camera> camera = characterFakeInstance->GetComponentInChildren<Camera>(Search::IncludeInactive);
    // Without a camera in the copy, the screen still keeps the animator lent above.
    if (!camera) return;
    screenCamera = camera->GetObject();
    if (picture) picture->camera = camera;
}

void CharacterFakeController::victoryScreenPose() {
    if (!animator) return;
    ForgetTheLastEnd();
    // A fade of zero length takes the pose at once.
    animator->CrossFade(VICTORY_STATE, 0);
}

void CharacterFakeController::defeatedScreenPose() {
    if (!animator) return;
    // Else a second fall in the level would find him already told to fall, and he would not kneel first.
    ForgetTheLastEnd();
    animator->CrossFade(DEFEAT_STATE, 0);
}

void CharacterFakeController::ForgetTheLastEnd() {
    animator->SetBool(RESTART_FROM_BEGINNING, false);
    animator->SetBool(RESTART_FROM_CHECKPOINT, false);
}

void CharacterFakeController::rise() {
    if (animator) animator->SetBool(RESTART_FROM_CHECKPOINT, true);
}

void CharacterFakeController::defeated() {
    if (animator) animator->SetBool(RESTART_FROM_BEGINNING, true);
}
