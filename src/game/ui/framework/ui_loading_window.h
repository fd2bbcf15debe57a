#pragma once

#include "engine/ui/pointer.h"
#include "game/ui/framework/ui_base_window.h"

class Label;
class Picture;
class Sprite;

namespace Ui {

/// The screen between scenes: a picture, and a bar that eases towards the load's progress.
class UILoadingWindow : public UIBaseWindow {
public:
    static constexpr float LEAST_PERCENT = 0.5f;

    static void Describe(Type<UILoadingWindow>& type);

    void Show() override;
    void Close() override;

    float Percent() const { return percent; }
    void SetPercent(float value) { percent = Clamp(value, LEAST_PERCENT, 1); }

    Ref<Sprite> spriteBarFill;
    int smothFactor = 1;  // how much of the remaining way the bar goes in a second
    Ref<Picture> loadingBackground;
    std::string backgroundFilename;  // under HUD/

private:
    void OnFrame() override;

    float percent = LEAST_PERCENT;
    float smoothPercent = LEAST_PERCENT;
    bool updateOn = false;
};

}  // namespace Ui

/// Cycles the label on its object through "Loading" with one to four dots.
class View_LoadingText : public Component {
public:
    static void Describe(Type<View_LoadingText>& type);

    void UpdateDot();

    float dotTime = 0.1f;  // seconds

private:
    void OnStart() override;

    int dotCount = 0;
    Ref<Label> uiLabel;
};

/// Hides and shows an object by turns, at each press on its own touch box.
class VisibleBG : public Component, public PointerHandler {
public:
    static void Describe(Type<VisibleBG>& type);

    Ref<SceneObject> BG;

private:
    void OnPress(bool isPressed) override;

    bool myCheck = true;
};
