/*
 * Hands out object ids as a slot plus that slot's current tenant number, and reuses slots after
 * release.
 */
#include "engine/base/ref.h"

#include <stdexcept>
#include <vector>

#include <fmt/core.h>

namespace {

constinit std::uint32_t emptyTable[] = {1};

struct SlotTable {
    // Slot 0 is occupied from the start, so Acquire hands out slots from 1.
    std::vector<std::uint32_t> tenants{1};
    std::vector<std::uint32_t> freeSlots;
};

SlotTable& Slots() {
    // Never deleted, since handles in static variables may be tested while the program exits.
    static SlotTable& table = *new SlotTable;
    return table;
}

}  // namespace

constinit std::uint32_t* ObjectId::tenants = emptyTable;

ObjectId ObjectId::Acquire() {
    SlotTable& table = Slots();
    ObjectId id;
    if (table.freeSlots.empty()) {
        id.slot = static_cast<std::uint32_t>(table.tenants.size());
        table.tenants.push_back(1);
        // Growing the vector may move its storage, so the shared pointer must be refreshed.
        tenants = table.tenants.data();
    } else {
        id.slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    id.tenant = tenants[id.slot];
    return id;
}

void ObjectId::Release() const {
    // A repeated release must not list the slot twice, or two objects would share it.
    if (!IsAlive()) return;
    ++tenants[slot];
    Slots().freeSlots.push_back(slot);
}

void ThrowEmptyRef(std::string_view typeName) {
    throw std::runtime_error(fmt::format("a reference to {} is empty or its target is destroyed", typeName));
}
