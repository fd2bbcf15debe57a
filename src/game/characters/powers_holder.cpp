/*
 * Parents a piece to the powers holder, or to the owner when there is none, then sets its place
 * and facing.
 */
#include "game/characters/powers_holder.h"

#include "game/characters/controllers/abstract_character_controller.h"

void HangOnPowersHolder(SceneObject& piece, SceneObject& owner, const AbstractCharacterController* controller,
                        std::string_view missingWarning) {
    if (controller && controller->specialAttacksAndKiPowersHolder) {
        piece.SetParent(controller->specialAttacksAndKiPowersHolder->GetObject());
    } else {
        Log::Warning("{}{}", missingWarning, owner.name);
        piece.SetParent(owner);
    }
    // Parenting has to come first, since a local position is relative to the parent.
    piece.GetTransform().SetLocalPosition({});
    piece.GetTransform().SetRotation(owner.GetTransform().Rotation());
}
