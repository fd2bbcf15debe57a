/*
 * Runs the level's gameplay state, its aspect class, the search for locks and the timers. Callers
 * do not set the state: starts and stops change a flag or a count, and UpdateGameplayState derives
 * the state from them and tells the listeners. The state, the aspect class and the timer list sit
 * in a shared service, so the static getters need no manager, though adding a timer does. OnCreate
 * resets the state for the new level and hooks into saving; OnDisable and OnDestroy undo the timer
 * list and the hooks.
 */
#include "game/core/game_manager.h"

#include "engine/render/camera.h"
#include "game/characters/controllers/player_controller.h"
#include "game/core/game_state.h"
#include "game/core/loading_window_manager.h"
#include "game/core/time_scale_manager.h"
#include "game/core/utils/enum_utils.h"
#include "game/input_camera/camera/camera_controller.h"
#include "game/level_objects/pickups/key_to_activate_logic.h"
#include "game/persistence/persistence_manager.h"

namespace {

/// What the manager keeps from level to level.
struct GameplayShared {
    GameplayState gameplayState = GameplayState::NORMAL;
    AspectRatio aspectRatio{};
    std::optional<std::vector<Ref<CustomUpdateComponent>>> allCustomUpdate;  // made on first use
};

GameplayShared& Shared() {
    return Service<GameplayShared>();
}

GameState::STATE SceneState() {
    // The scene's name must equal a state's name to be recognised; None is the fallback for other
    // scenes.
    return EnumUtils::ParseEnum(Scenes::CurrentName(), GameState::STATE::None);
}

}  // namespace

void GameManager::Describe(Type<GameManager>& type) {
    type.Field("_16x9", &GameManager::_16x9);
    type.Field("_16x10", &GameManager::_16x10);
    type.Field("_4x3", &GameManager::_4x3);
    type.Field("_5x4", &GameManager::_5x4);
    type.Field("monTemplate", &GameManager::monTemplate);
    type.Field("playerController", &GameManager::playerController);
    type.Field("useSlowMotionForParry", &GameManager::useSlowMotionForParry);
    type.Field("showDefeatWindow", &GameManager::showDefeatWindow);
    type.Operation("StartCinematic", &GameManager::StartCinematic);
    type.Operation("StopCinematic", &GameManager::StopCinematic);
    type.Operation("RestartFromCheckPoint", &GameManager::RestartFromCheckPoint);
    type.Operation("RestartFromBeginning", &GameManager::RestartFromBeginning);
    type.Operation("SwitchDuelCamera", &GameManager::SwitchDuelCamera);
}

GameplayState GameManager::GetGameplayState() {
    return Shared().gameplayState;
}

AspectRatio GameManager::getAspectRatio() {
    return Shared().aspectRatio;
}

void GameManager::OnCreate() {
    ClaimInstance();
    // A level may be loaded from inside a cinematic or a pause of the one before; it starts with control.
    Shared().gameplayState = GameplayState::NORMAL;
    auto& gameState = Service<GameState>();
    gameState.currentState = gameState.state = SceneState();
    ClassifyAspectRatio();
    listOfKeysToActivateLogic.clear();
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
        // These handlers copy the hero's progress out of and into the save. OnDestroy removes the
        // same pair, so that the events do not call a manager that is gone.
        persistence->OnStateDataLoaded.Add(this, &GameManager::OnStateDataLoaded);
        persistence->OnWillSaveStateData.Add(this, &GameManager::OnWillSaveStateData);
    }
}

void GameManager::OnStart() {
    // A controller set in the scene wins. If there is none yet, Controller() and HasPlayer() look
    // again when they are called.
    if (!playerController) playerController = PlayerController::instance;
    gameplayTime = 0;
}

void GameManager::OnDisable() {
    // The list outlives the level, so it is emptied here to keep this level's timers from being
    // found in the next one.
    if (auto& updates = Shared().allCustomUpdate) updates->clear();
}

void GameManager::OnDestroy() {
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
        persistence->OnStateDataLoaded.Remove(this, &GameManager::OnStateDataLoaded);
        persistence->OnWillSaveStateData.Remove(this, &GameManager::OnWillSaveStateData);
    }
}

void GameManager::ClassifyAspectRatio() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // Rounding to two decimals is what lets the exact comparison below succeed: 1920 by 1080 gives
    // 1.7778, then 178, then 1.78, the default of _16x9. The four fields must therefore hold two
    // decimals at most.
    const double ratio = Round(camera->Aspect() * 100.0f) / 100.0;
    const std::array<std::pair<double, AspectRatio>, 4> classes{{
        {_16x10, AspectRatio::_16x10},
        {_16x9, AspectRatio::_16x9},
        {_4x3, AspectRatio::_4x3},
        {_5x4, AspectRatio::_5x4},
    }};
    const auto match = std::ranges::find(classes, ratio, &std::pair<double, AspectRatio>::first);
    // Whatever matches none of the four counts as 3:2, so a ratio of 2.17 lands there just as 1.5
    // does.
    Shared().aspectRatio = match == classes.end() ? AspectRatio::_3x2 : match->second;
}

void GameManager::StartCinematic() {
    cinematicSubscribesCount = 1;
    UpdateGameplayState();
}

void GameManager::StopCinematic() {
    cinematicSubscribesCount = 0;
    UpdateGameplayState();
}

void GameManager::StartInteraction() {
    // Interactions are counted, so two that overlap need two stops. Starts and stops must pair up:
    // the count has no floor, and after an extra stop the next start would only bring it back to
    // 0.
    ++interactionSubcribesCount;
    UpdateGameplayState();
}

void GameManager::StopInteraction() {
    --interactionSubcribesCount;
    UpdateGameplayState();
}

void GameManager::UpdateGameplayState() {
    // The pause outranks a cinematic, and a cinematic outranks an interaction. The lower two are
    // kept during a pause, so the first update after it returns to them. The pause count belongs
    // to TimeScaleManager, and a change in it shows only once this method runs.
    const bool paused = TimeScaleManager::instance && TimeScaleManager::instance->PauseSubcribesCount() > 0;
    GameplayState state = GameplayState::NORMAL;
    if (paused) {
        state = GameplayState::PAUSE;
    } else if (cinematicSubscribesCount > 0) {
        state = GameplayState::CINEMATIC;
    } else if (interactionSubcribesCount > 0) {
        state = GameplayState::PLAYER_ON_INTERACTION;
    }
    // Stored before the event goes out, so a listener that asks GetGameplayState already gets the
    // new state.
    const GameplayState previous = std::exchange(Shared().gameplayState, state);
    OnGameplayStateChange(previous, state);
}

void GameManager::SwitchDuelCamera() {
    if (const Ref<CameraController> camera = CameraController::instance) camera->SwitchThirdPersonCamera();
}

Ref<KeyToActivateLogic> GameManager::FindKeyToActivateLogicObject(Ref<Transform> pivot, float maxRadiusAroundPivot,
                                                                  std::string_view expectingTheKey) const {
    Ref<KeyToActivateLogic> nearest;
    // The limit starts at the squared radius and shrinks to the best lock so far, so one
    // comparison checks both range and nearness. With a radius of 3 it starts at 9; a lock 2 away
    // lowers it to 4, and one 2.5 away, at 6.25, is then passed over. A lock exactly at the radius
    // does not count, and with no match the result is empty.
    float nearestSqrDistance = maxRadiusAroundPivot * maxRadiusAroundPivot;
    for (const Ref<KeyToActivateLogic>& lock : listOfKeysToActivateLogic) {
        if (!lock || (lock->keyExpected != expectingTheKey && lock->keyExpectedAlternate != expectingTheKey)) continue;
        const float sqrDistance = SqrDistance(lock->GetTransform().Position(), pivot->Position());
        if (sqrDistance < nearestSqrDistance) {
            nearest = lock;
            nearestSqrDistance = sqrDistance;
        }
    }
    return nearest;
}

Ref<CustomUpdateComponent> GameManager::createCustomUpdate(float time, CustomUpdateComponent::TimerCallback callback,
                                                           bool isLoop, std::string id, bool absoluteUpdate,
                                                           bool notYieldOnInitialized) {
    // Needs a manager in the level, since the timer is attached to its object; callers check the
    // instance first.
    const Ref<CustomUpdateComponent> timer = instance->GetObject().AddComponent<CustomUpdateComponent>();
    auto& registry = Shared().allCustomUpdate;
    if (!registry) registry.emplace();
    // In the list before its first call, which may already delete it.
    registry->push_back(timer);
    // Here absoluteUpdate comes before the id, the reverse of this method's own order.
    timer->initialize(time, std::move(callback), isLoop, absoluteUpdate, std::move(id), notYieldOnInitialized);
    return timer;
}

bool GameManager::hasCustomUpdateKey(std::string_view key) {
    const auto& registry = Shared().allCustomUpdate;
    return registry && std::ranges::any_of(*registry, [&](const Ref<CustomUpdateComponent>& timer) {
               return timer && timer->getID() == key;
           });
}

void GameManager::deleteCustomUpdate(std::string_view id, bool destroyObject) {
    auto& registry = Shared().allCustomUpdate;
    if (!registry) return;
    // Ids are not checked for uniqueness when timers are added, so this takes the first match and
    // leaves any others running.
    const auto found = std::ranges::find_if(
        *registry, [&](const Ref<CustomUpdateComponent>& timer) { return timer && timer->getID() == id; });
    if (found == registry->end()) return;
    // Copied before the erase, which invalidates the iterator and drops the list's own reference.
    const Ref<CustomUpdateComponent> timer = *found;
    registry->erase(found);
    // Without destroyObject the timer only leaves the list: it is not destroyed here, but can no
    // longer be found by its id.
    if (destroyObject) timer->destroy(true);
}

void GameManager::CreateMons(Vec3 position, int quantity) const {
    if (quantity <= 0) return;
    for (int made = 0; made < quantity; ++made) {
        // Each copy gets its own offset of up to 1.2 either way on x and z, so that a group
        // spreads over a square instead of stacking on one point.
        const float x = position.x + Random::Range(-1.2f, 1.2f);
        const float z = position.z + Random::Range(-1.2f, 1.2f);
        Instantiate(*monTemplate, Vec3(x, position.y + 1.2f, z), monTemplate->GetTransform().Rotation());
    }
}

void GameManager::RestartFromBeginning() {
    ResumeNormalTime();
    LoadingWindowManager::StartLoadingWindow(SceneState());
}

void GameManager::ResumeNormalTime() {
    if (!TimeScaleManager::instance) return;
    TimeScaleManager::instance->ForceUnpause();
    TimeScaleManager::instance->ResetToNormalSpeedType();
}
