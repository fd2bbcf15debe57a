#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/behaviour/task.h"
#include "engine/data/content.h"

namespace Behaviour {

/// A file of trees/, read once. Each agent builds its own tasks from it.
struct TreeDefinition {
    static constexpr ResourceKind KIND{"trees", ".xml"};

    struct Node {
        const TypeInfo* type = nullptr;
        std::unique_ptr<Task> prototype;  // holds the fields, and never runs
        std::vector<Node> children;
    };

    /// Throws with all the faults it finds.
    explicit TreeDefinition(const std::string& file);

    std::vector<Variable> variables;
    Node root;
};

}  // namespace Behaviour
