#pragma once

#include "engine/core.h"

/// An element inside a `<Model>`. It notes which attributes were asked for, so that any other can be reported.
class ShapeElement {
public:
    explicit ShapeElement(DataNode node) : node(std::move(node)) {}

    std::string_view Name() const { return node.Name(); }
    std::vector<ShapeElement> Children();

    template <class T>
    std::optional<T> Find(std::string_view name) {
        const std::optional<DataNode> attribute = Ask(name);
        return attribute ? std::optional(attribute->As<T>()) : std::nullopt;
    }
    template <class T>
    T Get(std::string_view name, T fallback) {
        return Find<T>(name).value_or(fallback);
    }
    template <class T>
    std::vector<T> List(std::string_view name, size_t least) {
        std::vector<T> list = Get(name, std::vector<T>());
        if (list.size() < least) node.Fail("\"{}\" needs at least {} entries", name, least);
        return list;
    }
    int Count(std::string_view name, int fallback, int least, int most);
    /// The root of the template that the attribute names.
    SceneObject& Template(std::string_view name);

    /// Fails on attributes and children that nothing has asked for.
    void RejectUnread() const;
    [[noreturn]] void Fail(std::string_view what) const { node.Fail("{}", what); }

private:
    std::optional<DataNode> Ask(std::string_view name);

    DataNode node;
    std::string asked;
    bool childrenAsked = false;
};
