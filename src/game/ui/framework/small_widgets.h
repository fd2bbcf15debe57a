#pragma once

#include "engine/ui/pointer.h"
#include "game/scripting/cutscene_enum.h"

class AlphaTween;
class AudioListener;
class Joystick;
class Label;
class ScaleTween;
class ScreenButton;
class ScreenControl;
class Sprite;
class UIFollowTargetCustom;

// Small components that designers put on HUD and window objects. Each does one thing.

/// Keeps its label on the hero's money.
class MonLabelComponent : public Component {
public:
    static void Describe(Type<MonLabelComponent>& type);

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    Ref<Label> label;
};

/// Shows its text as a centre notification when clicked.
class OnClickMensageComponent : public Component {
public:
    static void Describe(Type<OnClickMensageComponent>& type);

    void OnClick() const;

    std::string text;
};

/// Hides the on-screen sticks whenever its object is switched on.
class UIDisableStickOnActivate : public Component {
public:
    static void Describe(Type<UIDisableStickOnActivate>& type);

private:
    void OnEnable() override;
};

/// Silences the UI camera's listener when the scene has a main camera, so that one listener hears.
class UICameraAudioComponent : public Component {
public:
    static void Describe(Type<UICameraAudioComponent>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<AudioListener> audioListener;
};

/// Scales its label's font with the screen's height.
class ResizeFont : public Component {
public:
    static constexpr Vec2 REFERENCE_RESOLUTION{1136, 640};

    static void Describe(Type<ResizeFont>& type);

private:
    void OnStart() override;

    Vec2 firstResolution = REFERENCE_RESOLUTION;
    Vec2 proportion{1, 1};
};

/// A button with separate press, hold and release calls.
class UICustomButton : public Component, public PointerHandler {
public:
    static void Describe(Type<UICustomButton>& type);

    void ResetButtonStatus();

    float requiredHoldTime = 1;  // seconds
    Calls onClick;
    Calls onPressNHold;
    Calls onButtonRelease;

private:
    void OnFrame() override;
    void OnPress(bool isPressed) override;

    bool pointerDown = false;
    bool pointerUp = false;
    float pointerDownTimer = 0;
};

/// An exclamation mark that pops up over a target and follows it.
class ExclamationComponent : public Component {
public:
    static void Describe(Type<ExclamationComponent>& type);

    /// Ignored while in use.
    void init(Ref<Transform> target);
    void finish();

private:
    void OnStart() override;

    bool inUse = false;
    Ref<ScaleTween> scaleTween;
    Ref<UIFollowTargetCustom> followTarget;
    Ref<Sprite> sprite;
};

/// A title banner with one description, or a run of descriptions shown one a second over the hero.
class UIReachedLevelController : public Component {
public:
    static constexpr float SINGLE_DESCRIPTION_TIME = 3.5f;  // seconds before it fades out

    static void Describe(Type<UIReachedLevelController>& type);

    void show(std::string_view titleText, std::string_view descriptionText);
    /// Destroys its object after the last.
    void show(std::string_view titleText, std::vector<std::string> descriptions);
    const std::string& getCustomUpdateId() const { return id; }

    Ref<Label> title;
    Ref<Label> description;

private:
    void OnCreate() override;

    Ref<AlphaTween> alphaTween;
    std::string id;  // names its repeating timer
    std::vector<std::string> pendingDescriptions;
    int nextDescription = 0;
};

/// Eases the touch kit's spin buttons towards their target offsets.
class TouchButtonAnimationController : public Component {
public:
    static constexpr int MAX_SPIN_BUTTONS = 5;

    static void Describe(Type<TouchButtonAnimationController>& type);

    const std::vector<Ref<ScreenButton>>& SpinButtons() const { return spinButtons; }
    Ref<ScreenButton> SkillButton() const { return skillButton; }
    void hideButtons();
    void showButtons();
    bool isHide() const { return hidden; }
    bool isInOriginalPosition() const;
    void resetTopLeftButtonsHided() { topLeftButtonsHidden = false; }

    Ref<Joystick> joystick;
    Ref<ScreenButton> pauseButton;
    Ref<ScreenButton> hackButton;
    Ref<ScreenButton> playerSheetButton;
    Ref<ScreenButton> skillButton;
    std::vector<Ref<ScreenButton>> spinButtons;  // the first five are eased
    float velocityMultiplicator = 5;

private:
    void OnCreate() override;
    void OnFrame() override;

    std::array<Vec2, MAX_SPIN_BUTTONS> originalOffsets{};  // no operation reads them back
    std::array<Vec2, MAX_SPIN_BUTTONS> offsets{};
    std::array<Vec2, MAX_SPIN_BUTTONS> tempOldOffsets{};
    float velocity = 0;
    bool hidden = false;
    bool topLeftButtonsHidden = false;
};

/// Names a cutscene, for whoever looks for it; it does nothing.
class UICutsceneButtonComponent : public Component {
public:
    static void Describe(Type<UICutsceneButtonComponent>& type);

    CutsceneEnum cutscene{};
};
