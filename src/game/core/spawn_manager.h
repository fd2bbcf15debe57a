#pragma once

#include "engine/core.h"
#include "game/core/game_state.h"

class PersistenceStateData;

/// Remembers, for each level, at which of its entry points the hero is to appear when it next loads.
class SpawnManager : public Component, public Singleton<SpawnManager> {
public:
    static void Describe(Type<SpawnManager>& type);

    void SetSpawnPositionIndex(GameState::STATE state, int portalIndex) {
        spawnPositionDictionary[state] = portalIndex;
    }
    /// 0 for a level that has none.
    int GetSpawnPositionIndex(GameState::STATE state) const;
    /// Writes the table into the stored save, with no events.
    void SilentSaveSpawnPosition() const;

    void OnWillSaveStateData(PersistenceStateData& data) const;
    void OnStateDataLoaded(const PersistenceStateData& data);

    OrderedMap<GameState::STATE, int> spawnPositionDictionary;

private:
    void OnCreate() override;
};

/// Puts the hero at the entry point that the spawn manager names, once the save has been loaded.
class PlayerSpawnerComponent : public Component {
public:
    static void Describe(Type<PlayerSpawnerComponent>& type);

    void OnStateDataLoadFinish();

    std::vector<Ref<Transform>> spawnPositions;  // by index

private:
    void OnCreate() override;
};
