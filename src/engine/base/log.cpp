/*
 * Routes what reaches Write, formatted or not, to one shared receiver, or to standard error when
 * none is set.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <utility>

namespace Log {
namespace {

Capture::Receiver currentReceiver;
int errorCount = 0;

}  // namespace

Capture::Capture(Receiver receiver) : previous(std::exchange(currentReceiver, std::move(receiver))) {}

Capture::~Capture() {
    // Captures must end in reverse order of creation, since each puts back the receiver it
    // displaced.
    currentReceiver = std::move(previous);
}

void Write(Level level, std::string_view line) {
    // Counted before the hand-over, so captured errors count too.
    if (level == Level::Error) ++errorCount;
    if (currentReceiver) return currentReceiver(level, line);
    WriteToStandardError(level, line);
}

void WriteToStandardError(Level level, std::string_view line) {
    const char* prefix = level == Level::Error ? "error: " : (level == Level::Warning ? "warning: " : "");
    // The precision bounds the read, as a string_view need not end in a null.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args arguments) {
    Write(level, fmt::vformat(format, arguments));
}

int ErrorCount() {
    return errorCount;
}

}  // namespace Log
