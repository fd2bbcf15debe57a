#pragma once

#include "engine/animation/clip_set.h"
#include "engine/core.h"
#include "game/characters/controllers/abstract_character_controller.h"

class ClipPlayer;
class EquipmentManager;
class Item;

namespace Ui {
class UIPlayerStorageWindow;
}  // namespace Ui

namespace SmartObjects {

class SmartObject;

/// The castle's storage chest. Using it opens the lid and the storage window and pauses the game; the player drags
/// items between what he carries and what the chest keeps; closing the window shuts the lid and ends the interaction.
/// What it keeps is `PlayerStorageDataManager`'s.
class PlayerStorage : public Component, public Singleton<PlayerStorage> {
public:
    static constexpr std::string_view OPEN_CLIP_NAME = "openning";
    static constexpr std::string_view CANT_CARRY_TEXT = "You can't carry it, your inventory is full!";

    static void Describe(Type<PlayerStorage>& type);

    /// Bound to the smart object's `OnPlayInteraction`: the opening routine.
    void PlayInteraction();
    // The window's events.
    /// A stored item dropped on the carried side; refused when the hero's backpack cannot take it.
    void OnPlayerCarryItem(int slotIndex);
    /// A carried item dropped on the stored side; the chest always has room.
    void OnPlayerStoreItem(int slotIndex);
    void OnUiWindowCloseClicked();
    /// Both lists anew, and shown.
    void RefreshItemDesks();

    Ref<SmartObjects::SmartObject> SmartObject() const { return smartObject; }

    AbstractCharacterController::InteractionType interactionType =
        AbstractCharacterController::InteractionType::OpenChest;
    ClipRef openClip;  // the lid's

private:
    void OnCreate() override;

    Routine Opening();
    /// `releasePause` is false when the window never opened, and so never paused the game.
    Routine Closing(bool releasePause);
    /// The hero's, who is using the chest.
    Ref<AbstractCharacterController> InteractorController() const;
    /// Forwards, or backwards from where it stands.
    void PlayLid(float speed) const;

    Ref<ClipPlayer> theAnimation;
    Ref<SmartObjects::SmartObject> smartObject;
    Ref<EquipmentManager> interactorEquipment;  // while the window is open
    std::vector<Ref<Item>> interactorItemsDesk;
    std::vector<Ref<Item>> storageItemsDesk;
    Ref<Ui::UIPlayerStorageWindow> uiPlayerStorageWindow;
};

}  // namespace SmartObjects
