/*
 * Plays a tutorial point's method calls, each after its own delay, from startEvents, onDoneEvents
 * and behaviourEvents. onEventStarted and onEnd arm the first two lists; onUpdate then works
 * through them and raises a closing event after the last call. onCustomUpdate polls bools of a
 * behaviour tree and queues the behaviourEvents entries whose conditions hold, which onUpdate also
 * runs. The current entries and the queue are pointers into these lists, so the lists must not be
 * resized while calls are pending.
 */
#include "game/scripting/tutorial/tutorial_point_component.h"

#include "engine/behaviour/behaviour_tree.h"

namespace {

constexpr std::string_view INCOMPLETE_START =
    "[TutorialPointComponent] WARNING: onEventStarted is not completely implemented. If this is needed it needs to be "
    "completed.";

/// The list's first entry, when there is a list and that entry has a target.
ElementDataOnlyPublic* FirstWithTarget(std::optional<std::vector<ElementDataOnlyPublic>>& list) {
    // Only the first entry is tested: if it has no target, the whole list counts as absent, even
    // when later entries have one.
    if (!list || list->empty() || !list->front().targetObject) return nullptr;
    return &list->front();
}

}  // namespace

void TutorialPointComponent::Describe(Type<TutorialPointComponent>& type) {
    type.Base<CoreBehaviour>();
    type.Field("type", &TutorialPointComponent::type);
    type.Field("isEnable", &TutorialPointComponent::isEnable);
    type.Field("cameraTarget", &TutorialPointComponent::cameraTarget);
    type.Field("touchPoint", &TutorialPointComponent::touchPoint);
    type.Field("next", &TutorialPointComponent::next);
    type.Field("cameraYieldStartTime", &TutorialPointComponent::cameraYieldStartTime);
    type.Field("cameraStayTime", &TutorialPointComponent::cameraStayTime);
    type.Field("pointMargin", &TutorialPointComponent::pointMargin);
    type.Field("cameraHeight", &TutorialPointComponent::cameraHeight);
    type.Field("cameraDistance", &TutorialPointComponent::cameraDistance);
    type.Field("isGoAndBack", &TutorialPointComponent::isGoAndBack);
    type.Field("pausePlayerInput", &TutorialPointComponent::pausePlayerInput);
    type.Field("setTarget", &TutorialPointComponent::setTarget);
    type.Field("exactPoint", &TutorialPointComponent::exactPoint);
    type.Field("drawRadius", &TutorialPointComponent::drawRadius);
    type.Field("treeBehaviour", &TutorialPointComponent::treeBehaviour);
    type.Field("boolComponents", &TutorialPointComponent::boolComponents);
    type.Field("startEvents", &TutorialPointComponent::startEvents);
    type.Field("behaviourEvents", &TutorialPointComponent::behaviourEvents);
    type.Field("onDoneEvents", &TutorialPointComponent::onDoneEvents);
    type.Operation("onEventStarted", &TutorialPointComponent::onEventStarted);
    type.Operation("onEnd", &TutorialPointComponent::onEnd);
}

void TutorialPointComponent::OnStart() {
    // Sets the period at which onCustomUpdate checks the conditions; the delays are counted in
    // onUpdate.
    customUpdateFrequence = CONDITION_CHECK_PERIOD;
    useCustomUpdate = true;
    RefreshSharedVariables();
}

void TutorialPointComponent::RefreshSharedVariables() {
    if (treeBehaviour) allSharedVariables = treeBehaviour->Variables();
}

std::vector<std::pair<std::string, bool>> TutorialPointComponent::getAllSharedBoolInTree() {
    // The names are gathered once, from the variables read last, so a bool that joins the tree
    // afterwards is not picked up.
    if (!allSharedBools) {
        allSharedBools.emplace();
        for (const Behaviour::Variable& variable : allSharedVariables) {
            if (std::holds_alternative<bool>(variable.value)) allSharedBools->push_back(variable.name);
        }
    }
    // The tree's variables are read as they are now, not as they were when the list was made.
    RefreshSharedVariables();
    std::vector<std::pair<std::string, bool>> bools;
    for (const std::string& name : *allSharedBools) {
        const int index = Behaviour::FindVariable(allSharedVariables, name);
        // A name that has since left the tree, or whose variable is no longer a bool, is left out
        // of the result.
        if (index >= 0 && std::holds_alternative<bool>(allSharedVariables[index].value))
            bools.emplace_back(name, std::get<bool>(allSharedVariables[index].value));
    }
    return bools;
}

void TutorialPointComponent::onEventStarted() {
    // Off while the start list plays; onUpdate turns it on again after the last call, as does the
    // branch below when nothing can be played.
    isEnable = false;
    ElementDataOnlyPublic* const first = FirstWithTarget(startEvents);
    if (!first) {
        isEnable = true;
        Log::Warning("{}", INCOMPLETE_START);
        onStartEndEvent();
        return;
    }
    onStartPoint = true;
    currentMethodStartData = first;
    indexStartMethods = 0;
    timerStartMethods = 0;
}

void TutorialPointComponent::onEnd() {
    // A CameraGoAndBack point keeps isEnable as it is.
    if (type != TouchEventType::CameraGoAndBack) isEnable = false;
    ElementDataOnlyPublic* const first = FirstWithTarget(onDoneEvents);
    if (!first) {
        onFinishedEvent();
        return;
    }
    onEndPoint = true;
    currentMethodEndData = first;
    indexEndMethods = 0;
    timerEndMethods = 0;
}

bool TutorialPointComponent::ConditionsHold(const ElementDataOnlyPublic& entry) {
    // An entry without conditions never fires; it does not count as fulfilled.
    if (entry.boolComponents.empty()) return false;
    const std::vector<std::pair<std::string, bool>> bools = getAllSharedBoolInTree();
    bool first = true;
    for (const BoolComponent& condition : entry.boolComponents) {
        // A later condition whose name the tree lacks passes; the first one fails.
        bool holds = !first;
        first = false;
        for (const auto& [name, value] : bools) {
            if (name != condition.boolName) continue;
            if (value != condition.boolValue) return false;
            holds = true;
        }
        if (!holds) return false;
    }
    return true;
}

void TutorialPointComponent::onCustomUpdate() {
    if (!behaviourEvents) return;
    for (int index = 0; index < Count(*behaviourEvents); ++index) {
        ElementDataOnlyPublic& entry = (*behaviourEvents)[index];
        // The flag lets an entry into the queue once, even if its conditions stay true at later
        // checks.
        if (entry.hasEndedBoolComponent || !ConditionsHold(entry)) continue;
        behaviorMethodsQueue.push_back(&entry);
        entry.hasEndedBoolComponent = true;
        onBehaviourPoint = true;
        // At most one entry joins per check, the earliest in the list first; a second one that
        // also holds waits for the next check.
        return;
    }
}

bool TutorialPointComponent::RunWhenDue(std::vector<ElementDataOnlyPublic>& list, int& index, float& timer,
                                        ElementDataOnlyPublic*& current) {
    // `current` must not be null here. Each delay counts from the call before it: entries with
    // delays 1 and 2 run at about 1 and 3 seconds. Even with zero delays, one call is made per
    // update.
    timer += Time::Delta();
    if (timer < current->yieldTimeToBegin) return false;
    callMethod(*current);
    timer = 0;
    ++index;
    current = index < Count(list) ? &list[index] : nullptr;
    // True after the last call; the caller then drops its flag, so the null `current` is not used
    // again.
    return !current;
}

void TutorialPointComponent::onUpdate() {
    if (onEndPoint && onDoneEvents &&
        RunWhenDue(*onDoneEvents, indexEndMethods, timerEndMethods, currentMethodEndData)) {
        isEnable = true;
        // Dropped before the event is raised, so a listener that calls onEnd again can arm a new
        // run without having it cancelled here. The start list below keeps the same order.
        onEndPoint = false;
        onFinishedEvent();
    }
    if (onStartPoint && startEvents &&
        RunWhenDue(*startEvents, indexStartMethods, timerStartMethods, currentMethodStartData)) {
        onStartPoint = false;
        isEnable = true;
        Log::Warning("{}", INCOMPLETE_START);
        onStartEndEvent();
    }
    // The returns in this block leave onUpdate altogether, so work added after it would be skipped
    // while an entry waits for its delay.
    if (onBehaviourPoint) {
        if (behaviorMethodsQueue.empty()) {
            onBehaviourPoint = false;
            return;
        }
        currentMethodBehaviourData = behaviorMethodsQueue.front();
        timerBehaviorMethods += Time::Delta();
        if (timerBehaviorMethods < currentMethodBehaviourData->yieldTimeToBegin) return;
        callMethod(*currentMethodBehaviourData);
        behaviorMethodsQueue.erase(behaviorMethodsQueue.begin());
        // The next queued entry counts its delay from this call, not from the moment it was
        // queued.
        timerBehaviorMethods = 0;
        currentMethodBehaviourData = behaviorMethodsQueue.empty() ? nullptr : behaviorMethodsQueue.front();
        if (behaviorMethodsQueue.empty()) onBehaviourPoint = false;
    }
}

void TutorialPointComponent::callMethod(ElementDataOnlyPublic& data) {
    // No list of names is treated as an empty one, so the range test below fails and the call ends
    // in the log line.
    const std::vector<std::string> names = data.getAllMethodsName().value_or(std::vector<std::string>{});
    if (data.selectedIndex >= 0 && data.selectedIndex < Count(names)) {
        data.CallMethod(names[data.selectedIndex], nullptr);
        return;
    }
    Log::Info("allMethods is {} and element method is{}", names.size(), data.selectedIndex);
}

// Tests the component's own boolComponents against the tree and removes nothing. Without a tree
// the answer is true. A condition whose name the tree lacks passes, even the first, which
// ConditionsHold would fail.
bool TutorialPointComponent::clearBehaviorTasks() {
    if (!treeBehaviour) return true;
    RefreshSharedVariables();
    const std::vector<std::pair<std::string, bool>> bools = getAllSharedBoolInTree();
    for (const BoolComponent& condition : boolComponents) {
        const auto found = std::ranges::find(bools, condition.boolName, &std::pair<std::string, bool>::first);
        if (found != bools.end() && found->second != condition.boolValue) return false;
    }
    return true;
}
