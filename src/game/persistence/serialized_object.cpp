/*
 * Turns typed values into a type name plus text, and back again for storage as bytes. A closed
 * table decides which type names are accepted, and the address of a table entry stands for its
 * type, so that checks compare pointers rather than names. ToBytes and FromBytes mirror each other
 * around the first line break, and an object without a type travels as empty text.
 */
#include "game/persistence/serialized_object.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/core/world_map/map_point_progress.h"
#include "game/persistence/persistence_state_data.h"
#include "game/persistence/slots/save_manager.h"

namespace {

template <class Enum>
ObjectType Enumeration() {
    return {TypeName<Enum>(), &EnumTableOf<Enum>()};
}

}  // namespace

const ObjectType* ObjectType::Find(std::string_view fullName) {
    // Static, so the addresses hold for the whole run: a SerializedObject keeps a pointer to its
    // entry, and RequireType compares such pointers.
    static const ObjectType TYPES[] = {
        {PersistenceStateData::XML_NAME},
        {SaveSlots::XML_NAME},
        {SaveGameController::XML_NAME},
        {SceneSaveController::XML_NAME},
        {SettingsSaveController::XML_NAME},
        Enumeration<GameState::STATE>(),
        Enumeration<MapPointState>(),
        Enumeration<KiPowers::KiPowerId>(),
        Enumeration<SkillId>(),
        {"bool"},
        {"int"},
        {"float"},
        {"string"},
    };
    const auto type = std::ranges::find(TYPES, fullName, &ObjectType::fullName);
    return type == std::end(TYPES) ? nullptr : type;
}

const ObjectType& ObjectType::Named(std::string_view fullName) {
    if (const ObjectType* type = Find(fullName)) return *type;
    // Quotes at most 40 characters, as the name may be a long stretch of damaged bytes.
    throw std::invalid_argument(fmt::format("'{:.40}' is not a type that can be serialised.", fullName));
}

SerializedObject SerializedObject::FromBytes(std::string_view bytes) {
    SerializedObject object;
    if (bytes.empty()) return object;
    // Only the first line break separates: "int", a break and "5" give the type int and the text
    // 5. Later breaks stay in the text, as the indented XML of a record needs.
    const std::size_t nameEnd = bytes.find('\n');
    if (nameEnd == bytes.npos) throw std::invalid_argument("The bytes are not a serialised object.");
    object.type = &ObjectType::Named(bytes.substr(0, nameEnd));
    object.text = bytes.substr(nameEnd + 1);
    return object;
}

std::string SerializedObject::ToBytes() const {
    return type ? fmt::format("{}\n{}", type->fullName, text) : "";
}

void SerializedObject::RequireType(const ObjectType& expected) const {
    if (type == &expected) return;
    throw std::runtime_error(
        fmt::format("Expected {} but found {}.", expected.fullName, type ? type->fullName : "no object"));
}

std::string SerializedObject::TextOf(float value) {
    // fmt gives the shortest digits that read back as the same float, so 0.1f becomes 0.1;
    // infinities and NaN take the spelling of ConvertUtils instead.
    return std::isfinite(value) ? fmt::format("{}", value) : ConvertUtils::ToText(value);
}
