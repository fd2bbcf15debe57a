#pragma once

#include "game/ui/framework/ui_base_window.h"

class Label;
class Picture;

namespace Ui {

/// The first screen: the logo. `Show` requests a fade that nothing completes, so the logo phase stays on hold and the
/// splash lasts until its controller's time-out.
class UISplashWindow : public UIBaseWindow {
public:
    static void Describe(Type<UISplashWindow>& type);

    /// Leaves the window visible, so that the very first frame shows it.
    void Initialize() override;
    void Show() override;
    void Close() override {}

    /// Starts the social network, or tells it that the game is running again.
    void FacebookInit();
    void FadeTo(float to);
    /// Ends the logo phase.
    void OnTap();
    void ShowRestartDeviceDialog() const;
    void ExternalPermissionGaranted() {}
    void ExternalPermissionDenied();

    Event<> OnAnimationDone;
    float timeOnLogo = 1.25f;  // seconds
    Ref<Picture> textureLogo;
    Ref<Label> restartDeviceLabel;
    bool fadeActive = false;  // a fade is requested
    float alphaTarget = 0;

private:
    void OnStart() override { sceneFullyLoaded = true; }
    void OnFrame() override;

    void EndLogoPhase();

    bool splashActive = false;
    float timer = 0;  // seconds in the logo phase
    bool sceneFullyLoaded = false;
};

}  // namespace Ui
