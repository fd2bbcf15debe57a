/*
 * Turns taps on the HUD into callbacks and calls from its owner into visible changes. Most tap
 * handlers only raise a callback, and most setters only switch one object on or off, so little
 * state is kept here. Pop-ups, bubbles, icons and effects are fresh copies of templates, put under
 * a container and then set up through their component. Initialize must run before the selectors'
 * events or the extended dialogue are used, as it connects the former and finds the latter's
 * component. The layout modes at the end switch several controls together and share them with the
 * single setters, so the latest call decides what shows.
 */
#include "game/ui/framework/hud/ui_hud_window.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_box.h"
#include "engine/ui/tweens.h"
#include "game/core/utils/widget_utils.h"
#include "game/input_camera/input/input_manager.h"
#include "game/services/rewards/push_notification_manager.h"
#include "game/services/rewards/reminder_texts.h"
#include "game/ui/framework/hud/hud_icons.h"
#include "game/ui/framework/hud/hud_pop_ups.h"
#include "game/ui/framework/hud/small_hud_widgets.h"
#include "game/ui/framework/hud/ui_hud_extended_dialogue_component.h"
#include "game/ui/framework/hud/ui_hud_simple_dialogue_component.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_slidable_button.h"
#include "game/ui/framework/ui_switches.h"
#include "game/ui/windows/ui_3d_item_icon.h"

namespace Ui {

namespace {

// Lets a button stay unbound: a tap on it then does nothing.
void Raise(const Callback<void()>& callback) {
    if (callback) callback();
}

}  // namespace

// Fields marked Required are used by the methods here without a null check. When one of the others
// may be missing, the code that uses it has to cope, as Initialize does for
// readyItemsSlidableButton and ShowFps does for fps. A new tap handler needs its own Operation
// entry here beside its method.
void UIHudWindow::Describe(Type<UIHudWindow>& type) {
    type.Base<UIBaseWindow>();
    type.Field("containerCombat", &UIHudWindow::containerCombat).Required();
    type.Field("containerInteractionIcons", &UIHudWindow::containerInteractionIcons).Required();
    type.Field("container3dItemIcons", &UIHudWindow::container3dItemIcons).Required();
    type.Field("containerResources", &UIHudWindow::containerResources).Required();
    type.Field("labelMoney", &UIHudWindow::labelMoney).Required();
    type.Field("labelCharm", &UIHudWindow::labelCharm).Required();
    type.Field("moneyEarnedTemplate", &UIHudWindow::moneyEarnedTemplate).Required();
    type.Field("moneyEarnedContainer", &UIHudWindow::moneyEarnedContainer).Required();
    type.Field("kipowersAtlas", &UIHudWindow::kipowersAtlas);
    type.Field("buttonExiteCombat", &UIHudWindow::buttonExiteCombat).Required();
    type.Field("buttonChangeWeapon", &UIHudWindow::buttonChangeWeapon).Required();
    type.Field("buttonOfferPopup", &UIHudWindow::buttonOfferPopup);
    type.Field("containerProgress", &UIHudWindow::containerProgress).Required();
    type.Field("firstStarReachedSprite", &UIHudWindow::firstStarReachedSprite).Required();
    type.Field("secondStarReachedSprite", &UIHudWindow::secondStarReachedSprite).Required();
    type.Field("thirdStarReachedSprite", &UIHudWindow::thirdStarReachedSprite).Required();
    type.Field("buttonHackCollider", &UIHudWindow::buttonHackCollider);
    type.Field("buttonPauseCollider", &UIHudWindow::buttonPauseCollider).Required();
    type.Field("buttonChangeWeaponCollider", &UIHudWindow::buttonChangeWeaponCollider).Required();
    type.Field("buttonPlayerSheetCollider", &UIHudWindow::buttonPlayerSheetCollider).Required();
    type.Field("buttonExitCombatCollider", &UIHudWindow::buttonExitCombatCollider).Required();
    type.Field("floatingTextTemplate", &UIHudWindow::floatingTextTemplate).Required();
    type.Field("combatSpriteTemplate", &UIHudWindow::combatSpriteTemplate).Required();
    type.Field("spriteOffset", &UIHudWindow::spriteOffset);
    type.Field("criticalSpriteName", &UIHudWindow::criticalSpriteName);
    type.Field("stealthSpriteName", &UIHudWindow::stealthSpriteName);
    type.Field("strikeCounterCaracterContainer", &UIHudWindow::strikeCounterCaracterContainer).Required();
    type.Field("firstCaracter", &UIHudWindow::firstCaracter).Required();
    type.Field("secondCaracter", &UIHudWindow::secondCaracter).Required();
    type.Field("strikeCounterBackground", &UIHudWindow::strikeCounterBackground).Required();
    type.Field("strikeCounterCaracterContainerAlphaTween", &UIHudWindow::strikeCounterCaracterContainerAlphaTween)
        .Required();
    type.Field("strikeCounterBackgroundAlphaTween", &UIHudWindow::strikeCounterBackgroundAlphaTween).Required();
    type.Field("numberSpriteName", &UIHudWindow::numberSpriteName);
    type.Field("strikeCounterTextLabel", &UIHudWindow::strikeCounterTextLabel).Required();
    type.Field("strikeCounterTextAlphaTween", &UIHudWindow::strikeCounterTextAlphaTween).Required();
    type.Field("strikeCounterTextNumbers", &UIHudWindow::strikeCounterTextNumbers);
    type.Field("strikeCounterTexts", &UIHudWindow::strikeCounterTexts);
    type.Field("readyItemsContainer", &UIHudWindow::readyItemsContainer);
    type.Field("readyItemsSlidableButton", &UIHudWindow::readyItemsSlidableButton);
    type.Field("fixedReadyItemsContainer", &UIHudWindow::fixedReadyItemsContainer).Required();
    type.Field("fixedReadyItemsButton", &UIHudWindow::fixedReadyItemsButton).Required();
    type.Field("firstReadyItemSlot", &UIHudWindow::firstReadyItemSlot);
    type.Field("kiPowersContainer", &UIHudWindow::kiPowersContainer).Required();
    type.Field("kipowersSlidableButton", &UIHudWindow::kipowersSlidableButton).Required();
    type.Field("fps", &UIHudWindow::fps);
    type.Field("parryIconTemplate", &UIHudWindow::parryIconTemplate).Required();
    type.Field("blockIcon", &UIHudWindow::blockIcon).Required();
    type.Field("simpleDialoguePanel", &UIHudWindow::simpleDialoguePanel);
    type.Field("simpleDialogueTemplate", &UIHudWindow::simpleDialogueTemplate);
    type.Field("extendedDialogue", &UIHudWindow::extendedDialogue);
    type.Field("smartObjectIconTemplate", &UIHudWindow::smartObjectIconTemplate).Required();
    type.Field("ui3dItemIconTemplate", &UIHudWindow::ui3dItemIconTemplate);
    type.Field("uiActiveEffectTemplate", &UIHudWindow::uiActiveEffectTemplate).Required();
    type.Field("levelUpContainer", &UIHudWindow::levelUpContainer).Required();
    type.Field("levelLabel", &UIHudWindow::levelLabel).Required();
    type.Field("uiCinematicsBarComponent", &UIHudWindow::uiCinematicsBarComponent).Required();
    type.Field("zudVendorsContainer", &UIHudWindow::zudVendorsContainer);
    type.Field("smithButton", &UIHudWindow::smithButton);
    type.Field("merchantButton", &UIHudWindow::merchantButton);
    type.Field("cookButton", &UIHudWindow::cookButton);
    type.Field("priestButton", &UIHudWindow::priestButton);
    type.Field("knaveButton", &UIHudWindow::knaveButton);
    type.Field("worldMapButton", &UIHudWindow::worldMapButton);
    type.Field("iapVendorButton", &UIHudWindow::iapVendorButton);
    type.Field("timedRewardContainer", &UIHudWindow::timedRewardContainer);
    type.Field("timedRewardWarnning", &UIHudWindow::timedRewardWarnning);
    type.Field("offerPopup", &UIHudWindow::offerPopup);

    type.Operation("ButtonPlayerBustOnClick", &UIHudWindow::ButtonPlayerBustOnClick);
    type.Operation("ButtonPauseOnClick", &UIHudWindow::ButtonPauseOnClick);
    type.Operation("ButtonHackOnClick", &UIHudWindow::ButtonHackOnClick);
    type.Operation("OnChangeWeaponButtonClick", &UIHudWindow::OnChangeWeaponButtonClick);
    type.Operation("OnExitCombatButtonClicked", &UIHudWindow::OnExitCombatButtonClicked);
    type.Operation("OnOfferPopupButtonClick", &UIHudWindow::OnOfferPopupButtonClick);
    type.Operation("OnSmithButtonClick", &UIHudWindow::OnSmithButtonClick);
    type.Operation("OnMerchantButtonClick", &UIHudWindow::OnMerchantButtonClick);
    type.Operation("OnCookButtonClick", &UIHudWindow::OnCookButtonClick);
    type.Operation("OnPriestButtonClick", &UIHudWindow::OnPriestButtonClick);
    type.Operation("OnKnaveButtonClick", &UIHudWindow::OnKnaveButtonClick);
    type.Operation("OnWorldMapButtonClick", &UIHudWindow::OnWorldMapButtonClick);
    type.Operation("OnIAPVendorButtonClick", &UIHudWindow::OnIAPVendorButtonClick);
    type.Operation("OnTimedRewardButtonClick", &UIHudWindow::OnTimedRewardButtonClick);
    type.Operation("OnReadyItemIndex_0_Click", &UIHudWindow::OnReadyItemIndex_0_Click);
    type.Operation("OnReadyItemIndex_1_Click", &UIHudWindow::OnReadyItemIndex_1_Click);
    type.Operation("OnReadyItemIndex_2_Click", &UIHudWindow::OnReadyItemIndex_2_Click);
    type.Operation("OnReadyItemIndex_3_Click", &UIHudWindow::OnReadyItemIndex_3_Click);
}

void UIHudWindow::Initialize() {
    // Stays null when the layout has no extended dialogue; IsPlayingExtendedDialogue counts on
    // that and answers false.
    if (extendedDialogue) extendedDialogueComponent = extendedDialogue->GetComponent<UIHudExtendedDialogueComponent>();
    UIBaseWindow::Initialize();
    parryIconsDictionary.clear();
    // Records where the layout puts the first digit, so nothing may move that sprite before this
    // runs.
    strikeCounterFirstCaracterStartPosition = firstCaracter->GetTransform().LocalPosition();
    // Without a UIManager the atlas stays unset, and nothing in this method tries again later.
    if (UIManager::instance) {
        inventoryNoneAtlas =
            WidgetUtils::FindAtlasThatContainsSprite(INVENTORY_NONE_SPRITE, UIManager::instance->itemAtlas);
    }
    kipowersSlidableButton->OnOptionConfirmed.Add(this, &UIHudWindow::OnKipowerOptionConfirmed);
    // The sliding selector is optional, the fixed one is not. Both feed the same two handlers,
    // which get at most an option index, so they cannot tell which selector an event came from.
    // The same index therefore has to mean the same slot in both.
    if (readyItemsSlidableButton) {
        readyItemsSlidableButton->OnOptionConfirmed.Add(this, &UIHudWindow::OnReadyItemOptionConfirmed);
        readyItemsSlidableButton->OnCooldownOverForAllOptions.Add(this, &UIHudWindow::OnReadyItemsCooldownOver);
    }
    fixedReadyItemsButton->OnCooldownOverForAllOptions.Add(this, &UIHudWindow::OnReadyItemsCooldownOver);
    fixedReadyItemsButton->OnOptionConfirmed.Add(this, &UIHudWindow::OnReadyItemOptionConfirmed);
}

// Leaves the layout mode alone: neither this nor Close calls ShowHud or HoverHud, so callers
// choose the mode themselves.
void UIHudWindow::Show() {
    UIBaseWindow::Show();
}

void UIHudWindow::Close() {
    UIBaseWindow::Close();
}

// The tap is dropped, not queued, while interaction is disabled. The pause and hack buttons follow
// the same rule.
void UIHudWindow::ButtonPlayerBustOnClick() {
    if (InteractionEnabled()) Raise(OnOutsideButtonPlayerBustClick);
}

void UIHudWindow::ButtonPauseOnClick() {
    if (InteractionEnabled()) Raise(OnOutsideButtonPauseClick);
}

void UIHudWindow::ButtonHackOnClick() {
    if (InteractionEnabled()) Raise(OnOutsideButtonHackClick);
}

// From here down to the ready items' clicks, the handlers do not ask InteractionEnabled. Their
// taps are passed on even while interaction is disabled, so a listener that must ignore them then
// has to check for itself.
void UIHudWindow::OnChangeWeaponButtonClick() {
    Raise(OnOutsideChangeWeaponButtonClick);
}

void UIHudWindow::OnExitCombatButtonClicked() {
    Raise(OnExitCombatButtonClick);
}

void UIHudWindow::OnOfferPopupButtonClick() {
    Raise(OnOutsideOfferPopupButtonClick);
}

void UIHudWindow::OnSmithButtonClick() {
    Raise(OnOutsideSmithButtonClick);
}

void UIHudWindow::OnMerchantButtonClick() {
    Raise(OnOutsideMerchantButtonClick);
}

void UIHudWindow::OnCookButtonClick() {
    Raise(OnOutsideCookButtonClick);
}

void UIHudWindow::OnPriestButtonClick() {
    Raise(OnOutsidePriestButtonClick);
}

void UIHudWindow::OnKnaveButtonClick() {
    Raise(OnOutsideKnaveButtonClick);
}

void UIHudWindow::OnWorldMapButtonClick() {
    Raise(OnOutsideWorldMapButtonClick);
}

void UIHudWindow::OnIAPVendorButtonClick() {
    Raise(OnOutsideIAPVendorButtonClick);
}

void UIHudWindow::OnTimedRewardButtonClick() {
    Raise(OnOutsideTimedRwardButtonClick);
}

// An operation is bound by name and takes no argument, so each of the four slots has its own
// method and callback. Raising NUMBER_OF_READY_ITEMS_SLOTS would also call for another method,
// callback and Operation entry.
void UIHudWindow::OnReadyItemIndex_0_Click() {
    Raise(OnReadyItemClick0);
}

void UIHudWindow::OnReadyItemIndex_1_Click() {
    Raise(OnReadyItemClick1);
}

void UIHudWindow::OnReadyItemIndex_2_Click() {
    Raise(OnReadyItemClick2);
}

void UIHudWindow::OnReadyItemIndex_3_Click() {
    Raise(OnReadyItemClick3);
}

// Reaches the button through its touch box, as the pause button's setter does, while the weapon
// and exit buttons are switched through their own objects. HoverHud and ShowHud call this as well,
// so a value set here lasts only until the next change of mode.
void UIHudWindow::SetActivePlayerSheetButton(bool active) const {
    SetActive(buttonPlayerSheetCollider, active);
}

void UIHudWindow::SetActivePauseButton(bool active) const {
    SetActive(buttonPauseCollider, active);
}

void UIHudWindow::SetActiveChangeWeaponButton(bool active) const {
    SetActive(buttonChangeWeapon, active);
}

void UIHudWindow::SetActiveExitCombatButton(bool active) const {
    SetActive(buttonExiteCombat, active);
}

void UIHudWindow::SetActiveOfferPopupButton(bool active) const {
    SetActive(buttonOfferPopup, active);
}

void UIHudWindow::SetActiveOfferWindow(bool active) const {
    SetActive(offerPopup, active);
}

void UIHudWindow::SetVendorsButtonsActive(bool active) const {
    SetActive(zudVendorsContainer, active);
}

void UIHudWindow::SetSmithButtonActive(bool active) const {
    SetActive(smithButton, active);
}

void UIHudWindow::SetMerchantButtonActive(bool active) const {
    SetActive(merchantButton, active);
}

void UIHudWindow::SetCookButtonActive(bool active) const {
    SetActive(cookButton, active);
}

void UIHudWindow::SetPriestButtonActive(bool active) const {
    SetActive(priestButton, active);
}

void UIHudWindow::SetKnaveButtonActive(bool active) const {
    SetActive(knaveButton, active);
}

void UIHudWindow::SetWorldMapButtonActive(bool active) const {
    SetActive(worldMapButton, active);
}

void UIHudWindow::SetIAPVendorButtonActive(bool active) const {
    SetActive(iapVendorButton, active);
}

void UIHudWindow::SetTimedRewardButtonActive(bool active) const {
    SetActive(timedRewardContainer, active);
}

void UIHudWindow::SetTimedRewardWarnningActive(bool active) const {
    SetActive(timedRewardWarnning, active);
}

void UIHudWindow::DeactivateMissionChallengesInfo() const {
    SetActive(containerProgress, false);
}

// No timer is started here: the notice stays up until CloseLevelUpNotification is called. A second
// call while it is up just replaces the number.
void UIHudWindow::ShowLevelUpNotification(int level) const {
    levelUpContainer->SetActive(true);
    levelLabel->text = std::to_string(level);
}

void UIHudWindow::CloseLevelUpNotification() const {
    levelUpContainer->SetActive(false);
}

// There is a single block icon, so a call for a second target hands it over instead of adding
// another, and DisableBlockIcon hides it whoever it was following.
void UIHudWindow::ShowBlockIcon(Ref<Transform> target) const {
    blockIcon->GetObject().SetActive(true);
    blockIcon->SetTargetToFollow(target);
}

void UIHudWindow::DisableBlockIcon() const {
    blockIcon->GetObject().SetActive(false);
}

void UIHudWindow::ShowFps() const {
    // A toggle, in spite of the name. It asks for the state in the hierarchy, so while a parent is
    // inactive the counter reads as hidden and the call switches it on, to appear once the parent
    // does.
    if (fps) fps->SetActive(!fps->IsActiveInHierarchy());
}

// The resources panel.

void UIHudWindow::SetActiveResourcesUi(bool active) const {
    // The panel is not switched on or off like the other parts; its position tween is played with
    // the flag as the direction.
    containerResources->Play(active);
}

void UIHudWindow::UpdatedReachedStars(bool first, bool second, bool third) const {
    // A false argument means no change: after (true, true, false), a call with (true, false,
    // false) leaves the second star lit.
    if (first) SetActive(firstStarReachedSprite, true);
    if (second) SetActive(secondStarReachedSprite, true);
    if (third) SetActive(thirdStarReachedSprite, true);
}

void UIHudWindow::UpdateMoney(int money) const {
    // Money goes through FormatGrouped, while charm below is written as plain digits.
    labelMoney->text = FormatGrouped(money);
}

void UIHudWindow::UpdateCharm(int quantity) const {
    labelCharm->text = std::to_string(quantity);
}

// The label is passed only for its transform, which ties the pop-up to the counter it belongs to.
// The total itself is not changed; that takes a separate call to UpdateMoney. Charm works the same
// way.
void UIHudWindow::ShowMoneyEarned(int quantity) const {
    ShowEarned(*labelMoney, quantity);
}

void UIHudWindow::ShowCharmEarned(int quantity) const {
    ShowEarned(*labelCharm, quantity);
}

void UIHudWindow::ShowEarned(const Label& from, int quantity) const {
    // Zero or a loss makes no pop-up, which also keeps texts such as "+0" or "+-5" from appearing.
    if (quantity <= 0) return;
    const Ref<SceneObject> popUp = Instantiate(*moneyEarnedTemplate, moneyEarnedContainer->GetObject());
    popUp->GetTransform().SetLocalScale(Vec3(1));
    // The copy is switched on explicitly, so the template itself can stay inactive in the layout.
    popUp->SetActive(true);
    const Ref<UIMoneyEarnedComponent> earned = popUp->GetComponent<UIMoneyEarnedComponent>();
    // 250 becomes "+250". The colour handed over is the one the copy's label already has, so the
    // template decides it. No reference to the pop-up is kept here, so nothing in this class can
    // take it down later.
    earned->PopulateMoneyText(fmt::format("+{}", quantity), earned->label->color, &from.GetTransform());
}

// Dialogue.

Ref<UIHudSimpleDialogueComponent> UIHudWindow::ConfigureSimpleDialogue(std::vector<DialogLineStruct> lines,
                                                                       bool canSkip) const {
    // Each call makes a new bubble, so several speakers can have one at the same time. The panel
    // and the template must both be set, though the layout may omit them. The returned reference
    // is the only handle this class gives out, and the caller needs it to ask IsFinished and to
    // destroy the bubble.
    const Ref<SceneObject> bubble = Instantiate(*simpleDialogueTemplate, simpleDialoguePanel->GetObject());
    bubble->GetTransform().SetLocalScale(Vec3(1));
    bubble->SetActive(true);
    const Ref<UIHudSimpleDialogueComponent> dialogue = bubble->GetComponent<UIHudSimpleDialogueComponent>();
    dialogue->ConfigureSimpleDialogue(std::move(lines), canSkip);
    return dialogue;
}

// Unlike the bubbles, there is one extended dialogue, reused for each conversation. The layout
// must contain it and Initialize must have found its component, since neither is checked here or
// in AdvanceExtendedDialog.
void UIHudWindow::ConfigureExtendedDialogue(std::vector<DialogLineStruct> lines, bool canAdvanceWithTap) const {
    extendedDialogue->SetActive(true);
    extendedDialogueComponent->ConfigureExtendedDialogue(std::move(lines), canAdvanceWithTap);
}

void UIHudWindow::AdvanceExtendedDialog() const {
    extendedDialogueComponent->AdvanceExtendedDialog();
}

// Also answers false before Initialize and in a layout without the extended dialogue, so it can be
// asked at any time.
bool UIHudWindow::IsPlayingExtendedDialogue() const {
    return extendedDialogueComponent && !extendedDialogueComponent->IsDone();
}

// Icons and effects.

namespace {

/// A fresh copy of an icon's template, in the middle of its container.
Ref<SceneObject> MakeIcon(const SceneObject& original, const Widget& container) {
    const Ref<SceneObject> icon = Instantiate(original, container.GetObject());
    // Place, scale and rotation are all reset, so whatever the template was given in the layout
    // does not carry over. The quaternion has its w first, which makes this one the identity.
    icon->GetTransform().SetLocalPosition(Vec3(0));
    icon->GetTransform().SetLocalScale(Vec3(1));
    icon->GetTransform().SetLocalRotation(Quat(1, 0, 0, 0));
    icon->SetActive(true);
    return icon;
}

}  // namespace

Ref<UISmartObjectIcon> UIHudWindow::CreateUiSmartObjectIcon() const {
    return MakeIcon(*smartObjectIconTemplate, *containerInteractionIcons)->GetComponent<UISmartObjectIcon>();
}

Ref<UI3dItemIcon> UIHudWindow::CreateUi3dItemIcon() const {
    // This template is optional, so the caller has to expect an empty reference. The smart object
    // icon's template is Required and needs no such check.
    if (!ui3dItemIconTemplate) return {};
    return MakeIcon(*ui3dItemIconTemplate, *container3dItemIcons)->GetComponent<UI3dItemIcon>();
}

// Ki power sprites come from one atlas set in the layout, so no search is needed, unlike for
// items.
void UIHudWindow::CreateKipowerUiActiveEffect(std::string_view spriteName, float targetTime) const {
    CreateUiActiveEffect(kipowersAtlas, spriteName, targetTime);
}

void UIHudWindow::CreateItemUiActiveEffect(std::string_view spriteName, float targetTime) const {
    if (!UIManager::instance) return;
    // Item sprites are spread over several atlases, so the one holding this sprite has to be found
    // first. If none does, no effect is made, which avoids an icon without a picture.
    const Atlas atlas = WidgetUtils::FindAtlasThatContainsSprite(spriteName, UIManager::instance->itemAtlas);
    if (atlas) CreateUiActiveEffect(atlas, spriteName, targetTime);
}

void UIHudWindow::CreateUiActiveEffect(const Atlas& atlas, std::string_view spriteName, float targetTime) const {
    // Keeps the scale the template has in the layout, where the other copies are set to 1. The
    // copy also goes under the template's own parent, so the same scale gives the same size on
    // screen.
    const Vec3 scale = uiActiveEffectTemplate->GetTransform().LocalScale();
    const Ref<SceneObject> effectObject = Instantiate(*uiActiveEffectTemplate, uiActiveEffectTemplate->Parent());
    effectObject->GetTransform().SetLocalScale(scale);
    effectObject->SetActive(true);
    effectObject->GetComponent<UIActiveEffect>()->Setup(atlas, spriteName, targetTime);
}

// Layout modes.

void UIHudWindow::SetupPlayerSheetOpenMode() {
    // The leading :: names the engine's class, because inside this window plain Panel is the
    // method that returns it.
    if (const Ref<::Panel> panel = Panel()) panel->SetAlpha(0);
    // An alpha of 0 only makes the HUD invisible. The touch boxes would still take taps meant for
    // the player sheet, so they are disabled as well. The hack button's box is optional, hence the
    // null check.
    for (const Ref<TouchBox>& box : {buttonHackCollider, buttonPauseCollider, buttonChangeWeaponCollider,
                                     buttonPlayerSheetCollider, buttonExitCombatCollider}) {
        if (box) box->SetEnabled(false);
    }
    // Input is stopped on the selectors themselves before HoverHud hides them;
    // SetupPlayerSheetClosedMode enables it again before ShowHud brings them back.
    for (const Ref<UISlidableButton>& selector :
         {readyItemsSlidableButton, fixedReadyItemsButton, kipowersSlidableButton}) {
        if (selector) selector->DisableInput();
    }
    HoverHud();
}

// Undoes the open mode step by step, in the same order. No earlier state was saved, so a box or
// selector that was disabled before the sheet opened comes back enabled. A control added to one of
// the two methods belongs in the other too.
void UIHudWindow::SetupPlayerSheetClosedMode() {
    if (const Ref<::Panel> panel = Panel()) panel->SetAlpha(1);
    for (const Ref<TouchBox>& box : {buttonHackCollider, buttonPauseCollider, buttonChangeWeaponCollider,
                                     buttonPlayerSheetCollider, buttonExitCombatCollider}) {
        if (box) box->SetEnabled(true);
    }
    for (const Ref<UISlidableButton>& selector :
         {readyItemsSlidableButton, fixedReadyItemsButton, kipowersSlidableButton}) {
        if (selector) selector->EnableInput();
    }
    ShowHud();
}

// Hides the joysticks, the pause and player sheet buttons and the three selectors. The weapon and
// exit buttons and the resources panel are not touched and keep their own state. ShowHud covers
// exactly the same set, and the two have to stay in step.
void UIHudWindow::HoverHud() const {
    if (InputManager::instance) InputManager::instance->TurnVirtualJoysticksVisible(false, false);
    SetActivePauseButton(false);
    SetActivePlayerSheetButton(false);
    SetActive(readyItemsSlidableButton, false);
    SetActive(fixedReadyItemsButton, false);
    SetActive(kipowersSlidableButton, false);
}

void UIHudWindow::ShowHud() const {
    if (InputManager::instance) InputManager::instance->TurnVirtualJoysticksVisible(true, false);
    SetActivePauseButton(true);
    SetActivePlayerSheetButton(true);
    SetActive(readyItemsSlidableButton, true);
    SetActive(fixedReadyItemsButton, true);
    SetActive(kipowersSlidableButton, true);
}

void UIHudWindow::ShowCinematicBars() {
    uiCinematicsBarComponent->ShowCinematicBars();
    // The controls go shortly after the bars start, not in the same call. Nothing here cancels a
    // pending call, but both directions wait equally long: bars shown at 0 and closed at 0.05 give
    // HoverHud at 0.1 and ShowHud at 0.15, so the later request still wins.
    CallAfter(0.1f, {this, &UIHudWindow::HoverHud});
}

void UIHudWindow::CloseCinematicBars() {
    uiCinematicsBarComponent->CloseCinematicBars();
    CallAfter(0.1f, {this, &UIHudWindow::ShowHud});
}

// Other.

bool UIHudWindow::CheckVirtualStickStatus() {
    return InputManager::GetVirtualStickStatus();
}

namespace {

// The four tests share the id, the delay and the title, and differ only in the pool of texts that
// one is drawn from.
void SendNotificationTest(std::span<const std::string_view> texts) {
    // The testers' reminders go out at once, under the supply chest's id.
    PushNotificationManager::SendRandomNotification(10, TimeSpan{}, "Daily Reward", texts);
}

}  // namespace

// Static like the other three, so a test can be sent without a HUD window.
void UIHudWindow::SendNotificationTest1() {
    SendNotificationTest(ReminderTexts::COME_BACK);
}

void UIHudWindow::SendNotificationTest2() {
    SendNotificationTest(ReminderTexts::SUPPLY);
}

void UIHudWindow::SendNotificationTest3() {
    SendNotificationTest(ReminderTexts::DAILY_REWARD);
}

void UIHudWindow::SendNotificationTest4() {
    SendNotificationTest(ReminderTexts::DAILY_TASK);
}

}  // namespace Ui
