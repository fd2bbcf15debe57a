#pragma once

#include <string>
#include <vector>

#include "engine/data/argument.h"
#include "engine/data/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Behaviour {

/// A value that the tasks of one tree share, and that the game can reach by name.
struct Variable {
    std::string name;
    Argument value;
};

/// The variables of the tree that is being read, which its tasks' fields may name. A service.
struct DeclaredVariables {
    /// The place of the variable that a "$name" stands for. Fails unless it is declared with the type of `sample`.
    int Resolve(const DataNode& node, const Argument& sample) const;

    const std::vector<Variable>* variables = nullptr;
};

/// -1 when there is none of that name.
int FindVariable(const std::vector<Variable>& variables, std::string_view name);
/// The scene object that something is, or is a part of.
Ref<SceneObject> SceneObjectOf(const Ref<Object>& part);

/// How a variable holds a `T`.
template <class T>
struct Stored {
    using Type = T;
    static T Load(const Type& value) { return value; }
};

/// A reference is to a whole object, of which each task takes the part it needs.
template <class T>
struct Stored<Ref<T>> {
    using Type = Ref<Object>;
    static Ref<T> Load(const Type& value) {
        if (const Ref<T> exact = value.As<T>()) return exact;
        const Ref<SceneObject> object = SceneObjectOf(value);
        if constexpr (std::is_same_v<T, SceneObject>) {
            return object;
        } else if constexpr (std::is_same_v<T, Transform>) {
            return object ? Ref<T>(object->GetTransform()) : Ref<T>();
        } else {
            return object ? object->GetComponent<T>() : Ref<T>();
        }
    }
};

/// A task's field that is either a value of its own or, written "$name", a variable of the tree. A task uses it through
/// its `Get` and `Set`. `T` is bool, int, float, std::string, Vec3 or a `Ref`.
template <class T>
struct Shared {
    static constexpr int UNBOUND = -1;

    T own{};
    int variable = UNBOUND;
};

}  // namespace Behaviour

/// The element's name is the type: `<Bool name="isAlerted" value="true"/>`.
template <>
struct Codec<Behaviour::Variable> {
    static void Read(Behaviour::Variable& variable, const DataNode& node);
    static void Remap(Behaviour::Variable& variable, const CloneMap& map);
};

template <class T>
struct Codec<Behaviour::Shared<T>> {
    static void Read(Behaviour::Shared<T>& field, const DataNode& node) {
        if (!node.Text().starts_with('$')) return Codec<T>::Read(field.own, node);
        field.variable = Service<Behaviour::DeclaredVariables>().Resolve(node, typename Behaviour::Stored<T>::Type{});
    }
};
