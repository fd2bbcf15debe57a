#pragma once

#include "engine/core.h"

class SpawnerComponent;

namespace Ui {
class UIArenaMenuWindow;
}

/// Runs the arena, a fight for survival: wave after wave, each one a spawner of the scene, with a pause between them,
/// a notice as each begins, a score for every kill, and the end screen when the hero falls or the last wave is beaten.
/// Nothing of it is saved.
class ArenaModeController : public Component {
public:
    enum class WaveType { GANG_FIGHT, DUEL, BOTH };

    static constexpr float WAVE_NOTIFY_DURATION = 2.5f;  // real seconds
    static constexpr float FINISH_DELAY = 1.5f;          // seconds
    static constexpr int SCORE_PER_KILL = 100;           // times the wave's number
    static constexpr int MAIN_MENU_BUILD_INDEX = 1;

    static void Describe(Type<ArenaModeController>& type);

    /// Opens the arena window on its start panel. Without a window the waves start at once.
    void ShowArenaMenuWindow();
    void OnStartButtonClick();
    /// Picks the set of waves to play; the first starts after a pause.
    void StartArena(WaveType waveType);
    void ResetWavesData();
    /// False once the set has no further wave.
    bool StartNextWave();
    void StartWave(int waveIndex);
    void OnEnemySpawned(Ref<SceneObject> spawned, int index);
    void OnEnemyDeath();
    void OnCurrentSpawnerFinish();
    void OnAllWavesOfCurrentSetFinished();
    void OnPlayerDeath();
    void OnRestartButtonClick();
    void OnMenuButtonClick();
    void CloseArenaMenuWindow();

    std::vector<Ref<SpawnerComponent>> gangFightWaves;  // in order
    std::vector<Ref<SpawnerComponent>> duelWaves;       // in order
    float timeBetweenWaves = 5;                         // seconds
    WaveType wavesToExecute = WaveType::GANG_FIGHT;
    bool startWithUIMenu = true;

    int currentWaveIndex = -1;  // in the current set
    Ref<SpawnerComponent> currentSpawner;
    std::vector<Ref<SpawnerComponent>> currentWavesSet;
    WaveType currentWaveTypeSet = WaveType::GANG_FIGHT;
    float counterBetweenWaves = 0;  // seconds
    bool isBetweenWaves = false;
    Ref<Ui::UIArenaMenuWindow> uiArenaMenuWindow;
    int playerScore = 0;
    int enemiesKilled = 0;

private:
    void OnStart() override;
    void OnFrame() override;

    /// The window, opened on first use: a notice or the end screen may come without the start menu. Empty when the
    /// scene has none, and then it is not asked for again.
    Ref<Ui::UIArenaMenuWindow> ArenaMenuWindow();
    Routine CloseWaveNotify();
    Routine ArenaFinished();

    bool hasArenaMenuWindowFailed = false;
    bool hasArenaFinished = false;
    // The tally's waves completed, over both sets: the running wave's index falls one short once a set is beaten.
    int wavesCompleted = 0;
};
