#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/base/type_name.h"

/// Tells one object apart from all others, also after it is gone: a slot in a table, and which tenant of that slot.
class ObjectId {
public:
    bool IsAlive() const { return tenants[slot] == tenant; }
    bool operator==(const ObjectId&) const = default;

private:
    friend class Object;

    static ObjectId Acquire();
    void Release() const;

    static std::uint32_t* tenants;

    // Slot 0 never has a tenant, so the default id is dead without a test of its own.
    std::uint32_t slot = 0;
    std::uint32_t tenant = 0;
};

/// Base of everything that a Ref can point at.
class Object {
public:
    Object() : objectId(ObjectId::Acquire()) {}
    virtual ~Object() { Expire(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId GetObjectId() const { return objectId; }

protected:
    /// Turns every Ref to this object false ahead of its deletion.
    void Expire() { objectId.Release(); }

private:
    ObjectId objectId;
};

[[noreturn]] void ThrowEmptyRef(std::string_view typeName);

/// A weak handle. It is false once its target is destroyed, and using it then throws.
///
/// Two handles are equal when they were made from the same object, whether or not it still exists, so one can be a
/// key. `T` may be incomplete, or an interface that the target implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*> && std::derived_from<U, Object>
    Ref(U* object) : target(object), id(object ? object->GetObjectId() : ObjectId{}) {}

    template <class U>
        requires std::convertible_to<U*, T*> && std::derived_from<U, Object>
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target(other.Get()), id(other.Id()) {}

    /// For a target reached through an interface, which does not know its own id.
    Ref(T* target, ObjectId id) : target(target), id(target ? id : ObjectId{}) {}

    /// Null when there is no target.
    T* Get() const { return id.IsAlive() ? target : nullptr; }
    ObjectId Id() const { return id; }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(Get()), id};
    }

    explicit operator bool() const { return id.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!id.IsAlive()) ThrowEmptyRef(NAME);
        return target;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return id == other.Id();
    }
    bool operator==(const Object* object) const { return object ? id == object->GetObjectId() : !*this; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    static constexpr std::string_view NAME = TypeName<T>();

    T* target = nullptr;
    ObjectId id;
};
