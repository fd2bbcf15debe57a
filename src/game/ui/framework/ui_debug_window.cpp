/*
 * Carries out the debug panel's buttons, mostly by calling the game's manager and player instances
 * and doing nothing where one is absent. Show and Close form a pair guarded by `isOpen`: the first
 * adds the touch listener, notes the time scale and pauses, the second undoes this and applies the
 * scale chosen meanwhile. Placing an enemy and moving the hero take two steps. The button sets a
 * flag through ArmAtEndOfFrame, and OnSimpleTap uses that flag up on a later release over the
 * ground.
 */
#include "game/ui/framework/ui_debug_window.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/characters/progression_manager.h"
#include "game/core/game_manager.h"
#include "game/core/loading_window_manager.h"
#include "game/core/tags.h"
#include "game/core/time_scale_manager.h"
#include "game/core/world_map/map_point_domain.h"
#include "game/core/world_map/world_map_manager.h"
#include "game/input_camera/camera/camera_controller.h"
#include "game/input_camera/input/input_manager.h"
#include "game/items/backpack.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/items/skills_manager.h"
#include "game/persistence/persistence_manager.h"
#include "game/ui/framework/ui_manager.h"

namespace Ui {

namespace {

// What an ordinary ray meets: everything but the layer that casts are told to pass through.
constexpr LayerMask RAY_LAYERS = ~LayerMask::Of(2);

}  // namespace

void UIDebugWindow::Describe(Type<UIDebugWindow>& type) {
    type.Base<UIBaseWindow>();
    type.Field("enemyButtons", &UIDebugWindow::enemyButtons);
    type.Field("enemyTemplates", &UIDebugWindow::enemyTemplates);
    // None of the labels is marked Required, which is why each write to one below tests it first.
    type.Field("cameraButtonLabel", &UIDebugWindow::cameraButtonLabel);
    type.Field("timeScaleLabel", &UIDebugWindow::timeScaleLabel);
    type.Field("touchButtonLabel", &UIDebugWindow::touchButtonLabel);
    type.Field("cameraLabel", &UIDebugWindow::cameraLabel);
    type.Field("fpsButtonLabel", &UIDebugWindow::fpsButtonLabel);
    type.Field("joystickButtonLabel", &UIDebugWindow::joystickButtonLabel);

    type.Operation("OnEnemyButtonClick", &UIDebugWindow::OnEnemyButtonClick);
    type.Operation("switchPlayerPosition", &UIDebugWindow::switchPlayerPosition);
    type.Operation("subtractTimeScale", &UIDebugWindow::subtractTimeScale);
    type.Operation("addToTimeScale", &UIDebugWindow::addToTimeScale);
    type.Operation("resetTimeScale", &UIDebugWindow::resetTimeScale);
    type.Operation("ChangeCameraModeViews", &UIDebugWindow::ChangeCameraModeViews);
    type.Operation("OnRestartButtonClick", &UIDebugWindow::OnRestartButtonClick);
    type.Operation("OnWorldMapClick", &UIDebugWindow::OnWorldMapClick);
    type.Operation("OnUnlockWorldMapClick", &UIDebugWindow::OnUnlockWorldMapClick);
    type.Operation("SetTouch", &UIDebugWindow::SetTouch);
    type.Operation("SetJoystic", &UIDebugWindow::SetJoystic);
    type.Operation("UpdateJoystick", &UIDebugWindow::UpdateJoystick);
    type.Operation("AddKi", &UIDebugWindow::AddKi);
    type.Operation("SubtractKi", &UIDebugWindow::SubtractKi);
    type.Operation("AddMon", &UIDebugWindow::AddMon);
    type.Operation("SubtractMon", &UIDebugWindow::SubtractMon);
    type.Operation("AddXp", &UIDebugWindow::AddXp);
    type.Operation("AddCharm", &UIDebugWindow::AddCharm);
    type.Operation("UnlockSkills", &UIDebugWindow::UnlockSkills);
    type.Operation("OnSaveClick", &UIDebugWindow::OnSaveClick);
}

void UIDebugWindow::Initialize() {
    UIBaseWindow::Initialize();
}

void UIDebugWindow::Show() {
    UIBaseWindow::Show();
    // Shown again while open, it must not take a second hold, nor keep the paused scale as the one to come back to.
    if (isOpen) return;
    Input::Gestures().OnTouchUp.Add(this, &UIDebugWindow::OnSimpleTap);
    isOpen = true;
    // Must be read before the pause, which changes the running scale. The buttons then edit this
    // copy, and the engine sees the result only in Close.
    currentTimeScale = Time::Scale();
    if (TimeScaleManager::instance) TimeScaleManager::instance->Pause(true);
    RefreshTimeScaleLabel();
    RefreshCameraLabels();
}

void UIDebugWindow::Close() {
    UIBaseWindow::Close();
    // Only the hold that showing took is let go; a second close must not free another's.
    if (!isOpen) return;
    Input::Gestures().OnTouchUp.Remove(this, &UIDebugWindow::OnSimpleTap);
    isOpen = false;
    if (const Ref<TimeScaleManager> timeScale = TimeScaleManager::instance) {
        // The pause is let go before the scale is set, so that the chosen scale is the last one
        // written. Six presses of minus from 1 leave about -0.2, which is passed on as 0.
        timeScale->Pause(false);
        timeScale->DebugTimeScale(std::max(currentTimeScale, 0.0f));
    }
}

void UIDebugWindow::OnSimpleTap(const Gesture& gesture) {
    // Close does not clear the two flags, so a request still armed then is served after the next
    // Show.
    if (!isOpen || (!canCreateObject && !canSwitchPosition)) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // Only the first thing the ray meets is looked at. A wall in front of the ground makes the
    // release count as off the ground.
    const std::optional<CastHit> hit =
        Physics::Raycast(camera->ScreenPointToRay(gesture.position), UNLIMITED, RAY_LAYERS);
    // Anywhere else, the request waits for the next release.
    if (!hit || !HasTag(hit->GetObject(), Tags::Ground)) return;
    // When both requests are armed, this release places the enemy and the hero's move waits for
    // another one.
    if (canCreateObject) {
        // Cleared before the template is checked, so a button without a template uses up its
        // request and reports one error, not one for each release.
        canCreateObject = false;
        // The index comes from enemyButtons, whose length need not match. With five buttons and
        // four templates, the last button gives 4 and is caught here.
        if (currentEnemyTemplate < 0 || currentEnemyTemplate >= Count(enemyTemplates) ||
            !enemyTemplates[currentEnemyTemplate]) {
            return Log::Error("[UIDebugWindow] No enemy template for button {} on {}.", currentEnemyTemplate,
                              GetObject().name);
        }
        Instantiate(*enemyTemplates[currentEnemyTemplate], hit->point + WORLD_UP, Quat(1, 0, 0, 0));
    } else if (const Ref<PlayerController> player = PlayerController::instance) {
        // Cleared only once a hero is found; without one the request stays armed.
        canSwitchPosition = false;
        player->GetTransform().SetPosition(hit->point);
    }
}

// The member pointer says which of the two flags to set, so one routine serves both buttons.
Routine UIDebugWindow::ArmAtEndOfFrame(bool UIDebugWindow::* request) {
    co_await EndOfFrame();
    this->*request = true;
}

void UIDebugWindow::OnEnemyButtonClick(Ref<Button> button) {
    const int index = IndexOf(enemyButtons, button);
    if (index < 0) return Log::Error("[UIDebugWindow] The button is not one of enemyButtons on {}.", GetObject().name);
    // Takes effect at once and replaces an earlier choice. Pressing button 0 and then button 2
    // before touching the ground places one enemy, from template 2.
    currentEnemyTemplate = index;
    StartRoutine(ArmAtEndOfFrame(&UIDebugWindow::canCreateObject));
}

void UIDebugWindow::switchPlayerPosition() {
    StartRoutine(ArmAtEndOfFrame(&UIDebugWindow::canSwitchPosition));
}

void UIDebugWindow::subtractTimeScale() {
    // Five presses from 1 come to about 0, and further ones go below it. The label shows the
    // negative value as it is, since only Close clamps.
    currentTimeScale -= TIMESCALE_COUNT;
    RefreshTimeScaleLabel();
}

void UIDebugWindow::addToTimeScale() {
    currentTimeScale += TIMESCALE_COUNT;
    RefreshTimeScaleLabel();
}

void UIDebugWindow::resetTimeScale() {
    currentTimeScale = 1;
    RefreshTimeScaleLabel();
}

void UIDebugWindow::ChangeCameraModeViews() {
    if (GameManager::instance) GameManager::instance->SwitchDuelCamera();
    // Done after the switch, because the labels are written from the setting that the controller
    // then reports.
    RefreshCameraLabels();
}

void UIDebugWindow::OnRestartButtonClick() {
    // The panel is shut before the load starts, since Close is what gives back the pause and
    // removes the touch listener.
    if (UIManager::instance) UIManager::instance->CloseWindow(UIEnumIdentifier::UIDebugWindow);
    LoadingWindowManager::StartLoadingWindow();
}

void UIDebugWindow::OnWorldMapClick() {
    if (UIManager::instance) UIManager::instance->CloseWindow(UIEnumIdentifier::UIDebugWindow);
    WorldMapManager::LoadWorldMapScene();
}

void UIDebugWindow::OnUnlockWorldMapClick() {
    const Ref<WorldMapManager> worldMap = WorldMapManager::instance;
    if (!worldMap) return;
    std::vector<GameState::STATE> points;
    // The states are copied out first, so that no loop is running over mapPoints while
    // CompleteLevel is called, and a change to the map there cannot upset the iteration.
    for (const auto& [state, point] : worldMap->mapPoints) points.push_back(state);
    for (const GameState::STATE state : points) {
        const bool stars = state != GameState::STATE::Level_A_ZudCastle && state != GameState::STATE::Level_B_Kaihin;
        worldMap->CompleteLevel(state, stars, stars, stars);
    }
    // Saved once, after all points are complete, and not for each of them.
    OnSaveClick();
}

void UIDebugWindow::SetTouch() {
    const Ref<InputManager> input = InputManager::instance;
    if (!input) return;
    const bool wasOn = input->touchForMovementOn;
    input->touchForMovementOn = !wasOn;
    // Names the state after the press. Show does not write this label, so it keeps its initial
    // text until the first press.
    if (touchButtonLabel) touchButtonLabel->text = wasOn ? "off" : "on";
}

void UIDebugWindow::AddKi() {
    if (const Ref<PlayerComponent> player = PlayerComponent::instance) {
        // The share is taken of the total health, not of what is left: with a total of 250 each
        // press asks for 25, however low the hero stands.
        player->AddHealth(HEALTH_COUNT * player->totalHealth);
    }
}

void UIDebugWindow::SubtractKi() {
    if (const Ref<PlayerComponent> player = PlayerComponent::instance) {
        player->SubtractHealth(HEALTH_COUNT * player->totalHealth);
    }
}

void UIDebugWindow::AddMon() {
    if (PlayerComponent::instance) PlayerComponent::instance->AddMon(MON_COUNT);
}

void UIDebugWindow::SubtractMon() {
    if (PlayerComponent::instance) PlayerComponent::instance->SubtractMon(MON_COUNT);
}

void UIDebugWindow::AddXp() {
    const Ref<PlayerComponent> player = PlayerComponent::instance;
    const Ref<ProgressionManager> progression = ProgressionManager::instance;
    if (!player || !progression) return;
    // With 500 needed for the next level and 420 held, the gain is 80. With 530 held the
    // difference is -30, and 0 is passed instead.
    const float missing =
        static_cast<float>(progression->CalculateXpRequiredForLevel(player->GetLevel() + 1)) - player->xp;
    // A hero who already holds the next level's experience has it counted by any gain; a negative one would take
    // what he earned.
    player->GainXp(std::max(missing, 0.0f));
}

void UIDebugWindow::AddCharm() {
    const Ref<PlayerComponent> player = PlayerComponent::instance;
    if (!player || !player->backpack || !ItemsManager::instance) return;
    // The item has to exist before the backpack can be asked whether it fits, so it is made first
    // and destroyed again on refusal.
    const Ref<Item> charm = ItemsManager::instance->InstantiateItem(CHARM_ID);
    if (!charm) return;
    if (!player->backpack->CanPack(charm)) {
        // A full backpack refuses it; it would otherwise lie at the origin for good.
        Destroy(charm->GetObject());
        return;
    }
    player->backpack->Pack(charm);
}

void UIDebugWindow::UnlockSkills() {
    const Ref<PlayerComponent> player = PlayerComponent::instance;
    if (!player || !SkillsManager::instance) return;
    for (const auto& [id, skill] : SkillsManager::instance->skills) {
        // The test keeps the list free of duplicates when the button is pressed again. Unlike
        // OnUnlockWorldMapClick, this does not save.
        if (!Contains(player->unlockedSkillsIds, id)) player->unlockedSkillsIds.push_back(id);
    }
}

void UIDebugWindow::OnSaveClick() {
    if (PersistenceManager::instance) PersistenceManager::instance->SaveStateData();
}

void UIDebugWindow::RefreshTimeScaleLabel() const {
    if (timeScaleLabel) timeScaleLabel->text = "Time Scale: " + FormatFloat(currentTimeScale);
}

void UIDebugWindow::RefreshCameraLabels() {
    // Fetched anew each time, so the panel does not hold on to an earlier camera controller. When
    // there is none, both labels keep their old text.
    cameraController = CameraController::instance;
    if (!cameraController) return;
    using Setting = CameraController::ExplorationCameraSetting;
    const Setting current = cameraController->CurrentSetting();
    // Whatever is not BirdView leads back to BirdView. In ThirdPerson the label names ThirdPerson
    // and the button BirdView.
    const Setting other = current == Setting::BirdView ? Setting::ThirdPerson : Setting::BirdView;
    if (cameraLabel) cameraLabel->text = fmt::format("Camera: {}", EnumName(current));
    if (cameraButtonLabel) cameraButtonLabel->text = std::string(EnumName(other));
}

}  // namespace Ui
