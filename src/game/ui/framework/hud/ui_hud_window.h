#pragma once

#include "engine/ui/atlas.h"
#include "game/characters/ki_powers/ki_power_id.h"
#include "game/ui/framework/hud/hud_types.h"
#include "game/ui/framework/ui_base_window.h"

class AlphaTween;
class EquipmentManager;
class Label;
class PositionTween;
class Sprite;
class TouchBox;
class UI3dItemIcon;
class UIBlockIcon;
class UICinematicBarComponent;
class UIHudExtendedDialogueComponent;
class UIHudSimpleDialogueComponent;
class UIParryIcon;
class UISmartObjectIcon;
class Widget;

namespace Ui {

class UISlidableButton;

/// The head-up display of a level. A passive view: only the HUD manager fills it and hears its events, and world
/// points reach it through the game camera's viewport and the UI camera. The bodies are in ui_hud_window.cpp,
/// _combat.cpp and _selectors.cpp.
class UIHudWindow : public UIBaseWindow {
public:
    static constexpr int NUMBER_OF_READY_ITEMS_SLOTS = 4;
    static constexpr char READY_ITEM_SLOT_TOKEN = 'E';  // the player sheet's kind of equipment slot
    static constexpr std::string_view INVENTORY_NONE_SPRITE = "GUI_inventory_none";

    static void Describe(Type<UIHudWindow>& type);

    void Initialize() override;
    void Show() override;
    void Close() override;

    // Buttons bound in the layout.
    void ButtonPlayerBustOnClick();  // these three only while interaction is enabled
    void ButtonPauseOnClick();
    void ButtonHackOnClick();
    void OnChangeWeaponButtonClick();
    void OnExitCombatButtonClicked();
    void OnOfferPopupButtonClick();
    void OnSmithButtonClick();
    void OnMerchantButtonClick();
    void OnCookButtonClick();
    void OnPriestButtonClick();
    void OnKnaveButtonClick();
    void OnWorldMapButtonClick();
    void OnIAPVendorButtonClick();
    void OnTimedRewardButtonClick();
    void OnReadyItemIndex_0_Click();
    void OnReadyItemIndex_1_Click();
    void OnReadyItemIndex_2_Click();
    void OnReadyItemIndex_3_Click();
    /// Each icon takes one tap.
    void ParryIconOnClick(Ref<SceneObject> icon);

    void SetActivePlayerSheetButton(bool active) const;
    void SetActivePauseButton(bool active) const;
    void SetActiveChangeWeaponButton(bool active) const;
    void SetActiveExitCombatButton(bool active) const;
    void SetActiveOfferPopupButton(bool active) const;
    void SetActiveOfferWindow(bool active) const;
    void SetVendorsButtonsActive(bool active) const;
    void SetSmithButtonActive(bool active) const;
    void SetMerchantButtonActive(bool active) const;
    void SetCookButtonActive(bool active) const;
    void SetPriestButtonActive(bool active) const;
    void SetKnaveButtonActive(bool active) const;
    void SetWorldMapButtonActive(bool active) const;
    void SetIAPVendorButtonActive(bool active) const;
    void SetTimedRewardButtonActive(bool active) const;
    void SetTimedRewardWarnningActive(bool active) const;
    void DeactivateMissionChallengesInfo() const;
    void ShowLevelUpNotification(int level) const;
    void CloseLevelUpNotification() const;
    void ShowBlockIcon(Ref<Transform> target) const;
    void DisableBlockIcon() const;
    void ShowFps() const;

    // The resources panel.
    void SetActiveResourcesUi(bool active) const;
    /// Lights the stars given; never puts one out.
    void UpdatedReachedStars(bool first, bool second, bool third) const;
    void UpdateMoney(int money) const;
    void UpdateCharm(int quantity) const;
    void ShowMoneyEarned(int quantity) const;
    void ShowCharmEarned(int quantity) const;

    // The combat layer. The target must be a character: the text stands over its head pivot.
    void FloatingText(Ref<SceneObject> target, std::string_view text, Color color, FloatingTextType type,
                      float viewportOffsetY, bool clampWithinViewport) const;
    void CombatSprite(Ref<SceneObject> target, CombatSpriteType type) const;
    void ShowStrikeCounter(int value) const;
    void HideStrikeCounter() const;
    void ShowStrikeCounterText(int value) const;
    void CreateParryIcon(Ref<SceneObject> owner, Ref<Transform> target, bool followTarget);
    void ChangeParryIconToPerfect(Ref<SceneObject> owner) const;
    void ConfirmParryIcon(Ref<SceneObject> owner);
    void DestroyParryIconOf(Ref<SceneObject> owner);

    // Ready items and Ki powers.
    void UpdateReadyItemSprite(const EquipmentManager& equipment) const;
    void UpdateFixedReadyItemSprite(const EquipmentManager& equipment) const;
    bool IsAllReadyItemsSlotsEmpty(const EquipmentManager& equipment) const;
    /// Shows or hides the fixed selector; the sliding one always stays hidden.
    void ActiveReadyItems(bool active) const;
    void UpdateKiPowerSprite(std::span<const KiPowers::KiPowerId> ids) const;
    static bool IsAllEquipedKiPowersSlotsEmpty(std::span<const KiPowers::KiPowerId> ids);
    void ActiveKiPowers(bool active) const;

    // Dialogue.
    Ref<UIHudSimpleDialogueComponent> ConfigureSimpleDialogue(std::vector<DialogLineStruct> lines, bool canSkip) const;
    void ConfigureExtendedDialogue(std::vector<DialogLineStruct> lines, bool canAdvanceWithTap) const;
    void AdvanceExtendedDialog() const;
    bool IsPlayingExtendedDialogue() const;

    // Icons and effects.
    Ref<UISmartObjectIcon> CreateUiSmartObjectIcon() const;
    Ref<UI3dItemIcon> CreateUi3dItemIcon() const;
    void CreateKipowerUiActiveEffect(std::string_view spriteName, float targetTime) const;
    /// Nothing when no item atlas holds the sprite.
    void CreateItemUiActiveEffect(std::string_view spriteName, float targetTime) const;

    // Layout modes; the last call wins.
    void SetupPlayerSheetOpenMode();
    void SetupPlayerSheetClosedMode();
    void HoverHud() const;
    void ShowHud() const;
    void ShowCinematicBars();
    void CloseCinematicBars();

    static bool CheckVirtualStickStatus();
    // Local notifications, for testing by hand.
    static void SendNotificationTest1();
    static void SendNotificationTest2();
    static void SendNotificationTest3();
    static void SendNotificationTest4();

    // Bound by the HUD manager; each is raised only when bound.
    Callback<void()> OnOutsideButtonPlayerBustClick;
    Callback<void()> OnOutsideButtonPauseClick;
    Callback<void()> OnOutsideButtonHackClick;
    Callback<void(char, int)> OnOutsideReadyItemReadyItemOptionConfirmed;  // the token and the equipment slot
    Callback<void(int)> OnOutsideKipowerOptionConfirmed;
    Callback<void(Ref<SceneObject>)> OnOutsideParryIconClick;  // the owner
    Callback<void()> OnOutsideChangeWeaponButtonClick;
    Callback<void()> OnOutsideOfferPopupButtonClick;
    Callback<void()> OnExitCombatButtonClick;
    Callback<void()> OnReadyItemCooldownEnd;
    Callback<void()> OnOutsideSmithButtonClick;
    Callback<void()> OnOutsideMerchantButtonClick;
    Callback<void()> OnOutsideCookButtonClick;
    Callback<void()> OnOutsidePriestButtonClick;
    Callback<void()> OnOutsideKnaveButtonClick;
    Callback<void()> OnOutsideWorldMapButtonClick;
    Callback<void()> OnOutsideIAPVendorButtonClick;
    Callback<void()> OnOutsideTimedRwardButtonClick;
    Callback<void()> OnReadyItemClick0;
    Callback<void()> OnReadyItemClick1;
    Callback<void()> OnReadyItemClick2;
    Callback<void()> OnReadyItemClick3;

    Ref<Widget> containerCombat;  // the parry icons'
    Ref<Widget> containerInteractionIcons;
    Ref<Widget> container3dItemIcons;
    Ref<PositionTween> containerResources;
    Ref<Label> labelMoney;
    Ref<Label> labelCharm;
    Ref<SceneObject> moneyEarnedTemplate;
    Ref<Widget> moneyEarnedContainer;
    Atlas kipowersAtlas;
    Ref<SceneObject> buttonExiteCombat;
    Ref<SceneObject> buttonChangeWeapon;
    Ref<SceneObject> buttonOfferPopup;
    Ref<SceneObject> containerProgress;
    Ref<Sprite> firstStarReachedSprite;
    Ref<Sprite> secondStarReachedSprite;
    Ref<Sprite> thirdStarReachedSprite;
    Ref<TouchBox> buttonHackCollider;
    Ref<TouchBox> buttonPauseCollider;
    Ref<TouchBox> buttonChangeWeaponCollider;
    Ref<TouchBox> buttonPlayerSheetCollider;
    Ref<TouchBox> buttonExitCombatCollider;
    Ref<SceneObject> floatingTextTemplate;
    Ref<SceneObject> combatSpriteTemplate;
    float spriteOffset = 0;  // viewport height above the head, for combat sprites
    std::string criticalSpriteName;
    std::string stealthSpriteName;
    Ref<Widget> strikeCounterCaracterContainer;
    Ref<Sprite> firstCaracter;   // tens, or the only digit
    Ref<Sprite> secondCaracter;  // units
    Ref<Sprite> strikeCounterBackground;
    Ref<AlphaTween> strikeCounterCaracterContainerAlphaTween;
    Ref<AlphaTween> strikeCounterBackgroundAlphaTween;
    std::vector<std::string> numberSpriteName;  // ten, by digit
    Ref<Label> strikeCounterTextLabel;
    Ref<AlphaTween> strikeCounterTextAlphaTween;
    std::vector<int> strikeCounterTextNumbers;  // in pairs with the texts
    std::vector<std::string> strikeCounterTexts;
    Ref<SceneObject> readyItemsContainer;
    Ref<UISlidableButton> readyItemsSlidableButton;  // always hidden
    Ref<SceneObject> fixedReadyItemsContainer;
    Ref<UISlidableButton> fixedReadyItemsButton;
    int firstReadyItemSlot = 0;  // in the hero's equipment slots
    Ref<SceneObject> kiPowersContainer;
    Ref<UISlidableButton> kipowersSlidableButton;
    Ref<SceneObject> fps;
    Ref<SceneObject> parryIconTemplate;
    Ref<UIBlockIcon> blockIcon;
    Ref<Widget> simpleDialoguePanel;
    Ref<SceneObject> simpleDialogueTemplate;
    Ref<SceneObject> extendedDialogue;
    Ref<SceneObject> smartObjectIconTemplate;
    Ref<SceneObject> ui3dItemIconTemplate;
    Ref<SceneObject> uiActiveEffectTemplate;
    Ref<SceneObject> levelUpContainer;
    Ref<Label> levelLabel;
    Ref<UICinematicBarComponent> uiCinematicsBarComponent;
    Ref<SceneObject> zudVendorsContainer;
    Ref<SceneObject> smithButton;
    Ref<SceneObject> merchantButton;
    Ref<SceneObject> cookButton;
    Ref<SceneObject> priestButton;
    Ref<SceneObject> knaveButton;
    Ref<SceneObject> worldMapButton;
    Ref<SceneObject> iapVendorButton;
    Ref<SceneObject> timedRewardContainer;
    Ref<SceneObject> timedRewardWarnning;
    Ref<SceneObject> offerPopup;

private:
    /// The UI point over a world point, raised by a viewport height.
    Vec3 PlaceOverWorldPoint(Vec3 worldPosition, float viewportOffsetY) const;
    void UpdateReadyItemSprites(UISlidableButton& selector, const EquipmentManager& equipment) const;
    void CreateUiActiveEffect(const Atlas& atlas, std::string_view spriteName, float targetTime) const;
    void ShowEarned(const Label& from, int quantity) const;

    // The selectors' events.
    void OnKipowerOptionConfirmed(int index);
    void OnReadyItemOptionConfirmed(int index);
    void OnReadyItemsCooldownOver();

    OrderedMap<Ref<SceneObject>, Ref<UIParryIcon>> parryIconsDictionary;  // one per owner
    Vec3 strikeCounterFirstCaracterStartPosition;
    Ref<UIHudExtendedDialogueComponent> extendedDialogueComponent;
    Atlas inventoryNoneAtlas;  // the item atlas that holds "GUI_inventory_none"
};

}  // namespace Ui
