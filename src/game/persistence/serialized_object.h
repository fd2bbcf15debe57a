#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/enum_names.h"
#include "game/persistence/xml_utils.h"

template <class T>
concept XmlRecord = requires { T::XML_NAME; };

/// One of the few types that can be serialised. The set is closed so that stored bytes cannot name any other.
struct ObjectType {
    /// Null for a name outside the set.
    static const ObjectType* Find(std::string_view fullName);
    /// Throws std::invalid_argument for a name outside the set.
    static const ObjectType& Named(std::string_view fullName);

    template <class T>
    static const ObjectType& Of() {
        if constexpr (XmlRecord<T>) return Named(T::XML_NAME);
        return Named(std::same_as<T, std::string> ? "string" : TypeName<T>());
    }

    std::string_view fullName;
    const EnumTable* enumeration = nullptr;  // null unless the type is one
};

/// A value of one of the ObjectTypes, or no object at all, in a form that can be stored.
class SerializedObject {
public:
    SerializedObject() = default;
    template <class T>
    SerializedObject(const T& value) : type(&ObjectType::Of<T>()), text(TextOf(value)) {}
    SerializedObject(const char* value) : SerializedObject(std::string(value)) {}

    /// No bytes are no object. Throws when the bytes are not what ToBytes gives.
    static SerializedObject FromBytes(std::string_view bytes);
    /// The type's name, a line break, and the value's text.
    std::string ToBytes() const;

    /// Null when there is no object.
    const ObjectType* GetType() const { return type; }
    /// For a record, its XML.
    const std::string& Text() const { return text; }

    /// None when there is no object. Throws when it is not a `T`.
    template <class T>
    std::optional<T> As() const {
        if (!type) return std::nullopt;
        RequireType(ObjectType::Of<T>());
        if constexpr (XmlRecord<T>) {
            return XmlUtils::convertXMLNodeToType<T>(XmlUtils::Parse(text).document_element());
        } else {
            return ConvertUtils::StringTo<T>(text);
        }
    }

    /// Throws std::runtime_error unless the object is of that type.
    void RequireType(const ObjectType& expected) const;

private:
    /// With all the digits it takes to read back the same float.
    static std::string TextOf(float value);
    template <class T>
    static std::string TextOf(const T& value) {
        if constexpr (XmlRecord<T>) {
            return XmlUtils::RecordToText(&value);
        } else if constexpr (std::is_enum_v<T>) {
            return ConvertUtils::ToText(static_cast<int>(value));
        } else {
            return ConvertUtils::ToText(value);
        }
    }

    const ObjectType* type = nullptr;
    std::string text;
};
