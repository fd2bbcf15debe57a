/*
 * Walks an XML file as nodes that remember where they came from. Nodes made from a node copy its
 * context and repetition, so these must be set before its attributes, children or pieces are asked
 * for. A node points to its XmlFile without owning it, so the file has to outlive the node.
 */
#include "engine/data/data_node.h"

#include "engine/base/lists.h"
#include "engine/base/text.h"
#include "engine/data/content.h"
#include "engine/data/xml_file.h"

DataNode::DataNode(const XmlFile& file, pugi::xml_node element)
    : file(&file), element(element), name(element.name()), text(element.child_value()) {}

DataNode::DataNode(const DataNode& parent, std::string_view name, const char* text, pugi::xml_node element)
    : context(parent.context),
      repetition(parent.repetition),
      file(parent.file),
      element(element),
      name(name),
      text(text) {
    if (repetition < 0 || !Contains(this->text, "{i")) return;
    // With repetition 2, "Slot {i} of {i+1}" becomes "Slot 2 of 3".
    this->text = ReplaceAll(this->text, "{i}", std::to_string(repetition));
    this->text = ReplaceAll(this->text, "{i+1}", std::to_string(repetition + 1));
}

std::vector<DataNode> DataNode::Attributes() const {
    std::vector<DataNode> attributes;
    for (const pugi::xml_attribute each : element.attributes()) {
        attributes.push_back({*this, each.name(), each.value(), {}});
        // The lookup by name finds the first attribute, so a second one differs from it. It is
        // already in the list, so its own node reports the fault.
        if (element.attribute(each.name()) != each) attributes.back().Fail("it is given twice");
    }
    return attributes;
}

std::vector<DataNode> DataNode::Children() const {
    std::vector<DataNode> children;
    for (const pugi::xml_node each : element.children()) {
        if (each.type() == pugi::node_element) children.push_back({*this, each.name(), each.child_value(), each});
    }
    return children;
}

std::optional<DataNode> DataNode::Attribute(std::string_view attributeName) const {
    for (const pugi::xml_attribute each : element.attributes()) {
        if (each.name() == attributeName) return DataNode(*this, each.name(), each.value(), {});
    }
    return std::nullopt;
}

std::vector<DataNode> DataNode::Items() const {
    std::vector<DataNode> items = Children();
    if (!items.empty()) return items;
    for (const std::string_view piece : SplitList(text)) items.push_back(WithText(piece));
    return items;
}

DataNode DataNode::WithText(std::string_view newText) const {
    // The text is set after construction, so "{i}" is not replaced in it again. Without an element
    // the piece has no attributes or children, and by keeping the name its faults point to the
    // same line.
    DataNode piece(*this, name, "", {});
    piece.text = newText;
    return piece;
}

void DataNode::AllowOnly(std::string_view names) const {
    const std::vector<std::string_view> allowed = Words(names);
    for (const DataNode& attribute : Attributes()) {
        if (!Contains(allowed, attribute.Name())) attribute.Fail("<{}> has no such attribute", name);
    }
}

void DataNode::RethrowHere() const {
    try {
        // Needs an exception in flight; without one, this ends the program. A ContentError already
        // names its place and passes unchanged.
        throw;
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        Throw(error.what());
    }
}

void DataNode::Throw(const std::string& what) const {
    // Gives, say, doors.xml:12: speed: "fast" is not a number.
    throw ContentError(file->Path(), file->LineOf(name), fmt::format("{}: {}", name, what));
}
