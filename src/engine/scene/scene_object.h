#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/data/argument.h"
#include "engine/scene/hook.h"
#include "engine/scene/transform.h"

class Collider;
class Component;
class Template;
class TypeInfo;
struct Collision;

template <class T>
const TypeInfo& TypeOf();

enum class Search { ActiveOnly, IncludeInactive };
/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A named place in the scene that owns components and children, both in a stable order.
///
/// The objects of a template are dormant: they can be read and copied, but are in no scene and get no hooks.
class SceneObject : public Object {
public:
    ~SceneObject() override;

    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});

    Transform& GetTransform() const { return transform; }

    /// The object's own switch.
    bool IsActive() const { return isActive; }
    /// Whether it and all its ancestors are switched on, in a scene.
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    /// The hooks that follow from it run before this returns.
    void SetActive(bool active);
    bool IsDormant() const { return isDormant; }
    /// Lets a root object and all below it outlive scene loads.
    void SurviveSceneLoads() { survivesSceneLoads = true; }

    Ref<SceneObject> Parent() const { return parent; }
    SceneObject& Root();
    /// Without a parent the object becomes a root of the scene.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::WorldPose);
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    /// A copy, so the children may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const;
    /// Follows names separated by "/", active or not.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The first of that name anywhere below, depth first, active or not.
    Ref<SceneObject> FindDescendant(std::string_view descendantName) const;
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// "/Root/Child", for messages.
    std::string Path() const;

    /// On an active object, `OnCreate` and `OnEnable` run before this returns.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const TypeInfo& type);
    int ComponentCount() const { return static_cast<int>(components.size()); }
    Component& ComponentAt(int index) const { return *components.at(index); }
    int IndexOfComponent(const Component& component) const;

    // Lookups find subclasses and interfaces. They always test the object they are called on, active or not.
    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Reach::Self);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Reach::Self);
    }
    /// Self first, then depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return First<T>(Below(search));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return All<T>(Below(search));
    }
    template <class T>
    Ref<T> GetComponentInParents() const {
        return First<T>(Reach::Ancestors);
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    /// Calls the operation of that name on every component that publishes it, and tells whether any does. An operation
    /// that takes fewer arguments gets the first ones.
    bool Send(std::string_view operation, std::span<const Argument> arguments = {});

    // For the physics system: whether any component overrides one of the hooks, and the delivery of contacts.
    bool HasAnyHook(HookSet wanted) const { return (hooks & wanted) != 0; }
    void SendTrigger(Hook hook, Collider& other);
    void SendCollision(Hook hook, const Collision& collision);

    std::string name;
    std::string tag;
    int layer = 0;

private:
    friend class Dispatcher;
    friend class Hierarchy;
    friend class ObjectBuilder;
    friend class Transform;

    enum class Reach { Self, ActiveDescendants, AllDescendants, Ancestors };
    /// Answers whether the walk is over.
    using Visitor = bool (*)(Component&, void* result);

    SceneObject();

    static Reach Below(Search search) {
        return search == Search::ActiveOnly ? Reach::ActiveDescendants : Reach::AllDescendants;
    }
    bool Visit(Reach reach, Visitor visitor, void* result) const;
    template <class Action>
    void ForEachComponentSafely(Action action);

    template <class T>
    Ref<T> First(Reach reach) const {
        Ref<T> found;
        const Visitor keep = [](Component& component, void* result) {
            return static_cast<bool>(*static_cast<Ref<T>*>(result) = Cast<T>(component));
        };
        Visit(reach, keep, &found);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> All(Reach reach) const {
        std::vector<Ref<T>> found;
        const Visitor collect = [](Component& component, void* result) {
            if (const Ref<T> match = Cast<T>(component)) static_cast<std::vector<Ref<T>>*>(result)->push_back(match);
            return false;
        };
        Visit(reach, collect, &found);
        return found;
    }

    template <class T, class Source>
    static Ref<T> Cast(Source& component) {
        return {dynamic_cast<T*>(&component), component.GetObjectId()};
    }

    mutable Transform transform{*this};
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    const Template* basis = nullptr;  // whose parameters the object answers to
    HookSet hooks = 0;
    bool isActive = true;
    bool isActiveInHierarchy = false;
    bool isDormant = true;
    bool isDying = false;
    bool survivesSceneLoads = false;
};

/// Copies a template or a live object with all below it, keeping its name and local pose. Only described fields are
/// copied; references within it point into the copy. `OnCreate` runs before this returns.
Ref<SceneObject> Instantiate(const SceneObject& original, Ref<SceneObject> parent = {});
/// The same, at a pose in the world.
Ref<SceneObject> Instantiate(const SceneObject& original, Vec3 position, Quat rotation, Ref<SceneObject> parent = {});

/// Takes effect at the end of the frame in which the delay (scaled seconds) has passed. An empty handle is harmless.
void Destroy(Ref<SceneObject> object, float delay = 0);
/// Handles turn false at once, but the memory lasts until the end of the frame, so an object may destroy itself.
void DestroyNow(Ref<SceneObject> object);
