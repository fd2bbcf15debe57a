#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The program's log. An error means that something is broken: tests fail on one they did not expect.
namespace Log {

enum class Level { Info, Warning, Error };

/// Takes over the log while it lives. Without one, lines go to the standard error stream.
class Capture {
public:
    using Receiver = std::function<void(Level, std::string_view)>;

    explicit Capture(Receiver receiver);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

private:
    Receiver previous;
};

void Write(Level level, std::string_view line);
/// What `Write` does when nothing has taken over the log.
void WriteToStandardError(Level level, std::string_view line);
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args arguments);
/// How many errors the process has logged.
int ErrorCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
    WriteFormatted(Level::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
    WriteFormatted(Level::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
    WriteFormatted(Level::Error, format, fmt::make_format_args(arguments...));
}

}  // namespace Log
