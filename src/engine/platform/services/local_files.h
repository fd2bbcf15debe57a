#pragma once

#include <string>
#include <string_view>

/// The text of a file that a setting names: the content's `defaultFile` when the setting is empty. Throws when it
/// cannot be read.
std::string ReadSettingFile(std::string_view setting, std::string_view defaultFile);
