#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/behaviour/tree_definition.h"
#include "engine/scene/component.h"

/// Ticks a tree once a frame for its object, and starts it again in the frame after it ends.
///
/// Disabling it aborts what is running. Enabled again, it starts from the root with its tasks and variables as they
/// were.
class BehaviourTree : public Component {
public:
    static void Describe(Type<BehaviourTree>& type);

    /// In the order the tree declares them.
    const std::vector<Behaviour::Variable>& Variables();
    /// Null when the tree declares none of that name.
    const Argument* FindVariable(std::string_view name);
    /// Logs an error unless the tree declares it with that type.
    void SetVariable(std::string_view name, Argument value);

    Resource<Behaviour::TreeDefinition> tree;
    std::vector<Behaviour::Variable> initialValues;  // this agent's own, in place of the tree's

private:
    friend class Behaviour::Task;

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    void PrepareVariables();
    std::unique_ptr<Behaviour::Task> Build(const Behaviour::TreeDefinition::Node& node);

    std::vector<Behaviour::Variable> variables;
    bool hasVariables = false;
    std::unique_ptr<Behaviour::Task> root;
    bool isTicking = false;
    bool mustAbort = false;  // it was disabled from inside its own tick
};
