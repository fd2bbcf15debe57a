/*
 * Turns happenings in watched parts of a level into story events. Most kinds add a callback to an
 * event of the watched part as they are created or started, and that callback ends in Fire. The
 * health kind compares a value each frame instead, and the collider kind answers the engine's own
 * entry call. The sequence step at the end sets the flag and runs the actions itself, because its
 * report of being done must come between them.
 */
#include "game/scripting/events/event_triggers.h"

#include "engine/physics/collider.h"
#include "game/characters/character_component.h"
#include "game/core/tags.h"
#include "game/items/backpack.h"
#include "game/items/item.h"
#include "game/level_objects/pickups/key_to_activate_logic.h"
#include "game/level_objects/routes/object_displacer.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/level_objects/spawners/spawner_component.h"
#include "game/scripting/cutscene_manager.h"
#include "game/scripting/game_actions_composer.h"

namespace EventsSystem {

void ChosenCallbackEventTrigger::OnCreate() {
    if (Event<>* watched = Watched()) watched->Add(this, &ChosenCallbackEventTrigger::OnWatched);
}

// Watched is worked out afresh here, so the reference and callbackType must still be those used in
// OnCreate. Otherwise the removal would go to another event and leave the first callback attached.
void ChosenCallbackEventTrigger::OnDestroy() {
    if (Event<>* watched = Watched()) watched->Remove(this, &ChosenCallbackEventTrigger::OnWatched);
}

void ColliderEventTrigger::OnTriggerEnter(Collider& other) {
    if (HasTag(other.GetObject(), Tags::Player)) Fire();
}

void ComposerEventTrigger::Describe(Type<ComposerEventTrigger>& type) {
    DescribeTrigger(type);
    type.Field("theComposer", &ComposerEventTrigger::theComposer).Required();
    type.Field("callbackType", &ComposerEventTrigger::callbackType);
}

Event<>* ComposerEventTrigger::Watched() const {
    if (!theComposer) return nullptr;
    switch (callbackType) {
        case ComposerCallbackTypeEnum::On_Activate: return &theComposer->OnActivate;
        case ComposerCallbackTypeEnum::On_Done: return &theComposer->OnDone;
    }
    // Reached when the stored number names no enumerator, such as 2 where the list has only 0 and
    // 1. The null keeps OnCreate and OnDestroy from touching any event.
    return nullptr;
}

void CutsceneEventTrigger::Describe(Type<CutsceneEventTrigger>& type) {
    DescribeTrigger(type);
    type.Field("cutsceneId", &CutsceneEventTrigger::cutsceneId);
}

// The manager is looked up only here, so with none present at this moment the trigger stays
// silent.
void CutsceneEventTrigger::OnStart() {
    if (const Ref<CutsceneManager> cutscenes = CutsceneManager::instance)
        cutscenes->OnCutsceneFinish.Add(this, &CutsceneEventTrigger::OnCutsceneFinish);
}

// The manager reports every cutscene through one event, so the id picks out the one that counts.
void CutsceneEventTrigger::OnCutsceneFinish(CutsceneEnum finished) {
    if (finished == cutsceneId) Fire();
}

void KeyLogicActivatedByEventTrigger::Describe(Type<KeyLogicActivatedByEventTrigger>& type) {
    DescribeTrigger(type);
    type.Field("objectToObserve", &KeyLogicActivatedByEventTrigger::objectToObserve).Required();
}

void KeyLogicActivatedByEventTrigger::OnCreate() {
    if (objectToObserve)
        objectToObserve->OnLogicActivated.Add(this, &KeyLogicActivatedByEventTrigger::OnLogicActivated);
}

// Detaches before firing, so that a further raise, even one caused by the event's own actions,
// cannot fire it twice. The reference needs no check, since this runs only if OnCreate found it
// set.
void KeyLogicActivatedByEventTrigger::OnLogicActivated() {
    objectToObserve->OnLogicActivated.Remove(this, &KeyLogicActivatedByEventTrigger::OnLogicActivated);
    Fire();
}

void KiMetricEventTrigger::Describe(Type<KiMetricEventTrigger>& type) {
    DescribeTrigger(type);
    type.Field("healthableToObserve", &KiMetricEventTrigger::healthableToObserve).Required();
    type.Field("kiMetric", &KiMetricEventTrigger::kiMetric);
}

// Nothing remembers an earlier firing. With kiMetric at 30 and health of 31, 30, 29 and 28 on
// successive frames, the event fires on the last two.
void KiMetricEventTrigger::OnFrame() {
    if (healthableToObserve && healthableToObserve->GetHealth() < kiMetric) Fire();
}

void ObjectDisplacerEventTrigger::Describe(Type<ObjectDisplacerEventTrigger>& type) {
    DescribeTrigger(type);
    type.Field("objectDisplacerToObserve", &ObjectDisplacerEventTrigger::objectDisplacerToObserve).Required();
}

void ObjectDisplacerEventTrigger::OnStart() {
    if (objectDisplacerToObserve)
        objectDisplacerToObserve->OnCompletedMovement.Add(this, &ObjectDisplacerEventTrigger::OnWatched);
}

void ReceivedQuestItemEventTrigger::Describe(Type<ReceivedQuestItemEventTrigger>& type) {
    DescribeTrigger(type);
    type.Field("questItemId", &ReceivedQuestItemEventTrigger::questItemId);
    // Not marked Required, unlike the other kinds' references. Left empty, OnStart attaches
    // nothing.
    type.Field("backpackToObserve", &ReceivedQuestItemEventTrigger::backpackToObserve);
}

void ReceivedQuestItemEventTrigger::OnStart() {
    if (backpackToObserve)
        backpackToObserve->OnReceivedQuestItem.Add(this, &ReceivedQuestItemEventTrigger::OnReceivedQuestItem);
}

// The item and its data are tested before the id is read, so an item without data is passed over.
void ReceivedQuestItemEventTrigger::OnReceivedQuestItem(Ref<Item> item) {
    if (item && item->itemData && item->itemData->id == questItemId) Fire();
}

void RouteGuideEndedGuideEventTrigger::Describe(Type<RouteGuideEndedGuideEventTrigger>& type) {
    DescribeTrigger(type);
    type.Field("characterToObserve", &RouteGuideEndedGuideEventTrigger::characterToObserve).Required();
}

void RouteGuideEndedGuideEventTrigger::OnCreate() {
    if (characterToObserve) characterToObserve->OnEndedGuide.Add(this, &RouteGuideEndedGuideEventTrigger::OnEndedGuide);
}

// Detaches first because the event's handlers may order a new guide, and the end of that one must
// not fire this trigger again.
void RouteGuideEndedGuideEventTrigger::OnEndedGuide() {
    characterToObserve->OnEndedGuide.Remove(this, &RouteGuideEndedGuideEventTrigger::OnEndedGuide);
    Fire();
}

void RouteGuideLostGuidedEventTrigger::Describe(Type<RouteGuideLostGuidedEventTrigger>& type) {
    DescribeTrigger(type);
    type.Field("characterToObserve", &RouteGuideLostGuidedEventTrigger::characterToObserve).Required();
}

// The callback stays attached after firing, so each later loss of the guided character counts too.
void RouteGuideLostGuidedEventTrigger::OnCreate() {
    if (characterToObserve) characterToObserve->OnLostGuided.Add(this, &RouteGuideLostGuidedEventTrigger::OnWatched);
}

void SmartObjectCallbackEventTrigger::Describe(Type<SmartObjectCallbackEventTrigger>& type) {
    DescribeTrigger(type);
    type.Field("smartObject", &SmartObjectCallbackEventTrigger::smartObject).Required();
    type.Field("callbackType", &SmartObjectCallbackEventTrigger::callbackType);
}

// The pointer leads into the smart object itself, so callers use it at once and do not keep it.
Event<>* SmartObjectCallbackEventTrigger::Watched() const {
    if (!smartObject) return nullptr;
    switch (callbackType) {
        case SmartObjectCallbackTypeEnum::On_Play_Interaction: return &smartObject->OnPlayInteraction;
        case SmartObjectCallbackTypeEnum::On_Free_Interaction: return &smartObject->OnFreeInteraction;
        case SmartObjectCallbackTypeEnum::On_End_Interaction: return &smartObject->OnEndInteraction;
    }
    return nullptr;
}

void SpawnerCallbackEventTrigger::Describe(Type<SpawnerCallbackEventTrigger>& type) {
    DescribeTrigger(type);
    type.Field("spawner", &SpawnerCallbackEventTrigger::spawner).Required();
    type.Field("callbackType", &SpawnerCallbackEventTrigger::callbackType);
}

Event<>* SpawnerCallbackEventTrigger::Watched() const {
    if (!spawner) return nullptr;
    switch (callbackType) {
        case SpawnerCallbackTypeEnum::On_Activated: return &spawner->OnActivatedCustomAction;
        case SpawnerCallbackTypeEnum::On_Done: return &spawner->OnDoneCustomAction;
    }
    return nullptr;
}

}  // namespace EventsSystem

void EventTriggerGameAction::Describe(Type<EventTriggerGameAction>& type) {
    DescribeTrigger(type);
    type.Field("justSave", &EventTriggerGameAction::justSave);
}

// With both flags off, only the actions run, after the report. With activate alone, the flag is
// set, the step reports, then the actions run. With justSave, the flag is set whatever activate
// says, and no actions follow.
void EventTriggerGameAction::OnActivated() {
    // The report may go straight on to a save or to the level's end, which must find the flag already set.
    if (activate || justSave) ActivateEvent();
    Done();
    // justSave and eventId are read after the report, so whatever Done sets going must not destroy
    // this step on the spot.
    if (!justSave) TriggerEvent();
}
