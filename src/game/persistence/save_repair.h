#pragma once

#include <array>
#include <span>
#include <string_view>

class PersistenceStateData;

/// The first three numbers of a release's version; they compare from the left.
using VersionDigits = std::array<int, 3>;

/// Throws when the text has fewer than three dotted parts, or one of those is no number.
VersionDigits ParseVersionDigits(std::string_view bundleVersion);
/// The release that wrote the save.
VersionDigits VersionDigitsOf(const PersistenceStateData& data);

/// Gives a save of an older release the levels and keys that later rules would have given it. `starsGoals` is the
/// world map's table; the keys are not recounted when the save's goal lies outside it.
void RepairOldSave(PersistenceStateData& data, std::span<const int> starsGoals);
