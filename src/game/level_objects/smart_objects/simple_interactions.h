#pragma once

#include "engine/core.h"
#include "game/characters/controllers/abstract_character_controller.h"

namespace SmartObjects {

class SmartObject;

/// The hero plays an animation for a while, and the interaction ends: a lever pulled, a shelf searched. What it
/// brings about is the work of the smart object's other listeners.
class BlankInteraction : public Component {
public:
    static void Describe(Type<BlankInteraction>& type);

    /// Bound to the smart object's play.
    void StartInteraction();

    float timer = 1;  // seconds of game time
    AbstractCharacterController::InteractionType interactionType =
        AbstractCharacterController::InteractionType::PullAndPushObjects;

private:
    void OnCreate() override;

    Routine Animation(Ref<AbstractCharacterController> hero);

    Ref<SmartObject> smartObject;
};

/// Takes its object out of the scene when its interaction ends.
class DestroyOnInteractionEnd : public Component {
public:
    static void Describe(Type<DestroyOnInteractionEnd>& type);

    /// Bound to the smart object's end. The object goes at the end of the frame, so the rest of the end still runs.
    void InteractionEnd();

private:
    void OnCreate() override;

    Ref<SmartObject> smartObject;
};

}  // namespace SmartObjects
