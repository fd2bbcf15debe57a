/*
 * Two small components hang their work on a smart object's events: one answers play with a timed
 * hero animation and then ends the interaction, the other answers the end by destroying its
 * object. Both look for the smart object beside them at creation and subscribe to nothing without
 * one.
 */
#include "game/level_objects/smart_objects/simple_interactions.h"

#include "game/level_objects/smart_objects/smart_object.h"
#include "game/level_objects/smart_objects/smart_objects_interactor.h"

namespace SmartObjects {

void BlankInteraction::Describe(Type<BlankInteraction>& type) {
    type.Field("timer", &BlankInteraction::timer);
    type.Field("interactionType", &BlankInteraction::interactionType);
}

void BlankInteraction::OnCreate() {
    smartObject = GetComponent<SmartObject>();
    if (smartObject) smartObject->OnPlayInteraction.Add(this, &BlankInteraction::StartInteraction);
}

void BlankInteraction::StartInteraction() {
    const Ref<SmartObjectsInteractor> interactor = smartObject->GetInteractor();
    StartRoutine(Animation(interactor ? interactor->GetComponent<AbstractCharacterController>()
                                      : Ref<AbstractCharacterController>()));
}

// The hero is passed in because ending the interaction clears the interactor. Without a hero the
// wait still runs, so the interaction always lasts `timer` seconds.
Routine BlankInteraction::Animation(Ref<AbstractCharacterController> hero) {
    if (hero) hero->PlayInteractionAnimation(interactionType);
    co_await Seconds(timer);
    if (hero) hero->StopInteractionAnimation();
    smartObject->FreeInteraction();
    smartObject->EndInteraction();
}

void DestroyOnInteractionEnd::Describe(Type<DestroyOnInteractionEnd>& /*type*/) {}

void DestroyOnInteractionEnd::OnCreate() {
    smartObject = GetComponent<SmartObject>();
    if (smartObject) smartObject->OnEndInteraction.Add(this, &DestroyOnInteractionEnd::InteractionEnd);
}

void DestroyOnInteractionEnd::InteractionEnd() {
    // Unsubscribing first means a second end cannot ask for the destruction again.
    smartObject->OnEndInteraction.Remove(this, &DestroyOnInteractionEnd::InteractionEnd);
    Destroy(GetObject());
}

}  // namespace SmartObjects
