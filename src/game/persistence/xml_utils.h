#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "game/core/utils/dictionary_utils.h"

class SerializedObject;

/// Typed access to the XML of saves and catalogues.
///
/// A *record* is a type with `XML_NAME`, `WriteXml(pugi::xml_node) const` and `ReadXml(pugi::xml_node)`.
namespace XmlUtils {

/// Parses a whole document, keeping comments and blank values. None when the text is not well formed.
std::optional<pugi::xml_document> TryParse(std::string_view text);
/// As TryParse, but throws std::runtime_error with the reason.
pugi::xml_document Parse(std::string_view text);
/// The node's own XML: one element per line, two blanks per level, no declaration, no final line break.
std::string ToText(pugi::xml_node node);

/// All text below the node, in document order.
std::string InnerText(pugi::xml_node node);
/// The first child element called `name`, or the null node.
pugi::xml_node ChildElement(pugi::xml_node parent, const char* name);
std::vector<pugi::xml_node> ChildElements(pugi::xml_node parent, const char* name);
/// Appends `<name>text</name>`, or `<name />` for an empty text. Throws when `name` is no XML name.
pugi::xml_node AppendElement(pugi::xml_node parent, const std::string& name, const std::string& text = {});
/// Appends an element that holds the stored form of `value`.
template <class T>
void AppendValue(pugi::xml_node parent, const char* name, const T& value) {
    AppendElement(parent, name, ConvertUtils::ToText(value));
}

/// The text of the child element `xPath` as a `T`; the zero of `T` when the element is absent or empty. A float may
/// have a decimal comma. Throws on text that does not convert and on a null `nodeData`.
template <class T>
T SafeSelectSingleNode(pugi::xml_node nodeData, const char* xPath) {
    if (!nodeData) throw std::invalid_argument("There is no node to select from.");
    return ConvertUtils::StoredStringTo<T>(InnerText(ChildElement(nodeData, xPath)));
}

/// Reads the child element `name` into `value`, which stays as it is when there is no such element.
template <class T>
void ReadValue(pugi::xml_node parent, const char* name, T& value) {
    if (ChildElement(parent, name)) value = SafeSelectSingleNode<T>(parent, name);
}

/// Name to inner text for each child. Throws on a repeated name, a child that is no element, and a null `nodeData`.
StringDictionary GenerateNameAndValueDictionary(pugi::xml_node nodeData);

/// The path of the file `name` in the save folder.
std::string getAbsoluteName(std::string_view name);

/// The document in the file at `path`. Throws std::runtime_error.
pugi::xml_document ParseFile(const std::string& path);
/// The document's root. Throws std::runtime_error when it has another name.
pugi::xml_node RootNamed(const pugi::xml_document& document, std::string_view name);

/// The XML text of a record, or of "no record" for null.
template <class T>
std::string RecordToText(const T* record) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(T::XML_NAME);
    if (record) {
        record->WriteXml(root);
    } else {
        root.append_attribute("nil") = true;
    }
    return ToText(root);
}

/// Appends the element `name` with one child for each record.
template <class List>
void AppendRecords(pugi::xml_node parent, const char* name, const List& records) {
    pugi::xml_node list = parent.append_child(name);
    for (const auto& record : records) record.WriteXml(list.append_child(List::value_type::XML_NAME));
}

/// Appends to `records` what AppendRecords wrote.
template <class List>
void ReadRecords(pugi::xml_node parent, const char* name, List& records) {
    for (const pugi::xml_node element : ChildElements(ChildElement(parent, name), List::value_type::XML_NAME)) {
        records.emplace_back().ReadXml(element);
    }
}

/// The record that `node` holds; none when it holds no record or another kind. Throws on a value that does not fit.
template <class T>
std::optional<T> convertXMLNodeToType(pugi::xml_node node) {
    if (std::string_view(node.name()) != T::XML_NAME || node.attribute("nil").as_bool()) return std::nullopt;
    std::optional<T> record(std::in_place);
    record->ReadXml(node);
    return record;
}

/// The record in a file, if any; with `absoluteName` the path is a name in the save folder. Every failure becomes a
/// std::runtime_error with the same message.
template <class T>
std::optional<T> convertXmlToClass(const std::string& xmlPath, bool absoluteName) {
    try {
        const pugi::xml_document document = ParseFile(absoluteName ? getAbsoluteName(xmlPath) : xmlPath);
        return convertXMLNodeToType<T>(RootNamed(document, T::XML_NAME));
    } catch (const std::exception& failure) {
        throw std::runtime_error(failure.what());
    }
}

/// Writes the file `saveName` of the slot system: any object enciphered, or a SaveManager as plain XML. Only the
/// enciphered form throws; the plain one logs its failure.
void Save(bool encryptXML, std::string_view saveName, const SerializedObject& saveObject);

}  // namespace XmlUtils
