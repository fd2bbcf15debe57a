#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

/// Keeps what is logged while it lives, and fails the test for each error that was not taken.
class LoggedLines {
public:
    LoggedLines();
    ~LoggedLines();

    /// Whether a line of any level holds the text.
    bool Has(std::string_view text) const { return CountOf(text) > 0; }
    int CountOf(std::string_view text) const;
    /// Accepts the errors that hold the text as expected, and tells how many there were.
    int TakeErrors(std::string_view text);

    std::vector<std::string> lines;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    Log::Capture capture;
};
