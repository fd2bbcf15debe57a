// The game manager's part in the hero's fate: kills, death, restarts, and his progress in the save.

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "game/characters/controllers/character_audio_controller.h"
#include "game/characters/controllers/character_base_controller.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/core/level_end/defeated_manager.h"
#include "game/core/level_end/restart_from_checkpoint_setup.h"
#include "game/core/statistics_manager.h"
#include "game/input_camera/camera/camera_controller.h"
#include "game/level_objects/pickups/ki_orbs_controller.h"
#include "game/level_objects/smart_objects/check_point.h"
#include "game/level_objects/smart_objects/check_points_manager.h"
#include "game/persistence/persistence_state_data.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/ui_manager.h"

namespace {

constexpr float DROP_DISTANCE = 1.2f;
constexpr float DEFEAT_WINDOW_DELAY = 2;       // seconds
constexpr float RESTART_FADE_DELAY = 2.75f;    // seconds
constexpr float RESTART_FADE_DURATION = 1.5f;  // seconds
// The fade's delay plus its duration, 2.75 + 1.5, so the restart happens just as the screen has
// gone black. Change the three together.
constexpr float RESTART_DELAY = 4.25f;         // seconds
constexpr float REVEAL_FADE_DELAY = 0.5f;      // seconds
constexpr float REVEAL_FADE_DURATION = 1.5f;   // seconds
constexpr float REVIVE_SEARCH_RADIUS = 2;

}  // namespace

// Repeats the lookup because OnStart may have run before a controller existed. The result is
// dereferenced unchecked, so where the hero may be missing, HasPlayer has to be asked first.
PlayerController& GameManager::Controller() {
    if (!playerController) playerController = PlayerController::instance;
    return *playerController;
}

PlayerComponent& GameManager::Player() {
    return *Controller().getPlayerComponent();
}

bool GameManager::HasPlayer() {
    if (!playerController) playerController = PlayerController::instance;
    return playerController && playerController->getPlayerComponent();
}

void GameManager::NotifyKill(Ref<AbstractCharacterController> actorController,
                             Ref<AbstractCharacterController> targetController, bool byFall, bool byDeathArea) {
    // Listeners hear of the kill before any reward or restart begins. The target must be set, as
    // it is used unchecked further down.
    onKill(targetController);
    // A fallen enemy pays rewards and the hero's death leads to a restart or the defeat window.
    // Any other kind of character gets only the sound and the blood below.
    if (targetController.As<CharacterBaseController>()) {
        RewardKill(actorController, *targetController);
    } else if (targetController.As<PlayerController>()) {
        if (AnalyticsManager::instance) AnalyticsManager::instance->PlayerDied(actorController, byFall, byDeathArea);
        const Ref<RestartFromCheckpointSetup> setup = RestartFromCheckpointSetup::instance;
        if (setup && setup->autoRestartFromCheckpoint) {
            StartRoutine(RestartAfterFade());
        } else {
            StartRoutine(ShowDefeatWindowAfter(DEFEAT_WINDOW_DELAY));
        }
    }
    if (const Ref<CharacterAudioController> audio = targetController->getCharacterAudioController()) audio->death();
    // The blood follows the killer's attack, so a death without an actor, such as a fall, makes
    // none.
    if (actorController) targetController->CreateBloodParticle(actorController->GetCurrentAttackDirection());
}

void GameManager::RewardKill(Ref<AbstractCharacterController> actor, const AbstractCharacterController& target) {
    const Ref<EnemyComponent> enemy = target.GetComponent<EnemyComponent>();
    // The drop amounts and the boss flag are read from this component, so without it there are no
    // orbs, mons or experience. The death sound in NotifyKill still follows.
    if (!enemy) {
        Log::Error("[GameManager] Could not get EnemyComponent from a supposed enemy. Character: {}", target.GetName());
        return;
    }
    const Transform& body = target.GetTransform();
    // Drops land on the far side of the body as seen from the killer: with the killer at x 0 and
    // the body at x 5, the drop point is at x 6.2. Without a killer they land behind the body's
    // back.
    const Vec3 direction = actor ? Normalized(body.Position() - actor->GetTransform().Position()) : -body.Forward();
    const Vec3 dropPoint = body.Position() + DROP_DISTANCE * direction;
    if (const Ref<KiOrbsController> orbs = KiOrbsController::instance)
        orbs->CreateOrbs(dropPoint, enemy->GetKiDropAmount());
    CreateMons(dropPoint, enemy->GetMonDropAmount());
    if (const Ref<StatisticsManager> statistics = StatisticsManager::instance) {
        const float xp =
            statistics->TriggerStatistic(enemy->isBoss ? StatisticTriggerType::Boss : StatisticTriggerType::Enemy);
        // Experience comes from the statistics manager, so without one there is none. HasPlayer
        // guards Player(), which needs a controller with a player component.
        if (xp > 0 && HasPlayer()) Player().GainXp(xp);
    }
}

Routine GameManager::RestartAfterFade() {
    if (const Ref<Ui::UIManager> ui = Ui::UIManager::instance) {
        ui->SetFadeInColorAndAlpha(Color::BLACK, 0);
        ui->StartFade(true, RESTART_FADE_DURATION, RESTART_FADE_DELAY, {}, Color::BLACK);
    }
    // The wait does not depend on the fade, so without a UI manager the restart still comes after
    // the same 4.25 seconds.
    co_await Seconds(RESTART_DELAY);
    RestartFromCheckPoint(false);
}

Routine GameManager::ShowDefeatWindowAfter(float delay) {
    // Read before the wait, so switching the flag off during the delay no longer stops the window.
    if (!showDefeatWindow) co_return;
    co_await Seconds(delay);
    if (const Ref<DefeatedManager> defeat = DefeatedManager::instance) defeat->ShowDefeatedWindow();
}

void GameManager::RestartFromCheckPoint(bool playAnimation) {
    // Comes first because a restart may be asked for while the game is paused, and the revival and
    // the fade below should run in normal time.
    ResumeNormalTime();
    const Ref<CheckPointsManager> checkPoints = CheckPointsManager::instance;
    const Ref<SmartObjects::CheckPoint> current = checkPoints ? checkPoints->GetCurrentCheckPoint() : nullptr;
    // A checkpoint without a revive point counts as none. The hero is then not revived, but the
    // steps after this still run.
    if (current && current->GetReviveTransformReference() && HasPlayer()) {
        ReviveAt(*current->GetReviveTransformReference(), playAnimation);
    } else {
        Log::Info("[AbstractSceneManagerActionMode] There is no current checkpoint to continue.");
    }
    if (HudManager::instance) HudManager::instance->SetActivePlayerSheetButton(true);
    if (const Ref<Ui::UIManager> ui = Ui::UIManager::instance) {
        // Starts from full black and then reveals the scene. It must run even when nobody was
        // revived, since RestartAfterFade has left the screen black.
        ui->SetFadeOutColorAndAlpha(Color::BLACK, 1);
        ui->StartFade(false, REVEAL_FADE_DURATION, REVEAL_FADE_DELAY, {}, Color::BLACK);
    }
}

void GameManager::ReviveAt(const Transform& revivePoint, bool playAnimation) {
    PlayerController& controller = Controller();
    controller.Resurrect(playAnimation);
    if (playAnimation) {
        // Holds the game in the cinematic state while the animation plays. OnPrayingAnimationEnd
        // clears the flag, so without that event the state would stay CINEMATIC.
        cinematicSubscribesCount = 1;
        UpdateGameplayState();
        controller.OnPrayingAnimationEnd.Add(this, &GameManager::OnPrayingAnimationEnd);
    }
    // The revive point may stand off the navigation mesh, so the search looks for a spot on it
    // within 2 units and falls back to the point itself if there is none.
    const Vec3 point =
        Navigation::Sample(revivePoint.Position(), REVIVE_SEARCH_RADIUS).value_or(revivePoint.Position());
    controller.navMeshAgent->Warp(point);
    controller.GetTransform().SetRotation(revivePoint.Rotation());
    // Reset last, once the hero has his new place and facing.
    if (const Ref<CameraController> camera = CameraController::instance) camera->ResetCameraState();
}

void GameManager::OnPrayingAnimationEnd() {
    // Each animated revival adds this handler again, so it takes itself off; otherwise the next
    // revival would call it twice.
    Controller().OnPrayingAnimationEnd.Remove(this, &GameManager::OnPrayingAnimationEnd);
    cinematicSubscribesCount = 0;
    UpdateGameplayState();
}

void GameManager::OnWillSaveStateData(PersistenceStateData& data) {
    // A level that the hero has not entered, such as one seen in a test, has no progress to give.
    if (!HasPlayer()) return;
    // OnStateDataLoaded reads back these same six values, so a new one has to be added in both
    // places.
    const PlayerComponent& player = Player();
    data.totalExperience = player.GetXp();
    data.level = player.GetLevel();
    data.mon = player.GetMon();
    data.powerPoints = player.powerPoints;
    data.skillPoints = player.skillPoints;
    data.currentHealth = player.GetHealth();
}

void GameManager::OnStateDataLoaded(const PersistenceStateData& data) {
    // With no hero in the level the loaded values are dropped here and not kept for later.
    if (!HasPlayer()) return;
    PlayerComponent& player = Player();
    player.InitializeXp(data.totalExperience);
    player.InitializePlayerByLevel(data.level);
    player.SetMon(data.mon);
    player.powerPoints = data.powerPoints;
    player.skillPoints = data.skillPoints;
    // After the level's set-up, so that the stored health wins.
    player.SetHealth(data.currentHealth);
}
