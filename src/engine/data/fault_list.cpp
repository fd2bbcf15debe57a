/*
 * Splits each message into lines and stores a line only if it is new, so the faults of a nested
 * ContentError merge into the list without repeats.
 */
#include "engine/data/fault_list.h"

#include "engine/base/lists.h"
#include "engine/base/text.h"

void FaultList::Note(std::string_view lines) {
    for (const std::string_view line : SplitList(lines, '\n')) {
        if (!Contains(faults, line)) faults.emplace_back(line);
    }
}

void FaultList::ThrowIfAny() const {
    if (!faults.empty()) throw ContentError(faults);
}

void FaultList::NoteCurrent(const DataNode& where) {
    try {
        where.RethrowHere();
    } catch (const ContentError& error) {
        Note(error.what());
    }
}
