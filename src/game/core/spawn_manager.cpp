/*
 * Keeps a table of levels and entry point indexes, carries it through the save as text, and places
 * the hero by it. The load event fills the table; when the load has finished, the spawner looks up
 * the current level and warps the player there. That order matters, because a lookup before the
 * load would give 0 for a level not yet in the table.
 */
#include "game/core/spawn_manager.h"

#include "engine/navigation/nav_agent.h"
#include "game/characters/controllers/player_controller.h"
#include "game/core/utils/dictionary_utils.h"
#include "game/persistence/persistence_manager.h"

namespace {

// Shared by writing and reading, so both sides agree. Changing a key would make entries in
// existing saves unreadable.
constexpr std::string_view STATE_KEY = "GameState";
constexpr std::string_view INDEX_KEY = "Index";

StringDictionary ToDictionary(GameState::STATE state, int index) {
    return {{std::string(STATE_KEY), ConvertUtils::ToText(state)},
            {std::string(INDEX_KEY), ConvertUtils::ToText(index)}};
}

GameState::STATE LevelOf(const StringDictionary& dictionary) {
    return DictionaryUtils::SafeCastSelectValue<GameState::STATE>(dictionary, STATE_KEY);
}

}  // namespace

void SpawnManager::Describe(Type<SpawnManager>& type) {
    type.Operation("SilentSaveSpawnPosition", &SpawnManager::SilentSaveSpawnPosition);
}

void SpawnManager::OnCreate() {
    // A second manager returns before it subscribes, so only the first one's table reaches the
    // save.
    if (instance) {
        Log::Error(
            "[SpawnManager] The scene has more than 1 SpawnManager, this will cause errors and unexpected "
            "behavior.");
        return;
    }
    instance = this;
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
        persistence->OnWillSaveStateData.Add(this, &SpawnManager::OnWillSaveStateData);
        persistence->OnStateDataLoaded.Add(this, &SpawnManager::OnStateDataLoaded);
    }
}

int SpawnManager::GetSpawnPositionIndex(GameState::STATE state) const {
    const int* index = spawnPositionDictionary.Find(state);
    // 0 is also the first entry of the spawner's list, so a level never set starts there.
    return index ? *index : 0;
}

// Appends without looking for earlier entries, so it counts on a record that does not hold these
// levels yet. SilentSaveSpawnPosition, which starts from a stored record, erases them first.
void SpawnManager::OnWillSaveStateData(PersistenceStateData& data) const {
    for (const auto& [state, index] : spawnPositionDictionary)
        data.spawnPositionData.push_back(ToDictionary(state, index));
}

// Merges into the table: levels that the save does not name keep their index, and if it names one
// twice, the later entry wins.
void SpawnManager::OnStateDataLoaded(const PersistenceStateData& data) {
    for (const StringDictionary& dictionary : data.spawnPositionData) {
        spawnPositionDictionary[LevelOf(dictionary)] = DictionaryUtils::SafeCastSelectValue<int>(dictionary, INDEX_KEY);
    }
}

// Needs a persistence manager, which is used unchecked.
void SpawnManager::SilentSaveSpawnPosition() const {
    PersistenceManager& persistence = *PersistenceManager::instance;
    PersistenceStateData data = persistence.SilentlyLoadStateData();
    std::vector<StringDictionary>& stored = data.spawnPositionData;
    // Replaces entries level by level and keeps the rest. With A at 1 and B at 2 stored, and B at
    // 0 and C at 3 in the table, the result is A at 1, B at 0 and C at 3.
    for (const auto& [state, index] : spawnPositionDictionary) {
        std::erase_if(stored, [&](const StringDictionary& dictionary) { return LevelOf(dictionary) == state; });
        stored.push_back(ToDictionary(state, index));
    }
    persistence.SilentlySaveStateData(std::move(data));
}

void PlayerSpawnerComponent::Describe(Type<PlayerSpawnerComponent>& type) {
    type.Field("spawnPositions", &PlayerSpawnerComponent::spawnPositions);
}

void PlayerSpawnerComponent::OnCreate() {
    if (PersistenceManager::instance) {
        PersistenceManager::instance->OnStateDataLoadFinish.Add(this, &PlayerSpawnerComponent::OnStateDataLoadFinish);
    }
}

void PlayerSpawnerComponent::OnStateDataLoadFinish() {
    // Placing happens once per component; a later load does not move the hero again.
    PersistenceManager::instance->OnStateDataLoadFinish.Remove(this, &PlayerSpawnerComponent::OnStateDataLoadFinish);
    if (spawnPositions.empty()) {
        Log::Error("[PlayerSpawnerComponent] Has no spawn positions on PlayerSpawnerComponent ({})",
                   GetObject().Path());
        return;
    }
    const int index = SpawnManager::instance->GetSpawnPositionIndex(Service<GameState>().state);
    PlayerController& player = *PlayerController::instance;
    // Covers an index that does not fit this scene. With three positions, 0 to 2 are valid, and 3
    // falls back to the first, which exists because an empty list has returned above. The fallback
    // sets the position only and leaves the rotation as it was.
    if (index < 0 || index >= static_cast<int>(spawnPositions.size())) {
        Log::Error("[PlayerSpawnerComponent] SpawnPositionData is out of bounds - SpawnPositionData: {}", index);
        player.navMeshAgent->Warp(spawnPositions.front()->Position());
        return;
    }
    const Transform& entry = *spawnPositions[index];
    player.navMeshAgent->Warp(entry.Position());
    player.GetTransform().SetRotation(entry.Rotation());
}
