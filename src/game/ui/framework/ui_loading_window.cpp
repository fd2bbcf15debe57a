/*
 * Eases a loading bar towards a progress value while the window is shown, sets the background
 * texture in Show and drops it in Close, and animates a label's dots by a timer. A separate
 * component toggles an object on presses.
 */
#include "game/ui/framework/ui_loading_window.h"

#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/sprite.h"

namespace Ui {

void UILoadingWindow::Describe(Type<UILoadingWindow>& type) {
    type.Base<UIBaseWindow>();
    type.Field("spriteBarFill", &UILoadingWindow::spriteBarFill).Required();
    type.Field("smothFactor", &UILoadingWindow::smothFactor);
    type.Field("loadingBackground", &UILoadingWindow::loadingBackground).Required();
    type.Field("backgroundFilename", &UILoadingWindow::backgroundFilename);
}

void UILoadingWindow::Show() {
    loadingBackground->texture = Resource<Texture>::Find("HUD/" + backgroundFilename);
    UIBaseWindow::Show();
    updateOn = true;
}

void UILoadingWindow::Close() {
    loadingBackground->texture = nullptr;
    updateOn = false;
    UIBaseWindow::Close();
    // Comes last, when this window no longer holds its background.
    Service<Content>().ReleaseUnused();
}

void UILoadingWindow::OnFrame() {
    if (!updateOn) return;
    // With smothFactor 1 and a frame of 0.02 s, a bar at 0.5 heading for 1 moves 2% of the gap, to
    // 0.51.
    smoothPercent = Lerp(smoothPercent, percent, Time::Delta() * static_cast<float>(smothFactor));
    spriteBarFill->fillAmount = smoothPercent;
}

}  // namespace Ui

void View_LoadingText::Describe(Type<View_LoadingText>& type) {
    type.Field("dotTime", &View_LoadingText::dotTime);
}

void View_LoadingText::OnStart() {
    uiLabel = GetComponent<Label>();
    UpdateDot();
    CallEvery(dotTime, dotTime, {this, &View_LoadingText::UpdateDot});
}

void View_LoadingText::UpdateDot() {
    constexpr int MOST_DOTS = 4;
    // dotCount runs from 0 to 3, hence the one extra dot.
    uiLabel->text = "Loading" + std::string(dotCount + 1, '.');
    dotCount = (dotCount + 1) % MOST_DOTS;
}

void VisibleBG::Describe(Type<VisibleBG>& type) {
    type.Field("BG", &VisibleBG::BG).Required();
}

void VisibleBG::OnPress(bool isPressed) {
    if (!isPressed) return;
    myCheck = !myCheck;
    // myCheck starts true, so the first press hides BG.
    BG->SetActive(myCheck);
}
