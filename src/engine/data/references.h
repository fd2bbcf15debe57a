#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/ref.h"
#include "engine/data/data_node.h"

/// What became of each object, transform and component in a copy.
class CloneMap {
public:
    void Add(const Object& original, Object& copy) { copies[&original] = &copy; }
    /// Null for something outside what was copied.
    Object* Find(const Object* original) const;

private:
    std::unordered_map<const Object*, Object*> copies;
};

/// Follows the path in a node's text (docs/content.md has the forms) and takes the first thing there that `accepts`
/// takes: the object, its transform or a component. Null for an empty text; a fault when the path leads nowhere.
Object* ResolveReference(const DataNode& node, bool (*accepts)(Object&), std::string_view typeName);

/// The entries of a list of references, with each "*" replaced by the children it matches.
std::vector<DataNode> ExpandReferences(const DataNode& node);
