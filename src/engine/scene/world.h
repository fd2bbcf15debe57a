#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/type_name.h"

class Dispatcher;
class Hierarchy;
class RoutineScheduler;
class SceneDirector;
class StepSmoother;
struct Timeline;

/// A part of the engine that takes its turn in every frame. Within one turn, systems run in the order they were added.
class System {
public:
    virtual ~System() = default;

    /// Before any hook: input is read here.
    virtual void BeginFrame() {}
    /// After `OnPhysicsStep`, once per step.
    virtual void StepPhysics() {}
    /// Between routines and `OnLateFrame`.
    virtual void Animate() {}
    /// After deferred destruction, when everything stands where the frame leaves it. Runs with or without drawing.
    virtual void EndFrame() {}
    /// A new scene is in place and none of its hooks has run.
    virtual void OnSceneBuilt() {}
};

/// One running game: its objects, its time, and its services. There is one at a time, and everything that would
/// otherwise be a static variable is a service of it, so a new world starts clean.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current() { return *current; }

    /// Services are destroyed after the last object, the latest first. One that is a `System` joins the frame.
    template <class T, class... Args>
    T& Add(Args&&... arguments) {
        T* service = new T(std::forward<Args>(arguments)...);
        Own(SlotOf<T>(), {service, [](void* owned) { delete static_cast<T*>(owned); }});
        if constexpr (std::is_base_of_v<System, T>) systems.push_back(service);
        return *service;
    }

    /// Null when there is no such service.
    template <class T>
    T* Find() const {
        const std::size_t slot = SlotOf<T>();
        return slot < slots.size() ? static_cast<T*>(slots[slot]) : nullptr;
    }

    /// A service that needs no arguments is made on first use.
    template <class T>
    T& Get() {
        if (T* service = Find<T>()) return *service;
        if constexpr (std::is_default_constructible_v<T>) {
            return Add<T>();
        } else {
            ThrowMissing(TypeName<T>());
        }
    }

    /// Runs one frame that follows the last by `elapsed` real seconds.
    void RunFrame(float elapsed);
    /// Runs `draw` with whatever moves in physics steps placed between its last two poses.
    void Draw(const std::function<void()>& draw);

    /// Each reaches the components on a change only.
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    /// Sends `OnApplicationQuit`, once.
    void NotifyQuit();

    /// Called in every frame at the point where it is ready to be drawn.
    std::function<void()> drawFrame;

private:
    using OwnedService = std::unique_ptr<void, void (*)(void*)>;

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = slotCount++;
        return slot;
    }
    [[noreturn]] static void ThrowMissing(std::string_view typeName);

    void Own(std::size_t slot, OwnedService service);
    void RunPhysicsSteps();
    void RunSystems(void (System::*turn)());

    friend class SceneDirector;

    static inline World* current = nullptr;
    static inline std::size_t slotCount = 0;

    std::vector<void*> slots;
    std::vector<OwnedService> services;
    std::vector<System*> systems;
    Timeline& timeline;
    StepSmoother& smoother;
    Dispatcher& dispatcher;
    RoutineScheduler& routines;
    Hierarchy& hierarchy;
    SceneDirector& director;
    bool isFocused = true;
    bool isPaused = false;
    bool hasQuit = false;
};

/// The current world's service of that type.
template <class T>
T& Service() {
    return World::Current().Get<T>();
}
