#pragma once

#include "engine/core.h"
#include "game/scripting/events/event_id.h"

class AbstractCharacterController;
class Renderer;

/// A volume on the hero's way that makes its arrow point current: when he walks in, when he leaves it through its
/// back, when a story event names it, or when a step does. It lies on the layer ArrowCheckpoint.
class ArrowCheckpoint : public Component {
public:
    /// Informative: no rule reads it.
    enum class ArrowCheckpointState { NONE, OPEN, CURRENT_TARGET, USED };

    static void Describe(Type<ArrowCheckpoint>& type);

    void SetState(ArrowCheckpointState newState) { currentState = newState; }
    ArrowCheckpointState State() const { return currentState; }
    float SqrDistanceToShowArrow() const { return sqrDistanceToShowArrow; }
    float TimeBlinking() const { return timeBlinkingOnActivation; }
    bool UnlimitedTime() const { return maxTimeOnShow < 0; }

    // Given to the event manager for the two events.
    void EventTriggeredActionToActivate();
    void EventTriggeredImmediateActionToActivate();
    void EventTriggeredActionToDeactivate();
    void EventTriggeredImmediateActionToDeactivate();

    Ref<Transform> arrowPointReference;  // where the arrow points; the volume itself when it is missing
    bool showArrow = true;
    float maxDistanceShowArrow = 30;      // from the volume, not from the point
    float maxTimeOnShow = -1;             // seconds of showing; negative for no limit
    float timeBlinkingOnActivation = -1;  // seconds; none at 0 or less
    float timeBetweenBlinks = 0.3f;       // seconds
    bool keepShowingAfterBlink = true;
    bool useEventIdToActivate = false;
    EventsSystem::EventIdEnum eventIdToActivate{};
    bool useEventIdToDeactivate = false;  // the event clears the current checkpoint
    EventsSystem::EventIdEnum eventIdToDeactivate{};

private:
    /// Puts itself on its layer and registers for the events it uses.
    void OnCreate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    float sqrDistanceToShowArrow = 0;
    ArrowCheckpointState currentState = ArrowCheckpointState::NONE;
};

/// The arrow on the ground around the hero that points to the current checkpoint's arrow point. It shows within the
/// checkpoint's distance, for its time if it has one, perhaps blinking at first, and hides during combat. Every new
/// checkpoint tells it whether that checkpoint wants the arrow back after a fight.
class ArrowController : public Component, public Singleton<ArrowController> {
public:
    enum class BlinkState { OFF, BLINK_SHOW, BLINK_HIDE };

    static void Describe(Type<ArrowController>& type);

    /// The only way to change the current checkpoint; none clears it. The same one again changes nothing.
    void SetCurrentCheckpoint(Ref<ArrowCheckpoint> newCheckpoint);
    /// The model at once, then a fade to full or to nothing.
    void ShowArrow(bool show);
    void OnFadeOutFinish();
    void OnNewArrowCheckpoint(Ref<ArrowCheckpoint> newCheckpoint);
    void OnPlayerCombatModeChange(bool combatOn);
    Ref<ArrowCheckpoint> CurrentArrowCheckpoint() const { return currentArrowCheckpoint; }
    bool IsShowingArrow() const { return showingArrow; }

    Ref<Transform> arrowModel;  // hidden until needed
    float arrowRadius = 3.25f;  // from the character
    Ref<AbstractCharacterController> characterReference;

private:
    /// Takes the model's renderer and colour, and hides it.
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    Ref<Renderer> arrowMaterial;  // the renderer of the model, whose material takes the fade
    Color originalColor;
    Vec3 currentDirection;
    Vec3 directionTarget;
    Vec3 smoothDampVel;
    float alphaTarget = 0;
    float currentAlpha = 0;
    float alphaSmoothDampVel = 0;
    bool fadeOn = false;
    bool showingArrow = false;
    bool showArrowOnCurrentCheckpoint = false;
    bool onCombat = false;
    Vec3 lastPositionOnGround;
    BlinkState blinkState = BlinkState::OFF;
    float timerBlinkState = 0;
    float blinkTimeLeft = 0;
    float timeBeingShown = 0;
    Ref<ArrowCheckpoint> currentArrowCheckpoint;
};
