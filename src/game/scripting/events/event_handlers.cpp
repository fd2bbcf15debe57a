/*
 * Carries out the effects of story events, such as switching objects on or off, changing a
 * character, moving things and showing text. Each `Describe` publishes a handler's fields under
 * fixed names, in nearly all cases with an operation that applies them. Entries of lists and the
 * global managers are tested and skipped when absent, while targets marked as required are used
 * without a test, apart from the composer to activate, and so must be set beforehand. Two effects
 * outlast the call: the delayed switching of objects, and the dialogue line that counts down in a
 * routine.
 */
#include "game/scripting/events/event_handlers.h"

#include "engine/physics/collider.h"
#include "game/characters/character_component.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/core/statistics_manager.h"
#include "game/input_camera/camera/camera_controller.h"
#include "game/items/backpack.h"
#include "game/items/item.h"
#include "game/level_objects/routes/object_displacer.h"
#include "game/level_objects/routes/patrol_route.h"
#include "game/level_objects/smart_objects/loot_holder.h"
#include "game/scripting/game_actions_composer.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/hud/ui_hud_simple_dialogue_component.h"
#include "game/ui/framework/notify_manager.h"

namespace EventsSystem {

// The quoted names are separate from the C++ ones: renaming a member does not change the name
// under which it is published, and several handlers publish different methods under the same
// operation name.
void ActivateComposerEventHandler::Describe(Type<ActivateComposerEventHandler>& type) {
    type.Base<IEventHandler>();
    type.Field("composerToActivate", &ActivateComposerEventHandler::composerToActivate).Required();
    type.Field("composerIsCinematic", &ActivateComposerEventHandler::composerIsCinematic);
    type.Operation("ApplyActivationAndDeactivation", &ActivateComposerEventHandler::ApplyActivationAndDeactivation);
}

void ActivateComposerEventHandler::ApplyActivationAndDeactivation() {
    // `composerIsCinematic` is just handed on; what it changes is up to the composer. An empty
    // reference makes the event do nothing.
    if (composerToActivate) composerToActivate->Activate(composerIsCinematic);
}

void ActivateDeactivateObjectsEventHandler::Describe(Type<ActivateDeactivateObjectsEventHandler>& type) {
    type.Base<IEventHandler>();
    type.Field("triggerDelay", &ActivateDeactivateObjectsEventHandler::triggerDelay);
    type.Field("objectsToActivate", &ActivateDeactivateObjectsEventHandler::objectsToActivate);
    type.Field("objectsToDeactivate", &ActivateDeactivateObjectsEventHandler::objectsToDeactivate);
    type.Operation("ApplyActivationAndDeactivation",
                   &ActivateDeactivateObjectsEventHandler::ApplyActivationAndDeactivation);
}

void ActivateDeactivateObjectsEventHandler::Apply() {
    // A delay of zero or less takes the other branch, so the objects are switched before this
    // method returns. With a delay, the lists are read when the time is up, not now.
    if (triggerDelay > 0) {
        CallAfter(triggerDelay, {this, &ActivateDeactivateObjectsEventHandler::ApplyActivationAndDeactivation});
    } else {
        ApplyActivationAndDeactivation();
    }
}

void ActivateDeactivateObjectsEventHandler::ApplyActivationAndDeactivation() {
    for (const Ref<SceneObject>& object : objectsToActivate) {
        if (object) object->SetActive(true);
    }
    // Comes second on purpose of order: an object in both lists is first activated and then ends
    // up inactive.
    for (const Ref<SceneObject>& object : objectsToDeactivate) {
        if (object) object->SetActive(false);
    }
}

void ActiveRouteGuideEventHandler::Describe(Type<ActiveRouteGuideEventHandler>& type) {
    type.Base<IEventHandler>();
    // Adds fields through a shared description instead of listing them here, so a field added
    // there is published by this handler too.
    DescribeFields(type);
    type.Operation("ActivateRouteGuide", &ActiveRouteGuideEventHandler::ActivateRouteGuide);
}

void ChangeCharacterTechniqueEventHandler::Describe(Type<ChangeCharacterTechniqueEventHandler>& type) {
    type.Base<IEventHandler>();
    DescribeFields(type);
    type.Operation("ApplyChange", &ChangeCharacterTechniqueEventHandler::ApplyChange);
}

void ChangeCharacterTechniqueEventHandler::OnCreate() {
    // The controller is looked up once, before the base class's `OnCreate` runs, so it is known to
    // whatever that sets going. A character assigned later does not update it, and without a
    // character it stays unset.
    if (character) characterController = character->GetComponent<AbstractCharacterController>();
    IEventHandler::OnCreate();
}

void ChangeChattyNpcEventHandler::Describe(Type<ChangeChattyNpcEventHandler>& type) {
    type.Base<IEventHandler>();
    type.Field("chattyNpc", &ChangeChattyNpcEventHandler::chattyNpc).Required();
    type.Field("lines", &ChangeChattyNpcEventHandler::lines);
    type.Field("isExtended", &ChangeChattyNpcEventHandler::isExtended);
    type.Field("timeToFreeTheInteraction", &ChangeChattyNpcEventHandler::timeToFreeTheInteraction);
    type.Field("rotateToTalk", &ChangeChattyNpcEventHandler::rotateToTalk);
    type.Operation("ChangeChattyNpcValues", &ChangeChattyNpcEventHandler::ChangeChattyNpcValues);
}

// Replaces all four values together. There are no flags to leave one out, so a field left at its
// default overwrites the character's own value as well.
void ChangeChattyNpcEventHandler::ChangeChattyNpcValues() {
    chattyNpc->lines = lines;
    chattyNpc->isExtended = isExtended;
    chattyNpc->timeToFreeTheInteraction = timeToFreeTheInteraction;
    chattyNpc->rotateToTalk = rotateToTalk;
}

void ChangeHealthableEventHandler::Describe(Type<ChangeHealthableEventHandler>& type) {
    type.Base<IEventHandler>();
    type.Field("targetHealthable", &ChangeHealthableEventHandler::targetHealthable).Required();
    type.Field("ki", &ChangeHealthableEventHandler::ki);
    type.Field("keepCurrentKiValue", &ChangeHealthableEventHandler::keepCurrentKiValue);
    type.Field("lockKiAtMinValue", &ChangeHealthableEventHandler::lockKiAtMinValue);
    type.Field("kiLockMinValue", &ChangeHealthableEventHandler::kiLockMinValue);
    type.Operation("ApplyChange", &ChangeHealthableEventHandler::ApplyChange);
}

void ChangeHealthableEventHandler::ApplyChange() {
    // The health is written before the lock fields, so `SetHealth` still runs under the lock that
    // the target had until now. When the current value is kept, `ki` is ignored.
    if (!keepCurrentKiValue) targetHealthable->SetHealth(ki);
    // Written in either case: an event can change the lock alone by keeping the current value.
    targetHealthable->lockHealthAtMinValue = lockKiAtMinValue;
    targetHealthable->healthLockMinValue = kiLockMinValue;
}

void CombatHudEventHandler::Describe(Type<CombatHudEventHandler>& type) {
    type.Base<IEventHandler>();
    type.Field("canShowExitCombatButton", &CombatHudEventHandler::canShowExitCombatButton);
    type.Operation("ApplyActivationAndDeactivation", &CombatHudEventHandler::ApplyActivationAndDeactivation);
}

void CombatHudEventHandler::ApplyActivationAndDeactivation() {
    // The setting is not stored for later: if no HUD exists at this moment, the event has no
    // effect.
    if (const Ref<HudManager> hud = HudManager::instance) hud->canShowExitCombatButton = canShowExitCombatButton;
}

void EnableDisableCollidersEventHandler::Describe(Type<EnableDisableCollidersEventHandler>& type) {
    type.Base<IEventHandler>();
    type.Field("collidersToEnable", &EnableDisableCollidersEventHandler::collidersToEnable);
    type.Field("collidersToDisable", &EnableDisableCollidersEventHandler::collidersToDisable);
    type.Operation("ApplyActivationAndDeactivation",
                   &EnableDisableCollidersEventHandler::ApplyActivationAndDeactivation);
}

// Enabling comes before disabling, so a collider named in both lists ends up disabled. Empty
// entries are skipped and do not stop the rest.
void EnableDisableCollidersEventHandler::ApplyActivationAndDeactivation() {
    for (const Ref<Collider>& collider : collidersToEnable) {
        if (collider) collider->SetEnabled(true);
    }
    for (const Ref<Collider>& collider : collidersToDisable) {
        if (collider) collider->SetEnabled(false);
    }
}

void EnableDisableComponentsEventHandler::Describe(Type<EnableDisableComponentsEventHandler>& type) {
    type.Base<IEventHandler>();
    type.Field("componentsToEnable", &EnableDisableComponentsEventHandler::componentsToEnable);
    type.Field("componentsToDisable", &EnableDisableComponentsEventHandler::componentsToDisable);
    type.Operation("ApplyActivationAndDeactivation",
                   &EnableDisableComponentsEventHandler::ApplyActivationAndDeactivation);
}

// Switches single components and leaves the active state of their objects alone, unlike the
// handler for whole objects. A component in both lists ends up disabled.
void EnableDisableComponentsEventHandler::ApplyActivationAndDeactivation() {
    for (const Ref<Component>& component : componentsToEnable) {
        if (component) component->SetEnabled(true);
    }
    for (const Ref<Component>& component : componentsToDisable) {
        if (component) component->SetEnabled(false);
    }
}

void LootHolderEventHandler::Describe(Type<LootHolderEventHandler>& type) {
    type.Base<IEventHandler>();
    type.Field("handlerType", &LootHolderEventHandler::handlerType);
    type.Field("lootHolderTarget", &LootHolderEventHandler::lootHolderTarget).Required();
}

void LootHolderEventHandler::Apply() {
    // The switch has no default, so a new handler type does nothing until it gets a case here.
    switch (handlerType) {
        case HandlerType::Unlock: lootHolderTarget->Unlock(); break;
    }
}

void MoveObjectEventHandler::Describe(Type<MoveObjectEventHandler>& type) {
    type.Base<IEventHandler>();
    type.Field("objectToMove", &MoveObjectEventHandler::objectToMove).Required();
    type.Field("targetTransform", &MoveObjectEventHandler::targetTransform).Required();
    type.Operation("MoveObject", &MoveObjectEventHandler::MoveObject);
}

void MoveObjectEventHandler::MoveObject() {
    // Copies the position and rotation once; the object does not follow the target if that moves
    // afterwards.
    objectToMove->SetPose(targetTransform->Position(), targetTransform->Rotation());
    // Not every moved object is a character, so the controller is optional. Where there is one, it
    // is stopped and reset after the move, so that it does not carry on from the old place with
    // the movement it had.
    if (const Ref<AbstractCharacterController> controller =
            objectToMove->GetObject().GetComponent<AbstractCharacterController>()) {
        controller->StopMovement();
        controller->Reset();
    }
}

void ObjectDisplacerEventHandler::Describe(Type<ObjectDisplacerEventHandler>& type) {
    type.Base<IEventHandler>();
    type.Field("targetObjectDisplacer", &ObjectDisplacerEventHandler::targetObjectDisplacer).Required();
    type.Field("operationType", &ObjectDisplacerEventHandler::operationType);
    type.Operation("ApplyActivationAndDeactivation", &ObjectDisplacerEventHandler::ApplyActivationAndDeactivation);
}

void ObjectDisplacerEventHandler::ApplyActivationAndDeactivation() {
    // Here too, a value without a case leaves the displacer as it is.
    switch (operationType) {
        case OperationType::PLAY: targetObjectDisplacer->Play(); break;
        case OperationType::FORCE_STOP: targetObjectDisplacer->ForceStop(); break;
    }
}

void PlaySimpleDialogueEventHandler::Describe(Type<PlaySimpleDialogueEventHandler>& type) {
    type.Base<IEventHandler>();
    type.Field("targetCharacter", &PlaySimpleDialogueEventHandler::targetCharacter).Required();
    type.Field("text", &PlaySimpleDialogueEventHandler::text);
    type.Field("time", &PlaySimpleDialogueEventHandler::time);
    type.Field("canSkip", &PlaySimpleDialogueEventHandler::canSkip);
    type.Operation("PlayDialogue", &PlaySimpleDialogueEventHandler::PlayDialogue);
}

void PlaySimpleDialogueEventHandler::OnCreate() {
    IEventHandler::OnCreate();
    timeCounter = 0;
}

// Shows one line and hands its timing to `ShowLine`. The counter is reset before the HUD is
// tested, so it is 0 even when nothing can be shown.
void PlaySimpleDialogueEventHandler::PlayDialogue() {
    timeCounter = 0;
    const Ref<HudManager> hud = HudManager::instance;
    if (!hud) return;
    const Ref<UIHudSimpleDialogueComponent> balloon = hud->PlaySimpleDialog(
        {DialogLineStruct{.owner = targetCharacter, .text = text, .time = time, .side = DialogLineStruct::RIGHT_SIDE}},
        canSkip);
    // The routine is started on the balloon and not on this handler, so that the line can still be
    // counted down and removed once the handler is gone. The duration is passed along for the same
    // reason, and `self` is tested on each use.
    if (balloon) balloon->StartRoutine(ShowLine(this, balloon, time));
}

Routine PlaySimpleDialogueEventHandler::ShowLine(Ref<PlaySimpleDialogueEventHandler> self,
                                                 Ref<UIHudSimpleDialogueComponent> balloon, float time) {
    // Counted here, so that a line played again while this one shows does not shorten it.
    float shown = 0;
    // With a `time` of 2 and frames of 0.5, `shown` goes 0.5, 1, 1.5, 2, and the loop ends after
    // four frames. A `time` of zero or less skips the loop, and the balloon goes at once.
    // Completed dialogues end it early.
    while (shown < time && !balloon->dialoguesCompleted) {
        shown += Time::Delta();
        // The handler's counter is a mere copy of the progress; the loop does not read it back.
        // While two lines overlap, it holds whichever was written last.
        if (self) self->timeCounter = shown;
        co_await NextFrame();
    }
    // Reached by both ways out of the loop, so the balloon's whole object is removed whether the
    // time ran out or the dialogue was completed.
    Destroy(balloon->GetObject());
}

void RecordAnalyticsEventHandler::EventParameter::Describe(Type<EventParameter>& type) {
    type.Field("name", &EventParameter::name);
    type.Field("value", &EventParameter::value);
}

void RecordAnalyticsEventHandler::Describe(Type<RecordAnalyticsEventHandler>& type) {
    type.Base<IEventHandler>();
    type.Field("analyticsEventName", &RecordAnalyticsEventHandler::analyticsEventName);
    type.Field("analyticsEventParameters", &RecordAnalyticsEventHandler::analyticsEventParameters);
    type.Operation("ApplyActivationAndDeactivation", &RecordAnalyticsEventHandler::ApplyActivationAndDeactivation);
}

void RemoveQuestItemEventHandler::Describe(Type<RemoveQuestItemEventHandler>& type) {
    type.Base<IEventHandler>();
    type.Field("questItemId", &RemoveQuestItemEventHandler::questItemId);
    type.Field("targetBackpack", &RemoveQuestItemEventHandler::targetBackpack);
    type.Operation("RemoveQuestItem", &RemoveQuestItemEventHandler::RemoveQuestItem);
}

void RemoveQuestItemEventHandler::RemoveQuestItem() {
    // An empty id means that no item was chosen, and is turned away before the search.
    if (!targetBackpack || questItemId.empty()) return;
    // One call removes at most one item. If the backpack does not have it, the event ends quietly,
    // so it may run again without harm to the other items.
    const Ref<Item> item = targetBackpack->GetQuestItemById(questItemId);
    if (!item) return;
    // The item leaves the backpack before it is destroyed; the other way round, the backpack would
    // be asked to unpack an object already given up for destruction.
    targetBackpack->UnpackQuestItem(item);
    Destroy(item->GetObject());
}

void RotateToTransformEventHandler::Describe(Type<RotateToTransformEventHandler>& type) {
    type.Base<IEventHandler>();
    type.Field("characterComponent", &RotateToTransformEventHandler::characterComponent).Required();
    type.Field("transformToLook", &RotateToTransformEventHandler::transformToLook).Required();
    type.Operation("ActivateRotate", &RotateToTransformEventHandler::ActivateRotate);
}

void RotateToTransformEventHandler::ActivateRotate() {
    // Points from the character to the target: from (1, 0, 1) to (4, 0, 1) it is (3, 0, 0). It is
    // not normalized and keeps any difference in height.
    const Vec3 direction = transformToLook->Position() - characterComponent->GetTransform().Position();
    characterComponent->SmoothRotation_OneCall(direction, 360);
}

void ShowNotificationHandler::Describe(Type<ShowNotificationHandler>& type) {
    type.Base<IEventHandler>();
    type.Field("type", &ShowNotificationHandler::type);
    type.Field("text", &ShowNotificationHandler::text);
    type.Field("haveTitle", &ShowNotificationHandler::haveTitle);
    type.Field("titleText", &ShowNotificationHandler::titleText);
    type.Field("sideOffView", &ShowNotificationHandler::sideOffView);
    type.Field("time", &ShowNotificationHandler::time);
    type.Operation("ShowNotification", &ShowNotificationHandler::ShowNotification);
}

void ShowNotificationHandler::ShowNotification() {
    const Ref<NotifyManager> notify = NotifyManager::instance;
    if (!notify) return;
    // Each kind uses a part of the fields: `sideOffView` counts for the simple push alone, the
    // title fields for the center alone and `time` for the top alone. Values set for another kind
    // are ignored.
    switch (type) {
        case NotificationType::SimplePush: notify->ShowSimplePushNotification(text, sideOffView); break;
        case NotificationType::Center: notify->ShowCenterNotification(text, haveTitle, titleText); break;
        case NotificationType::Top: notify->ShowTopNotification(text, time); break;
    }
}

void TeleportCameraEventHandler::Describe(Type<TeleportCameraEventHandler>& type) {
    type.Base<IEventHandler>();
    type.Field("transformToTeleport", &TeleportCameraEventHandler::transformToTeleport).Required();
    type.Operation("ApplyActivationAndDeactivation", &TeleportCameraEventHandler::ApplyActivationAndDeactivation);
}

// Passes on just the position; the rotation of `transformToTeleport` has no effect. Without a
// camera controller nothing happens.
void TeleportCameraEventHandler::ApplyActivationAndDeactivation() {
    if (const Ref<CameraController> camera = CameraController::instance)
        camera->TeleportCamera(transformToTeleport->Position());
}

void TriggerStatisticsEventHandler::Describe(Type<TriggerStatisticsEventHandler>& type) {
    type.Base<IEventHandler>();
    type.Field("statisticToTrigger", &TriggerStatisticsEventHandler::statisticToTrigger);
    type.Operation("TriggerStatistics", &TriggerStatisticsEventHandler::TriggerStatistics);
}

void TriggerStatisticsEventHandler::TriggerStatistics() {
    // Without a manager the statistic is not triggered, and nothing is kept to make up for it
    // later.
    if (const Ref<StatisticsManager> statistics = StatisticsManager::instance)
        statistics->TriggerStatistic(statisticToTrigger);
}

}  // namespace EventsSystem
