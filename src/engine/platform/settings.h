#pragma once

#include <string>
#include <string_view>

/// The values of content/settings.xml, with the current world's overrides. That file is the list of what can be set:
/// any other name throws std::invalid_argument.
namespace AppSettings {

const std::string& Get(std::string_view name);
/// Also throws when the value is neither "true" nor "false".
bool GetBool(std::string_view name);

void Override(std::string_view name, std::string_view value);
/// The command line's form, "NAME=VALUE".
void Override(std::string_view assignment);

/// Reads the file now, and throws its faults.
void Check();

}  // namespace AppSettings
