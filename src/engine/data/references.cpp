/*
 * Resolves the paths by which content points at objects and components. ResolveReference splits a
 * text at its colon: FollowPath finds the object on the left, SelectComponent the component on the
 * right. ExpandReferences rewrites wildcards as paths by child index, which FollowPath
 * understands.
 */
#include "engine/data/references.h"

#include "engine/base/text.h"
#include "engine/data/template.h"
#include "engine/data/type.h"
#include "engine/scene/component.h"

namespace {

SceneObject& FollowPath(const DataNode& node, std::string_view path) {
    // All that follows the "@" is the template's name, slashes included, so no steps can come
    // after it.
    if (path.starts_with('@')) {
        try {
            return LoadTemplate(path.substr(1));
        } catch (...) {
            node.RethrowHere();
        }
    }
    if (!node.context) node.Fail("only a template (\"@name\") can be referred to from here");

    Ref<SceneObject> object = path.starts_with('/') ? node.context->Root() : *node.context;
    for (const std::string_view step : SplitList(path, '/')) {
        if (step == "..") {
            object = object->Parent();
        } else if (step.starts_with('#')) {
            // Counted from 0: with three children "#2" is the last and "#3" a fault. Text that is
            // no number becomes -1 and fails the same way.
            const int index = ParseInt(step.substr(1)).value_or(-1);
            object = index >= 0 && index < object->ChildCount() ? &object->Child(index) : nullptr;
        } else if (step != ".") {
            object = object->FindChild(step);
        }
        if (!object) node.Fail("\"{}\" leads nowhere: there is no \"{}\"", path, step);
    }
    return *object;
}

/// `selector` is a class name, perhaps with "#n" for the n-th of that class, counted from 0.
Component* SelectComponent(const SceneObject& object, std::string_view selector) {
    const std::vector<std::string_view> parts = Split(selector, '#');
    int toSkip = parts.size() > 1 ? ParseInt(parts[1]).value_or(-1) : 0;
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        // Derived classes count too, and `toSkip` drops only on a match. For "Light#1" the first
        // Light lowers it from 1 to 0 and the second is returned. An unreadable number starts at
        // -1, never meets 0 and so selects nothing.
        if (component.GetType().IsOrExtends(parts[0]) && toSkip-- == 0) return &component;
    }
    return nullptr;
}

void Expand(const DataNode& item, std::vector<DataNode>& expanded) {
    const std::string_view path = item.Text();
    const std::size_t star = path.find('*');
    if (star == path.npos) return expanded.push_back(item);

    const std::string_view parentPath = path.substr(0, path.rfind('/', star) + 1);
    const std::string_view prefix = path.substr(parentPath.size(), star - parentPath.size());
    const SceneObject& parent = FollowPath(item, parentPath);
    const std::size_t before = expanded.size();
    for (int i = 0; i < parent.ChildCount(); ++i) {
        if (!parent.Child(i).name.starts_with(prefix)) continue;
        // If child 3 matches, this goes on with "Rack/#3/Lamp". The index keeps children of the
        // same name apart, and the recursion takes care of further stars.
        Expand(item.WithText(fmt::format("{}#{}{}", parentPath, i, path.substr(star + 1))), expanded);
    }
    if (expanded.size() == before) item.Fail("\"{}\" matches nothing", path);
}

}  // namespace

Object* CloneMap::Find(const Object* original) const {
    const auto found = copies.find(original);
    return found != copies.end() ? found->second : nullptr;
}

Object* ResolveReference(const DataNode& node, bool (*accepts)(Object&), std::string_view typeName) {
    const std::string_view text = Trim(node.Text());
    if (text.empty() || text == "none") return nullptr;
    const std::size_t colon = text.find(':');
    // Without a colon the substr takes the whole text.
    SceneObject& object = FollowPath(node, text.substr(0, colon));

    if (colon != text.npos) {
        Component* component = SelectComponent(object, text.substr(colon + 1));
        if (!component) node.Fail("{} has no {}", object.name, text.substr(colon + 1));
        if (!accepts(*component)) node.Fail("\"{}\" is no {}", text, typeName);
        return component;
    }
    if (accepts(object)) return &object;
    if (accepts(object.GetTransform())) return &object.GetTransform();
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (accepts(object.ComponentAt(i))) return &object.ComponentAt(i);
    }
    node.Fail("{} has no {}", object.name, typeName);
}

std::vector<DataNode> ExpandReferences(const DataNode& node) {
    std::vector<DataNode> expanded;
    for (const DataNode& item : node.Items()) Expand(item, expanded);
    return expanded;
}
