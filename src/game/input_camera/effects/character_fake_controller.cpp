#include "game/input_camera/effects/character_fake_controller.h"

#include "engine/animation/animator.h"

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
    animator = characterFakeInstance->GetComponentInChildren<Animator>(Search::IncludeInactive);
}

void CharacterFakeController::removeFakeCharacter() {
    animator = {};
    if (characterFakeInstance) Destroy(characterFakeInstance);
    characterFakeInstance = {};
}

void CharacterFakeController::victoryScreenPose() {
    if (animator) animator->CrossFade(VICTORY_STATE, 0);
}

void CharacterFakeController::defeatedScreenPose() {
    if (animator) animator->CrossFade(DEFEAT_STATE, 0);
}

void CharacterFakeController::rise() {
    if (animator) animator->SetBool(RESTART_FROM_CHECKPOINT, true);
}

void CharacterFakeController::defeated() {
    if (animator) animator->SetBool(RESTART_FROM_BEGINNING, true);
}
