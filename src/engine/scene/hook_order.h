#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/data/type.h"
#include "engine/scene/component.h"

/// Which classes get a hook before or after all others. A service, filled before the first scene loads.
///
/// Classes run in the order they are listed, and an entry covers subclasses that have none of their own. Components of
/// equal rank run in the order they entered the scene, which for a loaded scene is the order of its hierarchy.
class HookOrder {
public:
    template <class... Classes>
    void Early(Hook hook) {
        (Add(hook, EARLIEST, TypeOf<Classes>(), &IsA<Classes>), ...);
    }
    template <class... Classes>
    void Late(Hook hook) {
        (Add(hook, 1, TypeOf<Classes>(), &IsA<Classes>), ...);
    }

    const Component::Ranks& RanksOf(const Component& component);

private:
    static constexpr int EARLIEST = -100'000;

    struct Entry {
        Hook hook;
        int rank;
        const TypeInfo* type;
        bool (*covers)(const Component&);
    };

    template <class Class>
    static bool IsA(const Component& component) {
        return dynamic_cast<const Class*>(&component) != nullptr;
    }
    void Add(Hook hook, int firstRank, const TypeInfo& type, bool (*covers)(const Component&));

    std::vector<Entry> entries;
    std::unordered_map<const TypeInfo*, Component::Ranks> ranksByType;
};
