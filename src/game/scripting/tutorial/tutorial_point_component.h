#pragma once

#include "engine/behaviour/variables.h"
#include "game/core/core_behaviour.h"
#include "game/scripting/element_data.h"

class BehaviourTree;

/// What a tutorial point teaches. Only CameraGoAndBack changes how the point behaves: it stays available at its end.
enum class TouchEventType {
    PointAndClick,
    DrivePlayer,
    VerticalAttack,
    HorizontalAttack,
    DefenceUp,
    DrawSword,
    SheathSword,
    CameraGoAndBack,
    Combat,
    JumpIdle,
    JumpRunning,
    None,
};

/// An older tutorial waypoint. Told that it starts and ends, it runs designers' calls: a list at its start and one at
/// its end, each entry after its own delay counted from the call before, and, whenever the conditions of an entry on
/// the shared booleans of a behaviour tree hold, that entry once.
class TutorialPointComponent : public CoreBehaviour {
public:
    static constexpr float CONDITION_CHECK_PERIOD = 0.4f;  // scaled seconds

    static void Describe(Type<TutorialPointComponent>& type);

    void onEventStarted();
    void onEnd();
    /// Whether the point's own conditions hold; always without a tree.
    bool clearBehaviorTasks();
    /// The tree's booleans, by name with their values now. Which of its variables are booleans is found once.
    std::vector<std::pair<std::string, bool>> getAllSharedBoolInTree();
    void callMethod(ElementDataOnlyPublic& data);

    Event<> onStartEndEvent;  // the start list has run
    Event<> onFinishedEvent;  // the end list has run

    TouchEventType type = TouchEventType::None;
    bool isEnable = true;

    // The waypoint's camera and touch, for whoever plays it.
    Ref<Transform> cameraTarget;
    Ref<Transform> touchPoint;
    Ref<TutorialPointComponent> next;
    float cameraYieldStartTime = 0;  // seconds
    float cameraStayTime = 0;
    float pointMargin = 0;  // metres
    float cameraHeight = 0;
    float cameraDistance = 0;
    bool isGoAndBack = false;
    bool pausePlayerInput = false;
    bool setTarget = false;
    bool exactPoint = false;
    bool drawRadius = false;

    Ref<BehaviourTree> treeBehaviour;
    std::vector<BoolComponent> boolComponents;
    std::optional<std::vector<ElementDataOnlyPublic>> startEvents;
    std::optional<std::vector<ElementDataOnlyPublic>> behaviourEvents;
    std::optional<std::vector<ElementDataOnlyPublic>> onDoneEvents;

private:
    void OnStart() override;
    void onUpdate() override;
    void onCustomUpdate() override;

    void RefreshSharedVariables();
    /// Every condition of a behaviour entry, in order, on the tree's booleans.
    bool ConditionsHold(const ElementDataOnlyPublic& entry);
    /// Runs the list's entry due once its delay has passed, and takes the next. True when the list is through.
    bool RunWhenDue(std::vector<ElementDataOnlyPublic>& list, int& index, float& timer,
                    ElementDataOnlyPublic*& current);

    std::vector<Behaviour::Variable> allSharedVariables;
    std::optional<std::vector<std::string>> allSharedBools;  // the names of the booleans among them
    // Entries of the point's own lists, which nothing changes while the game runs.
    std::vector<ElementDataOnlyPublic*> behaviorMethodsQueue;  // behaviour entries whose conditions held, to run
    bool onStartPoint = false;
    bool onBehaviourPoint = false;
    bool onEndPoint = false;
    ElementDataOnlyPublic* currentMethodStartData = nullptr;  // the entry waiting for its delay in each list
    ElementDataOnlyPublic* currentMethodBehaviourData = nullptr;
    ElementDataOnlyPublic* currentMethodEndData = nullptr;
    float timerStartMethods = 0;  // seconds waited for the entry due
    float timerBehaviorMethods = 0;
    float timerEndMethods = 0;
    int indexStartMethods = 0;
    int indexEndMethods = 0;
};
