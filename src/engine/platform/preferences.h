#pragma once

#include <string>
#include <string_view>

/// Small choices of the player that outlive a run, kept in the save folder apart from any save. A change is stored at
/// once; if that fails, the error is logged and the value holds for this run.
namespace Preferences {

bool HasKey(std::string_view key);
/// `fallback` when the key is absent or holds the other kind of value.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
/// Stores what an earlier failure left unstored.
void Save();

}  // namespace Preferences
