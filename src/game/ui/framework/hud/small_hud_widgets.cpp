/*
 * Holds four independent HUD widgets: cinematic bars, a frame-rate label, a chooser between
 * virtual stick and touch, and a three-part intensity bar. The bars and the intensity display just
 * act on the values or calls they get, while the frame-rate label measures by itself in every
 * frame. The input chooser works in two steps: SwitchInput records and shows a choice, and End
 * applies it.
 */
#include "game/ui/framework/hud/small_hud_widgets.h"

#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/tweens.h"
#include "game/core/pause_manager.h"
#include "game/input_camera/input/input_manager.h"
#include "game/services/ads/admob_manager.h"

void UICinematicBarComponent::Describe(Type<UICinematicBarComponent>& type) {
    type.Field("topCinematicBar", &UICinematicBarComponent::topCinematicBar).Required();
    type.Field("bottonCinematicBar", &UICinematicBarComponent::bottonCinematicBar).Required();
}

void UICinematicBarComponent::ShowCinematicBars() const {
    topCinematicBar->PlayForward();
    bottonCinematicBar->PlayForward();
}

void UICinematicBarComponent::CloseCinematicBars() const {
    topCinematicBar->PlayReverse();
    bottonCinematicBar->PlayReverse();
}

void UIHudFps::Describe(Type<UIHudFps>& type) {
    type.Field("updateInterval", &UIHudFps::updateInterval);
}

void UIHudFps::OnEnable() {
    // Set-up runs at the first enabling only; switching the label off and on again keeps the
    // running sums.
    if (hasBeenEnabled) return;
    hasBeenEnabled = true;
    fpsLabel = GetComponent<Label>();
    if (!fpsLabel) {
        Log::Info("UIHudFps needs a text label on its object.");
        SetEnabled(false);
        timeleft = 0;
        return;
    }
    timeleft = updateInterval;
}

void UIHudFps::OnFrame() {
    if (!fpsLabel) return;
    // Real seconds, so that a slowed game shows a lower rate.
    const float frameTime = Time::UnscaledDelta();
    timeleft -= frameTime;
    // A frame of zero length is counted but adds no rate, which avoids a division by zero. At half
    // speed, a frame of 1/60 s adds 30.
    if (frameTime > 0) accum += Time::Scale() / frameTime;
    ++frames;
    if (timeleft > 0) return;
    // This is the mean of the single frames' rates, not frames over elapsed time: frames of 0.01 s
    // and 0.04 s give (100 + 25) / 2 = 62.5, not 40.
    const float rate = frames > 0 ? accum / static_cast<float>(frames) : 0;
    fpsLabel->text = fmt::format("{:.2f} FPS", rate);
    fpsLabel->color = rate < 10 ? Color(1, 0, 0, 1) : rate < 30 ? Color(1, 0.92f, 0.016f, 1) : Color(0, 1, 0, 1);
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}

void UIInputUpdate::Describe(Type<UIInputUpdate>& type) {
    type.Field("stickLabel", &UIInputUpdate::stickLabel).Required();
    type.Field("touchlabel", &UIInputUpdate::touchlabel).Required();
    type.Field("closeButton", &UIInputUpdate::closeButton).Required();
    type.Field("enabledColor", &UIInputUpdate::enabledColor);
}

void UIInputUpdate::SwitchInput(bool newState) {
    if (AdmobManager::instance) AdmobManager::instance->HideBanner();
    // Only remembered here; the input itself stays as it is until End.
    tempState = newState;
    stickLabel->color = newState ? enabledColor : Color::WHITE;
    touchlabel->color = newState ? Color::WHITE : enabledColor;
    closeButton->SetActive(true);
}

void UIInputUpdate::End() {
    if (tempState != PauseManager::GetVirtualStickStatus()) {
        // Through the pause settings, so that their switch and its label keep up with the choice.
        if (PauseManager::instance) {
            // The call takes no target state, so it is made only when the stored status differs
            // from the choice.
            PauseManager::instance->VirtualStickStatusChange();
        } else if (InputManager::instance) {
            InputManager::instance->SwitchVirtualJoystick(tempState);
        }
    }
    // Done even when the choice is unchanged, so the sticks' visibility matches it in either case.
    if (InputManager::instance) InputManager::instance->TurnVirtualJoysticksVisible(tempState, true);
    if (AdmobManager::instance) AdmobManager::instance->ShowBanner();
}

void UIIntensityBars::Describe(Type<UIIntensityBars>& type) {
    type.Field("intensitybar1", &UIIntensityBars::intensitybar1).Required();
    type.Field("intensitybar2", &UIIntensityBars::intensitybar2).Required();
    type.Field("intensitybar3", &UIIntensityBars::intensitybar3).Required();
}

void UIIntensityBars::SetIntensityBarValue(float currentValue) const {
    const auto fill = [&](const Ref<ProgressBar>& bar, float low) {
        // The first bar stays visible even when empty; the others appear only above their lower
        // bound. A value of 17 fills the first, sets the second to 0.7 and hides the third. At
        // exactly 10 the second is still hidden, and above 30 all are full.
        const bool shown = bar == intensitybar1 || currentValue > low;
        bar->GetObject().SetActive(shown);
        if (shown) bar->SetValue(Clamp01((currentValue - low) / BAR_RANGE));
    };
    fill(intensitybar1, 0);
    fill(intensitybar2, BAR_RANGE);
    fill(intensitybar3, 2 * BAR_RANGE);
}
