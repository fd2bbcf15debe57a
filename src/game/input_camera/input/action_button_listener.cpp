/*
 * Links a list of on-screen buttons to the hero's controller. On creation it subscribes to each
 * button's events, and on destruction it takes the same subscriptions back. A press or a release
 * arrives with the button's name, which picks the controller call. Names that match no branch do
 * nothing, so renaming a button in the scene cuts it off without an error.
 */
#include "game/input_camera/input/action_button_listener.h"

#include "engine/ui/screen_controls.h"
#include "game/characters/character_component.h"
#include "game/characters/controllers/player_controller.h"

void ActionButtonListener::Describe(Type<ActionButtonListener>& type) {
    type.Base<CoreBehaviour>();
    type.Field("buttons", &ActionButtonListener::buttons);
    type.Operation("On_ButtonDown", &ActionButtonListener::On_ButtonDown);
    type.Operation("On_ButtonPress", &ActionButtonListener::On_ButtonPress);
    type.Operation("On_ButtonUp", &ActionButtonListener::On_ButtonUp);
}

void ActionButtonListener::OnCreate() {
    for (const Ref<ScreenButton>& button : buttons) {
        // The list may hold empty entries, which are skipped here and again in OnDestroy.
        if (!button) continue;
        button->OnDown.Add(this, &ActionButtonListener::On_ButtonDown);
        button->OnHeld.Add(this, &ActionButtonListener::On_ButtonPress);
        button->OnUp.Add(this, &ActionButtonListener::On_ButtonUp);
    }
}

void ActionButtonListener::OnDestroy() {
    for (const Ref<ScreenButton>& button : buttons) {
        if (!button) continue;
        button->OnDown.Remove(this, &ActionButtonListener::On_ButtonDown);
        button->OnHeld.Remove(this, &ActionButtonListener::On_ButtonPress);
        button->OnUp.Remove(this, &ActionButtonListener::On_ButtonUp);
    }
}

void ActionButtonListener::OnStart() {
    playerController = PlayerController::instance;
}

void ActionButtonListener::On_ButtonDown(const std::string& buttonName) {
    if (!playerController) return;
    const Ref<CharacterComponent> hero = playerController->GetCharacterComponent();
    // Only a hero who is present and dead blocks the press; with no hero yet, the controller still
    // gets the call.
    if (hero && hero->IsDead()) return;
    if (buttonName == "JumpButton") return;  // he jumps by himself where the ground breaks off
    if (buttonName == "AttackButton") {
        playerController->OnAtackButtonDown();
    } else if (buttonName == "BlockButton") {
        playerController->OnDefenceButtonDown();
    } else if (buttonName == "DodgeButton") {
        playerController->OnDodgeButtonDown();
    } else if (buttonName == "SkillButton") {
        Log::Warning("[ActionButtonListener] SkillButton not implemented.");
    } else if (buttonName == "ActionButton") {
        playerController->OnActionButtonDown();
    }
}

void ActionButtonListener::On_ButtonUp(const std::string& buttonName) {
    // There is no check for death, unlike in On_ButtonDown: if the hero dies while the block is
    // held, its release still reaches the controller.
    if (playerController && buttonName == "BlockButton") playerController->OnDefenceButtonUp();
}
