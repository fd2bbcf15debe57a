#pragma once

#include "engine/core.h"

/// How the hero is moved: by touch, or by the on-screen stick. It keeps the player's choice and shows the stick.
class InputManager : public Component, public Singleton<InputManager> {
public:
    static constexpr std::string_view VIRTUAL_INPUT_PREF_KEY = "VirtualInput";
    static constexpr float FIX_VISIBILITY_INTERVAL = 0.5f;  // scaled seconds

    static void Describe(Type<InputManager>& type);

    /// The stored choice: whether the stick moves the hero.
    static bool GetVirtualStickStatus();

    bool VirtualJoystickActivationStatus() const { return virtualStickActivationStatus; }
    bool VirtualJoysticksVisibility() const { return virtualJoysticksVisibility; }
    bool TouchForMovementOn() const { return touchForMovementOn; }

    /// Stores the choice and puts the hero's controller in that mode.
    void SwitchVirtualJoystick(bool state);
    /// Hidden at once; shown only when the stick is the choice. The auto-fix checks again half a second later.
    void TurnVirtualJoysticksVisible(bool visibility, bool useAutoFix);
    /// Shows the stick once the game lets the hero move, testing again every half second until then.
    void FixJoystickVisibility();
    void TurnTouchForMovementOn(bool touchOn) { touchForMovementOn = touchOn; }
    /// A side tutorial takes the stick's place while it shows.
    void OnTutorialEnter();
    void OnTutorialExit();

    Ref<SceneObject> virtualInput;  // the on-screen stick
    bool virtualStickActivationStatus = false;
    bool virtualJoysticksVisibility = false;
    bool touchForMovementOn = false;
    bool wasEnabledBeforeTutorial = false;

private:
    void OnCreate() override;
    void OnStart() override;

    void SetStickShown(bool shown);
};
