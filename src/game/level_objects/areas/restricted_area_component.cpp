/*
 * Turns back one character who enters a zone. The trigger stops him, starts a cinematic and sends
 * him to a point past the nearest edge; WalkBack then waits until he has come to rest and ends the
 * cinematic. While that routine runs, isOnMovement keeps further trigger entries from starting
 * another round.
 */
#include "game/level_objects/areas/restricted_area_component.h"

#include "engine/physics/collider.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/core/game_manager.h"

void RestrictedAreaComponent::Describe(Type<RestrictedAreaComponent>& type) {
    type.Field("characterToRestrict", &RestrictedAreaComponent::characterToRestrict).Required();
    type.Field("vectorToAddOnHitPosition", &RestrictedAreaComponent::vectorToAddOnHitPosition);
}

void RestrictedAreaComponent::OnCreate() {
    colliders = GetComponent<Collider>();
}

void RestrictedAreaComponent::OnTriggerEnter(Collider& other) {
    if (!characterToRestrict || &other.GetObject() != &characterToRestrict->GetObject() || isOnMovement) return;
    characterToRestrict->StopMovement();
    GameManager::instance->StartCinematic();
    const Vec3 position = characterToRestrict->GetTransform().Position();
    const Vec3 edge = colliders->WorldBounds().ClosestPoint(position);
    // From inside the box there is no way out to point along, and he is only stopped.
    const Vec3 outwards = Normalized(position - edge);
    // If the box ends at x = 5, he stands at x = 6 and the distance is 2, he is sent to x = 7.
    characterToRestrict->AutoMove(edge + outwards * vectorToAddOnHitPosition);
    StartRoutine(WalkBack());
}

Routine RestrictedAreaComponent::WalkBack() {
    isOnMovement = true;
    co_await Until([this] {
        const Ref<AbstractCharacterController> character = characterToRestrict;
        // A character who no longer exists ends the wait too, or the cinematic would never stop.
        return !character || (!character->IsInAutoMove() && character->IsStopped() &&
                              (character->isIdle() || character->isIdleCombat()));
    });
    if (const Ref<GameManager> gameManager = GameManager::instance) gameManager->StopCinematic();
    isOnMovement = false;
}
