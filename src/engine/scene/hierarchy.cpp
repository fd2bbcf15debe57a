/*
 * Builds dormant object trees, brings them into the scene and takes them out again. Entering means
 * linking under a parent, admitting the components to the dispatcher and then refreshing activity,
 * in that order, since activity depends on the parent and sorting depends on admission. Changes of
 * activity first update the flags of the whole subtree and only then run hooks. Destruction runs
 * the hooks, expires the objects and parks them in a list, and DeleteDestroyed frees them later.
 */
#include "engine/scene/hierarchy.h"

#include <stdexcept>

#include "engine/data/type.h"
#include "engine/scene/time.h"

std::unique_ptr<SceneObject> Hierarchy::MakeDormant(std::string name) {
    std::unique_ptr<SceneObject> object(new SceneObject);
    object->name = std::move(name);
    return object;
}

std::unique_ptr<SceneObject> Hierarchy::Clone(const SceneObject& original) {
    CloneMap map;
    std::unique_ptr<SceneObject> copy = CloneTree(original, map);
    // Waits for the complete map, because a field may refer to something that is copied later in
    // the walk.
    RemapTree(*copy, map);
    return copy;
}

std::unique_ptr<SceneObject> Hierarchy::CloneTree(const SceneObject& original, CloneMap& map) {
    std::unique_ptr<SceneObject> copy = MakeDormant(original.name);
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->basis = original.basis;
    // Only the object's own switch is copied. Whether it is active in the hierarchy is worked out
    // when the copy is adopted.
    copy->isActive = original.isActive;
    copy->transform.localPosition = original.transform.localPosition;
    copy->transform.localRotation = original.transform.localRotation;
    copy->transform.localScale = original.transform.localScale;
    map.Add(original, *copy);
    map.Add(original.transform, copy->transform);

    // The order matters: Instantiate finds the counterpart of a component by its index.
    for (const auto& component : original.components) {
        Component& twin = copy->AddComponent(component->GetType());
        twin.isSwitchedOn = component->isSwitchedOn;
        twin.GetType().CopyFields(twin, *component);
        map.Add(*component, twin);
    }
    for (const auto& child : original.children) Attach(CloneTree(*child, map), *copy);
    return copy;
}

void Hierarchy::RemapTree(SceneObject& copy, const CloneMap& map) {
    for (const auto& component : copy.components) component->GetType().RemapFields(*component, map);
    for (const auto& child : copy.children) RemapTree(*child, map);
}

SceneObject& Hierarchy::Attach(std::unique_ptr<SceneObject> child, SceneObject& parent) {
    child->parent = &parent;
    child->transform.MarkStale();
    // The reference is to the object, not to the pointer in the vector, so it outlasts a
    // reallocation.
    return *parent.children.emplace_back(std::move(child));
}

SceneObject& Hierarchy::Link(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    object->transform.beforeStep = {};
    if (parent) return Attach(std::move(object), *parent);
    object->parent = nullptr;
    object->transform.MarkStale();
    return *roots.emplace_back(std::move(object));
}

// The object must be in its sibling list, as the search result is used unchecked. Its parent
// pointer keeps the old value until Link sets it.
std::unique_ptr<SceneObject> Hierarchy::Unlink(SceneObject& object) {
    Objects& siblings = SiblingsOf(object);
    const auto place = std::ranges::find(siblings, &object, &std::unique_ptr<SceneObject>::get);
    // Ownership moves out first; erasing a pointer that still owned the object would delete it.
    std::unique_ptr<SceneObject> owned = std::move(*place);
    siblings.erase(place);
    return owned;
}

Ref<SceneObject> Hierarchy::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    if (parent && parent->isDormant) throw std::invalid_argument("a template cannot be given children");
    const Ref<SceneObject> adopted = Link(std::move(object), parent);
    Admit(*adopted);
    RefreshActivity(*adopted);
    return adopted;
}

void Hierarchy::AdoptScene(SceneObject& scene, const std::function<void()>& beforeHooks) {
    // One batch for all roots, so the first OnCreate already finds the whole scene in place, and
    // hook order holds across roots rather than within each.
    const Dispatcher::Batch batch(Service<Dispatcher>());
    for (auto& child : std::exchange(scene.children, {})) {
        SceneObject& root = Link(std::move(child), nullptr);
        Admit(root);
        GatherChanged(root, batch);
    }
    beforeHooks();
    Reconcile(batch);
}

void Hierarchy::Admit(SceneObject& object) {
    object.isDormant = false;
    // Own components are numbered before those of the children, so at equal rank a parent's hooks
    // come first.
    for (const auto& component : object.components) Service<Dispatcher>().Admit(*component);
    for (const auto& child : object.children) Admit(*child);
}

void Hierarchy::Reparent(SceneObject& object, SceneObject* parent, Keep keep) {
    Transform& transform = object.transform;
    // The pose is read before the move, since afterwards it would be computed under the new
    // parent.
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    Vec3 scale = transform.Scale();
    Link(Unlink(object), parent);

    if (keep == Keep::WorldPose) {
        const Vec3 outerScale = parent ? parent->transform.Scale() : Vec3{1};
        // A scale of 6 under a parent scaled by 2 becomes a local 3. An axis on which the parent's
        // scale is zero is divided by 1 instead.
        for (int axis = 0; axis < 3; ++axis) scale[axis] /= outerScale[axis] != 0 ? outerScale[axis] : 1;
        transform.SetPose(position, rotation);
        transform.SetLocalScale(scale);
        transform.beforeStep = {};
    }
    RefreshActivity(object);
}

void Hierarchy::RefreshActivity(SceneObject& object) {
    const Dispatcher::Batch batch(Service<Dispatcher>());
    GatherChanged(object, batch);
    Reconcile(batch);
}

void Hierarchy::GatherChanged(SceneObject& object, const Dispatcher::Batch& batch) {
    // An object switched on under an inactive parent stays inactive. The parent's flag must
    // already be up to date, hence the walk from the top down.
    const bool isActive = object.isActive && (!object.parent || object.parent->isActiveInHierarchy);
    // The children depend on this flag alone, so if it has not changed, nothing below has either.
    if (std::exchange(object.isActiveInHierarchy, isActive) == isActive) return;
    for (const auto& component : object.components) {
        // Routines end here, before any OnDisable runs; delayed calls are left alone.
        if (!isActive) component->StopAllRoutines();
        batch.Add(*component);
    }
    for (const auto& child : object.children) GatherChanged(*child, batch);
}

void Hierarchy::Reconcile(const Dispatcher::Batch& batch) {
    // Deactivation uses the creation order too, so OnDisable runs in the same order as OnEnable.
    batch.SortFor(Hook::Create);
    batch.ForEach([&dispatcher = Service<Dispatcher>()](Component& component) { dispatcher.Reconcile(component); });
}

void Hierarchy::DestroyLater(Ref<Object> target, float delay) {
    doomed.push_back({target, Service<Timeline>().now + delay});
}

void Hierarchy::DestroyDue() {
    const double now = Service<Timeline>().now;
    // By index: what is destroyed may doom more.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        // An entry made at 12 with no delay is due at 12, so it goes in the first pass that
        // reaches it; a delay of 0.5 holds it until 12.5.
        if (doomed[i].time > now) continue;
        // Emptying the target marks the entry as done. The entry is not touched after this, as a
        // hook may add to the list and move it.
        const Ref<Object> target = std::exchange(doomed[i].target, {});
        try {
            DestroyNow(target.As<SceneObject>());
            DestroyNow(target.As<Component>());
        } catch (const std::exception& error) {
            // Destroying a template throws; catching that here lets the remaining entries go
            // ahead.
            Log::Error("[Hierarchy] {}", error.what());
        }
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.target; });
}

void Hierarchy::Destroy(SceneObject& object) {
    if (object.isDormant)
        throw std::invalid_argument(fmt::format("the template {} cannot be destroyed", object.Path()));
    // When a hook destroys an object that is already going, the outer call completes the work.
    if (!object.isDying) DestroyTogether(std::array{Ref<SceneObject>(object)});
}

void Hierarchy::Destroy(Component& component) {
    SceneObject& object = component.GetObject();
    if (object.isDormant) throw std::invalid_argument(fmt::format("the template {} cannot be changed", object.Path()));
    if (component.lifeStage.isDying) return;

    const Dispatcher::Batch batch(Service<Dispatcher>());
    batch.Add(component);
    Service<Dispatcher>().Finish(batch);
    Expire(component);
    // Looked up only after the hooks, which may have added or removed components and shifted the
    // index.
    const auto place = object.components.begin() + object.IndexOfComponent(component);
    // Parked rather than deleted, because one of the component's own methods may still be on the
    // call stack.
    destroyed.push_back(std::move(*place));
    object.components.erase(place);
}

void Hierarchy::DestroyRoots(Survivors survivors) {
    // An OnDestroy may leave new objects behind.
    for (;;) {
        // Collected first, since destroying a root removes it from the list being read.
        std::vector<Ref<SceneObject>> leaving;
        for (const auto& root : roots) {
            if (survivors == Survivors::Destroy || !root->survivesSceneLoads) leaving.emplace_back(*root);
        }
        if (leaving.empty()) return;
        DestroyTogether(leaving);
    }
}

void Hierarchy::DestroyTogether(std::span<const Ref<SceneObject>> objects) {
    auto& dispatcher = Service<Dispatcher>();
    // A hook may add components or children, which must be finished too, or destroy an ancestor.
    for (;;) {
        const Dispatcher::Batch batch(dispatcher);
        for (const Ref<SceneObject>& object : objects) {
            if (object) GatherUnfinished(*object, batch);
        }
        // Finished components are not gathered again, so the loop ends once a pass of hooks has
        // added nothing new.
        if (batch.IsEmpty()) break;
        dispatcher.Finish(batch);
    }
    for (const Ref<SceneObject>& object : objects) {
        // A hook may have destroyed this object on its own, in which case it is already unlinked
        // and parked.
        if (SceneObject* remaining = object.Get()) {
            Expire(*remaining);
            destroyed.push_back(Unlink(*remaining));
        }
    }
}

void Hierarchy::GatherUnfinished(SceneObject& object, const Dispatcher::Batch& batch) {
    object.isDying = true;
    for (const auto& component : object.components) {
        if (!component->lifeStage.isFinished) batch.Add(*component);
    }
    for (const auto& child : object.children) GatherUnfinished(*child, batch);
}

void Hierarchy::Expire(SceneObject& object) {
    object.isActive = object.isActiveInHierarchy = false;
    // From here on, Adopt refuses it as a parent and Destroy rejects it.
    object.isDormant = true;
    for (const auto& component : object.components) Expire(*component);
    for (const auto& child : object.children) Expire(*child);
    object.transform.Expire();
    object.Expire();
}

void Hierarchy::Expire(Component& component) {
    // Both kinds must go: StopAllRoutines does not touch delayed calls.
    component.StopAllRoutines();
    component.CancelCalls();
    component.Expire();
}

void Hierarchy::DeleteDestroyed() {
    destroyed.clear();
}
