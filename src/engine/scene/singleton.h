#pragma once

#include "engine/base/log.h"
#include "engine/base/ref.h"

/// For a component of which a scene has one: `class Keep : public Component, public Singleton<Keep>`.
/// `instance` turns false by itself when that component is destroyed.
template <class T>
class Singleton {
public:
    static inline Ref<T> instance;

protected:
    /// Call it in `OnCreate`. A second copy is logged and leaves the first in place, and the answer is then false.
    bool ClaimInstance(Log::Level level = Log::Level::Warning) {
        T* self = static_cast<T*>(this);
        if (!instance) instance = self;
        if (instance == self) return true;
        Log::Write(level, fmt::format("[{0}] {0} has multiple instances and it should have only one.", TypeName<T>()));
        return false;
    }

private:
    // Only `T` derives from it, so that `this` is a `T`.
    Singleton() = default;
    friend T;
};
