#pragma once

#include "engine/core.h"

class Item;

namespace Ui {
class UIDefeatedWindow;
}

/// Fills the defeat window when the hero has fallen, and carries out its choices: the level from its beginning
/// (asking first when that throws unsaved gains away and a continue was possible), or the last checkpoint, for a
/// revival charm or after an advertisement.
class DefeatedManager : public Component, public Singleton<DefeatedManager> {
public:
    static constexpr std::string_view ITEM_CHARM_ID = "C_Charm_Ressurect";
    static constexpr float CONTINUE_FADE_DURATION = 1.5f;  // seconds
    static constexpr float AD_POLL_INTERVAL = 1;           // scaled seconds

    static void Describe(Type<DefeatedManager>& type);

    void ShowDefeatedWindow();

    void DefeatedWindowRestartAction();
    void OnForfeitResponseRecive(bool confirme);

    /// Spends the charm in the save at once, whatever becomes of the rest of the run.
    void DefeatedWindowContinueAction();
    void OnContinueFadeFinish();

    void DefeatedWindowAdContinueAction();
    /// Called by the advertisement when it was watched to the end, or when it failed.
    void ContinueAfterADSucess();
    void ContinueAfterADFail();

    Ref<Ui::UIDefeatedWindow> uiDefeatedWindow;
    Ref<Item> itemNeeded;  // the charm found as the window was last shown

private:
    void OnCreate() override;

    bool CanContinue() const;
    void CloseWindowAndFade();
    Routine RewardedBehaviour();
    /// The stored charm, one fewer, or gone at 0.
    static void SpendStoredCharm();
};
