/*
 * Captures log lines for as long as it lives, keeps warnings and errors apart as well, and at its
 * end fails the test for each different error still held.
 */
#include "support/logged_lines.h"

#include <gtest/gtest.h>

#include "engine/base/text.h"

LoggedLines::LoggedLines()
    : capture([this](Log::Level level, std::string_view line) {
          lines.emplace_back(line);
          if (level == Log::Level::Warning) warnings.emplace_back(line);
          if (level == Log::Level::Error) errors.emplace_back(line);
      }) {}

LoggedLines::~LoggedLines() {
    // A fault in a frame hook is logged in every frame.
    std::ranges::sort(errors);
    // Only equal neighbours are dropped, hence the sort first: one fault logged in 600 frames
    // gives one failure.
    errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
    for (const std::string& error : errors) ADD_FAILURE() << "Unexpected error: " << error;
}

int LoggedLines::CountOf(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return Contains(line, text); }));
}

// Removes expected errors so that the destructor does not report them, and counts repeats; CountOf
// still finds them in the full list.
int LoggedLines::TakeErrors(std::string_view text) {
    return static_cast<int>(std::erase_if(errors, [&](const std::string& line) { return Contains(line, text); }));
}
