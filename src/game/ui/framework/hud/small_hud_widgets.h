#pragma once

#include "engine/core.h"

class Label;
class PositionTween;
class ProgressBar;

/// The letterbox bars of cinematics.
class UICinematicBarComponent : public Component {
public:
    static void Describe(Type<UICinematicBarComponent>& type);

    void ShowCinematicBars() const;
    void CloseCinematicBars() const;

    Ref<PositionTween> topCinematicBar;
    Ref<PositionTween> bottonCinematicBar;
};

/// A frame-rate label: red below 10, yellow below 30, green from there.
class UIHudFps : public Component {
public:
    static void Describe(Type<UIHudFps>& type);

    float updateInterval = 0.5f;  // seconds

private:
    void OnEnable() override;
    void OnFrame() override;

    float accum = 0;  // of time scale over frame time
    int frames = 0;
    float timeleft = 0;
    Ref<Label> fpsLabel;
    bool hasBeenEnabled = false;
};

/// Chooses between the virtual stick and touch-to-move.
class UIInputUpdate : public Component {
public:
    static void Describe(Type<UIInputUpdate>& type);

    void SwitchInput(bool newState);
    /// Stores the choice, if it changed, and shows or hides the sticks for it.
    void End();

    Ref<Label> stickLabel;
    Ref<Label> touchlabel;
    Ref<SceneObject> closeButton;
    Color enabledColor = Color::WHITE;

private:
    bool tempState = false;  // the stick
};

/// Three chained bars for a value from 0 to 30, in thirds.
class UIIntensityBars : public Component {
public:
    static constexpr float BAR_RANGE = 10;

    static void Describe(Type<UIIntensityBars>& type);

    void SetIntensityBarValue(float currentValue) const;

    Ref<ProgressBar> intensitybar1;
    Ref<ProgressBar> intensitybar2;
    Ref<ProgressBar> intensitybar3;
};
