#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>
#include <pugixml.hpp>

class SceneObject;
class XmlFile;

template <class T>
struct Codec;

/// An element, an attribute, or a piece of an attribute in a content file: whatever a value is read from.
class DataNode {
public:
    DataNode(const XmlFile& file, pugi::xml_node element);

    std::string_view Name() const { return name; }
    /// An attribute's value, or the text inside an element.
    const std::string& Text() const { return text; }
    bool IsElement() const { return !element.empty(); }

    std::vector<DataNode> Attributes() const;
    std::vector<DataNode> Children() const;
    std::optional<DataNode> Attribute(std::string_view attributeName) const;
    /// The entries of a list: the child elements, or else the pieces of the text between commas.
    std::vector<DataNode> Items() const;
    /// The same place in the file with another text, for reading a part of this one.
    DataNode WithText(std::string_view newText) const;

    template <class T>
    T As() const {
        T value{};
        Codec<T>::Read(value, *this);
        return value;
    }
    /// An attribute that must be there.
    template <class T>
    T Get(std::string_view attributeName) const {
        const std::optional<DataNode> attribute = Attribute(attributeName);
        if (!attribute) Fail("\"{}\" is missing", attributeName);
        return attribute->As<T>();
    }
    template <class T>
    T Get(std::string_view attributeName, T fallback) const {
        if (const std::optional<DataNode> attribute = Attribute(attributeName)) Codec<T>::Read(fallback, *attribute);
        return fallback;
    }
    /// Fails on any attribute outside `names`, which are separated by spaces.
    void AllowOnly(std::string_view names) const;

    /// Throws a `ContentError` with this node's file, line and name.
    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... arguments) const {
        Throw(fmt::vformat(format, fmt::make_format_args(arguments...)));
    }
    /// Call it from a catch block: gives an exception that names no place this node's.
    [[noreturn]] void RethrowHere() const;

    SceneObject* context = nullptr;  // where reference paths start
    int repetition = -1;             // what "{i}" stands for below this node

private:
    DataNode(const DataNode& parent, std::string_view name, const char* text, pugi::xml_node element);

    [[noreturn]] void Throw(const std::string& what) const;

    const XmlFile* file;
    pugi::xml_node element;
    std::string_view name;
    std::string text;
};
