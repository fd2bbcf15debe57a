/*
 * Turns the player's entry into a volume into a single request to the tutorial manager.
 */
#include "game/scripting/tutorial/tutorial_trigger_component.h"

#include "engine/physics/collider.h"
#include "game/core/tags.h"
#include "game/scripting/tutorial/tutorial_manager.h"

void TutorialTriggerComponent::Describe(Type<TutorialTriggerComponent>& type) {
    type.Field("tutorialId", &TutorialTriggerComponent::tutorialId);
    type.Field("firstActive", &TutorialTriggerComponent::firstActive);
}

void TutorialTriggerComponent::OnTriggerEnter(Collider& other) {
    if (!firstActive || !HasTag(other.GetObject(), Tags::Player)) return;
    if (!TutorialManager::instance) return Log::Warning("[TutorialTriggerComponent] There is no TutorialManager.");
    TutorialManager::instance->ShowSideTutorial(tutorialId, true);
    // Cleared last, so an entry that finds no manager leaves the trigger armed for the next one.
    firstActive = false;
}
