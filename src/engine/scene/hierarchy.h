#pragma once

#include <memory>
#include <vector>

#include "engine/scene/dispatcher.h"

class CloneMap;

/// Owns the live objects, and brings objects into the scene and out of it. A service.
class Hierarchy {
public:
    using Objects = std::vector<std::unique_ptr<SceneObject>>;
    enum class Survivors { Keep, Destroy };

    static std::unique_ptr<SceneObject> MakeDormant(std::string name);
    /// A dormant copy.
    static std::unique_ptr<SceneObject> Clone(const SceneObject& original);
    /// Joins two dormant objects.
    static SceneObject& Attach(std::unique_ptr<SceneObject> child, SceneObject& parent);

    /// Brings a dormant object to life.
    Ref<SceneObject> Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent);
    /// Makes the children of a dormant object roots. `beforeHooks` runs when they are in place.
    void AdoptScene(SceneObject& scene, const std::function<void()>& beforeHooks);
    void Reparent(SceneObject& object, SceneObject* parent, Keep keep);
    /// Carries a change of the object's switch or parent down to all below it.
    void RefreshActivity(SceneObject& object);

    void DestroyLater(Ref<Object> target, float delay);
    void DestroyDue();
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    void DestroyRoots(Survivors survivors);
    /// Frees the memory of what was destroyed. Call it only when no hook is running.
    void DeleteDestroyed();

    const Objects& Roots() const { return roots; }
    Objects& SiblingsOf(const SceneObject& object) { return object.parent ? object.parent->children : roots; }

private:
    struct Doomed {
        Ref<Object> target;
        double time;
    };

    static std::unique_ptr<SceneObject> CloneTree(const SceneObject& original, CloneMap& map);
    static void RemapTree(SceneObject& copy, const CloneMap& map);
    static void GatherChanged(SceneObject& object, const Dispatcher::Batch& batch);
    static void GatherUnfinished(SceneObject& object, const Dispatcher::Batch& batch);
    static void Admit(SceneObject& object);
    static void Reconcile(const Dispatcher::Batch& batch);
    static void Expire(SceneObject& object);
    static void Expire(Component& component);

    SceneObject& Link(std::unique_ptr<SceneObject> object, SceneObject* parent);
    std::unique_ptr<SceneObject> Unlink(SceneObject& object);
    void DestroyTogether(std::span<const Ref<SceneObject>> objects);

    Objects roots;
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<Object>> destroyed;
};
