/*
 * Finds variables by name, reads them from XML and remaps their references for clones. A "$name"
 * is resolved once, to an index that tasks then use directly, so the order of the list must not
 * change afterwards.
 */
#include "engine/behaviour/variables.h"

namespace Behaviour {

int DeclaredVariables::Resolve(const DataNode& node, const Argument& sample) const {
    // The caller has checked for the "$" that is cut off here. With no tree being read, the name
    // counts as undeclared.
    const int index = variables ? FindVariable(*variables, std::string_view(node.Text()).substr(1)) : -1;
    if (index < 0) node.Fail("the tree declares no variable {}", node.Text());
    if ((*variables)[index].value.index() != sample.index()) node.Fail("{} is of another type", node.Text());
    return index;
}

int FindVariable(const std::vector<Variable>& variables, std::string_view name) {
    const auto found = std::ranges::find(variables, name, &Variable::name);
    return found == variables.end() ? -1 : static_cast<int>(found - variables.begin());
}

Ref<SceneObject> SceneObjectOf(const Ref<Object>& part) {
    if (const Ref<Transform> transform = part.As<Transform>()) return transform->GetObject();
    if (const Ref<Component> component = part.As<Component>()) return component->GetObject();
    return part.As<SceneObject>();
}

}  // namespace Behaviour

void Codec<Behaviour::Variable>::Read(Behaviour::Variable& variable, const DataNode& node) {
    node.AllowOnly("name value");
    variable.name = node.Get<std::string>("name");
    // The type of `fallback` decides how the value is read, which is why Float passes 0.0f and not
    // 0.
    const auto readAs = [&](std::string_view typeName, auto fallback) {
        if (node.Name() == typeName) variable.value = node.Get("value", fallback);
        return node.Name() == typeName;
    };
    if (readAs("Bool", false) || readAs("Int", 0) || readAs("Float", 0.0f) || readAs("Text", std::string()) ||
        readAs("Vector", Vec3()) || readAs("Reference", Ref<Object>())) {
        return;
    }
    node.Fail("a variable is a Bool, Int, Float, Text, Vector or Reference");
}

void Codec<Behaviour::Variable>::Remap(Behaviour::Variable& variable, const CloneMap& map) {
    // The other types hold plain values, with nothing in them to point at a clone.
    if (auto* reference = std::get_if<Ref<Object>>(&variable.value)) Codec<Ref<Object>>::Remap(*reference, map);
}
