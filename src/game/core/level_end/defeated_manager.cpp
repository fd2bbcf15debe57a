/*
 * Drives what follows the hero's defeat. ShowDefeatedWindow looks up the revival charm and the
 * checkpoint and offers only the choices they allow; the button handlers then lead to one of two
 * ends. A restart goes straight to the beginning or waits for the forfeit window's answer, while a
 * continue, by charm or advertisement, closes the window and lets the end of a fade start the
 * level from the checkpoint. `uiDefeatedWindow` and `itemNeeded` carry the state between these
 * steps, so ShowDefeatedWindow has to come first.
 */
#include "game/core/level_end/defeated_manager.h"

#include "engine/ui/button.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/core/level_end/forfeit_manager.h"
#include "game/core/utils/dictionary_utils.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/items/item_data.h"
#include "game/level_objects/smart_objects/check_points_manager.h"
#include "game/persistence/persistence_manager.h"
#include "game/services/ads/admob_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/windows/ui_defeated_window.h"

void DefeatedManager::Describe(Type<DefeatedManager>& type) {
    type.Operation("ShowDefeatedWindow", &DefeatedManager::ShowDefeatedWindow);
    type.Operation("DefeatedWindowRestartAction", &DefeatedManager::DefeatedWindowRestartAction);
    type.Operation("DefeatedWindowContinueAction", &DefeatedManager::DefeatedWindowContinueAction);
    type.Operation("DefeatedWindowAdContinueAction", &DefeatedManager::DefeatedWindowAdContinueAction);
    type.Operation("ContinueAfterADSucess", &DefeatedManager::ContinueAfterADSucess);
    type.Operation("ContinueAfterADFail", &DefeatedManager::ContinueAfterADFail);
}

void DefeatedManager::OnCreate() {
    ClaimInstance();
}

namespace {

bool HasCurrentCheckPoint() {
    const Ref<CheckPointsManager> checkPoints = CheckPointsManager::instance;
    return checkPoints && checkPoints->GetCurrentCheckPoint();
}

}  // namespace

// Depends on `itemNeeded`, which is as old as the last ShowDefeatedWindow, though its quantity is
// read afresh.
bool DefeatedManager::CanContinue() const {
    return HasCurrentCheckPoint() && itemNeeded && itemNeeded->itemData->quantity > 0;
}

void DefeatedManager::ShowDefeatedWindow() {
    const Ref<Ui::UIManager> ui = Ui::UIManager::instance;
    uiDefeatedWindow = ui ? ui->ShowWindow<Ui::UIDefeatedWindow>(Ui::UIEnumIdentifier::UIDefeatedWindow) : nullptr;
    if (!uiDefeatedWindow) return;
    Ui::UIDefeatedWindow& window = *uiDefeatedWindow;
    window.OnOutsideButtonRestartClick.Set(this, &DefeatedManager::DefeatedWindowRestartAction);
    const Ref<PlayerComponent> player = PlayerComponent::instance;
    // Has to be set before CanContinue below, which reads it; without a player or equipment it is
    // null and the charm's button is disabled.
    itemNeeded = player && player->equipment ? player->equipment->TryGetItemById(ITEM_CHARM_ID) : nullptr;
    // An advertisement needs only a checkpoint; the charm also needs a quantity above 0.
    if (HasCurrentCheckPoint()) {
        window.OnOutsideButtonAdContinueClick.Set(this, &DefeatedManager::DefeatedWindowAdContinueAction);
    } else {
        window.DisableButtonAdContinue();
    }
    if (CanContinue()) {
        window.OnOutsideButtonContinueClick.Set(this, &DefeatedManager::DefeatedWindowContinueAction);
    } else {
        window.DisableButtonContinue();
    }
    window.SetCharmQuantity(itemNeeded ? itemNeeded->itemData->quantity : 0);
}

void DefeatedManager::DefeatedWindowRestartAction() {
    const Ref<ForfeitManager> forfeit = ForfeitManager::instance;
    if (forfeit && CanContinue()) {
        const ForfeitManager::ForfeitDataStruct loss = forfeit->GenerateForfeitData();
        if (!loss.isEmpty) {
            forfeit->ShowForfeitWindow(loss);
            forfeit->OnForfeitPopUpResponse.Add(this, &DefeatedManager::OnForfeitResponseRecive);
            return;
        }
    }
    if (GameManager::instance) GameManager::instance->RestartFromBeginning();
}

void DefeatedManager::OnForfeitResponseRecive(bool confirme) {
    const Ref<ForfeitManager> forfeit = ForfeitManager::instance;
    // Removed on either answer, since each new question adds the handler again and a leftover one
    // could run twice.
    forfeit->OnForfeitPopUpResponse.Remove(this, &DefeatedManager::OnForfeitResponseRecive);
    // The save is read back before the restart, so that the level does not begin with the unsaved
    // gains. A refusal only closes the question and leaves the defeat window as it was.
    if (confirme) forfeit->ReloadSave();
    forfeit->CloseForfeitWindow();
    if (confirme && GameManager::instance) GameManager::instance->RestartFromBeginning();
}

void DefeatedManager::CloseWindowAndFade() {
    const Ref<Ui::UIManager> ui = Ui::UIManager::instance;
    if (ui) {
        ui->CloseWindow(Ui::UIEnumIdentifier::UIDefeatedWindow);
        ui->SetFadeInColorAndAlpha(Color::BLACK, 0);
        // The restart from the checkpoint hangs on this callback, which comes when the fade of 1.5
        // seconds ends.
        ui->StartFade(true, CONTINUE_FADE_DURATION, 0, {this, &DefeatedManager::OnContinueFadeFinish}, Color::BLACK);
    }
    if (uiDefeatedWindow) {
        // With these handlers gone, a click during the fade can't start a restart or spend a
        // second charm.
        uiDefeatedWindow->OnOutsideButtonRestartClick.Clear();
        uiDefeatedWindow->OnOutsideButtonContinueClick.Clear();
    }
}

void DefeatedManager::DefeatedWindowContinueAction() {
    CloseWindowAndFade();
    // The save and the hero's own item are handled separately: this lowers the stored quantity,
    // and Use() below acts on the live item.
    SpendStoredCharm();
    if (itemNeeded) itemNeeded->Use();
}

void DefeatedManager::SpendStoredCharm() {
    const Ref<PersistenceManager> persistence = PersistenceManager::instance;
    if (!persistence) return;
    PersistenceStateData stored = persistence->SilentlyLoadStateData();
    for (SavedSlots* slots : {&stored.backpackPersistenceData, &stored.equipmentPersistenceData}) {
        for (std::optional<StringDictionary>& entry : *slots) {
            if (!entry || DictionaryUtils::SafeCastSelectValue<std::string>(*entry, PersistenceStateData::ITEM_ID) !=
                              ITEM_CHARM_ID) {
                continue;
            }
            // A stored quantity of 3 is written back as the text of 2; a quantity of 1 leaves 0
            // and empties the slot.
            const int remaining =
                DictionaryUtils::SafeCastSelectValue<int>(*entry, PersistenceStateData::ITEM_QUANTITY) - 1;
            if (remaining <= 0) {
                entry.reset();
            } else {
                (*entry)[PersistenceStateData::ITEM_QUANTITY] = ConvertUtils::ToText(remaining);
            }
            // Only one charm is spent, so both loops end here. They also must not go on, because
            // `stored` has been moved from and `entry` refers into it.
            persistence->SilentlySaveStateData(std::move(stored));
            return;
        }
    }
    // A save without the charm stays without it; it is still saved, as a charm continue always saves.
    persistence->SilentlySaveStateData(std::move(stored));
}

void DefeatedManager::OnContinueFadeFinish() {
    if (GameManager::instance) GameManager::instance->RestartFromCheckPoint(true);
}

void DefeatedManager::DefeatedWindowAdContinueAction() {
    // Both continue buttons go off while the advertisement loads, so a charm can't be spent on top
    // of it.
    uiDefeatedWindow->DisableButtonAdContinue();
    uiDefeatedWindow->DisableButtonContinue();
    uiDefeatedWindow->EnableAdLoading();
    StartRoutine(RewardedBehaviour());
}

Routine DefeatedManager::RewardedBehaviour() {
    if (!AdmobManager::instance) {
        Log::Warning("No ADMOB Instance found.");
        ContinueAfterADFail();
        co_await NextFrame();
        co_return;
    }
    for (;;) {
        const Ref<AdmobManager> ads = AdmobManager::instance;
        if (!ads) {
            // The manager went while we waited: nothing will answer.
            ContinueAfterADFail();
            co_return;
        }
        // Either result ends the polling; until one is set, the routine looks again every
        // AD_POLL_INTERVAL.
        if (ads->rewardLoadFail || ads->rewardLoadSucess) {
            // A failed load is answered through ContinueAfterADFail.
            ads->ShowRewarded();
            co_return;
        }
        co_await Seconds(AD_POLL_INTERVAL);
    }
}

void DefeatedManager::ContinueAfterADSucess() {
    // Takes the same way back as the charm, but no charm is spent.
    CloseWindowAndFade();
    if (uiDefeatedWindow) uiDefeatedWindow->buttonAdLoading->GetObject().SetActive(false);
}

void DefeatedManager::ContinueAfterADFail() {
    if (!uiDefeatedWindow) return;
    uiDefeatedWindow->DisableAdLoading();
    // The window gives the charm's button back; with no charm to spend it would do nothing, so it stays off.
    if (!CanContinue()) uiDefeatedWindow->DisableButtonContinue();
}
