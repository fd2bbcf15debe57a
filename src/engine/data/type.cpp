/*
 * Reads, copies, remaps and checks the fields of an instance through the description of its class.
 * These methods share VisitFields, which finds the address of each field and climbs to the base
 * classes, and leave the value itself to the functions of the field's valueType.
 */
#include "engine/data/type.h"

#include <stdexcept>

#include "engine/base/lists.h"
#include "engine/base/text.h"
#include "engine/data/fault_list.h"

Field& Field::Required() {
    isRequired = true;
    return *this;
}

Field& Field::Inline() {
    isInline = true;
    return *this;
}

// Stops at the first field for which `visit` returns true. Own fields come before those of the
// base, so ReadField prefers the derived class when both have a name.
template <class Visit>
bool TypeInfo::VisitFields(void* instance, const Visit& visit) const {
    for (const Field& field : fields) {
        if (visit(field, field.locate(instance, field.member))) return true;
    }
    // The base part need not start at the same address, so the pointer is converted before the
    // base's fields are located.
    return base && base->VisitFields(toBase(instance), visit);
}

bool TypeInfo::IsOrExtends(std::string_view className) const {
    return name == className || (base && base->IsOrExtends(className));
}

const Operation* TypeInfo::FindOperation(std::string_view operationName) const {
    const auto own = std::ranges::find(operations, operationName, &Operation::name);
    if (own != operations.end()) return &*own;
    return base ? base->FindOperation(operationName) : nullptr;
}

std::vector<const Operation*> TypeInfo::Operations() const {
    std::vector<const Operation*> all;
    for (const TypeInfo* type = this; type; type = type->base) {
        for (const Operation& operation : type->operations) {
            // Kept only if a lookup from this class finds this very operation, which leaves out
            // one of a base that a derived class declares again.
            if (FindOperation(operation.name) == &operation) all.push_back(&operation);
        }
    }
    return all;
}

void TypeInfo::ReadFields(Instance instance, const DataNode& element, std::string_view ignored) const {
    if (!element.IsElement()) element.Fail("a {} is written as an element", name);
    const std::vector<std::string_view> ignoredNames = Words(ignored);
    FaultList faults;
    const auto readAll = [&](const std::vector<DataNode>& values) {
        for (const DataNode& value : values) {
            // Ignored names are skipped before the lookup, where they could fail as unknown
            // fields.
            if (!Contains(ignoredNames, value.Name()))
                faults.Try(value, [&] { ReadField(instance, value.Name(), value); });
        }
    };

    readAll(element.Attributes());
    const std::vector<DataNode> children = element.Children();
    const bool hasInlineField = VisitFields(instance.address, [&](const Field& field, void* value) {
        // An inline field reads the element itself, so the children are its content and not fields
        // by name. With no children it keeps its value.
        if (field.isInline && !children.empty()) faults.Try(element, [&] { field.valueType->read(value, element); });
        return field.isInline;
    });
    if (!hasInlineField) readAll(children);
    // Thrown only now, so one bad value does not hide the others.
    faults.ThrowIfAny();
}

void TypeInfo::ReadField(Instance instance, std::string_view fieldName, const DataNode& value) const {
    const bool isKnown = VisitFields(instance.address, [&](const Field& field, void* address) {
        if (field.name == fieldName) field.valueType->read(address, value);
        return field.name == fieldName;
    });
    if (!isKnown) value.Fail("{} has no field \"{}\"", name, fieldName);
}

void TypeInfo::CopyFields(Instance to, Instance from) const {
    // Both are of one class, so each value lies at the same distance from the start.
    const auto* source = static_cast<const std::byte*>(from.address);
    VisitFields(to.address, [&](const Field& field, void* value) {
        // A field found 24 bytes into `to` is copied from 24 bytes into `from`. The distance is
        // taken from the whole instance, so it holds for fields of a base as well.
        field.valueType->copy(value, source + (static_cast<std::byte*>(value) - static_cast<std::byte*>(to.address)));
        return false;
    });
}

void TypeInfo::RemapFields(Instance instance, const CloneMap& map) const {
    VisitFields(instance.address, [&](const Field& field, void* value) {
        field.valueType->remap(value, map);
        return false;
    });
}

std::vector<std::string_view> TypeInfo::MissingFields(Instance instance) const {
    std::vector<std::string_view> missing;
    VisitFields(instance.address, [&](const Field& field, void* value) {
        // Returning false below lets the visit go on, so all empty required fields are listed,
        // those of base classes too.
        if (field.isRequired && field.valueType->isEmpty(value)) missing.push_back(field.name);
        return false;
    });
    return missing;
}

void TypeInfo::ThrowNotCreatable(std::string_view baseName) const {
    throw std::invalid_argument(fmt::format("{} cannot be made as a {}", name, baseName));
}

Field& TypeInfo::Add(Field field) {
    // Returns the stored field, so a chained Required() or Inline() changes the one that is kept.
    return fields.emplace_back(field);
}

Operation& TypeInfo::Add(Operation operation) {
    return operations.emplace_back(std::move(operation));
}
