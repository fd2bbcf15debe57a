#pragma once

#include "game/ui/framework/ui_base_window.h"

class Button;
class CameraController;
class Label;
struct Gesture;

namespace Ui {

/// The panel of cheats and tests that the HUD's hidden button opens and shuts, in the sandbox only. The game is paused
/// while it is open, and the time scale chosen on it applies when it shuts. Its buttons are bound to the operations
/// below. The enemy and move buttons only arm a request: the next release of a finger on the ground carries it out,
/// and a release anywhere else leaves it armed.
class UIDebugWindow : public UIBaseWindow {
public:
    static constexpr std::string_view CHARM_ID = "C_Charm_Ressurect";
    static constexpr float HEALTH_COUNT = 0.1f;  // of the hero's whole health, for each press
    static constexpr float TIMESCALE_COUNT = 0.2f;
    static constexpr int MON_COUNT = 100;

    static void Describe(Type<UIDebugWindow>& type);

    void Initialize() override;
    /// Listens to releases of a finger, keeps the time scale, holds the pause and writes the labels; once, until it
    /// is closed.
    void Show() override;
    /// Stops listening, lets go of its pause and applies the chosen time scale at once, even when it is unchanged.
    /// A scale below 0 goes to the engine as 0.
    void Close() override;

    /// A finger let go while the panel is open: on the ground, the armed enemy is placed one unit above the point, or
    /// else the hero is moved there.
    void OnSimpleTap(const Gesture& gesture);

    /// Chooses that button's enemy, and arms its placing at the end of the frame, so that this press cannot place it.
    void OnEnemyButtonClick(Ref<Button> button);
    /// Arms the hero's move at the end of the frame.
    void switchPlayerPosition();
    // The time scale that closing will apply, unbounded here.
    void subtractTimeScale();
    void addToTimeScale();
    void resetTimeScale();
    /// The other exploration camera, and the labels that name it.
    void ChangeCameraModeViews();
    /// Shuts the panel and loads the level again.
    void OnRestartButtonClick();
    /// Shuts the panel and goes to the world map.
    void OnWorldMapClick();
    /// Completes every point of the map, the castle and the road without stars and the rest with all three, and saves.
    void OnUnlockWorldMapClick();
    /// Touch to move on or off; its label says "on" or "off".
    void SetTouch();
    void SetJoystic() {}
    void UpdateJoystick() {}
    // AddKi and SubtractKi change the hero's health, a tenth of the whole at a time, whatever their names say. The
    // amounts of these go to him unchanged, and his own limits apply.
    void AddKi();
    void SubtractKi();
    void AddMon();
    void SubtractMon();
    /// Exactly what he still needs for the next level, or nothing when he has it already: one level either way.
    void AddXp();
    /// One more revival charm, packed into the first free place of his backpack. A full one refuses it.
    void AddCharm();
    /// Every skill of the skills manager's table, each once.
    void UnlockSkills();
    void OnSaveClick();

    std::vector<Ref<Button>> enemyButtons;
    std::vector<Ref<SceneObject>> enemyTemplates;  // in the order of the buttons
    Ref<Label> cameraButtonLabel;                  // names the setting that a press switches to
    Ref<Label> timeScaleLabel;                     // "Time Scale: " and the scale
    Ref<Label> touchButtonLabel;
    Ref<Label> cameraLabel;          // "Camera: " and the current setting
    Ref<Label> fpsButtonLabel;       // placed by the designers and never written
    Ref<Label> joystickButtonLabel;  // the same
    bool isOpen = false;
    bool canCreateObject = false;
    bool canSwitchPosition = false;
    int currentEnemyTemplate = 0;
    float currentTimeScale = 1;  // the one that closing applies
    Ref<CameraController> cameraController;

private:
    /// Sets the request once the frame of the press is over.
    Routine ArmAtEndOfFrame(bool UIDebugWindow::* request);
    void RefreshTimeScaleLabel() const;
    /// Takes the game camera, then writes both camera labels.
    void RefreshCameraLabels();
};

}  // namespace Ui
