/*
 * Implements the object tree, in which a parent owns its children and components and a child
 * points back without owning. Lookups and paths follow those links recursively. Changes of
 * activity, parentage and lifetime go to the `Hierarchy` service, and a component added to a live
 * object goes to the `Dispatcher`, while a dormant object merely stores its switch and its
 * components. Messages and contacts run over a batch gathered beforehand, because a handler may
 * change the component list.
 */
#include "engine/scene/scene_object.h"

#include <stdexcept>

#include "engine/base/lists.h"
#include "engine/base/text.h"
#include "engine/data/type.h"
#include "engine/scene/component.h"
#include "engine/scene/dispatcher.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/world.h"

// Defined here with the destructor because the header only declares `Component`, and the owning
// pointers need the full type to delete it.
SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    // The object is made dormant first and enters the scene, under its parent or as a root, by
    // being adopted.
    return Service<Hierarchy>().Adopt(Hierarchy::MakeDormant(std::move(name)), parent.Get());
}

void SceneObject::SetActive(bool active) {
    // Setting the value it already has stops here. On a dormant object the flag changes and
    // nothing else follows.
    if (std::exchange(isActive, active) != active && !isDormant) Service<Hierarchy>().RefreshActivity(*this);
}

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    if (newParent.Get() == parent || isDying) return;
    // A parent inside this object's own branch would close a loop, and `Path` or `Root` would then
    // never end. `IsWithin` is true for the object itself, so that case is refused too.
    if (isDormant || (newParent && (newParent->isDormant || newParent->IsWithin(*this)))) {
        throw std::invalid_argument(fmt::format("{} cannot have that parent", Path()));
    }
    Service<Hierarchy>().Reparent(*this, newParent.Get(), keep);
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> copy;
    copy.reserve(children.size());
    for (const auto& child : children) copy.emplace_back(*child);
    return copy;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    // For "Door/Handle" the slash is at 4: a child named "Door" is sought, and "Handle" is passed
    // on to it. Without a slash, `npos` makes the whole path the name.
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // The first child of that name decides. If the rest of the path is not below it, a later
        // sibling of the same name is not tried.
        return slash == path.npos ? *child : child->FindChild(path.substr(slash + 1));
    }
    return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) return *child;
        // A child's whole branch is searched before its next sibling, so a deep match can come
        // before a shallower one.
        if (const Ref<SceneObject> found = child->FindDescendant(descendantName)) return found;
    }
    return {};
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string SceneObject::Path() const {
    return (parent ? parent->Path() : "") + "/" + name;
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    Component& component = *components.emplace_back(type.Create<Component>());
    // Owner and type must be in place before the dispatcher sees the component, since its hooks
    // may use them.
    component.ownerObject = this;
    component.typeInfo = &type;
    // The object's set is the union of its components' hooks, which lets contact delivery skip
    // objects that have none for it.
    hooks |= type.hooks;
    // On a dormant object, or one whose id is no longer alive, the component is stored but the
    // dispatcher is not told.
    if (!isDormant && GetObjectId().IsAlive()) {
        auto& dispatcher = Service<Dispatcher>();
        dispatcher.Admit(component);
        dispatcher.Reconcile(component);
    }
    return component;
}

int SceneObject::IndexOfComponent(const Component& component) const {
    const auto found = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    return found == components.end() ? -1 : static_cast<int>(found - components.begin());
}

bool SceneObject::Visit(Reach reach, Visitor visitor, void* result) const {
    for (const auto& component : components) {
        // A true answer ends the walk, as `First` does on a match; `All` answers false throughout
        // to see every component.
        if (visitor(*component, result)) return true;
    }
    if (reach == Reach::Self) return false;
    // Parents are visited whether active or not.
    if (reach == Reach::Ancestors) return parent && parent->Visit(reach, visitor, result);
    return std::ranges::any_of(children, [&](const auto& child) {
        // Unless all descendants are wanted, an inactive child hides its whole branch, including
        // children whose own switch is on.
        return (child->isActive || reach == Reach::AllDescendants) && child->Visit(reach, visitor, result);
    });
}

/// The action may add or remove components, or destroy the object.
template <class Action>
void SceneObject::ForEachComponentSafely(Action action) {
    const Dispatcher::Batch batch(Service<Dispatcher>());
    // The batch is filled before the first action runs, so `components` is not being iterated when
    // an action changes it.
    for (const auto& component : components) batch.Add(*component);
    batch.ForEach([&](Component& component) { component.Guarded([&] { action(component); }); });
}

bool SceneObject::Send(std::string_view operation, std::span<const Argument> arguments) {
    bool isReceived = false;
    ForEachComponentSafely([&](Component& component) {
        const Operation* found = component.GetType().FindOperation(operation);
        if (!found) return;
        isReceived = true;
        // With three arguments, an operation of one parameter gets the first. With fewer arguments
        // than parameters, it gets those there are.
        found->Invoke(component, arguments.first(std::min(arguments.size(), found->parameters.size())));
    });
    return isReceived;
}

void SceneObject::SendTrigger(Hook hook, Collider& other) {
    // Spares the cost of a batch when no component has the hook.
    if (!HasAnyHook(HookBit(hook))) return;
    ForEachComponentSafely([&](Component& component) {
        // Asked again for each component, because the handler of an earlier one may have switched
        // the object off.
        if (!isActiveInHierarchy) return;
        if (hook == Hook::TriggerEnter) component.OnTriggerEnter(other);
        if (hook == Hook::TriggerStay) component.OnTriggerStay(other);
        if (hook == Hook::TriggerExit) component.OnTriggerExit(other);
    });
}

void SceneObject::SendCollision(Hook hook, const Collision& collision) {
    if (!HasAnyHook(HookBit(hook))) return;
    ForEachComponentSafely([&](Component& component) {
        // As with triggers, a handler that switches the object off keeps the contact from the
        // components after it.
        if (!isActiveInHierarchy) return;
        if (hook == Hook::CollisionEnter) component.OnCollisionEnter(collision);
        if (hook == Hook::CollisionStay) component.OnCollisionStay(collision);
        if (hook == Hook::CollisionExit) component.OnCollisionExit(collision);
    });
}

Ref<SceneObject> Instantiate(const SceneObject& original, Ref<SceneObject> parent) {
    return Service<Hierarchy>().Adopt(Hierarchy::Clone(original), parent.Get());
}

Ref<SceneObject> Instantiate(const SceneObject& original, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
    std::unique_ptr<SceneObject> copy = Hierarchy::Clone(original);
    if (parent) {
        position = parent->GetTransform().PointToLocal(position);
        // Takes the parent's turn out of the wanted one: with the parent at 90 degrees about an
        // axis and 120 wanted about the same axis, the local rotation is 30.
        rotation = Inverse(parent->GetTransform().Rotation()) * rotation;
    }
    // The pose is set while the copy is still outside the scene, so hooks run by the adoption find
    // it in place.
    copy->GetTransform().SetPose(position, rotation);
    return Service<Hierarchy>().Adopt(std::move(copy), parent.Get());
}

void Destroy(Ref<SceneObject> object, float delay) {
    if (object) Service<Hierarchy>().DestroyLater(object, delay);
}

void DestroyNow(Ref<SceneObject> object) {
    if (object) Service<Hierarchy>().Destroy(*object);
}
