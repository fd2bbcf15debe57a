/*
 * Runs an arena fight as a chain of pauses and waves. StartArena chooses a set of waves and opens
 * the first pause; OnFrame counts it down and starts the next wave, and the spawner's done
 * callback opens another pause or ends the set. When both kinds are asked for, the duels follow
 * the gang fights through the same chain. The end of the last set and the hero's death both lead
 * to ArenaFinished, which shows the totals once. isBetweenWaves and currentWaveIndex carry the
 * state between these callbacks.
 */
#include "game/core/arena_mode_controller.h"

#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/core/time_scale_manager.h"
#include "game/level_objects/spawners/spawner_component.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/windows/ui_arena_menu_window.h"

using Ui::UIArenaMenuWindow;
using Ui::UIEnumIdentifier;

void ArenaModeController::Describe(Type<ArenaModeController>& type) {
    type.Field("gangFightWaves", &ArenaModeController::gangFightWaves);
    type.Field("duelWaves", &ArenaModeController::duelWaves);
    type.Field("timeBetweenWaves", &ArenaModeController::timeBetweenWaves);
    type.Field("wavesToExecute", &ArenaModeController::wavesToExecute);
    type.Field("startWithUIMenu", &ArenaModeController::startWithUIMenu);

    type.Operation("ShowArenaMenuWindow", &ArenaModeController::ShowArenaMenuWindow);
    type.Operation("OnStartButtonClick", &ArenaModeController::OnStartButtonClick);
    type.Operation("StartArena", &ArenaModeController::StartArena);
    type.Operation("StartNextWave", &ArenaModeController::StartNextWave);
    type.Operation("StartWave", &ArenaModeController::StartWave);
    type.Operation("OnRestartButtonClick", &ArenaModeController::OnRestartButtonClick);
    type.Operation("OnMenuButtonClick", &ArenaModeController::OnMenuButtonClick);
    type.Operation("CloseArenaMenuWindow", &ArenaModeController::CloseArenaMenuWindow);
}

void ArenaModeController::OnStart() {
    if (const Ref<PlayerComponent> player = PlayerComponent::instance) {
        player->OnDeathAction.Add(this, &ArenaModeController::OnPlayerDeath);
    }
    if (startWithUIMenu) {
        ShowArenaMenuWindow();
    } else {
        StartArena(wavesToExecute);
    }
}

// Opens the window when it is first needed and then hands out the same one. A failure, a missing
// UIManager included, is remembered, so later waves do not try again.
Ref<UIArenaMenuWindow> ArenaModeController::ArenaMenuWindow() {
    if (!uiArenaMenuWindow && !hasArenaMenuWindowFailed && Ui::UIManager::instance) {
        uiArenaMenuWindow = Ui::UIManager::instance->ShowWindow<UIArenaMenuWindow>(UIEnumIdentifier::UIArenaMenuWindow);
    }
    hasArenaMenuWindowFailed = !uiArenaMenuWindow;
    return uiArenaMenuWindow;
}

void ArenaModeController::ShowArenaMenuWindow() {
    // The arena can be played without its window, so a failure here only skips the menu.
    if (!ArenaMenuWindow()) {
        Log::Error("[ArenaModeController] UI Menu could not be instantiated. Starting Arena Mode immediately.");
        StartArena(wavesToExecute);
        return;
    }
    uiArenaMenuWindow->ShowStartContainer();
    uiArenaMenuWindow->OnOutsideButtonStartClick.Set(this, &ArenaModeController::OnStartButtonClick);
}

void ArenaModeController::OnStartButtonClick() {
    if (uiArenaMenuWindow) uiArenaMenuWindow->CloseStartContainer();
    StartArena(wavesToExecute);
}

void ArenaModeController::StartArena(WaveType waveType) {
    // Kept because the end of a set looks at it to tell whether duels are still to come.
    wavesToExecute = waveType;
    switch (waveType) {
        case WaveType::GANG_FIGHT:
            currentWavesSet = gangFightWaves;
            currentWaveTypeSet = WaveType::GANG_FIGHT;
            break;
        case WaveType::DUEL:
            currentWavesSet = duelWaves;
            currentWaveTypeSet = WaveType::DUEL;
            break;
        case WaveType::BOTH:
            // Gang fights come first. Without any, the duels start at once, and since the set is
            // then marked DUEL its end is the end of the arena.
            if (!gangFightWaves.empty()) {
                currentWavesSet = gangFightWaves;
                currentWaveTypeSet = WaveType::GANG_FIGHT;
            } else if (!duelWaves.empty()) {
                currentWavesSet = duelWaves;
                currentWaveTypeSet = WaveType::DUEL;
            } else {
                // With no set at all, the pause runs out into the end of an empty last set, and the arena ends.
                Log::Error("[ArenaModeController] No Waves is set!");
                currentWavesSet.clear();
                currentWaveTypeSet = WaveType::DUEL;
            }
            break;
    }
    ResetWavesData();
}

void ArenaModeController::ResetWavesData() {
    // StartNextWave counts up before it reads, so -1 makes wave 0 the first. The score and the
    // counts are not reset here; a restart reloads the scene instead.
    currentWaveIndex = -1;
    currentSpawner = {};
    counterBetweenWaves = 0;
    isBetweenWaves = true;
}

void ArenaModeController::OnFrame() {
    // Once the arena has ended no wave follows, even when the hero fell between two of them.
    if (!isBetweenWaves || hasArenaFinished) return;
    counterBetweenWaves += Time::Delta();
    // The pause must be exceeded: with 3 seconds and frames of half a second, the sixth frame
    // reaches 3.0 and still waits, and the seventh starts the wave.
    if (counterBetweenWaves <= timeBetweenWaves) return;
    counterBetweenWaves = 0;
    // Cleared before the call, because the end of the gang fights sets it again for the pause
    // before the duels.
    isBetweenWaves = false;
    if (!StartNextWave()) OnAllWavesOfCurrentSetFinished();
}

// False once the set is used up, which for an empty set is the very first call. The index has
// moved on even then.
bool ArenaModeController::StartNextWave() {
    ++currentWaveIndex;
    if (currentWaveIndex >= static_cast<int>(currentWavesSet.size())) return false;
    StartWave(currentWaveIndex);
    return true;
}

void ArenaModeController::StartWave(int waveIndex) {
    if (waveIndex < 0 || waveIndex >= static_cast<int>(currentWavesSet.size())) {
        return Log::Error("[ArenaModeController] Wave Index given is out of bounds of list of waves: {}", waveIndex);
    }
    // A spawner left behind must not report the end of a wave that is no longer current.
    if (currentSpawner) currentSpawner->OnDoneCustomAction.Remove(this, &ArenaModeController::OnCurrentSpawnerFinish);
    currentSpawner = currentWavesSet[waveIndex];
    if (!currentSpawner) {
        return Log::Error("[ArenaModeController] The wave at {} has no spawner.", waveIndex);
    }
    // Listens before Activate, so that enemies spawned during that call are counted too.
    currentSpawner->OnObjectSpawned.Add(this, &ArenaModeController::OnEnemySpawned);
    currentSpawner->Activate();
    // Has to follow Activate, as it concerns enemies that have already been spawned.
    currentSpawner->MakeAllSpawnedEnemiesAlwaysAwareOfPlayer();
    currentSpawner->OnDoneCustomAction.Add(this, &ArenaModeController::OnCurrentSpawnerFinish);

    if (const Ref<UIArenaMenuWindow> window = ArenaMenuWindow()) {
        // Players count waves from 1, so index 0 is shown as wave 1.
        window->ShowWaveNotifyContainer(currentWaveIndex + 1);
        // A wave that follows quickly keeps its notice for the whole time.
        StopRoutines("CloseWaveNotify");
        StartRoutine("CloseWaveNotify", CloseWaveNotify());
    }
}

Routine ArenaModeController::CloseWaveNotify() {
    co_await KavrelWaitForRealTimeSeconds(WAVE_NOTIFY_DURATION);
    // The window may have been closed during the wait.
    if (uiArenaMenuWindow) uiArenaMenuWindow->CloseWaveNotifyContainer();
}

void ArenaModeController::OnEnemySpawned(Ref<SceneObject> spawned, int /*index*/) {
    // Spawned objects that are null or no enemies are passed over and give no score.
    if (const Ref<EnemyComponent> enemy = spawned ? spawned->GetComponent<EnemyComponent>() : Ref<EnemyComponent>()) {
        enemy->OnDeathAction.Add(this, &ArenaModeController::OnEnemyDeath);
    }
}

void ArenaModeController::OnEnemyDeath() {
    // Later waves pay more: at index 2 a kill brings three times SCORE_PER_KILL. The index starts
    // over with the duels, so the first duel pays the single rate again. What counts is the wave
    // running at the time of death, not the one the enemy came with.
    playerScore += SCORE_PER_KILL * (currentWaveIndex + 1);
    ++enemiesKilled;
}

void ArenaModeController::OnCurrentSpawnerFinish() {
    // A wave that runs out after the hero's fall no longer counts as completed.
    if (!hasArenaFinished) ++wavesCompleted;
    if (currentWaveIndex >= static_cast<int>(currentWavesSet.size()) - 1) {
        OnAllWavesOfCurrentSetFinished();
    } else {
        // OnFrame set the counter to 0 when this wave began, so the new pause runs its full
        // length.
        isBetweenWaves = true;
    }
}

void ArenaModeController::OnAllWavesOfCurrentSetFinished() {
    // Passes from the gang fights to the duels, starting with a pause. If there are no duels, that
    // pause ends in StartNextWave returning false, which leads back here with the set marked DUEL,
    // and the arena finishes.
    if (wavesToExecute == WaveType::BOTH && currentWaveTypeSet == WaveType::GANG_FIGHT) {
        isBetweenWaves = true;
        currentWaveIndex = -1;
        currentSpawner = {};
        currentWavesSet = duelWaves;
        currentWaveTypeSet = WaveType::DUEL;
        counterBetweenWaves = 0;
        return;
    }
    if (wavesToExecute == WaveType::DUEL) {
        Log::Info("[ArenaModeController] All Duels finished!");
    } else {
        Log::Info("[ArenaModeController] All Waves finished!");
    }
    StartRoutine(ArenaFinished());
}

void ArenaModeController::OnPlayerDeath() {
    StartRoutine(ArenaFinished());
}

Routine ArenaModeController::ArenaFinished() {
    // The hero may fall just as the last wave ends: the score is shown once.
    if (hasArenaFinished) co_return;
    // Set before the wait, so that a second call during the delay returns at once and OnFrame
    // starts no further wave.
    hasArenaFinished = true;
    Log::Info("Wave: {} - Enemies Beaten: {} - Score: {}", currentWaveIndex, enemiesKilled, playerScore);
    co_await Seconds(FINISH_DELAY);
    const Ref<UIArenaMenuWindow> window = ArenaMenuWindow();
    if (!window) co_return;
    // The totals are read after the delay, so enemies that die during it still add to the kills
    // and score shown, though not to the log line above.
    window->ShowFinishContainer(wavesCompleted, enemiesKilled, playerScore);
    window->OnOutsideButtonRestartClick.Set(this, &ArenaModeController::OnRestartButtonClick);
    window->OnOutsideButtonMenuClick.Set(this, &ArenaModeController::OnMenuButtonClick);
}

void ArenaModeController::OnRestartButtonClick() {
    if (uiArenaMenuWindow) uiArenaMenuWindow->CloseFinishContainer();
    CloseArenaMenuWindow();
    // The arena has no number in the scene list, so it is reloaded by its name.
    Scenes::Load(Scenes::CurrentName());
}

void ArenaModeController::OnMenuButtonClick() {
    if (uiArenaMenuWindow) uiArenaMenuWindow->CloseFinishContainer();
    CloseArenaMenuWindow();
    Scenes::Load(MAIN_MENU_BUILD_INDEX);
}

// Does nothing without a window, so both buttons can call it even if none was ever opened.
void ArenaModeController::CloseArenaMenuWindow() {
    if (!uiArenaMenuWindow) return;
    if (Ui::UIManager::instance) Ui::UIManager::instance->CloseWindow(UIEnumIdentifier::UIArenaMenuWindow);
    // The handlers point to this controller, which goes away with its scene, so they are taken off
    // a window that might outlast it.
    uiArenaMenuWindow->OnOutsideButtonStartClick.Clear();
    uiArenaMenuWindow->OnOutsideButtonRestartClick.Clear();
    uiArenaMenuWindow->OnOutsideButtonMenuClick.Clear();
}
