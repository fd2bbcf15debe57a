#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/data/codec.h"
#include "engine/data/operation.h"
#include "engine/scene/hook.h"

/// What can be done with a value whose type is not known at compile time.
struct ValueType {
    void (*read)(void* value, const DataNode& node);
    void (*copy)(void* to, const void* from);
    void (*remap)(void* value, const CloneMap& map);
    bool (*isEmpty)(const void* value);
};

/// A member that content can set.
struct Field {
    /// A scene in which this reference, resource, text or list is empty does not load.
    Field& Required();
    /// The field is read from the child elements of its owner, with no element of its own around them.
    Field& Inline();

    std::string_view name;
    const ValueType* valueType;
    Detail::MemberBits member;
    void* (*locate)(void* owner, const Detail::MemberBits& member);
    bool isRequired = false;
    bool isInline = false;
};

/// The fields and operations that a class publishes in its `Describe`.
class TypeInfo {
public:
    /// An instance of this very class, seen through any pointer to it.
    class Instance {
    public:
        template <class T>
        Instance(const T& object) {
            if constexpr (std::is_polymorphic_v<T>) {
                address = const_cast<void*>(dynamic_cast<const void*>(&object));
            } else {
                address = const_cast<T*>(&object);
            }
        }

        void* address;
    };

    /// Throws unless the class is a concrete `Base`.
    template <class Base>
    std::unique_ptr<Base> Create() const {
        std::unique_ptr<Object> object(create ? create() : nullptr);
        if (!dynamic_cast<Base*>(object.get())) ThrowNotCreatable(TypeName<Base>());
        return std::unique_ptr<Base>(dynamic_cast<Base*>(object.release()));
    }

    bool IsOrExtends(std::string_view className) const;
    /// A class's own operation hides one of the same name in its base. Null when there is none.
    const Operation* FindOperation(std::string_view operationName) const;
    /// Its own first, then those of its bases, each in the order they were published.
    std::vector<const Operation*> Operations() const;

    /// Sets the fields that the element's attributes and children name, but for those in `ignored` (separated by
    /// spaces). Throws with all the faults it finds.
    void ReadFields(Instance instance, const DataNode& element, std::string_view ignored = {}) const;
    void ReadField(Instance instance, std::string_view fieldName, const DataNode& value) const;
    void CopyFields(Instance to, Instance from) const;
    void RemapFields(Instance instance, const CloneMap& map) const;
    /// The names of the required fields that are empty.
    std::vector<std::string_view> MissingFields(Instance instance) const;

    std::string_view name;
    HookSet hooks = 0;
    bool isCreatedFirst = false;

private:
    template <class>
    friend class Type;

    /// Until `visit(field, address of its value)` answers true.
    template <class Visit>
    bool VisitFields(void* instance, const Visit& visit) const;
    [[noreturn]] void ThrowNotCreatable(std::string_view baseName) const;
    Field& Add(Field field);
    Operation& Add(Operation operation);

    std::vector<Field> fields;
    std::vector<Operation> operations;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* instance) = nullptr;
    Object* (*create)() = nullptr;
};

template <class T>
const TypeInfo& TypeOf();

namespace Detail {

template <class T>
inline constexpr ValueType VALUE_TYPE{
    .read = [](void* value, const DataNode& node) { Codec<T>::Read(*static_cast<T*>(value), node); },
    .copy = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    .remap =
        []([[maybe_unused]] void* value, [[maybe_unused]] const CloneMap& map) {
            if constexpr (HoldsReferences<T>) Codec<T>::Remap(*static_cast<T*>(value), map);
        },
    .isEmpty =
        []([[maybe_unused]] const void* value) {
            if constexpr (requires(T list) { list.empty(); }) {
                return static_cast<const T*>(value)->empty();
            } else if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, const T&>) {
                return !*static_cast<const T*>(value);
            } else {
                return false;
            }
        },
};

}  // namespace Detail

/// What a class's `static void Describe(Type<T>& type)` fills in. A class without a `Describe` of its own has the
/// fields and operations of its base; one with its own calls `Base` to keep them.
template <class T>
class Type {
public:
    template <class BaseClass>
    void Base() {
        info.base = &TypeOf<BaseClass>();
        info.toBase = [](void* instance) -> void* { return static_cast<BaseClass*>(static_cast<T*>(instance)); };
    }

    template <class Value, class Class>
    ::Field& Field(std::string_view name, Value Class::* member) {
        const auto locate = [](void* owner, const Detail::MemberBits& bits) -> void* {
            return &(static_cast<T*>(owner)->*bits.As<Value Class::*>());
        };
        return info.Add(::Field{name, &Detail::VALUE_TYPE<Value>, Detail::MemberBits(member), locate});
    }

    /// Parameters may be bool, int, float, text, Vec3, enumerations, and objects by `Ref` or by reference.
    template <class Result, class Class, class... Params>
    ::Operation& Operation(std::string_view name, Result (Class::*method)(Params...)) {
        return info.Add(Detail::MakeOperation<T, decltype(method), std::remove_cvref_t<Params>...>(name, method));
    }
    template <class Result, class Class, class... Params>
    ::Operation& Operation(std::string_view name, Result (Class::*method)(Params...) const) {
        return info.Add(Detail::MakeOperation<T, decltype(method), std::remove_cvref_t<Params>...>(name, method));
    }
    template <class Result, class... Params>
    ::Operation& Operation(std::string_view name, Result (*function)(Params...)) {
        return info.Add(Detail::MakeOperation<T, decltype(function), std::remove_cvref_t<Params>...>(name, function));
    }

    /// For the engine's own components: created and enabled before all others, so that any `OnCreate` can use them.
    /// Subclasses do not inherit it.
    void CreatedFirst() { info.isCreatedFirst = true; }

private:
    friend const TypeInfo& TypeOf<T>();

    template <class Describer>
    void DescribeWith(void (*describe)(Type<Describer>&)) {
        if constexpr (std::is_same_v<Describer, T>) {
            describe(*this);
        } else {
            Base<Describer>();
        }
    }

    static TypeInfo Build() {
        Type type;
        type.info.name = TypeName<T>();
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
            type.info.create = []() -> Object* { return new T; };
        }
        if constexpr (requires { T::template HooksOf<T>(); }) type.info.hooks = T::template HooksOf<T>();
        if constexpr (requires { &T::Describe; }) type.DescribeWith(&T::Describe);
        return std::move(type.info);
    }

    TypeInfo info;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = Type<T>::Build();
    return info;
}

/// A record: a plain structure with a `Describe`, written as an element with its fields as attributes and children.
template <class T>
    requires requires { &T::Describe; }
struct Codec<T> {
    static void Read(T& record, const DataNode& node) { TypeOf<T>().ReadFields(record, node); }
    static void Remap(T& record, const CloneMap& map) { TypeOf<T>().RemapFields(record, map); }
};
