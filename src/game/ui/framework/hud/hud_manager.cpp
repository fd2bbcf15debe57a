/*
 * Wires the HUD window to the game: its clicks become calls on the player sheet, the controller
 * and the store managers, and the hero's events become updates of the window. OnCreate claims the
 * single instance and shows the window, then OnEnable runs once to fetch the equipment, subscribe
 * and make the first fill. Nearly every path ends in `uiHudWindow`, which may be empty, so each
 * use checks it first. What may show is worked out from flags kept here, by ApplyVendorButton for
 * the vendor buttons and by RefreshCombatHud for the combat buttons and selectors.
 */
#include "game/ui/framework/hud/hud_manager.h"

#include "engine/scene/transform.h"
#include "engine/ui/touch_box.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/core/game_state.h"
#include "game/core/statistics_manager.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/items/player_sheet_manager.h"
#include "game/persistence/persistence_manager.h"
#include "game/services/rewards/timed_reward_manager.h"
#include "game/services/store/offer_manager.h"
#include "game/ui/framework/hud/ui_hud_window.h"
#include "game/ui/framework/ui_debug_window.h"
#include "game/ui/framework/ui_manager.h"

// The strings are the names under which the fields are registered, so renaming a C++ member does
// not rename its entry.
void DialogLineStruct::Describe(Type<DialogLineStruct>& type) {
    type.Field("owner", &DialogLineStruct::owner);
    type.Field("text", &DialogLineStruct::text);
    type.Field("time", &DialogLineStruct::time);
    type.Field("side", &DialogLineStruct::side);
}

// Registers the gates as plain fields, so writing one runs no code here: a combat gate takes
// effect at the next RefreshCombatHud, which is registered as an operation too. The vendor gates
// and the two side-tutorial flags are not registered and can be changed only from C++.
void HudManager::Describe(Type<HudManager>& type) {
    type.Field("healthAddedFloatingColor", &HudManager::healthAddedFloatingColor);
    type.Field("canShowExitCombatButton", &HudManager::canShowExitCombatButton);
    type.Field("canShowReadyItems", &HudManager::canShowReadyItems);
    type.Field("canShowReadyKipower", &HudManager::canShowReadyKipower);
    type.Field("canShowChangeWeaponButton", &HudManager::canShowChangeWeaponButton);
    type.Field("canShowResourcesUi", &HudManager::canShowResourcesUi);
    type.Field("canShowBlockIcon", &HudManager::canShowBlockIcon);
    type.Operation("ShowHudWindow", &HudManager::ShowHudWindow);
    type.Operation("CloseHudWindow", &HudManager::CloseHudWindow);
    type.Operation("RefreshCombatHud", &HudManager::RefreshCombatHud);
    type.Operation("ShowHudFps", &HudManager::ShowHudFps);
}

// A second manager fails to claim the instance and stops here. It stays inert afterwards, because
// ShowHudWindow and OnEnable both compare `instance` with `this`.
void HudManager::OnCreate() {
    if (!ClaimInstance()) return;
    ShowHudWindow();
}

// Can be called again while the window is open or after CloseHudWindow, so each step must bear
// repeating: handlers are assigned, some events are removed before they are added, and the rest
// sit behind a flag.
void HudManager::ShowHudWindow() {
    if (instance != this) return;
    if (Ui::UIManager::instance) {
        uiHudWindow = Ui::UIManager::instance->ShowWindow<Ui::UIHudWindow>(Ui::UIEnumIdentifier::UIHudWindow);
    }
    if (uiHudWindow) {
        Ui::UIHudWindow& window = *uiHudWindow;
        // Assignment replaces the previous handler, so a second pass through this block leaves one
        // handler for each click.
        window.OnOutsideButtonPlayerBustClick = {this, &HudManager::PlayerBustClickAction};
        window.OnOutsideButtonPauseClick = {this, &HudManager::PauseClickAction};
        window.OnOutsideButtonHackClick = {this, &HudManager::HackClickAction};
        window.OnOutsideParryIconClick = {this, &HudManager::ParryIconClicked};
        window.OnOutsideReadyItemReadyItemOptionConfirmed = {this, &HudManager::OnReadyItemClick};
        window.OnOutsideKipowerOptionConfirmed = {this, &HudManager::OnKipowerClick};
        window.OnReadyItemCooldownEnd = {this, &HudManager::OnReadyItemCooldownEnd};
        window.OnOutsideChangeWeaponButtonClick = {this, &HudManager::OnChangeWeaponButtonClick};
        window.OnExitCombatButtonClick = {this, &HudManager::OnExitCombatButtonClick};
        window.OnOutsideOfferPopupButtonClick = {this, &HudManager::OnOfferPopupButtonClick};
        window.OnOutsideTimedRwardButtonClick = {this, &HudManager::OnOutsideTimedRwardButtonClick};
        // The vendor clicks go through lambdas that read the manager's own callback at the moment
        // of the click. A handler set on the manager after the window was shown is therefore still
        // reached.
        window.OnOutsideSmithButtonClick = [this] { OnSmithButtonClick(); };
        window.OnOutsideMerchantButtonClick = [this] { OnMerchantButtonClick(); };
        window.OnOutsideCookButtonClick = [this] { OnCookButtonClick(); };
        window.OnOutsidePriestButtonClick = [this] { OnPriestButtonClick(); };
        window.OnOutsideKnaveButtonClick = [this] { OnKnaveButtonClick(); };
        window.OnOutsideWorldMapButtonClick = [this] { OnWorldMapButtonClick(); };
        window.OnOutsideIAPVendorButtonClick = [this] { OnIAPVendorButtonClick(); };
        window.OnReadyItemClick0 = {this, &HudManager::OnOutsideReadyItemClick0};
        window.OnReadyItemClick1 = {this, &HudManager::OnOutsideReadyItemClick1};
        window.OnReadyItemClick2 = {this, &HudManager::OnOutsideReadyItemClick2};
        window.OnReadyItemClick3 = {this, &HudManager::OnOutsideReadyItemClick3};
    }

    const Ref<PlayerComponent> player = PlayerComponent::instance;
    if (player) {
        // Taken out first, so that showing an open window again adds no second subscription.
        player->OnPlayerMonChange.Remove(this, &HudManager::OnPlayerMoneyChange);
        player->OnPlayerMonChange.Add(this, &HudManager::OnPlayerMoneyChange);
        // Skipped on the first call, made from OnCreate, because the equipment is fetched only in
        // OnEnable, which then adds this subscription itself. Later calls restore it after
        // CloseHudWindow took it away.
        if (hasBeenEnabled && equipment && equipment->backpack) {
            equipment->backpack->OnItemPacked.Remove(this, &HudManager::OnPlayerPackItem);
            equipment->backpack->OnItemPacked.Add(this, &HudManager::OnPlayerPackItem);
        }
        // These subscriptions survive CloseHudWindow, so they are made once, on the first call
        // that finds a player. Without the flag each reopening would count every health gain once
        // more and start another health-gain routine.
        if (!hasSubscribedToHero) {
            hasSubscribedToHero = true;
            player->OnHealthAdded.Add(this, &HudManager::OnPlayerKiAdded);
            player->OnCombatModeChange.Add(this, &HudManager::OnPlayerCombatModeChange);
            if (PlayerController::instance) {
                PlayerController::instance->OnSheatheWeapon.Add(this, &HudManager::OnPlayerSheatheWeapon);
            }
            kiUpdateRoutine = StartRoutine(HealthGainRoutine());
        }
    }
    // Only a testers' scene lists the debug window, and only there does its button show.
    if (uiHudWindow && uiHudWindow->buttonHackCollider && Ui::UIManager::instance) {
        uiHudWindow->buttonHackCollider->GetObject().SetActive(
            Ui::UIManager::instance->HasWindow(Ui::UIEnumIdentifier::UIDebugWindow));
    }
    // The timed rewards are offered between the levels: where no level statistics are kept, but for the dojo.
    if (uiHudWindow) {
        const GameState::STATE state = Service<GameState>().state;
        const Ref<StatisticsManager> statistics = StatisticsManager::instance;
        // Without a statistics manager this is false, which counts as being outside a level: the
        // button then shows in every state except the dojo.
        const bool inLevel = statistics && statistics->HasGameStateStatistics(state);
        uiHudWindow->SetTimedRewardButtonActive(!inLevel && state != GameState::STATE::Zud_Dojo);
    }
}

// Undoes the money and backpack subscriptions, which ShowHudWindow makes again. The health,
// combat-mode and sheathe events stay subscribed and the health-gain routine is not stopped here.
// `uiHudWindow` keeps its reference.
void HudManager::CloseHudWindow() {
    if (Ui::UIManager::instance) Ui::UIManager::instance->CloseWindow(Ui::UIEnumIdentifier::UIHudWindow);
    if (uiHudWindow) {
        uiHudWindow->OnOutsideButtonPlayerBustClick = nullptr;
        uiHudWindow->OnOutsideButtonPauseClick = nullptr;
        uiHudWindow->OnOutsideButtonHackClick = nullptr;
        uiHudWindow->OnOutsideParryIconClick = nullptr;
        uiHudWindow->OnOutsideReadyItemReadyItemOptionConfirmed = nullptr;
        uiHudWindow->OnOutsideKipowerOptionConfirmed = nullptr;
    }
    if (PlayerComponent::instance)
        PlayerComponent::instance->OnPlayerMonChange.Remove(this, &HudManager::OnPlayerMoneyChange);
    if (equipment && equipment->backpack) equipment->backpack->OnItemPacked.Remove(this, &HudManager::OnPlayerPackItem);
}

// Only the first enabling does anything, so switching the component off and on again adds no
// second subscription and starts no second panel routine.
void HudManager::OnEnable() {
    if (hasBeenEnabled || instance != this) return;
    hasBeenEnabled = true;
    playerComponent = PlayerComponent::instance;
    if (playerComponent) playerComponent->OnPlayerLevelUp.Add(this, &HudManager::OnLevelUp);
    // Must come before the backpack subscription and UpdateReadItems below, since both skip their
    // work while `equipment` is empty.
    if (PlayerSheetManager::instance) equipment = PlayerSheetManager::instance->PlayerEquipment();
    UpdatePlayerMoney();
    if (equipment && equipment->backpack) equipment->backpack->OnItemPacked.Add(this, &HudManager::OnPlayerPackItem);
    // The empty item means that no charm was just packed; OnPlayerPackItem starts the same routine
    // with the packed item.
    StartRoutine(CharmRoutine({}));
    StartRoutine(ResourcesPanelRoutine());
    PopulateMissionChallengeData();
    UpdateReadItems();
    RefreshCombatHud();
    // A level reads its save once every object has started, after this first fill: then the HUD catches up with
    // the money, charms, ready items and readied Ki powers that the save brought, as after a shop.
    if (PersistenceManager::instance)
        PersistenceManager::instance->OnStateDataLoadFinish.Add(this, &HudManager::OnStateDataLoadFinish);
}

// The Ki powers have no line of their own because UpdateReadItems ends in RefreshCombatHud, which
// reads the readied powers again.
void HudManager::OnStateDataLoadFinish() {
    UpdatePlayerMoney();
    UpdatePlayerCharm();
    UpdateReadItems();
}

// Vendor buttons.

void HudManager::ApplyVendorButton(bool gate, bool request, void (Ui::UIHudWindow::*set)(bool) const) const {
    if (uiHudWindow) ((*uiHudWindow).*set)(gate && request);
}

// The pair for the vendor buttons as a whole is separate from the pairs for each vendor: changing
// it leaves the smith's, merchant's and other flags as they were.
void HudManager::SetCanShowVendorsButtons(bool value) {
    canShowVendorsButtons = value;
    ApplyVendorButton(canShowVendorsButtons, isVendorsButtonsActivated, &Ui::UIHudWindow::SetVendorsButtonsActive);
}

void HudManager::SetVendorsButtonsActive(bool active) {
    isVendorsButtonsActivated = active;
    ApplyVendorButton(canShowVendorsButtons, isVendorsButtonsActivated, &Ui::UIHudWindow::SetVendorsButtonsActive);
}

// The gate does not overwrite the request. With the gate off, SetSmithButtonActive(true) stores
// the request but passes false to the window; turning the gate on later gives true && true, and
// the button appears without a new request.
void HudManager::SetCanShowSmithButton(bool value) {
    canShowSmithButton = value;
    ApplyVendorButton(canShowSmithButton, isSmithButtonActivated, &Ui::UIHudWindow::SetSmithButtonActive);
}

// Gates start on and requests start off, so at first the button waits only for this call. The
// merchant, cook, priest, knave, world map and IAP vendor pairs below work in the same way.
void HudManager::SetSmithButtonActive(bool active) {
    isSmithButtonActivated = active;
    ApplyVendorButton(canShowSmithButton, isSmithButtonActivated, &Ui::UIHudWindow::SetSmithButtonActive);
}

void HudManager::SetCanShowMerchantButton(bool value) {
    canShowMerchantButton = value;
    ApplyVendorButton(canShowMerchantButton, isMerchantButtonActivated, &Ui::UIHudWindow::SetMerchantButtonActive);
}

void HudManager::SetMerchantButtonActive(bool active) {
    isMerchantButtonActivated = active;
    ApplyVendorButton(canShowMerchantButton, isMerchantButtonActivated, &Ui::UIHudWindow::SetMerchantButtonActive);
}

void HudManager::SetCanShowCookButton(bool value) {
    canShowCookButton = value;
    ApplyVendorButton(canShowCookButton, isCookButtonActivated, &Ui::UIHudWindow::SetCookButtonActive);
}

void HudManager::SetCookButtonActive(bool active) {
    isCookButtonActivated = active;
    ApplyVendorButton(canShowCookButton, isCookButtonActivated, &Ui::UIHudWindow::SetCookButtonActive);
}

void HudManager::SetCanShowPriestButton(bool value) {
    canShowPriestButton = value;
    ApplyVendorButton(canShowPriestButton, isPriestButtonActivated, &Ui::UIHudWindow::SetPriestButtonActive);
}

void HudManager::SetPriestButtonActive(bool active) {
    isPriestButtonActivated = active;
    ApplyVendorButton(canShowPriestButton, isPriestButtonActivated, &Ui::UIHudWindow::SetPriestButtonActive);
}

void HudManager::SetCanShowKnaveButton(bool value) {
    canShowKnaveButton = value;
    ApplyVendorButton(canShowKnaveButton, isKnaveButtonActivated, &Ui::UIHudWindow::SetKnaveButtonActive);
}

void HudManager::SetKnaveButtonActive(bool active) {
    isKnaveButtonActivated = active;
    ApplyVendorButton(canShowKnaveButton, isKnaveButtonActivated, &Ui::UIHudWindow::SetKnaveButtonActive);
}

// The world map button is no vendor, but it follows the same rule of gate and request.
void HudManager::SetCanShowWorldMapButton(bool value) {
    canShowWorldMapButton = value;
    ApplyVendorButton(canShowWorldMapButton, isWorldMapButtonActivated, &Ui::UIHudWindow::SetWorldMapButtonActive);
}

void HudManager::SetWorldMapButtonActive(bool active) {
    isWorldMapButtonActivated = active;
    ApplyVendorButton(canShowWorldMapButton, isWorldMapButtonActivated, &Ui::UIHudWindow::SetWorldMapButtonActive);
}

void HudManager::SetCanShowIAPVendorButton(bool value) {
    canShowIAPVendorButton = value;
    ApplyVendorButton(canShowIAPVendorButton, isIAPVendorButtonActivated, &Ui::UIHudWindow::SetIAPVendorButtonActive);
}

// When adding another button of this kind, give both setters the same gate, request and window
// method; a mismatch would let one setter undo what the other one showed.
void HudManager::SetIAPVendorButtonActive(bool active) {
    isIAPVendorButtonActivated = active;
    ApplyVendorButton(canShowIAPVendorButton, isIAPVendorButtonActivated, &Ui::UIHudWindow::SetIAPVendorButtonActive);
}

// The combat buttons and the selectors.

void HudManager::RefreshCombatHud() {
    if (!uiHudWindow) return;
    const Ref<PlayerComponent> player = PlayerComponent::instance;
    // True only when there is a player. The weapon check below relies on this: it dereferences
    // `player` without a test of its own, and && stops before it when `inCombat` is false.
    const bool inCombat = player && player->InCombatMode();
    uiHudWindow->SetActiveExitCombatButton(canShowExitCombatButton && !onSideTutorialRight && inCombat);
    uiHudWindow->SetActiveChangeWeaponButton(canShowChangeWeaponButton && !onSideTutorialRight && inCombat &&
                                             player->HasAllMeleeWeaponsAvailable());
    // Ready items do not depend on combat. The equipment is tested before it is dereferenced, and
    // when all slots are empty the whole selector is hidden.
    uiHudWindow->ActiveReadyItems(canShowReadyItems && !onSideTutorialLeft && equipment &&
                                  !uiHudWindow->IsAllReadyItemsSlotsEmpty(*equipment));
    // The Ki selector shows the readied powers, and only when there are some.
    if (PlayerSheetManager::instance) {
        // The sprites and the visibility come from the same slots. With one power readied the
        // selector shows; when the last one is removed the next refresh hides it.
        const PlayerSheetManager::KiPowerSlots& ids = PlayerSheetManager::instance->equipedKiPowerIds;
        uiHudWindow->UpdateKiPowerSprite(ids);
        uiHudWindow->ActiveKiPowers(!Ui::UIHudWindow::IsAllEquipedKiPowersSlotsEmpty(ids));
    } else {
        uiHudWindow->ActiveKiPowers(false);
    }
}

// Sprites first, then visibility: using up or equipping an item can change whether all slots are
// empty, which only RefreshCombatHud turns into showing or hiding. That call also runs without
// equipment, and then hides the selector.
void HudManager::UpdateReadItems() {
    if (uiHudWindow && equipment) {
        uiHudWindow->UpdateReadyItemSprite(*equipment);
        uiHudWindow->UpdateFixedReadyItemSprite(*equipment);
    }
    RefreshCombatHud();
}

// Reads the player's full balance instead of adding a difference, so repeated calls cannot make
// the figure drift.
void HudManager::UpdatePlayerMoney() {
    if (uiHudWindow && PlayerComponent::instance) uiHudWindow->UpdateMoney(PlayerComponent::instance->GetMon());
}

void HudManager::UpdatePlayerCharm() {
    StartRoutine(CharmRoutine({}));
}

// The window's events.

void HudManager::PlayerBustClickAction() {
    const Ref<PlayerSheetManager> sheet = PlayerSheetManager::instance;
    if (!sheet) return;
    if (sheet->IsPlayerSheetOpen()) {
        sheet->ClosePlayerSheet();
        return;
    }
    // Not in the middle of a fight.
    const Ref<PlayerController> controller = PlayerController::instance;
    const Ref<PlayerComponent> player = PlayerComponent::instance;
    // An idle combat stance, a running combat animation or, on the next line, a melee weapon in
    // hand each block the opening. The hero must therefore have sheathed the weapon, not just
    // stopped striking.
    if (controller && (controller->isIdleCombat() || controller->IsInCombatAnimation())) return;
    if (player && player->IsCurrentMeleeWeaponWielded()) return;
    sheet->ShowPlayerSheet();
}

void HudManager::PauseClickAction() {
    if (OnPauseButtonClick) OnPauseButtonClick();
}

void HudManager::HackClickAction() {
    const Ref<Ui::UIManager> ui = Ui::UIManager::instance;
    if (!ui) return;
    // The reference from the last opening is kept after the window closes, so `isOpen` and not the
    // reference alone decides between closing and showing.
    if (uiDebugWindow && uiDebugWindow->isOpen) {
        ui->CloseWindow(Ui::UIEnumIdentifier::UIDebugWindow);
        return;
    }
    uiDebugWindow = ui->ShowWindow<Ui::UIDebugWindow>(Ui::UIEnumIdentifier::UIDebugWindow);
}

// A tap on the parry icon above an attacker. The owner must carry a CharacterComponent; without
// one, or without a player, the tap is dropped silently, while an empty owner is logged as an
// error.
void HudManager::ParryIconClicked(Ref<SceneObject> owner) {
    if (!owner) {
        Log::Error("[HudManager] theOwner given is null!");
        return;
    }
    const Ref<PlayerComponent> player = PlayerComponent::instance;
    const Ref<CharacterComponent> attacker = owner->GetComponent<CharacterComponent>();
    if (!player || !attacker) return;
    // The lock moves only to a living attacker that is not the target yet, so tapping the icon of
    // the current target does not set the same lock again. The parry is requested whether or not
    // the lock moved.
    if (player->LockTarget() != attacker && !attacker->IsDead()) player->SetLockTarget(attacker);
    player->SetParryTo(attacker, attacker->CanReceivePerfectParry());
}

// Token and slot pass through unchanged. The icons are not refreshed here; the window's
// cooldown-end event does that through OnReadyItemCooldownEnd.
void HudManager::OnReadyItemClick(char token, int slot) {
    if (PlayerSheetManager::instance) PlayerSheetManager::instance->UseReadyItem(token, slot);
}

void HudManager::OnKipowerClick(int slot) {
    if (PlayerSheetManager::instance) PlayerSheetManager::instance->PlayerInvokeKiPower(slot);
}

void HudManager::OnChangeWeaponButtonClick() {
    if (PlayerController::instance) PlayerController::instance->TryToAlternateBetweenMeleeWeapons();
}

// Leaves the fight by giving up the target: an empty reference clears the lock. The combat mode
// itself is not written here.
void HudManager::OnExitCombatButtonClick() {
    if (PlayerComponent::instance) PlayerComponent::instance->SetLockTarget({});
}

void HudManager::OnOfferPopupButtonClick() {
    if (OfferManager::instance) OfferManager::instance->ShowOfferWindow();
}

// Copies the instance into a local reference, so the test and the call use the same manager.
void HudManager::OnOutsideTimedRwardButtonClick() {
    if (const Ref<TimedRewardManager> rewards = TimedRewardManager::instance) rewards->ShowTimedRewardWindow();
}

void HudManager::OnOutsideReadyItemClick0() {
    Log::Info("Você clicou no Item 0");
}

void HudManager::OnOutsideReadyItemClick1() {
    Log::Info("Você clicou no Item 1");
}

void HudManager::OnOutsideReadyItemClick2() {
    Log::Info("Você clicou no Item 2");
}

void HudManager::OnOutsideReadyItemClick3() {
    Log::Info("Você clicou no Item 3");
}

// The hero's events.

void HudManager::OnPlayerKiAdded(float amount) {
    if (amount > 0) totalPlayerKiAdded += amount;
}

// The sheet button comes back when the weapon is sheathed and not when combat mode ends, matching
// the wielded-weapon check in PlayerBustClickAction.
void HudManager::OnPlayerSheatheWeapon() {
    SetActivePlayerSheetButton(true);
}

// Handles only the start of combat. Showing the button when combat ends would offer a sheet that
// PlayerBustClickAction still refuses while a weapon is drawn.
void HudManager::OnPlayerCombatModeChange(bool combatOn) {
    if (combatOn) SetActivePlayerSheetButton(false);
}

// Every packed item arrives here, but only one with the charm's id starts the routine. The item
// data is tested as well as the item, since the id is read through it.
void HudManager::OnPlayerPackItem(Ref<Item> item) {
    if (item && item->itemData && item->itemData->id == CHARM_ID) StartRoutine(CharmRoutine(item));
}

// Straight to the window.

void HudManager::SetActivePlayerSheetButton(bool active) const {
    if (uiHudWindow) uiHudWindow->SetActivePlayerSheetButton(active);
}

void HudManager::SetActivePauseButton(bool active) const {
    if (uiHudWindow) uiHudWindow->SetActivePauseButton(active);
}

void HudManager::SetActiveOfferPopupButton(bool active) const {
    if (uiHudWindow) uiHudWindow->SetActiveOfferPopupButton(active);
}

void HudManager::SetActiveOfferWindow(bool active) const {
    if (uiHudWindow) uiHudWindow->SetActiveOfferWindow(active);
}

// ShowHudWindow works out this button again from the game state, so a value set here lasts only
// until the window is next shown.
void HudManager::SetTimedRewardButtonActive(bool active) const {
    if (uiHudWindow) uiHudWindow->SetTimedRewardButtonActive(active);
}

void HudManager::SetTimedRewardWarnnigActive(bool active) const {
    if (uiHudWindow) uiHudWindow->SetTimedRewardWarnningActive(active);
}

// Uses the window's mode for a closed player sheet, and DisableHudButtons its mode for an open
// one. The two share their effect with the sheet itself, so the last call decides.
void HudManager::EnableHudButtons() const {
    if (uiHudWindow) uiHudWindow->SetupPlayerSheetClosedMode();
}

void HudManager::DisableHudButtons() const {
    if (uiHudWindow) uiHudWindow->SetupPlayerSheetOpenMode();
}

void HudManager::ShowCinematicBars() const {
    if (uiHudWindow) uiHudWindow->ShowCinematicBars();
}

void HudManager::CloseCinematicBars() const {
    if (uiHudWindow) uiHudWindow->CloseCinematicBars();
}

void HudManager::ShowHudFps() const {
    if (uiHudWindow) uiHudWindow->ShowFps();
}
