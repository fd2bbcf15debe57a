/*
 * Runs configured calls when trigger or solid contacts begin, last or end. Enter and stay handlers
 * run the entries that match the other object's tag at once, while exit handlers start a routine
 * that waits first. The stay handlers stop this component's routines, which is how a waiting exit
 * is called off. The `once` flag closes the enter lists through firstContact and silences the
 * stays. Entries added at run time are built by MakeEntry and placed by ListOf.
 */
#include "game/level_objects/triggers/trigger_event_component.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace {

// An entry without a tag list matches nothing, not everything.
bool Matches(const ElementData& entry, std::string_view tag) {
    return entry.tags && Contains(*entry.tags, tag);
}

/// A solid contact is told by the body that the other collider belongs to, or by that collider without one.
SceneObject& BodyObject(const Collision& collision) {
    // A hit on an untagged child collider therefore goes by the tag of the object above it that
    // carries the RigidBody.
    const Ref<RigidBody> body = collision.other.GetComponentInParents<RigidBody>();
    return body ? body->GetObject() : collision.GetObject();
}

}  // namespace

void TriggerEventComponent::Describe(Type<TriggerEventComponent>& type) {
    type.Field("onTriggerEnter", &TriggerEventComponent::onTriggerEnter);
    type.Field("onTriggerStay", &TriggerEventComponent::onTriggerStay);
    type.Field("onTriggerExit", &TriggerEventComponent::onTriggerExit);
    type.Field("onCollisionEnter", &TriggerEventComponent::onCollisionEnter);
    type.Field("onCollisionStay", &TriggerEventComponent::onCollisionStay);
    type.Field("onCollisionExit", &TriggerEventComponent::onCollisionExit);
    type.Field("once", &TriggerEventComponent::once);
    type.Field("sendThisObject", &TriggerEventComponent::sendThisObject);
}

void TriggerEventComponent::AddTriggerEvent(Ref<Component> behaviour, std::string_view methodName,
                                            ElementData::Names tags, bool sendTrigger, bool isOnce, triggerType type) {
    ElementData element = MakeEntry(behaviour, methodName, std::move(tags), sendTrigger);
    once = isOnce;
    if (std::vector<ElementData>* list = ListOf(type, onTriggerEnter, onTriggerStay, onTriggerExit))
        list->push_back(std::move(element));
}

void TriggerEventComponent::AddCollisionEvent(Ref<Component> behaviour, std::string_view methodName,
                                              ElementData::Names tags, bool sendTrigger, bool isOnce,
                                              triggerType type) {
    ElementData element = MakeEntry(behaviour, methodName, std::move(tags), sendTrigger);
    once = isOnce;
    if (std::vector<ElementData>* list = ListOf(type, onCollisionEnter, onCollisionStay, onCollisionExit))
        list->push_back(std::move(element));
}

ElementData TriggerEventComponent::MakeEntry(Ref<Component> behaviour, std::string_view methodName,
                                             ElementData::Names tags, bool sendTrigger) {
    ElementData element;
    // The target goes in first: the calls below are not handed it and can only go by what the
    // entry holds.
    element.targetObject = behaviour;
    element.CheckBehaviours();
    element.selectIndexByName(methodName, sendTrigger);
    element.setTags(std::move(tags));
    return element;
}

std::vector<ElementData>* TriggerEventComponent::ListOf(triggerType type, std::vector<ElementData>& enter,
                                                        std::vector<ElementData>& stay,
                                                        std::vector<ElementData>& exit) {
    switch (type) {
        case triggerType::Enter: return &enter;
        case triggerType::Stay: return &stay;
        case triggerType::Exit: return &exit;
    }
    // Reached by a value outside the enum, such as a cast number; the callers test for null and
    // add nothing.
    return nullptr;
}

void TriggerEventComponent::CallMethod(ElementData& element, Ref<SceneObject> target) {
    element.CallSelected(target);
}

// The size is read again on each round, so an entry appended by a call is itself tried in the same
// pass.
void TriggerEventComponent::RunMatching(std::vector<ElementData>& list, std::string_view tag, Ref<SceneObject> target) {
    // By index: a call may add entries to the list it is run from.
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (Matches(list[index], tag)) CallMethod(list[index], target);
    }
}

void TriggerEventComponent::RunEnter(std::vector<ElementData>& list, std::string_view tag, Ref<SceneObject> target) {
    // Tested once per contact and not per entry: with two matching entries, the first contact runs
    // both and the second contact runs neither.
    if (once && firstContact) return;
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (!Matches(list[index], tag)) continue;
        // Set only on a match, so a contact with a foreign tag does not use up the one chance, and
        // set before the call, so a contact raised from inside it finds the list closed.
        if (once) firstContact = true;
        CallMethod(list[index], target);
    }
}

// Each handler copies the tag it goes by: a called method may well retag the object that came.
void TriggerEventComponent::OnTriggerEnter(Collider& other) {
    const std::string tag = other.GetTag();
    RunEnter(onTriggerEnter, tag, &other.GetObject());
}

void TriggerEventComponent::OnTriggerStay(Collider& other) {
    // Leaves before any routine is stopped, so under `once` a stay calls off no waiting exit.
    if (once) return;
    const std::string tag = other.GetTag();
    for (std::size_t index = 0; index < onTriggerStay.size(); ++index) {
        if (!Matches(onTriggerStay[index], tag)) continue;
        // Reached only for a matching entry: an object with a foreign tag that stays in the volume
        // leaves the waiting exits alone.
        StopAllRoutines();
        CallMethod(onTriggerStay[index], &other.GetObject());
    }
}

void TriggerEventComponent::OnTriggerExit(Collider& other) {
    const std::string& tag = other.GetTag();
    if (std::ranges::none_of(onTriggerExit, [&](const ElementData& entry) { return Matches(entry, tag); })) return;
    // The routine takes the tag by value, so its copy outlives this reference during the wait.
    StartRoutine(checkTriggerStayState(tag, &other.GetObject()));
}

void TriggerEventComponent::OnCollisionEnter(const Collision& collision) {
    SceneObject& body = BodyObject(collision);
    const std::string tag = body.tag;
    // sendThisObject changes only what the entries are given; matching still goes by the other
    // body's tag.
    RunEnter(onCollisionEnter, tag, sendThisObject ? &GetObject() : &body);
}

void TriggerEventComponent::OnCollisionStay(const Collision& collision) {
    if (once) return;
    // Comes before the tag is compared, so a solid stay of any tag calls off the waiting exits,
    // those of trigger volumes included.
    StopAllRoutines();
    SceneObject& body = BodyObject(collision);
    const std::string tag = body.tag;
    RunMatching(onCollisionStay, tag, &body);
}

void TriggerEventComponent::OnCollisionExit(const Collision& collision) {
    SceneObject& body = BodyObject(collision);
    StartRoutine(checkCollisionStayState(body.tag, &body));
}

Routine TriggerEventComponent::checkTriggerStayState(std::string tag, Ref<SceneObject> obj) {
    // At a frame time of 0.02 seconds this waits 0.04. The frame time is read once, as the wait
    // begins, so slower frames after that do not lengthen it.
    co_await Seconds(2 * Time::Delta());
    RunMatching(onTriggerExit, tag, obj);
}

Routine TriggerEventComponent::checkCollisionStayState(std::string tag, Ref<SceneObject> obj) {
    co_await Seconds(COLLISION_EXIT_DELAY);
    RunMatching(onCollisionExit, tag, obj);
}
