/*
 * Parses XML strictly, then reads and builds the elements that records are made of. Both parse
 * functions share one loader that returns a fault or null; TryParse drops the reason and Parse
 * throws it. The remaining functions work on nodes, which are mere handles into a document, so the
 * document must outlive them.
 */
#include "game/persistence/xml_utils.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>

#include "engine/base/text.h"
#include "engine/platform/files.h"

namespace {

// Comments and instructions are kept so that a record holding one can be refused, and a blank that is an element's
// whole text is a value. As a fragment, text outside the root shows up instead of being dropped.
constexpr unsigned PARSE_OPTIONS =
    pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_ws_pcdata_single | pugi::parse_fragment;

bool IsText(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// A CDATA section is not layout, even when it is blank.
bool IsLayout(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata && Trim(node.value()).empty();
}

/// What is wrong with the text, or null.
const char* Load(pugi::xml_document& document, std::string_view text) {
    // Node values end at the first null character, so without this check the rest of a value would
    // vanish without an error.
    if (text.find('\0') != text.npos) return "A null character is not allowed";
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), PARSE_OPTIONS, pugi::encoding_utf8);
    if (!result) return result.description();

    // Fragment parsing accepts any number of roots, so they are counted here. An element adds 1, a
    // comment or instruction 0; an empty text ends at 0 and two elements at 2, and both are
    // refused.
    int roots = 0;
    for (const pugi::xml_node node : document) {
        if (IsText(node) && !IsLayout(node)) return "There is text outside the root element";
        roots += node.type() == pugi::node_element;
    }
    return roots == 1 ? nullptr : "There must be exactly one root element";
}

// Bytes from 0x80 up belong to UTF-8 sequences and pass without a look at the character they form.
// The parameter is unsigned because such bytes can be negative as a plain char, which would fail
// the last comparison.
bool CanStartName(unsigned char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || letter == '_' || letter == ':' ||
           letter >= 0x80;
}

bool CanContinueName(unsigned char letter) {
    return CanStartName(letter) || (letter >= '0' && letter <= '9') || letter == '-' || letter == '.';
}

/// The walker needs no stack, however deep a hostile file nests.
class TextCollector : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override {
        if (IsText(node)) text += node.value();
        // False would end the walk at this node and cut the text short.
        return true;
    }

    std::string text;
};

}  // namespace

std::optional<pugi::xml_document> XmlUtils::TryParse(std::string_view text) {
    std::optional<pugi::xml_document> document(std::in_place);
    // A non-null result is a fault, so true means that the text was refused.
    if (Load(*document, text)) document.reset();
    return document;
}

pugi::xml_document XmlUtils::Parse(std::string_view text) {
    pugi::xml_document document;
    if (const char* fault = Load(document, text)) throw std::runtime_error(fmt::format("Malformed XML: {}.", fault));
    return document;
}

pugi::xml_document XmlUtils::ParseFile(const std::string& path) {
    return Parse(Files::ReadText(path));
}

std::string XmlUtils::ToText(pugi::xml_node node) {
    std::ostringstream stream;
    node.print(stream, "  ", pugi::format_indent, pugi::encoding_utf8);
    std::string text = std::move(stream).str();
    if (text.ends_with('\n')) text.pop_back();
    return text;
}

std::string XmlUtils::InnerText(pugi::xml_node node) {
    TextCollector collector;
    // Visits the nodes below in depth-first order: the text "a", an element holding "b" and the
    // text "c" give "abc", while comments add nothing. A null node gives empty text, which
    // SafeSelectSingleNode relies on for an absent element.
    node.traverse(collector);
    return std::move(collector.text);
}

pugi::xml_node XmlUtils::ChildElement(pugi::xml_node parent, const char* name) {
    // An instruction such as <?mon?> has a name too.
    pugi::xml_node child = parent.child(name);
    while (child && child.type() != pugi::node_element) child = child.next_sibling(name);
    return child;
}

std::vector<pugi::xml_node> XmlUtils::ChildElements(pugi::xml_node parent, const char* name) {
    std::vector<pugi::xml_node> elements;
    // A null parent has no children, so ReadRecords reads nothing when the list element is absent.
    for (const pugi::xml_node child : parent.children(name)) {
        if (child.type() == pugi::node_element) elements.push_back(child);
    }
    return elements;
}

pugi::xml_node XmlUtils::AppendElement(pugi::xml_node parent, const std::string& name, const std::string& text) {
    // Emptiness is tested first because front() needs a character. "a1" passes and "1a" fails on
    // its first letter. append_child does not check names itself, so a bad one would produce XML
    // that cannot be parsed again.
    if (name.empty() || !CanStartName(name.front()) || !std::ranges::all_of(name, CanContinueName)) {
        throw std::invalid_argument(fmt::format("'{}' cannot be the name of an XML element.", name));
    }
    pugi::xml_node element = parent.append_child(name.c_str());
    // Even an empty text would add a text node, and the element would no longer print in its short
    // form.
    if (!text.empty()) element.text() = text.c_str();
    return element;
}

StringDictionary XmlUtils::GenerateNameAndValueDictionary(pugi::xml_node nodeData) {
    if (!nodeData) throw std::invalid_argument("There is no node to read a record from.");
    StringDictionary dictionary;
    for (const pugi::xml_node child : nodeData) {
        // The parser keeps a blank that is an element's whole text, so an empty record spread over
        // two lines holds one. Without this skip the next check would refuse it.
        if (IsLayout(child)) continue;
        if (child.type() != pugi::node_element) {
            throw std::runtime_error(fmt::format("<{}> may hold only elements.", nodeData.name()));
        }
        // A repeated name is an error, so neither value silently wins. Nested elements are
        // flattened to their joined text.
        if (!dictionary.TryAdd(child.name(), InnerText(child))) {
            throw std::invalid_argument(fmt::format("<{}> holds <{}> twice.", nodeData.name(), child.name()));
        }
    }
    return dictionary;
}

std::string XmlUtils::getAbsoluteName(std::string_view name) {
    return Files::InSaveFolder(name);
}

pugi::xml_node XmlUtils::RootNamed(const pugi::xml_document& document, std::string_view name) {
    const pugi::xml_node root = document.document_element();
    // A null root has an empty name, so a document without a root element also fails here for any
    // real name.
    if (root.name() != name) throw std::runtime_error(fmt::format("Expected <{}> but found <{}>.", name, root.name()));
    return root;
}
