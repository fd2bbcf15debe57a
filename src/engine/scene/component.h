#pragma once

#include <array>
#include <concepts>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/scene/hook.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

class Collider;
struct Collision;

/// One piece of a scene object's behaviour. Override the hooks it needs; the others cost nothing.
///
/// A constructor only sets defaults: the object and the fields from data are there from `OnCreate` on.
class Component : public Object {
public:
    using Ranks = std::array<int, HOOK_COUNT>;

    SceneObject& GetObject() const { return *ownerObject; }
    Transform& GetTransform() const { return ownerObject->GetTransform(); }
    const std::string& GetName() const { return ownerObject->name; }
    const TypeInfo& GetType() const { return *typeInfo; }

    /// A disabled component gets no start and no frame hooks. Its routines go on, and contacts still reach it.
    bool IsEnabled() const { return isSwitchedOn; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return isSwitchedOn && ownerObject->IsActiveInHierarchy(); }

    template <class T>
    Ref<T> GetComponent() const {
        return ownerObject->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return ownerObject->GetComponentInChildren<T>(search);
    }
    template <class T>
    Ref<T> GetComponentInParents() const {
        return ownerObject->GetComponentInParents<T>();
    }

    /// Runs the routine to its first wait. It ends when the object is deactivated or destroyed; starting one on an
    /// inactive object is an error.
    RoutineHandle StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }
    RoutineHandle StartRoutine(std::string_view name, Routine routine);
    void StopRoutines(std::string_view name);
    void StopAllRoutines();

    /// Delayed calls count scaled seconds, and go on while the object is inactive.
    RoutineHandle CallAfter(float delay, Callback<void()> call);
    RoutineHandle CallEvery(float firstDelay, float period, Callback<void()> call);
    void CancelCalls();

    /// For systems that call into components: logs an exception with this object and class, and carries on.
    template <class Action>
    void Guarded(Action&& action) const {
        try {
            action();
        } catch (...) {
            LogException();
        }
    }

    /// Finds the hooks that `T` overrides. An override is either inaccessible from here or a member of another class.
    template <class T>
    static constexpr HookSet HooksOf() {
#define KAVRELON_HOOK_IF_OVERRIDDEN(name)                                              \
    (requires {                                                                        \
        requires std::same_as<decltype(&T::On##name), decltype(&Component::On##name)>; \
    } ? 0 : HookBit(Hook::name))
        return KAVRELON_HOOK_IF_OVERRIDDEN(Start) | KAVRELON_HOOK_IF_OVERRIDDEN(PhysicsStep) |
               KAVRELON_HOOK_IF_OVERRIDDEN(Frame) | KAVRELON_HOOK_IF_OVERRIDDEN(LateFrame) |
               KAVRELON_HOOK_IF_OVERRIDDEN(TriggerEnter) | KAVRELON_HOOK_IF_OVERRIDDEN(TriggerStay) |
               KAVRELON_HOOK_IF_OVERRIDDEN(TriggerExit) | KAVRELON_HOOK_IF_OVERRIDDEN(CollisionEnter) |
               KAVRELON_HOOK_IF_OVERRIDDEN(CollisionStay) | KAVRELON_HOOK_IF_OVERRIDDEN(CollisionExit);
#undef KAVRELON_HOOK_IF_OVERRIDDEN
    }

protected:
    /// Once, when the object is first active, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame hook.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. Everything that is destroyed along with this component is still there.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Dispatcher;
    friend class Hierarchy;
    friend class RoutineRun;
    friend class RoutineScheduler;
    friend class SceneObject;

    /// Call it from a catch block.
    void LogException() const;

    // These names are long so that subclasses are free to use the short ones.
    SceneObject* ownerObject = nullptr;
    const TypeInfo* typeInfo = nullptr;
    const Ranks* hookRanks = nullptr;
    std::uint32_t arrivalNumber = 0;
    int routineCount = 0;
    bool isSwitchedOn = true;
    struct {
        bool isCreated : 1 = false;
        bool isRunning : 1 = false;  // between OnEnable and OnDisable
        bool isStarted : 1 = false;
        bool isDying : 1 = false;
        bool isFinished : 1 = false;
    } lifeStage;
};

/// Removes one component at the end of the frame in which the delay (scaled seconds) has passed.
void Destroy(Ref<Component> component, float delay = 0);
void DestroyNow(Ref<Component> component);

/// Copies the object that the component is on, and gives the copy's counterpart of it.
template <std::derived_from<Component> T, class... Placement>
Ref<T> Instantiate(const Ref<T>& original, Placement&&... placement) {
    const SceneObject& object = original->Component::GetObject();
    const int index = object.IndexOfComponent(*original);
    return Ref<Component>(Instantiate(object, std::forward<Placement>(placement)...)->ComponentAt(index)).As<T>();
}
