/*
 * Plays the storage chest from the lid's opening to its closing. PlayInteraction starts the
 * Opening routine, which animates, shows the window, subscribes to its events and pauses the game.
 * While the window is open, drops move items between the hero's equipment and the stored one, and
 * each move rebuilds the two desks whose indices the window sends back. The close handler undoes
 * the subscriptions and starts Closing, which releases the pause and ends the interaction.
 */
#include "game/level_objects/smart_objects/player_storage.h"

#include "engine/animation/clip_player.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/core/time_scale_manager.h"
#include "game/input_camera/input/input_manager.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/player_storage_data_manager.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/level_objects/smart_objects/smart_objects_interactor.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/notify_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/windows/storage/ui_player_storage_window.h"

namespace SmartObjects {

namespace {

constexpr float WAIT_BEFORE_ANIMATION = 0.5f;  // game seconds
constexpr float WAIT_AFTER_ANIMATION = 0.5f;
constexpr float LID_TIME = 0.8f;

void SetJoysticksVisible(bool visible) {
    if (const Ref<InputManager> input = InputManager::instance) input->TurnVirtualJoysticksVisible(visible, true);
}

void PauseGame(bool pause) {
    if (const Ref<TimeScaleManager> timeScale = TimeScaleManager::instance) timeScale->Pause(pause);
}

}  // namespace

void PlayerStorage::Describe(Type<PlayerStorage>& type) {
    type.Field("interactionType", &PlayerStorage::interactionType);
    type.Field("openClip", &PlayerStorage::openClip);
    type.Operation("RefreshItemDesks", &PlayerStorage::RefreshItemDesks);
}

void PlayerStorage::OnCreate() {
    // A second chest returns before it binds anything, so it never reacts to its smart object, and
    // instance keeps pointing to the first.
    if (instance) {
        Log::Error(
            "[PlayerStorage] The scene has more than 1 PlayerStorage, this will cause errors and unexpected behavior.");
        return;
    }
    instance = this;
    smartObject = GetComponent<SmartObjects::SmartObject>();
    if (smartObject) smartObject->OnPlayInteraction.Add(this, &PlayerStorage::PlayInteraction);
    theAnimation = GetComponent<ClipPlayer>();
    if (theAnimation && openClip) theAnimation->AddClip(openClip, OPEN_CLIP_NAME);
}

void PlayerStorage::PlayInteraction() {
    StartRoutine(Opening());
}

// Dereferences smartObject without a test: the routines that call this are started from
// PlayInteraction, which is bound only when the smart object exists. Without an interactor, or
// when it has no controller, the player's own controller is used.
Ref<AbstractCharacterController> PlayerStorage::InteractorController() const {
    const Ref<SmartObjectsInteractor> interactor = smartObject->GetInteractor();
    const Ref<AbstractCharacterController> controller =
        interactor ? interactor->GetComponent<AbstractCharacterController>() : nullptr;
    return controller ? controller : Ref<AbstractCharacterController>(PlayerController::instance);
}

void PlayerStorage::PlayLid(float speed) const {
    if (!theAnimation || !openClip) return;
    // The speed stays on the clip's state, so it is set before each Play; after a closing it is
    // still -1 and the next opening would run backwards.
    theAnimation->StateOf(OPEN_CLIP_NAME).speed = speed;
    theAnimation->Play(OPEN_CLIP_NAME);
}

// The hero's animation starts at 0.5 seconds, the lid at 1 and the window comes at 1.8. Everything
// after the last wait runs in one go, so the window is filled before the player can drop anything
// on it.
Routine PlayerStorage::Opening() {
    co_await Seconds(WAIT_BEFORE_ANIMATION);
    if (const Ref<AbstractCharacterController> controller = InteractorController()) {
        controller->PlayInteractionAnimation(interactionType);
    }
    co_await Seconds(WAIT_AFTER_ANIMATION);
    PlayLid(1);
    co_await Seconds(LID_TIME);

    // Hidden before the window is asked for, so both ways out must show them again: the failure
    // branch below and OnUiWindowCloseClicked.
    SetJoysticksVisible(false);
    Ui::UIManager& ui = *Ui::UIManager::instance;
    uiPlayerStorageWindow = ui.ShowWindow<Ui::UIPlayerStorageWindow>(Ui::UIEnumIdentifier::UIPlayerStorageWindow);
    if (!uiPlayerStorageWindow) {
        // Without its window the chest would hold the game paused for good: it shuts again instead.
        Log::Error("[PlayerStorage] The scene has no storage window to open.");
        SetJoysticksVisible(true);
        StartRoutine(Closing(false));
        co_return;
    }
    if (const Ref<PlayerComponent> player = PlayerComponent::instance) {
        uiPlayerStorageWindow->UpdatePlayerLevel(player->level);
    }
    // These three subscriptions and the back button callback are matched one for one in
    // OnUiWindowCloseClicked. One left out there would be bound twice after the next opening, and
    // a single drop would then be handled twice.
    uiPlayerStorageWindow->OnDropItemOnCarryArea.Add(this, &PlayerStorage::OnPlayerCarryItem);
    uiPlayerStorageWindow->OnDropItemOnStoreArea.Add(this, &PlayerStorage::OnPlayerStoreItem);
    uiPlayerStorageWindow->OnOutsideCloseButtonClicked.Add(this, &PlayerStorage::OnUiWindowCloseClicked);
    ui.RegisterOnBackButtonCallback({this, &PlayerStorage::OnUiWindowCloseClicked});

    const Ref<SmartObjectsInteractor> interactor = smartObject->GetInteractor();
    // When this is null the carried desk is shown empty, and both drop handlers return without
    // moving anything.
    interactorEquipment = interactor ? interactor->GetComponent<EquipmentManager>() : nullptr;
    RefreshItemDesks();
    // Comes after the last wait of the routine: the waits count game seconds, which stand still
    // while the game is paused.
    PauseGame(true);
}

// The slot numbers sent by the window are indices into these two vectors, so they must be rebuilt
// after every transfer; otherwise the next drop could pick a different item from the one shown. A
// missing owner gives an empty list.
void PlayerStorage::RefreshItemDesks() {
    const Ref<PlayerStorageDataManager> storage = PlayerStorageDataManager::instance;
    interactorItemsDesk =
        interactorEquipment ? interactorEquipment->GenerateItemsDesk({}, false) : std::vector<Ref<Item>>();
    storageItemsDesk = storage ? storage->Equipment()->GenerateItemsDesk({}, false) : std::vector<Ref<Item>>();
    if (uiPlayerStorageWindow) uiPlayerStorageWindow->UpdateItemDesks(interactorItemsDesk, storageItemsDesk);
}

void PlayerStorage::OnPlayerCarryItem(int slotIndex) {
    const Ref<PlayerStorageDataManager> storage = PlayerStorageDataManager::instance;
    if (!storage || !interactorEquipment || slotIndex < 0 || slotIndex >= Count(storageItemsDesk)) return;
    const Ref<Item> item = storageItemsDesk[slotIndex];
    if (!item) return;
    // Only this direction asks for room. A refusal leaves both desks as they were, so they need no
    // refresh.
    if (!interactorEquipment->backpack->CanPack(item)) {
        NotifyManager::instance->ShowCenterNotification(CANT_CARRY_TEXT);
        return;
    }
    EquipmentManager::TransferItem(item, storage->Equipment(), interactorEquipment);
    // Runs before the desks are generated, so that they list the storage as this call leaves it.
    storage->RefreshInfinitude();
    RefreshItemDesks();
}

void PlayerStorage::OnPlayerStoreItem(int slotIndex) {
    const Ref<PlayerStorageDataManager> storage = PlayerStorageDataManager::instance;
    if (!storage || !interactorEquipment || slotIndex < 0 || slotIndex >= Count(interactorItemsDesk)) return;
    const Ref<Item> item = interactorItemsDesk[slotIndex];
    if (!item) return;
    EquipmentManager::TransferItem(item, interactorEquipment, storage->Equipment());
    storage->RefreshInfinitude();
    RefreshItemDesks();
}

void PlayerStorage::OnUiWindowCloseClicked() {
    // The window's close button and the back button both lead here; once the reference is cleared,
    // a second call returns without starting another Closing.
    if (!uiPlayerStorageWindow) return;
    Ui::UIManager& ui = *Ui::UIManager::instance;
    ui.CloseWindow(Ui::UIEnumIdentifier::UIPlayerStorageWindow);
    uiPlayerStorageWindow->OnDropItemOnCarryArea.Remove(this, &PlayerStorage::OnPlayerCarryItem);
    uiPlayerStorageWindow->OnDropItemOnStoreArea.Remove(this, &PlayerStorage::OnPlayerStoreItem);
    uiPlayerStorageWindow->OnOutsideCloseButtonClicked.Remove(this, &PlayerStorage::OnUiWindowCloseClicked);
    ui.UnregisterOnBackButtonCallback({this, &PlayerStorage::OnUiWindowCloseClicked});
    uiPlayerStorageWindow = nullptr;
    SetJoysticksVisible(true);
    StartRoutine(Closing(true));
}

Routine PlayerStorage::Closing(bool releasePause) {
    if (const Ref<HudManager> hud = HudManager::instance) {
        hud->UpdateReadItems();
        hud->UpdatePlayerCharm();
    }
    // Must precede the wait below: with the game still paused, the lid's game seconds would not
    // pass and the interaction would never be ended.
    if (releasePause) PauseGame(false);
    if (const Ref<AbstractCharacterController> controller = InteractorController()) {
        controller->StopInteractionAnimation();
    }
    PlayLid(-1);
    co_await Seconds(LID_TIME);
    // Freed only after the lid has had its time to shut, so that a new use does not start on a
    // chest that is still closing.
    smartObject->FreeInteraction();
    smartObject->EndInteraction();
}

}  // namespace SmartObjects
