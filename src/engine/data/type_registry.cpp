/*
 * Keeps the lookup from class name to class description, through which the name of an element
 * leads to the class it stands for.
 */
#include "engine/data/type_registry.h"

#include <stdexcept>

void TypeRegistry::Add(const TypeInfo& type) {
    // Adding the same description twice changes nothing; only a different one under a taken name
    // throws.
    if (types.try_emplace(type.name, &type).first->second != &type) {
        throw std::logic_error(fmt::format("two classes are named {}", type.name));
    }
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = types.find(name);
    return found != types.end() ? found->second : nullptr;
}

const TypeInfo& TypeRegistry::ClassOf(const DataNode& element) const {
    const TypeInfo* type = Find(element.Name());
    if (!type) element.Fail("there is no such class");
    return *type;
}
