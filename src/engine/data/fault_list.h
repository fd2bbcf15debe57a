#pragma once

#include <string>
#include <vector>

#include "engine/data/content.h"
#include "engine/data/data_node.h"

/// Gathers content faults, so that one reading of a file reports them all.
class FaultList {
public:
    /// Runs `action` and notes what it throws. An exception that names no place gets that of `where`.
    template <class Action>
    void Try(const DataNode& where, const Action& action) {
        try {
            action();
        } catch (const std::exception&) {
            NoteCurrent(where);
        }
    }

    /// Takes each line as one fault, and each fault once.
    void Note(std::string_view lines);
    void ThrowIfAny() const;
    const std::vector<std::string>& Faults() const { return faults; }

private:
    void NoteCurrent(const DataNode& where);

    std::vector<std::string> faults;
};
