/*
 * Works out, once per class, the rank of each hook from the listed entries; unlisted hooks keep
 * rank 0.
 */
#include "engine/scene/hook_order.h"

#include "engine/base/lists.h"

void HookOrder::Add(Hook hook, int firstRank, const TypeInfo& type, bool (*covers)(const Component&)) {
    // All hooks share one count: as third entry, an early class gets -99998 and a late one 3.
    entries.push_back({hook, firstRank + Count(entries), &type, covers});
}

const Component::Ranks& HookOrder::RanksOf(const Component& component) {
    const TypeInfo& type = component.GetType();
    const auto [known, isNew] = ranksByType.try_emplace(&type);
    // Dispatcher keeps a pointer to these ranks; map elements stay put when the table grows.
    Component::Ranks& ranks = known->second;
    if (!isNew) return ranks;

    if (type.isCreatedFirst) ranks[static_cast<int>(Hook::Create)] = EARLIEST - 1;
    for (const Entry& entry : entries) {
        int& rank = ranks[static_cast<int>(entry.hook)];
        // The class's own entry wins wherever it is listed; otherwise the first entry that covers
        // it counts.
        if (entry.type == &type || (rank == 0 && entry.covers(component))) rank = entry.rank;
    }
    return ranks;
}
