/*
 * Creates the core services, owns them all, and runs each frame in a fixed order: clocks, physics
 * steps, frame hooks and routines, animation, late hooks, deferred destruction, drawing, then
 * scene loading. Services are found through a slot per type, while a separate list keeps the order
 * in which they were added for their destruction.
 */
#include "engine/scene/world.h"

#include <stdexcept>

#include "engine/scene/dispatcher.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_director.h"
#include "engine/scene/step_smoother.h"
#include "engine/scene/time.h"

namespace {

/// A step far shorter than the frame must slow the game down, not hang it.
constexpr int MOST_STEPS_PER_FRAME = 20;

}  // namespace

World::World()
    : timeline(Add<Timeline>()),
      smoother(Add<StepSmoother>()),
      dispatcher(Add<Dispatcher>()),
      routines(Add<RoutineScheduler>()),
      hierarchy(Add<Hierarchy>()),
      director(Add<SceneDirector>()) {
    if (current) throw std::logic_error("there is a world already");
    current = this;
}

World::~World() {
    // Objects are destroyed while all services still exist, as their teardown may use them.
    director.CancelLoad();
    hierarchy.DestroyRoots(Hierarchy::Survivors::Destroy);
    routines.Sweep();
    hierarchy.DeleteDestroyed();
    // These are plain pointers to services that the loop below deletes.
    systems.clear();
    while (!services.empty()) {
        // The slot is emptied first, so Find no longer returns a service that is being destroyed.
        // It also leaves the vector before its destructor runs, so a service added by that
        // destructor is destroyed by a later turn of the loop.
        std::ranges::replace(slots, services.back().get(), static_cast<void*>(nullptr));
        const OwnedService last = std::move(services.back());
        services.pop_back();
    }
    current = nullptr;
}

void World::RunFrame(float elapsed) {
    timeline.BeginFrame(elapsed);
    dispatcher.RunStarts();
    RunSystems(&System::BeginFrame);
    RunPhysicsSteps();
    dispatcher.Run(Hook::Frame);
    routines.Resume(Wait::Phase::Frame);
    dispatcher.RunStarts();
    RunSystems(&System::Animate);
    dispatcher.Run(Hook::LateFrame);
    routines.Resume(Wait::Phase::EndOfFrame);
    hierarchy.DestroyDue();
    RunSystems(&System::EndFrame);
    if (drawFrame) Draw(drawFrame);
    director.Advance();
    routines.Sweep();
    hierarchy.DeleteDestroyed();
}

void World::RunPhysicsSteps() {
    for (int steps = 0; timeline.TakePhysicsStep(); ++steps) {
        // With steps of 0.001, a frame of 0.05 owes about 50: 20 run and the rest of the time is
        // dropped, so it does not pile up for the next frame.
        if (steps == MOST_STEPS_PER_FRAME) {
            timeline.unsimulated = 0;
            break;
        }
        dispatcher.RunStarts();
        // Makes Time::Delta return the step's length to the hooks and systems below.
        timeline.isInPhysicsStep = true;
        // Moves are recorded from here to EndStep, so those made by hooks and by systems are both
        // smoothed.
        smoother.BeginStep();
        dispatcher.Run(Hook::PhysicsStep);
        RunSystems(&System::StepPhysics);
        smoother.EndStep();
        timeline.isInPhysicsStep = false;
    }
}

void World::RunSystems(void (System::*turn)()) {
    // By index: a system that is made on first use may join during the turn.
    for (std::size_t i = 0; i < systems.size(); ++i) {
        // Caught for each system, so that one failure does not cost the others their turn.
        try {
            (systems[i]->*turn)();
        } catch (const std::exception& error) {
            Log::Error("[World] {}", error.what());
        }
    }
}

void World::Draw(const std::function<void()>& draw) {
    // Must live until `draw` returns: its destructor puts the true poses back, also when `draw`
    // throws.
    const StepSmoother::Blend blend(smoother, timeline.StepFraction());
    draw();
}

void World::SetFocused(bool focused) {
    if (std::exchange(isFocused, focused) != focused) dispatcher.Broadcast(Hook::ApplicationFocus, focused);
}

void World::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) != paused) dispatcher.Broadcast(Hook::ApplicationPause, paused);
}

void World::NotifyQuit() {
    if (!std::exchange(hasQuit, true)) dispatcher.Broadcast(Hook::ApplicationQuit);
}

void World::Own(std::size_t slot, OwnedService service) {
    // Slot numbers are given out per type across all worlds, so one may lie well past the end
    // here.
    if (slots.size() <= slot) slots.resize(slot + 1);
    // On a duplicate, `service` still owns the new object and deletes it as the exception leaves.
    if (slots[slot]) throw std::logic_error("a service was added twice");
    slots[slot] = service.get();
    services.push_back(std::move(service));
}

void World::ThrowMissing(std::string_view typeName) {
    throw std::logic_error(fmt::format("the world has no {}", typeName));
}
