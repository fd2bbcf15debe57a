#pragma once

#include <memory>
#include <vector>

#include "engine/behaviour/variables.h"
#include "engine/data/type.h"

class BehaviourTree;

namespace Behaviour {

enum class Status { Failure, Success, Running };

/// One node of one agent's tree. The game's actions and conditions derive from it, publish their fields in a `Describe`
/// and are registered by name, all as components do.
class Task : public Object {
public:
    /// Starts the task unless it is running, updates it, and ends it unless it still is.
    Status Tick();
    /// Ends the task, and first whatever runs below it. Does nothing when it is not running.
    void Abort();

protected:
    /// Once, when the tree is built: after every `OnCreate` of the scene, before the first tick.
    virtual void OnCreate() {}
    /// Each time the task becomes active.
    virtual void OnStart() {}
    virtual Status OnUpdate() = 0;
    /// After every `OnStart`, whether the task finished or was aborted.
    virtual void OnEnd() {}

    // The agent: the object that the tree is on.
    SceneObject& GetObject() const;
    Transform& GetTransform() const { return GetObject().GetTransform(); }
    const std::string& GetName() const { return GetObject().name; }
    template <class T>
    Ref<T> GetComponent() const {
        return GetObject().GetComponent<T>();
    }
    /// The component to start routines on.
    BehaviourTree& GetTree() const { return *ownerTree; }

    template <class T>
    T Get(const Shared<T>& field) const {
        if (field.variable == field.UNBOUND) return field.own;
        return Stored<T>::Load(std::get<typename Stored<T>::Type>(VariableAt(field.variable)));
    }
    template <class T>
    void Set(Shared<T>& field, const std::type_identity_t<T>& value) {
        if (field.variable == field.UNBOUND) {
            field.own = value;
        } else {
            std::get<typename Stored<T>::Type>(VariableAt(field.variable)) = value;
        }
    }

private:
    friend class ::BehaviourTree;

    virtual void AbortChildren() {}
    Argument& VariableAt(int index) const;

    // These names are long so that subclasses are free to use the short ones.
    BehaviourTree* ownerTree = nullptr;
    bool isTaskRunning = false;
};

/// A task that answers a question at once.
class Condition : public Task {
protected:
    virtual bool Holds() = 0;

private:
    Status OnUpdate() final { return Holds() ? Status::Success : Status::Failure; }
};

/// A task that runs others: the child elements of its own.
class Composite : public Task {
public:
    /// What is wrong with having that many children; empty when nothing is.
    virtual std::string_view CheckChildCount(int count) const { return count > 0 ? "" : "it needs a task inside"; }

protected:
    std::vector<std::unique_ptr<Task>> children;

private:
    friend class ::BehaviourTree;

    void AbortChildren() final;
};

}  // namespace Behaviour
