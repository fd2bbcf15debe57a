/*
 * Carries one request at a time from the moment it is made to the moment it is played.
 * SetSmartObjectToInteract claims an object and stores it as pending; OnFrame then waits until the
 * approach rule holds, plays the object and moves it to the last-used slot.
 * CleanSmartObjectToInteract gives up a request that has not been played. The nearest search is
 * separate from this path and reads a list shared by all instances.
 */
#include "game/level_objects/smart_objects/smart_objects_interactor.h"

#include "game/level_objects/smart_objects/smart_object.h"

namespace SmartObjects {

void SmartObjectsInteractor::Describe(Type<SmartObjectsInteractor>& type) {
    type.Operation("SetSmartObjectToInteract", &SmartObjectsInteractor::SetSmartObjectToInteract);
    type.Operation("CleanSmartObjectToInteract", &SmartObjectsInteractor::CleanSmartObjectToInteract);
}

// A refused or empty request returns before anything is written, so an earlier pending object
// stays pending.
void SmartObjectsInteractor::SetSmartObjectToInteract(Ref<SmartObject> smartObject) {
    if (!smartObject || smartObject->IsInteracting() || !smartObject->IsInteractionEnabled()) return;
    smartObject->SetInteractor(this);
    smartObjectToInteract = smartObject;
}

void SmartObjectsInteractor::CleanSmartObjectToInteract() {
    if (!smartObjectToInteract) return;
    smartObjectToInteract->CleanInteractor(this);
    smartObjectToInteract = {};
}

// The limit is a squared distance: for a reach of 3 units pass 9. The answer is false until
// something has been played.
bool SmartObjectsInteractor::IsCloseToLastInteraction(float sqrDistance) const {
    return lastSmartObjectInteracted &&
           SqrDistance(GetTransform().Position(), lastSmartObjectInteracted->GetTransform().Position()) < sqrDistance;
}

Ref<SmartObject> SmartObjectsInteractor::FindNearestSmartObject() const {
    if (!allSmartObjects) return {};
    Ref<SmartObject> nearest;
    // The start value doubles as the range limit: 5 squared units is a reach of about 2.24. An
    // object at exactly that distance is skipped, and of two equally near ones the earlier in the
    // list wins.
    float nearestSqrDistance = SQR_DISTANCE_TO_FIND_NEAREST;
    for (const Ref<SmartObject>& smartObject : *allSmartObjects) {
        if (!smartObject) continue;
        const float sqrDistance = SqrDistance(GetTransform().Position(), smartObject->GetTransform().Position());
        if (sqrDistance >= nearestSqrDistance) continue;
        nearest = smartObject;
        nearestSqrDistance = sqrDistance;
    }
    if (nearest) Log::Info("[SmartObjectsInteractor] The nearest smart object is {}", nearest->GetName());
    return nearest;
}

void SmartObjectsInteractor::OnFrame() {
    // Played on arrival even when the object refuses just then: the hero has come, so it is done with.
    if (smartObjectToInteract && !smartObjectToInteract->IsInteracting() &&
        smartObjectToInteract->IsApproachingRuleSatisfied()) {
        smartObjectToInteract->PlayInteraction();
        lastSmartObjectInteracted = smartObjectToInteract;
        // Emptying the slot makes the interaction play once; otherwise the next frame could start
        // it again.
        smartObjectToInteract = {};
    }
    if (!allSmartObjects) allSmartObjects.emplace();
}

}  // namespace SmartObjects
