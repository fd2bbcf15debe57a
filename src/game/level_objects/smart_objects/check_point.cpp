/*
 * Activates a shrine in one of two ways: walking into its trigger does it at once, while praying
 * through the smart object also opens a game interaction and plays an animation. Both end in
 * ActiveCheckPoint, which reports to the manager, swaps the two looks and changes the hero's
 * health and Ki. The activated flag, shared by the trigger and the enable test, keeps the one from
 * following the other. A prayer stays open until the player's animation event reaches
 * OnPrayingEnd.
 */
#include "game/level_objects/smart_objects/check_point.h"

#include <cmath>

#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/level_objects/smart_objects/check_points_manager.h"
#include "game/level_objects/smart_objects/smart_object.h"

namespace SmartObjects {

void CheckPoint::Describe(Type<CheckPoint>& type) {
    type.Field("reviveTransformReference", &CheckPoint::reviveTransformReference).Required();
    type.Field("inactivatedObject", &CheckPoint::inactivatedObject);
    type.Field("activatedObject", &CheckPoint::activatedObject);
    type.Field("recoverHealth", &CheckPoint::recoverHealth);
    type.Field("recoverKi", &CheckPoint::recoverKi);
    type.Operation("ActiveCheckPoint", &CheckPoint::ActiveCheckPoint);
}

void CheckPoint::OnCreate() {
    smartObject = GetComponent<SmartObject>();
    // Without a smart object there is no praying, but the trigger still activates the shrine.
    if (!smartObject) return;
    smartObject->OnPlayInteraction.Add(this, &CheckPoint::PlayInteraction);
    smartObject->IsInteractionEnabledTest = {this, &CheckPoint::IsInteractionEnabledTest};
}

void CheckPoint::OnTriggerEnter(Collider& /*other*/) {
    // Whoever may pass is the layers' business: the volume's layer meets the hero's alone.
    if (!activated) ActiveCheckPoint();
}

void CheckPoint::PlayInteraction() {
    lastTimeInputReceived = Time::Now();
    if (const Ref<GameManager> gameManager = GameManager::instance) gameManager->StartInteraction();
    if (const Ref<PlayerController> player = PlayerController::instance) {
        player->SetPrayAnimation(true);
        player->OnPrayingAnimationEnd.Add(this, &CheckPoint::OnPrayingEnd);
    }
    // Takes effect as the prayer begins; the end of the animation only closes the interaction.
    ActiveCheckPoint();
}

bool CheckPoint::IsInteractionEnabledTest() const {
    return !activated && HasCooldownSinceLastInput();
}

bool CheckPoint::HasCooldownSinceLastInput() const {
    return Time::Now() - lastTimeInputReceived > COOLDOWN_TIME_BETWEEN_INPUTS;
}

// Does not test the flag itself, the callers do; invoked directly as an operation, it applies the
// amounts again.
void CheckPoint::ActiveCheckPoint() {
    // Set first, so the trigger and the enable test already refuse while the rest runs.
    activated = true;
    if (const Ref<CheckPointsManager> manager = CheckPointsManager::instance) manager->SetCurrentCheckPoint(this);
    if (inactivatedObject) inactivatedObject->SetActive(false);
    StartKiFx();
    AddKiAndHealth();
}

void CheckPoint::StartKiFx() {
    if (activatedObject) activatedObject->SetActive(true);
}

void CheckPoint::AddKiAndHealth() {
    const Ref<PlayerComponent> player = PlayerComponent::instance;
    if (!player) return;
    // The sign picks the call and the amount is passed on as positive: 20 adds 20, -15 subtracts
    // 15, and 0 subtracts nothing.
    if (recoverHealth > 0) {
        player->AddHealth(recoverHealth);
    } else {
        player->SubtractHealth(std::abs(recoverHealth));
    }
    if (recoverKi > 0) {
        player->AddKi(recoverKi);
    } else {
        player->SubtractKi(std::abs(recoverKi));
    }
}

void CheckPoint::OnPrayingEnd() {
    if (const Ref<PlayerController> player = PlayerController::instance) {
        // The event sits on the player, whom other shrines share; left attached, this handler
        // would also run at the end of their prayers.
        player->OnPrayingAnimationEnd.Remove(this, &CheckPoint::OnPrayingEnd);
        player->SetPrayAnimation(false);
    }
    if (const Ref<GameManager> gameManager = GameManager::instance) gameManager->StopInteraction();
    // A prayer ends without being freed first.
    if (smartObject) smartObject->EndInteraction();
}

Ref<Transform> CheckPoint::GetReviveTransformReference() const {
    return reviveTransformReference;
}

}  // namespace SmartObjects
