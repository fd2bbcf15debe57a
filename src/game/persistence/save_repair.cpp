/*
 * Brings the save of an older game version in line with the present levels. The version stored in
 * the save decides which steps run; they unlock levels whose predecessor is completed and recount
 * the keys from the stars and the opened missions. The steps change only the world map points, the
 * star goal and the keys, and leave the stored version as it is.
 */
#include "game/persistence/save_repair.h"

#include <algorithm>

#include "engine/core.h"
#include "game/core/world_map/map_point_progress.h"
#include "game/persistence/persistence_state_data.h"

namespace {

using DictionaryUtils::SafeCastSelectValue;
using State = GameState::STATE;

/// The points that open without a key.
constexpr State FREE_POINTS[] = {State::Level_A_ZudCastle, State::Level_B_Kaihin, State::Level_X1_Nightmare,
                                 State::Level_001, State::Level_X2_Nightmare};

MapPointState StateOf(const StringDictionary& point) {
    return SafeCastSelectValue<MapPointState>(point, MapPointProgress::MAP_POINT_STATE);
}

// Open alone is not enough: a level counts as completed once its replay value is above 0.
bool IsCompleted(const StringDictionary& point) {
    return StateOf(point) == MapPointState::Open && SafeCastSelectValue<int>(point, MapPointProgress::REPLAY) > 0;
}

int StarsOf(const StringDictionary& point) {
    // Each bool adds 0 or 1, so a point with the first and third star gives 2.
    return SafeCastSelectValue<bool>(point, MapPointProgress::FIRST_STAR_REACHED) +
           SafeCastSelectValue<bool>(point, MapPointProgress::SECOND_STAR_REACHED) +
           SafeCastSelectValue<bool>(point, MapPointProgress::THIRD_STAR_REACHED);
}

/// A level that was added after the player had completed its predecessor would stay closed for ever.
void MakeAvailableAfter(PersistenceStateData& data, State target, State predecessor) {
    StringDictionary* targetPoint = nullptr;
    bool targetClosed = true;
    bool predecessorCompleted = false;
    for (StringDictionary& point : data.worldMapPoints) {
        const auto level = EnumUtils::ParseEnum<State>(point.At(MapPointProgress::GAME_STATE));
        if (level == target) {
            // The pointer stays valid through the loop because the list grows only after it.
            targetPoint = &point;
            const MapPointState state = StateOf(point);
            if (state == MapPointState::Open || state == MapPointState::Locked) targetClosed = false;
        } else if (level == predecessor && IsCompleted(point)) {
            predecessorCompleted = true;
        }
    }

    Log::Info("Version Conflict: {} - {}", ConvertUtils::ToText(predecessorCompleted),
              ConvertUtils::ToText(targetClosed));
    // A target that is Locked or Open is left alone, so its progress is kept and a second run
    // changes nothing.
    if (!predecessorCompleted || !targetClosed) return;
    if (!targetPoint) targetPoint = &data.worldMapPoints.emplace_back();
    *targetPoint = MapPointProgress{target, MapPointState::Locked}.GeneratePersistenceData();
}

/// Each goal passed earns a key and each mission opened has spent one. Keys are granted, never taken away.
void RecountKeys(PersistenceStateData& data, std::span<const int> starsGoals) {
    // Guards the index used below; with an empty list of goals nothing is recounted.
    if (data.currentStarsGoal < 0 || data.currentStarsGoal >= Count(starsGoals)) return;

    int openedMissions = 0;
    int stars = 0;
    for (const StringDictionary& point : data.worldMapPoints) {
        if (StateOf(point) != MapPointState::Open) continue;
        const auto level = SafeCastSelectValue<State>(point, MapPointProgress::GAME_STATE);
        if (std::ranges::count(FREE_POINTS, level) == 0) ++openedMissions;
        stars += StarsOf(point);
    }

    const int goal = starsGoals[data.currentStarsGoal];
    Log::Info("CurrentStarGoal: {} - Total Stars: {}", goal, stars);
    if (stars >= goal) {
        // With ascending goals, the index of the first one above the stars is the number of goals
        // passed. For goals 5, 10 and 20, index 0 and 12 stars, the index becomes 2; with one
        // opened mission that leaves 1 spare key.
        const auto next = std::ranges::find_if(starsGoals, [&](int each) { return each > stars; });
        if (next != starsGoals.end()) data.currentStarsGoal = static_cast<int>(next - starsGoals.begin());
    }

    const int spareKeys = data.currentStarsGoal - openedMissions;
    Log::Info("Unused Keys: {} - Keys: {}", spareKeys, data.keys);
    data.keys = std::max(data.keys, spareKeys);
}

}  // namespace

VersionDigits ParseVersionDigits(std::string_view bundleVersion) {
    const std::vector<std::string_view> parts = Split(bundleVersion, '.');
    // Parts after the third are ignored. The parts become integers, so 15 ranks above 9, which it
    // would not as text.
    if (parts.size() < 3)
        throw std::invalid_argument(fmt::format("The version '{}' needs three parts.", bundleVersion));
    return {ConvertUtils::ToInt(parts[0]), ConvertUtils::ToInt(parts[1]), ConvertUtils::ToInt(parts[2])};
}

VersionDigits VersionDigitsOf(const PersistenceStateData& data) {
    return {data.gameVersionFirstDigit, data.gameVersionSecondDigit, data.gameVersionThirdDigit};
}

// The version is tested for each step by itself, so 1.3.12 takes the first, second and fourth. A
// level granted here is Locked and so not completed, which keeps one step from setting off
// another.
void RepairOldSave(PersistenceStateData& data, std::span<const int> starsGoals) {
    const VersionDigits version = VersionDigitsOf(data);
    if (version < VersionDigits{1, 4, 5}) MakeAvailableAfter(data, State::Level_009, State::Level_008);
    if (version < VersionDigits{1, 4, 2}) RecountKeys(data, starsGoals);
    if (version < VersionDigits{1, 3, 9}) MakeAvailableAfter(data, State::Level_007, State::Level_X2_Nightmare);
    if (version < VersionDigits{1, 3, 15}) MakeAvailableAfter(data, State::Level_008, State::Level_007);
    if (version < VersionDigits{1, 2, 31}) RecountKeys(data, starsGoals);
}
