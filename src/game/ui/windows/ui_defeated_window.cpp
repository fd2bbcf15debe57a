/*
 * Runs the defeat screen: it borrows the fallen hero's model, counts down and reports the chosen
 * way on through events. Show resets the buttons and the clock, then sets `updateOn`, which lets
 * OnFrame count; a press on Restart or either Continue clears it before raising its event, and so
 * does Close. The controller adjusts the continue buttons through the Enable and Disable methods.
 * Since Show puts all of them back to normal, those calls belong after it.
 */
#include "game/ui/windows/ui_defeated_window.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/core/world_map/world_map_manager.h"
#include "game/input_camera/effects/character_fake_controller.h"
#include "game/input_camera/input/input_manager.h"
#include "game/services/ads/admob_manager.h"
#include "game/ui/framework/ui_switches.h"

namespace Ui {

// The Required fields are used without a null test. The others may stay unset, as the layout need
// not have a hero preview or button texts.
void UIDefeatedWindow::Describe(Type<UIDefeatedWindow>& type) {
    type.Base<UIBaseWindow>();
    type.Field("labelCharm", &UIDefeatedWindow::labelCharm).Required();
    type.Field("labelCounter", &UIDefeatedWindow::labelCounter).Required();
    type.Field("fakeCharacterAnimator", &UIDefeatedWindow::fakeCharacterAnimator);
    type.Field("fakeCharacterCamera", &UIDefeatedWindow::fakeCharacterCamera);
    type.Field("buttonRestart", &UIDefeatedWindow::buttonRestart).Required();
    type.Field("buttonContinue", &UIDefeatedWindow::buttonContinue).Required();
    type.Field("buttonAdContinue", &UIDefeatedWindow::buttonAdContinue).Required();
    type.Field("buttonAdLoading", &UIDefeatedWindow::buttonAdLoading).Required();
    type.Field("buttonAdContinueText1", &UIDefeatedWindow::buttonAdContinueText1);
    type.Field("buttonAdContinueText2", &UIDefeatedWindow::buttonAdContinueText2);
    type.Field("buttonContinueText", &UIDefeatedWindow::buttonContinueText);
    type.Field("buttonContinueText2", &UIDefeatedWindow::buttonContinueText2);
    type.Field("textureCharacterFilename", &UIDefeatedWindow::textureCharacterFilename);
    type.Field("characterTexture", &UIDefeatedWindow::characterTexture);
    type.Field("fakeCharacterPicture", &UIDefeatedWindow::fakeCharacterPicture);
    type.Field("counterTarget", &UIDefeatedWindow::counterTarget);

    type.Operation("ButtonRestartOnClick", &UIDefeatedWindow::ButtonRestartOnClick);
    type.Operation("ButtonContinueOnClick", &UIDefeatedWindow::ButtonContinueOnClick);
    type.Operation("ButtonAdContinueOnClick", &UIDefeatedWindow::ButtonAdContinueOnClick);
    type.Operation("ButtonWorldMapOnClick", &UIDefeatedWindow::ButtonWorldMapOnClick);
}

void UIDefeatedWindow::Initialize() {
    UIBaseWindow::Initialize();
    SetCharacterShown(false);
}

void UIDefeatedWindow::Show() {
    // The rewarded advertisement is asked for as the window opens, ahead of any press on the
    // button that needs it.
    if (AdmobManager::instance) AdmobManager::instance->RequestRewarded();
    UIBaseWindow::Show();
    currentTimeCounter = static_cast<float>(counterTarget);
    // The hero is lent before SetCharacterShown, which works on the same three references.
    TakeFakeCharacter();
    SetCharacterShown(true);
    // On one knee, until a restart lets him fall.
    if (CharacterFakeController::instance) CharacterFakeController::instance->defeatedScreenPose();
    SetLook(*buttonAdContinue, true, buttonAdContinueText1.Get(), buttonAdContinueText2.Get());
    SetLook(*buttonContinue, true, buttonContinueText.Get(), buttonContinueText2.Get());
    SetLook(*buttonRestart, true, nullptr, nullptr);
    // The texture is looked up only when the slot is empty. Close empties it, so each opening
    // after a Close searches again.
    if (characterTexture && !characterTexture->texture) {
        characterTexture->texture = Resource<Texture>::Find("HUD/" + textureCharacterFilename);
    }
    updateOn = true;
    if (InputManager::instance) InputManager::instance->TurnVirtualJoysticksVisible(false, true);
}

void UIDefeatedWindow::Close() {
    if (characterTexture) characterTexture->texture = {};
    UIBaseWindow::Close();
    SetCharacterShown(false);
    updateOn = false;
    if (InputManager::instance) InputManager::instance->TurnVirtualJoysticksVisible(true, true);
}

void UIDefeatedWindow::TakeFakeCharacter() {
    if (const Ref<CharacterFakeController> fake = CharacterFakeController::instance) {
        fake->LendTo(fakeCharacterAnimator, fakeCharacterCamera, fakeCharacterPicture);
    }
}

void UIDefeatedWindow::SetCharacterShown(bool shown) const {
    SetActive(fakeCharacterAnimator, shown);
    SetActive(fakeCharacterCamera, shown);
    SetActive(fakeCharacterPicture, shown);
}

// Gives a button and its texts one state. The texts are separate labels that take the button's own
// normal or disabled colour, and a null text is skipped, which is how Restart passes none.
void UIDefeatedWindow::SetLook(Button& button, bool enabled, Label* text1, Label* text2) {
    // Enabling or disabling the button puts it into that look at once.
    button.SetEnabled(enabled);
    const Color color = enabled ? button.normalColor : button.disabledColor;
    for (Label* text : {text1, text2}) {
        if (text) text->tint = color;
    }
}

void UIDefeatedWindow::SetCharmQuantity(int quantity) const {
    labelCharm->text = std::to_string(quantity);
}

void UIDefeatedWindow::EnableButtonContinue() const {
    SetLook(*buttonContinue, true, buttonContinueText.Get(), buttonContinueText2.Get());
}

void UIDefeatedWindow::DisableButtonContinue() const {
    SetLook(*buttonContinue, false, buttonContinueText.Get(), buttonContinueText2.Get());
}

void UIDefeatedWindow::DisableButtonAdContinue() const {
    SetLook(*buttonAdContinue, false, buttonAdContinueText1.Get(), buttonAdContinueText2.Get());
}

// Continue with a charm is blocked while the advertisement loads, so the two ways to revive do not
// overlap.
void UIDefeatedWindow::EnableAdLoading() const {
    buttonAdLoading->GetObject().SetActive(true);
    DisableButtonContinue();
}

// This enables Continue whatever its state was before the loading began. A caller that wants it
// disabled calls DisableButtonContinue afterwards.
void UIDefeatedWindow::DisableAdLoading() const {
    buttonAdLoading->GetObject().SetActive(false);
    EnableButtonContinue();
}

void UIDefeatedWindow::SetRestartFromBeginning() const {
    if (fakeCharacterAnimator) fakeCharacterAnimator->SetBool(RESTART_FROM_BEGINNING, true);
}

void UIDefeatedWindow::ButtonRestartOnClick() {
    if (!InteractionEnabled()) return;
    // The animator bool is set before the event, so it is already in place when the listeners run.
    SetRestartFromBeginning();
    updateOn = false;
    OnOutsideButtonRestartClick();
}

void UIDefeatedWindow::ButtonContinueOnClick() {
    if (!InteractionEnabled()) return;
    updateOn = false;
    OnOutsideButtonContinueClick();
}

void UIDefeatedWindow::ButtonAdContinueOnClick() {
    if (!InteractionEnabled()) return;
    updateOn = false;
    OnOutsideButtonAdContinueClick();
}

void UIDefeatedWindow::ButtonWorldMapOnClick() {
    WorldMapManager::LoadWorldMapScene();
}

void UIDefeatedWindow::OnFrame() {
    if (!updateOn) return;
    if (currentTimeCounter > 0) {
        currentTimeCounter -= Time::Delta();
        // Rounding up keeps a started second on the label: 9.98 shows 10 and 0.4 shows 1. A long
        // frame can overshoot, say from 0.5 to -1.5, which rounds to -1, and the max turns that
        // into 0.
        labelCounter->text = std::to_string(std::max(0, CeilToInt(currentTimeCounter)));
        return;
    }
    // Reached on the frame after the counter has dropped to zero or below. Clearing `updateOn`
    // makes this run once for each Show. With a `counterTarget` of 0 it is reached on the first
    // frame, before the label is written.
    SetRestartFromBeginning();
    Log::Info(TIME_OVER_LOG);
    updateOn = false;
}

}  // namespace Ui
