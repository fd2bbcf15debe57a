/*
 * Runs a selector of options around a big button, driven by drags or taps. The drag input raises
 * its press and move events, which the selector subscribes to in OnCreate; moves look for the
 * option under the pointer and highlight it, and the release confirms it. Drags and taps share
 * selectedOptionIndex, where -1 means none, and both end in ConfirmSelected, which starts the
 * cooldown and raises OnOptionConfirmed. Each option then counts its own cooldown down frame by
 * frame, while the selector polls them until none is left cooling and reports that once.
 */
#include "game/ui/framework/ui_slidable_button.h"

#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tweens.h"
#include "game/input_camera/input/input_manager.h"

namespace Ui {

void UISociableDragAndDrop::Describe(Type<UISociableDragAndDrop>& type) {
    type.Base<DragItem>();
    type.Field("goToDefaultPositionOnRelease", &UISociableDragAndDrop::goToDefaultPositionOnRelease);
}

void UISociableDragAndDrop::OnStart() {
    DragItem::OnStart();
    StartRoutine(RecordDefaultPosition());
}

// The position is read at the end of the frame and not in OnStart, as a place taken too early
// would be the one that a release snaps back to.
Routine UISociableDragAndDrop::RecordDefaultPosition() {
    co_await EndOfFrame();
    defaultPosition = GetTransform().Position();
}

// Listeners run first, so on a release they still find the object where it was dropped. Only then
// does it jump back, and the base class handles the release with the object already at its default
// place.
void UISociableDragAndDrop::OnPress(bool pressed) {
    OnOutsidePress(pressed);
    if (!pressed && goToDefaultPositionOnRelease) GetTransform().SetPosition(defaultPosition);
    DragItem::OnPress(pressed);
}

void UISociableDragAndDrop::OnDragDropStart() {
    OnOutsideDragDropStart();
    DragItem::OnDragDropStart();
}

void UISociableDragAndDrop::OnDragDropMove(Vec2 delta) {
    OnOutsideDragDropMove(delta);
    DragItem::OnDragDropMove(delta);
}

void UISlidableButtonOption::Describe(Type<UISlidableButtonOption>& type) {
    type.Field("sprite", &UISlidableButtonOption::sprite);
    type.Field("borderSprite", &UISlidableButtonOption::borderSprite);
    type.Field("cooldownSprite", &UISlidableButtonOption::cooldownSprite);
    type.Field("backgroundSprite", &UISlidableButtonOption::backgroundSprite);
    type.Field("quantityLabel", &UISlidableButtonOption::quantityLabel);
}

// Puts the option in its hidden state, transparent and at the local origin, before the tweens are
// looked up. The border's colour has to be saved here, before a first Select paints it white,
// because UnSelect restores whatever was saved.
void UISlidableButtonOption::OnCreate() {
    isInCooldown = false;
    if (cooldownSprite) cooldownSprite->fillAmount = 0;
    widget = GetComponent<Widget>();
    if (widget) widget->SetAlpha(0);
    GetTransform().SetLocalPosition({});
    tweenAlpha = GetComponent<AlphaTween>();
    tweenPosition = GetComponent<PositionTween>();
    if (borderSprite) unselectedColor = borderSprite->color;
}

// Const, since it changes the referenced sprite and label and not the option itself. A quantity of
// 0 still writes "0" into the label, but the label's object is inactive.
void UISlidableButtonOption::Setup(const Atlas& atlas, std::string_view spriteName, int quantity) const {
    if (atlas) sprite->atlas = atlas;
    sprite->spriteName = spriteName;
    if (!quantityLabel) return;
    quantityLabel->GetObject().SetActive(quantity > 0);
    quantityLabel->text = std::to_string(quantity);
}

namespace {

void SetShown(const Ref<Widget>& part, bool shown) {
    if (part) part->GetObject().SetActive(shown);
}

}  // namespace

// The count label is left out because Setup decides by the quantity whether it shows. TurnOff
// hides it as well, so the count comes back with the next Setup and not with TurnOn.
void UISlidableButtonOption::TurnOn() {
    isOn = true;
    for (const Ref<Widget>& part :
         {Ref<Widget>(sprite), Ref<Widget>(borderSprite), Ref<Widget>(cooldownSprite), Ref<Widget>(backgroundSprite)})
        SetShown(part, true);
}

void UISlidableButtonOption::TurnOff() {
    isOn = false;
    for (const Ref<Widget>& part : {Ref<Widget>(sprite), Ref<Widget>(borderSprite), Ref<Widget>(cooldownSprite),
                                    Ref<Widget>(backgroundSprite), Ref<Widget>(quantityLabel)})
        SetShown(part, false);
}

void UISlidableButtonOption::PlayShow() const {
    if (tweenAlpha) tweenAlpha->PlayForward();
    if (tweenPosition) tweenPosition->PlayForward();
}

void UISlidableButtonOption::PlayHide() const {
    if (tweenAlpha) tweenAlpha->PlayReverse();
    if (tweenPosition) tweenPosition->PlayReverse();
}

void UISlidableButtonOption::Select() const {
    if (borderSprite) borderSprite->color = Color::WHITE;
}

void UISlidableButtonOption::UnSelect() const {
    if (borderSprite) borderSprite->color = unselectedColor;
}

// Calling this during a cooldown starts it again from zero with the new length. The overlay is not
// touched here: OnFrame fills it from the timer.
void UISlidableButtonOption::ApplyCooldown(float targetTime) {
    isInCooldown = true;
    cooldownTargetTime = targetTime;
    if (sprite) sprite->color = COOLDOWN_TINT;
    cooldownTimer = 0;
}

void UISlidableButtonOption::OnFrame() {
    if (!isInCooldown) return;
    cooldownTimer += Time::Delta();
    // The fill is the share of time left: with a target of 2 seconds and 0.5 elapsed it is 1 -
    // 0.25 = 0.75. On the frame that passes the target it falls below 0, so the block below sets
    // it to exactly 0.
    if (cooldownSprite) cooldownSprite->fillAmount = 1 - cooldownTimer / cooldownTargetTime;
    if (cooldownTimer > cooldownTargetTime) {
        if (sprite) sprite->color = Color::WHITE;
        if (cooldownSprite) cooldownSprite->fillAmount = 0;
        isInCooldown = false;
    }
}

void UISlidableButton::Describe(Type<UISlidableButton>& type) {
    type.Field("dragAndDropInput", &UISlidableButton::dragAndDropInput);
    type.Field("options", &UISlidableButton::options);
    type.Field("bigButtonSprite", &UISlidableButton::bigButtonSprite);
    type.Field("cooldownTime", &UISlidableButton::cooldownTime);
    type.Field("forceCooldownToAllOptions", &UISlidableButton::forceCooldownToAllOptions);
    type.Operation("ElementClick0", &UISlidableButton::ElementClick0);
    // These four operations stand for the option indices 0 to 3. An index beyond the end of
    // options throws from at() in Select.
    type.Operation("ClickSelection0", &UISlidableButton::ClickSelection0);
    type.Operation("ClickSelection1", &UISlidableButton::ClickSelection1);
    type.Operation("ClickSelection2", &UISlidableButton::ClickSelection2);
    type.Operation("ClickSelection3", &UISlidableButton::ClickSelection3);
    type.Operation("Open", &UISlidableButton::Open);
    type.Operation("Close", &UISlidableButton::Close);
}

// Each handler added here is removed again in OnDestroy, so a new subscription needs its
// counterpart there.
void UISlidableButton::OnCreate() {
    selectedOptionIndex = -1;
    if (bigButtonSprite) bigButtonColorTween = bigButtonSprite->GetComponent<ColorTween>();
    if (dragAndDropInput) {
        dragAndDropInput->OnOutsidePress.Add(this, &UISlidableButton::OnDragDropInputPress);
        dragAndDropInput->OnOutsideDragDropMove.Add(this, &UISlidableButton::OnDragDropMove);
    }
}

// Without this the drag input would keep handlers that point to a destroyed selector.
void UISlidableButton::OnDestroy() {
    if (!dragAndDropInput) return;
    dragAndDropInput->OnOutsidePress.Remove(this, &UISlidableButton::OnDragDropInputPress);
    dragAndDropInput->OnOutsideDragDropMove.Remove(this, &UISlidableButton::OnDragDropMove);
}

void UISlidableButton::OnFrame() {
    // The flag is raised by ConfirmSelected, so the options are polled only after a use. If
    // options 0 and 2 are both cooling, the event waits for the later of the two and is then
    // raised once.
    if (checkCooldownDoneForAllOptions) {
        const bool anyInCooldown =
            std::ranges::any_of(options, [](const auto& option) { return option->IsInCooldown(); });
        if (!anyInCooldown) {
            OnCooldownOverForAllOptions();
            checkCooldownDoneForAllOptions = false;
        }
    }
    Open();
}

// Like the other calls that take an index, this goes through at(), so an index out of range throws
// std::out_of_range instead of reading past the vector.
void UISlidableButton::SetupOption(int optionIndex, const Atlas& atlas, std::string_view spriteName, int quantity) {
    options.at(optionIndex)->Setup(atlas, spriteName, quantity);
}

void UISlidableButton::TurnOnOption(int optionIndex) {
    options.at(optionIndex)->TurnOn();
}

void UISlidableButton::TurnOffOption(int optionIndex) {
    options.at(optionIndex)->TurnOff();
}

bool UISlidableButton::IsOptionInCooldown(int optionIndex) const {
    return options.at(optionIndex)->IsInCooldown();
}

// The option highlighted before is not released here; a caller that moves the highlight has to
// call UnSelect on the old one first, as OnDragDropMove does.
void UISlidableButton::Select(int index) {
    options.at(index)->Select();
    selectedOptionIndex = index;
}

// The selection becomes none whichever index is passed, so pass the one that is selected.
void UISlidableButton::UnSelect(int index) {
    options.at(index)->UnSelect();
    selectedOptionIndex = -1;
}

void UISlidableButton::Open() const {
    for (const Ref<UISlidableButtonOption>& option : options) option->PlayShow();
    if (bigButtonColorTween) bigButtonColorTween->PlayForward();
}

void UISlidableButton::Close() const {
    for (const Ref<UISlidableButtonOption>& option : options) option->PlayHide();
    if (bigButtonColorTween) bigButtonColorTween->PlayReverse();
}

void UISlidableButton::EnableInput() const {
    if (dragAndDropInput) dragAndDropInput->interactable = true;
}

void UISlidableButton::DisableInput() const {
    if (dragAndDropInput) dragAndDropInput->interactable = false;
}

// Needs a highlighted option: with an index of -1 the at() calls throw.
void UISlidableButton::ConfirmSelected() {
    if (forceCooldownToAllOptions) {
        for (const Ref<UISlidableButtonOption>& option : options) option->ApplyCooldown(cooldownTime);
    } else {
        options.at(selectedOptionIndex)->ApplyCooldown(cooldownTime);
    }
    // Raised after the cooldown has begun, so a handler that asks IsOptionInCooldown for this
    // index gets true. The index is read again on the next line, so handlers must leave the
    // selection as it is.
    OnOptionConfirmed(selectedOptionIndex);
    UnSelect(selectedOptionIndex);
    checkCooldownDoneForAllOptions = true;
}

void UISlidableButton::OnDragDropInputPress(bool isPressed) {
    // The selector stands aside while the on-screen stick is the chosen way of moving.
    if (InputManager::GetVirtualStickStatus()) return;
    if (isPressed) {
        Open();
        return;
    }
    // A release with nothing highlighted confirms nothing and goes straight to Close.
    if (selectedOptionIndex >= 0) ConfirmSelected();
    Close();
}

// The movement itself is ignored; what counts is the object under the pointer after it. The first
// option that contains that object wins, and those turned off or cooling are passed over, so they
// can't be highlighted by a drag.
void UISlidableButton::OnDragDropMove(Vec2 /*delta*/) {
    const Ref<SceneObject> hovered = Pointer::HoveredObject();
    int found = -1;
    for (int i = 0; i < OptionsQuantity() && found < 0; ++i) {
        const UISlidableButtonOption& option = *options[i];
        if (option.IsOn() && !option.IsInCooldown() && hovered && hovered->IsWithin(option.GetObject())) found = i;
    }
    // Also covers moving over empty space with nothing selected, where both are -1. Sliding from
    // option 1 to option 2 releases 1 and highlights 2; sliding from 1 to empty space releases 1
    // and stops at the next check, leaving -1.
    if (found == selectedOptionIndex) return;
    if (selectedOptionIndex >= 0) UnSelect(selectedOptionIndex);
    if (found < 0) return;
    Select(found);
    Log::Info("Item Selecionado:{}", found);
}

// A highlighted option that is still cooling loses its highlight and no event is raised. With
// nothing highlighted the call does nothing.
void UISlidableButton::ElementClick0() {
    if (selectedOptionIndex >= 0 && !options.at(selectedOptionIndex)->IsInCooldown()) {
        ConfirmSelected();
    } else if (selectedOptionIndex >= 0) {
        UnSelect(selectedOptionIndex);
    }
}

// Highlights and confirms in one call, so a tap leaves no selection behind, whether the option was
// used or was still cooling.
void UISlidableButton::ClickSelection(int index) {
    Select(index);
    ElementClick0();
}

}  // namespace Ui
