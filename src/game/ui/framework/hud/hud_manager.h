#pragma once

#include "engine/core.h"
#include "game/ui/framework/hud/hud_types.h"

class EquipmentManager;
class Item;
class PlayerComponent;
class UI3dItemIcon;
class UIHudSimpleDialogueComponent;
class UISmartObjectIcon;

namespace Ui {
class UIDebugWindow;
class UIHudWindow;
}  // namespace Ui

/// Drives the level's head-up display: it turns the hero's events into updates, is the one way by which the rest of
/// the game puts feedback on the screen, and owns the rules of what may show and when.
/// The bodies are in hud_manager.cpp, _resources.cpp and _feedback.cpp.
class HudManager : public Component, public Singleton<HudManager> {
public:
    using FloatingTextType = ::FloatingTextType;
    using CombatSpriteType = ::CombatSpriteType;
    using DialogLineStruct = ::DialogLineStruct;

    static constexpr float LEVELUP_DESTROY_TIME = 1.5f;        // seconds
    static constexpr float TIME_PER_KI_CHANGE_UPDATES = 1;     // seconds between health-gain texts
    static constexpr float MIN_LIFE_TO_SHOW_FLOATINGTEXT = 1;  // health
    static constexpr std::string_view CHARM_ID = "C_Charm_Ressurect";

    static void Describe(Type<HudManager>& type);

    void ShowHudWindow();
    void CloseHudWindow();

    // A vendor button shows when both its gate and its last request are on.
    bool CanShowVendorsButtons() const { return canShowVendorsButtons; }
    void SetCanShowVendorsButtons(bool value);
    bool CanShowSmithButton() const { return canShowSmithButton; }
    void SetCanShowSmithButton(bool value);
    bool CanShowMerchantButton() const { return canShowMerchantButton; }
    void SetCanShowMerchantButton(bool value);
    bool CanShowCookButton() const { return canShowCookButton; }
    void SetCanShowCookButton(bool value);
    bool CanShowPriestButton() const { return canShowPriestButton; }
    void SetCanShowPriestButton(bool value);
    bool CanShowKnaveButton() const { return canShowKnaveButton; }
    void SetCanShowKnaveButton(bool value);
    bool CanShowWorldMapButton() const { return canShowWorldMapButton; }
    void SetCanShowWorldMapButton(bool value);
    bool CanShowIAPVendorButton() const { return canShowIAPVendorButton; }
    void SetCanShowIAPVendorButton(bool value);
    void SetVendorsButtonsActive(bool active);
    void SetSmithButtonActive(bool active);
    void SetMerchantButtonActive(bool active);
    void SetCookButtonActive(bool active);
    void SetPriestButtonActive(bool active);
    void SetKnaveButtonActive(bool active);
    void SetWorldMapButtonActive(bool active);
    void SetIAPVendorButtonActive(bool active);

    /// The exit-combat and change-weapon buttons, the ready items, and the Ki-power selector with its powers.
    void RefreshCombatHud();
    void UpdateReadItems();
    void UpdateKiPowers() { RefreshCombatHud(); }
    void UpdatePlayerMoney();
    void UpdatePlayerCharm();

    // Combat feedback.
    void CreateFloatingText(Ref<SceneObject> target, std::string_view text, FloatingTextType type,
                            float viewportOffsetY, bool clampWithinViewport) const;
    void CreateFloatingText(Ref<SceneObject> target, std::string_view text, Color color, FloatingTextType type,
                            float viewportOffsetY, bool clampWithinViewport) const;
    void CreateCombateSprite(Ref<SceneObject> target, CombatSpriteType type) const;
    void ShowStrikeCounter(int value) const;
    void ShowStrikeCounterText(int value) const;
    void HideStrikeCounter() const;
    void CreateParryIcon(Ref<SceneObject> owner, Ref<Transform> target, bool followTarget) const;
    void ChangeParryIconToPerfect(Ref<SceneObject> owner) const;
    void ConfirmParryIcon(Ref<SceneObject> owner) const;
    void DestroyParryIconOf(Ref<SceneObject> owner) const;
    /// Only while `canShowBlockIcon` is on.
    void ShowBlockIcon(Ref<Transform> target) const;
    void DisableBlockIcon() const;
    void CreateUiKipowerEffectActivated(std::string_view spriteName, float targetTime) const;
    void CreateUiItemEffectActivated(std::string_view spriteName, float targetTime) const;

    // Icons and dialogue.
    Ref<UISmartObjectIcon> CreateUiSmartObjectIcon() const;
    Ref<UI3dItemIcon> CreateUi3dItemIcon() const;
    void PlayExtendedDialog(std::vector<DialogLineStruct> lines, bool canAdvanceWithTap) const;
    void AdvanceExtendedDialog() const;
    bool IsPlayingExtendedDialogue() const;
    /// The caller polls the bubble and destroys it.
    Ref<UIHudSimpleDialogueComponent> PlaySimpleDialog(std::vector<DialogLineStruct> lines, bool canSkip) const;

    // Straight to the window.
    void SetActivePlayerSheetButton(bool active) const;
    void SetActivePauseButton(bool active) const;
    void SetActiveOfferPopupButton(bool active) const;
    void SetActiveOfferWindow(bool active) const;
    void SetTimedRewardButtonActive(bool active) const;
    void SetTimedRewardWarnnigActive(bool active) const;
    void EnableHudButtons() const;
    void DisableHudButtons() const;
    void ShowCinematicBars() const;
    void CloseCinematicBars() const;
    void ShowHudFps() const;

    Ref<Ui::UIHudWindow> Window() const { return uiHudWindow; }

    // Raised by the vendor buttons; one handler each.
    Callback<void()> OnSmithButtonClick;
    Callback<void()> OnMerchantButtonClick;
    Callback<void()> OnCookButtonClick;
    Callback<void()> OnPriestButtonClick;
    Callback<void()> OnKnaveButtonClick;
    Callback<void()> OnWorldMapButtonClick;
    Callback<void()> OnIAPVendorButtonClick;
    Event<> OnPauseButtonClick;

    Color healthAddedFloatingColor = Color::WHITE;
    // Gates that scripted steps and the tutorial write. Nothing in the HUD reads `canShowReadyKipower`.
    bool canShowExitCombatButton = false;
    bool canShowReadyItems = true;
    bool canShowReadyKipower = true;
    bool canShowChangeWeaponButton = true;
    bool canShowResourcesUi = true;
    bool canShowBlockIcon = false;
    bool onSideTutorialRight = false;  // a side tutorial covers that side
    bool onSideTutorialLeft = false;

private:
    void OnCreate() override;
    void OnEnable() override;

    void ApplyVendorButton(bool gate, bool request, void (Ui::UIHudWindow::*set)(bool) const) const;

    // The window's events.
    void PlayerBustClickAction();
    void PauseClickAction();
    void HackClickAction();
    void ParryIconClicked(Ref<SceneObject> owner);
    void OnReadyItemClick(char token, int slot);
    void OnKipowerClick(int slot);
    void OnReadyItemCooldownEnd() { UpdateReadItems(); }
    void OnChangeWeaponButtonClick();
    void OnExitCombatButtonClick();
    void OnOfferPopupButtonClick();
    void OnOutsideTimedRwardButtonClick();
    // The four direct ready-item buttons only log their index.
    void OnOutsideReadyItemClick0();
    void OnOutsideReadyItemClick1();
    void OnOutsideReadyItemClick2();
    void OnOutsideReadyItemClick3();

    // The hero's events.
    void OnPlayerMoneyChange(int quantity);
    void OnPlayerKiAdded(float amount);
    void OnPlayerSheatheWeapon();
    void OnPlayerCombatModeChange(bool combatOn);
    void OnLevelUp(int level);
    void OnPlayerPackItem(Ref<Item> item);
    void OnStateDataLoadFinish();

    // The resources panel: money, charms and the level's stars.
    bool WalkingCondition() const;
    bool StandingCondition() const;
    void ShowResourcesUiWalking();
    void OpenUpdateWindow();
    void PopulateMissionChallengeData() const;
    Routine ResourcesPanelRoutine();
    Routine ResourcesDelayRoutine();
    Routine MoneyUpdateRoutine();
    Routine CharmRoutine(Ref<Item> item);
    Routine HealthGainRoutine();
    Routine LevelUpRoutine();

    Ref<Ui::UIHudWindow> uiHudWindow;
    Ref<Ui::UIDebugWindow> uiDebugWindow;
    Ref<EquipmentManager> equipment;
    Ref<SceneObject> levelUpFX;  // made on the first level-up
    Ref<PlayerComponent> playerComponent;
    RoutineHandle kiUpdateRoutine;
    float totalPlayerKiAdded = 0;  // health, despite the name, since the last tick
    int totalMoneyEarned = 0;      // since the last pop-up
    RoutineHandle moneyUpdateRoutine;
    RoutineHandle resourcesDelayRoutine;
    RoutineHandle levelUpRoutine;
    Ref<Item> charmItem;
    int lastUpdateCharmQuantity = 0;
    bool isShowingResourcesUi = false;
    bool isOnResorcesUpdateDelay = false;
    bool hasBeenEnabled = false;
    bool hasSubscribedToHero = false;  // the events that are never left

    bool canShowVendorsButtons = true;
    bool canShowSmithButton = true;
    bool canShowMerchantButton = true;
    bool canShowCookButton = true;
    bool canShowPriestButton = true;
    bool canShowKnaveButton = true;
    bool canShowWorldMapButton = true;
    bool canShowIAPVendorButton = true;
    bool isVendorsButtonsActivated = false;
    bool isSmithButtonActivated = false;
    bool isMerchantButtonActivated = false;
    bool isCookButtonActivated = false;
    bool isPriestButtonActivated = false;
    bool isKnaveButtonActivated = false;
    bool isWorldMapButtonActivated = false;
    bool isIAPVendorButtonActivated = false;
};
