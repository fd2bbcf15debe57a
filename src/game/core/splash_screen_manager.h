#pragma once

#include "engine/core.h"

namespace Ui {
class UISplashWindow;
}

/// Runs the first scene: shows the logo, then goes on to the menu.
class SplashScreenManager : public Component {
public:
    static constexpr float MAX_TIME_ON_SPLASH_WINDOW = 4;  // seconds

    void SplashAnimationDone();

private:
    void OnStart() override;
    void OnFrame() override;

    Routine ShowRestartDeviceText();

    Ref<Ui::UISplashWindow> uiSplashWindow;
    float totalTimerOnSplashWindow = 0;
    bool safetyTimerOnSplashDone = false;
    bool isLeaving = false;
};
