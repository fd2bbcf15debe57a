#pragma once

#include "engine/core.h"
#include "game/scripting/element_data.h"

class Collider;
struct Collision;

/// Runs designers' calls when something touches it. Each kind of contact, in a trigger volume or with a solid body,
/// has its list of entries, and an entry runs when the tag of the other object is among its own tags, with that object
/// as the one that set it off. An exit runs a moment later, so that an object that leaves and comes straight back, or
/// anything that stays, calls it off.
///
/// Platforms and rock slides are wired to it: a weapon that touches one passes the weapon's object on.
class TriggerEventComponent : public Component {
public:
    /// Which list of a kind of contact an entry that is added at run time joins.
    enum class triggerType { Enter, Stay, Exit };

    static constexpr float COLLISION_EXIT_DELAY = 0.1f;  // scaled seconds; a trigger's exit waits two frames instead

    static void Describe(Type<TriggerEventComponent>& type);

    /// Adds an entry that calls `methodName` of `behaviour` for objects with one of the tags, and gives it the
    /// touching object when `sendTrigger` is on. It joins the trigger list of that type; another type value adds
    /// nothing. Either way the component's `once` becomes `isOnce`, for all of its entries.
    void AddTriggerEvent(Ref<Component> behaviour, std::string_view methodName, ElementData::Names tags,
                         bool sendTrigger, bool isOnce, triggerType type);
    /// The same for the lists of solid contacts.
    void AddCollisionEvent(Ref<Component> behaviour, std::string_view methodName, ElementData::Names tags,
                           bool sendTrigger, bool isOnce, triggerType type);
    /// Runs the operation that the entry has selected, with `target` as the object that set it off. An entry with
    /// nothing on offer, or with a selection outside what it offers, does nothing. A failing call leaves the other
    /// entries of the same contact to run.
    void CallMethod(ElementData& element, Ref<SceneObject> target);

    std::vector<ElementData> onTriggerEnter;
    std::vector<ElementData> onTriggerStay;
    std::vector<ElementData> onTriggerExit;
    std::vector<ElementData> onCollisionEnter;
    std::vector<ElementData> onCollisionStay;
    std::vector<ElementData> onCollisionExit;
    /// The enter entries run for the first matching contact only, and the stay entries never; exits go on.
    bool once = false;
    /// A solid contact's enter entries are given this object instead of the other one.
    bool sendThisObject = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    /// The delayed exits: each waits, then runs the exit entries that match the tag, with that object. Any stay on
    /// this component calls off every one that is still waiting, whatever object it was for.
    Routine checkTriggerStayState(std::string tag, Ref<SceneObject> obj);
    Routine checkCollisionStayState(std::string tag, Ref<SceneObject> obj);

    static ElementData MakeEntry(Ref<Component> behaviour, std::string_view methodName, ElementData::Names tags,
                                 bool sendTrigger);
    static std::vector<ElementData>* ListOf(triggerType type, std::vector<ElementData>& enter,
                                            std::vector<ElementData>& stay, std::vector<ElementData>& exit);
    /// The enter entries that match, unless `once` has had its contact.
    void RunEnter(std::vector<ElementData>& list, std::string_view tag, Ref<SceneObject> target);
    void RunMatching(std::vector<ElementData>& list, std::string_view tag, Ref<SceneObject> target);

    bool firstContact = false;  // an enter ran under `once`; never cleared
};
