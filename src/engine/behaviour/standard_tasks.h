#pragma once

#include "engine/behaviour/task.h"

// The tasks that every tree can use. A child that finishes hands over to the next within the same tick.
namespace Behaviour {

/// Runs its children in turn for as long as they give one result.
class Series : public Composite {
protected:
    explicit Series(Status goesOnAfter) : goesOnAfter(goesOnAfter) {}

private:
    void OnStart() override { current = 0; }
    Status OnUpdate() override;

    Status goesOnAfter;
    std::size_t current = 0;
};

/// Runs its children in turn until one fails: "and".
class Sequence : public Series {
public:
    Sequence() : Series(Status::Success) {}
};

/// Runs its children in turn until one succeeds: "or".
class Selector : public Series {
public:
    Selector() : Series(Status::Failure) {}
};

/// Runs its last child for as long as all the others, its guards, succeed. They are tested in every tick; when one
/// does not succeed, the last child is aborted and this task fails.
class When : public Composite {
public:
    std::string_view CheckChildCount(int count) const override;

private:
    friend class Priority;

    Status OnUpdate() override;
    bool GuardsHold();

    bool testsOwnGuards = true;  // inside a Priority, that tests them
};

/// In every tick runs the first child whose guards hold, aborting the one that ran before, and gives that child's
/// result. A child that is not a `When` has no guards. Fails when no child may run.
class Priority : public Composite {
private:
    void OnCreate() override;
    Status OnUpdate() override;

    std::vector<When*> guarded;  // by child; null for one without guards
};

/// Runs all children side by side. It fails as soon as one fails, and succeeds when all have.
class Parallel : public Composite {
private:
    void OnCreate() override { hasSucceeded.resize(children.size()); }
    void OnStart() override { hasSucceeded.assign(children.size(), false); }
    Status OnUpdate() override;

    std::vector<bool> hasSucceeded;
};

/// A task around exactly one other.
class Decorator : public Composite {
public:
    std::string_view CheckChildCount(int count) const override;

protected:
    Status TickChild() { return children.front()->Tick(); }
};

/// Swaps its child's success and failure.
class Not : public Decorator {
private:
    Status OnUpdate() override;
};

/// Succeeds however its child ends.
class Succeed : public Decorator {
private:
    Status OnUpdate() override { return TickChild() == Status::Running ? Status::Running : Status::Success; }
};

/// Starts its child again in the tick after it ends, however it ends, until it is aborted itself.
class Loop : public Decorator {
private:
    Status OnUpdate() override;
};

/// Succeeds after some scaled time.
class Delay : public Task {
public:
    static void Describe(Type<Delay>& type);

    Shared<float> seconds{1};

private:
    void OnStart() override;
    Status OnUpdate() override;

    double end = 0;
};

class IsTrue : public Condition {
public:
    static void Describe(Type<IsTrue>& type);

    Shared<bool> variable;

private:
    bool Holds() override { return Get(variable); }
};

class SetBool : public Task {
public:
    static void Describe(Type<SetBool>& type);

    Shared<bool> variable;
    bool value = true;

private:
    Status OnUpdate() override;
};

}  // namespace Behaviour
