/*
 * Reads children, numbers and templates from a node while noting what was asked for, so that
 * RejectUnread, called once reading is done, can report the rest.
 */
#include "engine/render/shapes/shape_element.h"

std::vector<ShapeElement> ShapeElement::Children() {
    childrenAsked = true;
    const std::vector<DataNode> children = node.Children();
    return {children.begin(), children.end()};
}

int ShapeElement::Count(std::string_view name, int fallback, int least, int most) {
    const int count = Get(name, fallback);
    if (count < least || count > most) node.Fail("\"{}\" must be from {} to {}", name, least, most);
    return count;
}

SceneObject& ShapeElement::Template(std::string_view name) {
    // Noted by hand, because the name is read from the node directly below and not through Find.
    Ask(name);
    try {
        return LoadTemplate(node.Get<std::string>(name));
    } catch (...) {
        node.RethrowHere();
    }
}

void ShapeElement::RejectUnread() const {
    node.AllowOnly(asked);
    if (!childrenAsked && !node.Children().empty()) Fail("this shape cannot hold others");
}

std::optional<DataNode> ShapeElement::Ask(std::string_view name) {
    asked.append(name).append(" ");
    return node.Attribute(name);
}
