/*
 * Wraps a method or function pointer so that it can be called with a list of Argument values.
 * MakeOperation uses an ArgumentForm per parameter type, which names the type, reads an Argument
 * from content and turns it back into the parameter. The pointer's real type is known only inside
 * the lambda stored in `call`, which casts `function` back before using it.
 */
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/data/argument.h"
#include "engine/data/codec.h"
#include "engine/scene/routine.h"

class Component;

struct Parameter {
    std::string_view name;
    std::string_view typeName;  // "int", "string", "SceneObject", the name of an enumeration or a component class, ...
    Argument (*read)(const DataNode& node);
};

/// A method that content can call by name: from a button, an animation event or a designer's wiring.
struct Operation {
    /// Throws when the arguments do not fit the parameters. A routine is started on the target.
    void Invoke(Component& target, std::span<const Argument> arguments = {}) const;

    /// Keeps the operation from callers that may use public ones only.
    Operation& Private();
    Operation& ParameterNames(std::initializer_list<std::string_view> names);

    // A view, as are the names in Parameter: the text must outlive the operation, as a literal
    // does.
    std::string_view name;
    std::vector<Parameter> parameters;
    bool isPublic = true;
    bool isStatic = false;
    Detail::MemberBits function;
    void (*call)(const Operation& self, Component& target, const Argument* arguments) = nullptr;
};

namespace Detail {

[[noreturn]] void ThrowWrongArgument(std::string_view typeName);
int ToEnumValue(const Argument& argument, const EnumTable& table);
void StartRoutineOn(Component& target, Routine routine);

/// How the parameter of a method travels as an `Argument`.
template <class T>
struct ArgumentForm {
    static constexpr std::string_view TYPE_NAME = std::is_same_v<T, std::string> ? "string" : TypeName<T>();

    static Argument Read(const DataNode& node) {
        if constexpr (std::is_enum_v<T>) {
            // Enumerations travel as int; From also accepts their names as strings.
            return static_cast<int>(node.As<T>());
        } else {
            return node.As<T>();
        }
    }

    static T From(const Argument& argument) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(ToEnumValue(argument, EnumTableOf<T>()));
        } else {
            if constexpr (std::is_same_v<T, float>) {
                // A whole number fits a float parameter, so 3 arrives as 3.0. The reverse does not
                // hold: a float for an int parameter throws.
                if (const int* whole = std::get_if<int>(&argument)) return static_cast<float>(*whole);
            }
            if (const T* value = std::get_if<T>(&argument)) return *value;
            ThrowWrongArgument(TYPE_NAME);
        }
    }
};

// From returns a std::string, and the view points into that temporary. It lasts only until the
// call returns, so a method must not keep the view.
template <>
struct ArgumentForm<std::string_view> : ArgumentForm<std::string> {};

template <class T>
struct ArgumentForm<Ref<T>> {
    static constexpr std::string_view TYPE_NAME = TypeName<T>();

    static Argument Read(const DataNode& node) { return Ref<Object>(node.As<Ref<T>>()); }

    static Ref<T> From(const Argument& argument) {
        const auto* object = std::get_if<Ref<Object>>(&argument);
        // An empty reference passes and arrives as an empty Ref<T>; one to an object of another
        // class throws.
        if (!object || (*object && !object->As<T>())) ThrowWrongArgument(TYPE_NAME);
        return object->As<T>();
    }
};

template <std::derived_from<Object> T>
struct ArgumentForm<T> : ArgumentForm<Ref<T>> {
    static T& From(const Argument& argument) { return *ArgumentForm<Ref<T>>::From(argument); }
};

template <class Class, class Function, class... Params>
Operation MakeOperation(std::string_view name, Function function) {
    // Parameters start without names, which ParameterNames fills in afterwards.
    Operation operation{.name = name, .isStatic = std::is_pointer_v<Function>, .function = MemberBits(function)};
    (operation.parameters.push_back({{}, ArgumentForm<Params>::TYPE_NAME, &ArgumentForm<Params>::Read}), ...);
    // The lambda captures nothing, as it must to become a plain function pointer; it finds the
    // method through `self`.
    operation.call = [](const Operation& self, Component& target, const Argument* arguments) {
        // decltype(auto) keeps the exact return type, by which a Routine is recognized below.
        const auto call = [&]<std::size_t... I>(std::index_sequence<I...>) -> decltype(auto) {
            const auto bound = self.function.As<Function>();
            if constexpr (std::is_pointer_v<Function>) {
                return bound(ArgumentForm<Params>::From(arguments[I])...);
            } else {
                return (static_cast<Class&>(target).*bound)(ArgumentForm<Params>::From(arguments[I])...);
            }
        };
        constexpr std::index_sequence_for<Params...> ALL;
        // A routine has to be handed to the target to run; any other result is dropped.
        if constexpr (std::is_same_v<decltype(call(ALL)), Routine>) {
            StartRoutineOn(target, call(ALL));
        } else {
            static_cast<void>(call(ALL));
        }
    };
    return operation;
}

}  // namespace Detail
