#pragma once

#include "game/ui/framework/ui_base_window.h"

class Animator;
class Button;
class Label;
class Picture;

namespace Ui {

/// Shown when the hero falls in a level that does not bring him back by itself: the fallen hero, a countdown, the
/// revival charms he carries, and four ways on: Restart, World Map, Continue with a charm, and Continue after an
/// advertisement. Its controller disables the continues that do not apply.
class UIDefeatedWindow : public UIBaseWindow {
public:
    static constexpr char RESTART_FROM_BEGINNING[] = "RestartFromBeginning";  // the fallen hero's animator bool
    static constexpr std::string_view TIME_OVER_LOG = "[UIDefeatedWindow] Do something when the time is over.";

    static void Describe(Type<UIDefeatedWindow>& type);

    void Initialize() override;
    /// Every button in its normal look, the countdown from the start, and the on-screen stick hidden.
    void Show() override;
    void Close() override;

    void SetCharmQuantity(int quantity) const;
    void EnableButtonContinue() const;
    void DisableButtonContinue() const;
    void DisableButtonAdContinue() const;
    void EnableAdLoading() const;
    void DisableAdLoading() const;

    // All but World Map ignore presses while interaction is off; each stops the countdown.
    void ButtonRestartOnClick();
    void ButtonContinueOnClick();
    void ButtonAdContinueOnClick();
    static void ButtonWorldMapOnClick();

    Ref<Label> labelCharm;
    Ref<Label> labelCounter;  // whole seconds left
    Ref<Animator> fakeCharacterAnimator;
    Ref<SceneObject> fakeCharacterCamera;  // films the fallen hero into `characterTexture`
    Ref<Button> buttonRestart;
    Ref<Button> buttonContinue;
    Ref<Button> buttonAdContinue;
    Ref<Button> buttonAdLoading;  // only its object is shown or hidden
    Ref<Label> buttonAdContinueText1;
    Ref<Label> buttonAdContinueText2;
    Ref<Label> buttonContinueText;
    Ref<Label> buttonContinueText2;
    std::string textureCharacterFilename;  // under "HUD/"
    Ref<Picture> characterTexture;
    Ref<Picture> fakeCharacterPicture;  // where the fallen hero's camera draws, over the picture
    int counterTarget = 0;              // seconds
    float currentTimeCounter = 0;
    bool updateOn = false;

    Event<> OnOutsideButtonAdContinueClick;
    Event<> OnOutsideButtonRestartClick;
    Event<> OnOutsideButtonContinueClick;
    Event<> OnOutsideButtonWorldMapClick;  // raised by nothing: the button goes to the map itself

private:
    void OnFrame() override;

    void TakeFakeCharacter();
    void SetCharacterShown(bool shown) const;
    void SetRestartFromBeginning() const;
    static void SetLook(Button& button, bool enabled, Label* text1, Label* text2);
};

}  // namespace Ui
