/*
 * Keeps a lock on the game manager's list from its creation until it is activated or destroyed.
 * The test is for callers to ask beforehand, as Activate does not ask it.
 */
#include "game/level_objects/pickups/key_to_activate_logic.h"

#include "game/core/game_manager.h"

void KeyToActivateLogic::Describe(Type<KeyToActivateLogic>& type) {
    type.Field("keyExpectedId", &KeyToActivateLogic::keyExpectedId);
    type.Field("keyExpectedAlternateId", &KeyToActivateLogic::keyExpectedAlternateId);
    type.Operation("Activate", &KeyToActivateLogic::Activate);
}

void KeyToActivateLogic::OnCreate() {
    if (const Ref<GameManager> gameManager = GameManager::instance)
        gameManager->listOfKeysToActivateLogic.push_back(this);
    keyExpected = EnumName(keyExpectedId);
    keyExpectedAlternate = EnumName(keyExpectedAlternateId);
}

// Runs at activation and again at destruction; the second time it finds nothing to erase.
void KeyToActivateLogic::Unregister() {
    const Ref<GameManager> gameManager = GameManager::instance;
    if (!gameManager) return;
    std::erase(gameManager->listOfKeysToActivateLogic, Ref<KeyToActivateLogic>(this));
}

bool KeyToActivateLogic::IsLogicActivationTestSuccessfull(Ref<Item> item) const {
    return !LogicActivationTest || LogicActivationTest(item);
}

void KeyToActivateLogic::Activate() {
    // Off the list before the handlers run, so they no longer find this lock there.
    Unregister();
    OnLogicActivated();
}
