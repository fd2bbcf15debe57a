/*
 * Keeps three things in step: the stored choice between stick and touch, the mode of the hero's
 * controller, and whether the stick's object is active. The choice is read on creation and applied
 * at start, and later changes go through SwitchVirtualJoystick, which stores them too. Showing the
 * stick is a separate call that depends on the choice, so the choice has to be switched first. A
 * timed check can bring the stick back when play allows it.
 */
#include "game/input_camera/input/input_manager.h"

#include "engine/platform/preferences.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"

void InputManager::Describe(Type<InputManager>& type) {
    type.Field("virtualInput", &InputManager::virtualInput);
    type.Field("touchForMovementOn", &InputManager::touchForMovementOn);
    type.Operation("SwitchVirtualJoystick", &InputManager::SwitchVirtualJoystick);
    type.Operation("TurnVirtualJoysticksVisible", &InputManager::TurnVirtualJoysticksVisible);
    type.Operation("TurnTouchForMovementOn", &InputManager::TurnTouchForMovementOn);
    type.Operation("OnTutorialEnter", &InputManager::OnTutorialEnter);
    type.Operation("OnTutorialExit", &InputManager::OnTutorialExit);
}

bool InputManager::GetVirtualStickStatus() {
    return Preferences::GetInt(VIRTUAL_INPUT_PREF_KEY) == 1;
}

void InputManager::OnCreate() {
    virtualStickActivationStatus = GetVirtualStickStatus();
    ClaimInstance();
    // Without the stick, touch is the way left to move, so it is turned on whatever the scene data
    // says.
    if (!virtualStickActivationStatus) touchForMovementOn = true;
}

void InputManager::OnStart() {
    SwitchVirtualJoystick(virtualStickActivationStatus);
}

void InputManager::SwitchVirtualJoystick(bool state) {
    virtualStickActivationStatus = state;
    if (PlayerController::instance) PlayerController::instance->SwitchJoystickInput(state);
    Preferences::SetInt(VIRTUAL_INPUT_PREF_KEY, state ? 1 : 0);
}

void InputManager::TurnVirtualJoysticksVisible(bool visibility, bool useAutoFix) {
    virtualJoysticksVisibility = visibility;
    SetStickShown(visibility && virtualStickActivationStatus);
    if (useAutoFix) {
        // Pending checks are dropped first, so that repeated calls leave one check waiting and not
        // several chains of them.
        CancelCalls();
        CallAfter(FIX_VISIBILITY_INTERVAL, {this, &InputManager::FixJoystickVisibility});
    }
}

// It goes by the choice and the state of play, not by virtualJoysticksVisibility, so a stick
// hidden with the auto-fix returns by itself. The checks stop once the stick is shown or is no
// longer the choice.
void InputManager::FixJoystickVisibility() {
    if (!virtualStickActivationStatus) {
        SetStickShown(false);
        return;
    }
    const Ref<PlayerController> hero = PlayerController::instance;
    // With no controller the hero counts as free, and the game state alone decides.
    const bool heroBusy =
        hero &&
        (hero->IsDying() || (hero->getPlayerComponent() && hero->getPlayerComponent()->IsInteractingWithSmartObject()));
    if (GameManager::GetGameplayState() != GameplayState::NORMAL || heroBusy) {
        SetStickShown(false);
        CallAfter(FIX_VISIBILITY_INTERVAL, {this, &InputManager::FixJoystickVisibility});
        return;
    }
    SetStickShown(true);
}

void InputManager::OnTutorialEnter() {
    // A player on touch leaves the flag unset, so OnTutorialExit changes nothing for him.
    if (!virtualStickActivationStatus) return;
    wasEnabledBeforeTutorial = true;
    if (PlayerController::instance && PlayerController::instance->getPlayerComponent()) {
        PlayerController::instance->getPlayerComponent()->SetLockTarget({});
    }
    SwitchVirtualJoystick(false);
    TurnVirtualJoysticksVisible(false, false);
}

void InputManager::OnTutorialExit() {
    if (wasEnabledBeforeTutorial && !virtualStickActivationStatus) {
        // The switch comes first because TurnVirtualJoysticksVisible shows the stick only if it is
        // already the choice.
        SwitchVirtualJoystick(true);
        TurnVirtualJoysticksVisible(true, false);
    }
    // Left set, a later tutorial would bring back a stick that the player has since turned off.
    wasEnabledBeforeTutorial = false;
}

void InputManager::SetStickShown(bool shown) {
    if (virtualInput) virtualInput->SetActive(shown);
}
