#pragma once

#include "engine/core.h"
#include "game/core/game_state_statistics.h"
#include "game/level_objects/smart_objects/chatty_npc.h"
#include "game/scripting/character_changes.h"
#include "game/scripting/events/event_interfaces.h"
#include "game/ui/framework/simple_notification_start_position.h"

class AbstractCharacterController;
class Backpack;
class CharacterComponent;
class Collider;
class GameActionsComposer;
class Healthable;
class ObjectDisplacer;
class UIHudSimpleDialogueComponent;

namespace SmartObjects {
class LootHolder;
}

// What the level does when a story event fires, and again, at once, each time a level starts with the event active.
// Each kind has one apply operation, published under its own name.

namespace EventsSystem {

/// Starts a composer. One that runs, or that has ended and cannot run again, ignores it.
class ActivateComposerEventHandler : public IEventHandler {
public:
    static void Describe(Type<ActivateComposerEventHandler>& type);

    void ApplyActivationAndDeactivation();

    Ref<GameActionsComposer> composerToActivate;
    bool composerIsCinematic = true;

private:
    void Apply() override { ApplyActivationAndDeactivation(); }
};

/// Switches objects on, then others off, at once or after a delay of game time. One in both lists ends off.
class ActivateDeactivateObjectsEventHandler : public IEventHandler {
public:
    static void Describe(Type<ActivateDeactivateObjectsEventHandler>& type);

    void ApplyActivationAndDeactivation();

    float triggerDelay = 0;  // seconds
    std::vector<Ref<SceneObject>> objectsToActivate;
    std::vector<Ref<SceneObject>> objectsToDeactivate;

private:
    void Apply() override;
};

/// Makes a character guide another along a route.
class ActiveRouteGuideEventHandler : public IEventHandler, public RouteGuideOrder {
public:
    static void Describe(Type<ActiveRouteGuideEventHandler>& type);

    void ActivateRouteGuide() { GiveRouteGuide(); }

private:
    void Apply() override { ActivateRouteGuide(); }
};

/// Changes how a character fights. Each value is written only under its own flag.
class ChangeCharacterTechniqueEventHandler : public IEventHandler, public CharacterTechniqueChange {
public:
    static void Describe(Type<ChangeCharacterTechniqueEventHandler>& type);

    void ApplyChange() { ApplyTechnique(characterController); }

private:
    /// Takes the controller beside the character first.
    void OnCreate() override;
    void Apply() override { ApplyChange(); }

    Ref<AbstractCharacterController> characterController;
};

/// Gives a talker new lines.
class ChangeChattyNpcEventHandler : public IEventHandler {
public:
    static void Describe(Type<ChangeChattyNpcEventHandler>& type);

    void ChangeChattyNpcValues();

    Ref<SmartObjects::ChattyNpc> chattyNpc;
    std::vector<SmartObjects::ChattyNpc::ChattyNpcLineStruct> lines;
    bool isExtended = false;
    float timeToFreeTheInteraction = 0;
    bool rotateToTalk = false;

private:
    void Apply() override { ChangeChattyNpcValues(); }
};

/// Sets a fighter's health and its lower bound. The names are old: every value here is health, not Ki.
class ChangeHealthableEventHandler : public IEventHandler {
public:
    static void Describe(Type<ChangeHealthableEventHandler>& type);

    void ApplyChange();

    Ref<Healthable> targetHealthable;
    float ki = 0;
    bool keepCurrentKiValue = false;  // the lock is set all the same
    bool lockKiAtMinValue = false;
    float kiLockMinValue = 0;

private:
    void Apply() override { ApplyChange(); }
};

/// Whether the HUD may offer the way out of a fight.
class CombatHudEventHandler : public IEventHandler {
public:
    static void Describe(Type<CombatHudEventHandler>& type);

    void ApplyActivationAndDeactivation();

    bool canShowExitCombatButton = false;

private:
    void Apply() override { ApplyActivationAndDeactivation(); }
};

class EnableDisableCollidersEventHandler : public IEventHandler {
public:
    static void Describe(Type<EnableDisableCollidersEventHandler>& type);

    void ApplyActivationAndDeactivation();

    std::vector<Ref<Collider>> collidersToEnable;
    std::vector<Ref<Collider>> collidersToDisable;

private:
    void Apply() override { ApplyActivationAndDeactivation(); }
};

class EnableDisableComponentsEventHandler : public IEventHandler {
public:
    static void Describe(Type<EnableDisableComponentsEventHandler>& type);

    void ApplyActivationAndDeactivation();

    std::vector<Ref<Component>> componentsToEnable;
    std::vector<Ref<Component>> componentsToDisable;

private:
    void Apply() override { ApplyActivationAndDeactivation(); }
};

/// Opens a locked chest.
class LootHolderEventHandler : public IEventHandler {
public:
    enum class HandlerType { Unlock };

    static void Describe(Type<LootHolderEventHandler>& type);

    HandlerType handlerType = HandlerType::Unlock;
    Ref<SmartObjects::LootHolder> lootHolderTarget;

private:
    void Apply() override;
};

/// Puts an object where another stands, turned as it is. A character stops and settles there.
class MoveObjectEventHandler : public IEventHandler {
public:
    static void Describe(Type<MoveObjectEventHandler>& type);

    void MoveObject();

    Ref<Transform> objectToMove;
    Ref<Transform> targetTransform;

private:
    void Apply() override { MoveObject(); }
};

class ObjectDisplacerEventHandler : public IEventHandler {
public:
    enum class OperationType { PLAY, FORCE_STOP };

    static void Describe(Type<ObjectDisplacerEventHandler>& type);

    void ApplyActivationAndDeactivation();

    Ref<ObjectDisplacer> targetObjectDisplacer;
    OperationType operationType = OperationType::PLAY;

private:
    void Apply() override { ApplyActivationAndDeactivation(); }
};

/// A character says one line in a bubble over his head, for its time or until it is skipped.
class PlaySimpleDialogueEventHandler : public IEventHandler {
public:
    static void Describe(Type<PlaySimpleDialogueEventHandler>& type);

    void PlayDialogue();

    Ref<CharacterComponent> targetCharacter;
    std::string text;
    float time = 0;  // seconds
    bool canSkip = false;
    float timeCounter = 0;

private:
    void OnCreate() override;
    void Apply() override { PlayDialogue(); }

    /// Runs on the bubble, so that it ends with it, and also when this handler's object has been switched off.
    static Routine ShowLine(Ref<PlaySimpleDialogueEventHandler> self, Ref<UIHudSimpleDialogueComponent> balloon,
                            float time);
};

/// Names an analytics record. Such records are not sent, so it does nothing.
class RecordAnalyticsEventHandler : public IEventHandler {
public:
    struct EventParameter {
        static void Describe(Type<EventParameter>& type);

        std::string name;
        std::string value;
    };

    static void Describe(Type<RecordAnalyticsEventHandler>& type);

    void ApplyActivationAndDeactivation() {}

    std::string analyticsEventName;
    std::vector<EventParameter> analyticsEventParameters;

private:
    void Apply() override { ApplyActivationAndDeactivation(); }
};

/// Takes the first quest item with this id out of a backpack and destroys it.
class RemoveQuestItemEventHandler : public IEventHandler {
public:
    static void Describe(Type<RemoveQuestItemEventHandler>& type);

    void RemoveQuestItem();

    std::string questItemId;
    Ref<Backpack> targetBackpack;

private:
    void Apply() override { RemoveQuestItem(); }
};

/// Turns a character smoothly, at 360 degrees a second, to face a place.
class RotateToTransformEventHandler : public IEventHandler {
public:
    static void Describe(Type<RotateToTransformEventHandler>& type);

    void ActivateRotate();

    Ref<AbstractCharacterController> characterComponent;
    Ref<Transform> transformToLook;

private:
    void Apply() override { ActivateRotate(); }
};

class ShowNotificationHandler : public IEventHandler {
public:
    enum class NotificationType { SimplePush, Center, Top };

    static void Describe(Type<ShowNotificationHandler>& type);

    void ShowNotification();

    NotificationType type = NotificationType::SimplePush;
    std::string text;
    bool haveTitle = false;  // of a centre notification
    std::string titleText;
    SimpleNotificationStartPosition sideOffView = SimpleNotificationStartPosition::Left;  // of a push notification
    float time = 0;  // seconds of a top notification

private:
    void Apply() override { ShowNotification(); }
};

/// Puts the game camera at a place at once.
class TeleportCameraEventHandler : public IEventHandler {
public:
    static void Describe(Type<TeleportCameraEventHandler>& type);

    void ApplyActivationAndDeactivation();

    Ref<Transform> transformToTeleport;

private:
    void Apply() override { ApplyActivationAndDeactivation(); }
};

/// Counts one of the level's statistics.
class TriggerStatisticsEventHandler : public IEventHandler {
public:
    static void Describe(Type<TriggerStatisticsEventHandler>& type);

    void TriggerStatistics();

    StatisticTriggerType statisticToTrigger{};

private:
    void Apply() override { TriggerStatistics(); }
};

}  // namespace EventsSystem
