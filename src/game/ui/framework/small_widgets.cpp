/*
 * Connects interface objects to game state, input and tweens. The components do not call one
 * another; they reach the game through its singletons, and those read through an instance pointer
 * are tested first, so a missing one makes the action a no-op. Several look up sibling components
 * when they are created or started and keep them. The hold button and the spin buttons advance
 * frame by frame, while the level banner leaves its timing to callbacks registered with
 * GameManager.
 */
#include "game/ui/framework/small_widgets.h"

#include <random>

#include "engine/audio/audio_listener.h"
#include "engine/base/random_stream.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/anchor.h"
#include "engine/ui/label.h"
#include "engine/ui/screen_controls.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tweens.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/input_camera/input/input_manager.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/notify_manager.h"
#include "game/ui/framework/screen_followers.h"

void MonLabelComponent::Describe(Type<MonLabelComponent>& /*type*/) {}

void MonLabelComponent::OnStart() {
    label = GetComponent<Label>();
}

// The amount is polled, so nothing has to announce a change. While there is no hero the label
// keeps its last text.
void MonLabelComponent::OnPhysicsStep() {
    if (label && PlayerComponent::instance) label->text = std::to_string(PlayerComponent::instance->GetMon());
}

void OnClickMensageComponent::Describe(Type<OnClickMensageComponent>& type) {
    type.Field("text", &OnClickMensageComponent::text);
    type.Operation("OnClick", &OnClickMensageComponent::OnClick);
}

void OnClickMensageComponent::OnClick() const {
    // This overload shows no title. Each click is a show of its own, and the manager expects an
    // answer to each.
    if (NotifyManager::instance) NotifyManager::instance->ShowCenterNotification(text);
}

void UIDisableStickOnActivate::Describe(Type<UIDisableStickOnActivate>& /*type*/) {}

// This runs each time the object is enabled; the component has no counterpart that brings the
// sticks back on disabling.
void UIDisableStickOnActivate::OnEnable() {
    if (InputManager::instance) InputManager::instance->TurnVirtualJoysticksVisible(false, false);
}

void UICameraAudioComponent::Describe(Type<UICameraAudioComponent>& /*type*/) {}

void UICameraAudioComponent::OnCreate() {
    audioListener = GetComponent<AudioListener>();
}

void UICameraAudioComponent::OnStart() {
    // The listener was fetched in OnCreate, which leaves this step only the decision. Without a
    // main camera it stays as it was.
    if (Camera::Main() && audioListener) audioListener->SetEnabled(false);
}

void ResizeFont::Describe(Type<ResizeFont>& /*type*/) {}

// The size is worked out once, at start, so a later change of screen size does not scale the font
// again.
void ResizeFont::OnStart() {
    firstResolution = REFERENCE_RESOLUTION;
    const Vec2 screen = Screen::Size();
    if (screen == firstResolution) return;
    proportion = screen / firstResolution;
    // Only the height counts, and the result is cut to a whole number: on a 1920 by 1080 screen
    // the factor is 1080 / 640 = 1.6875, so a font of 20 becomes 33, not 33.75.
    if (const Ref<Label> label = GetComponent<Label>())
        label->fontSize = TruncateToInt(std::abs(proportion.y) * static_cast<float>(label->fontSize));
}

void UICustomButton::Describe(Type<UICustomButton>& type) {
    type.Field("requiredHoldTime", &UICustomButton::requiredHoldTime);
    type.Field("onClick", &UICustomButton::onClick);
    type.Field("onPressNHold", &UICustomButton::onPressNHold);
    type.Field("onButtonRelease", &UICustomButton::onButtonRelease);
    type.Operation("ResetButtonStatus", &UICustomButton::ResetButtonStatus);
}

// Calling this while the button is held cancels the pending hold, since OnFrame counts only while
// pointerDown is set. The release call still comes when the pointer lifts.
void UICustomButton::ResetButtonStatus() {
    pointerDownTimer = 0;
    pointerDown = false;
}

// The click fires on the press itself, without waiting to see whether it becomes a hold. A long
// press therefore gives onClick, then onPressNHold, then onButtonRelease; a short one skips the
// middle call.
void UICustomButton::OnPress(bool isPressed) {
    if (isPressed) {
        pointerDown = true;
        pointerUp = false;  // each press starts its own hold: a click on the press, and the hold once it is long enough
        onClick();
        return;
    }
    onButtonRelease();
    pointerDownTimer = 0;
    pointerDown = false;
    pointerUp = true;
}

void UICustomButton::OnFrame() {
    if (!pointerDown) return;
    pointerDownTimer += Time::Delta();
    Log::Info("{}", pointerDownTimer * 10);
    // The reset clears pointerDown, so a hold fires once per press however long the pointer stays
    // down. With the default of 1 second and frames of 0.25 seconds, it fires on the fourth frame.
    if (pointerDownTimer >= requiredHoldTime) {
        onPressNHold();
        ResetButtonStatus();
    }
}

void ExclamationComponent::Describe(Type<ExclamationComponent>& type) {
    type.Operation("finish", &ExclamationComponent::finish);
}

void ExclamationComponent::OnStart() {
    scaleTween = GetComponent<ScaleTween>();
    followTarget = GetComponent<UIFollowTargetCustom>();
    sprite = GetComponent<Sprite>();
}

// The tween, follower and sprite are each optional, and a missing one only drops its part of the
// effect.
void ExclamationComponent::init(Ref<Transform> target) {
    if (inUse) return;
    if (scaleTween) scaleTween->PlayForward();
    if (followTarget) {
        // The target goes in before the follower is enabled, because a UIFollowTargetCustom that
        // starts without one logs an error and disables itself.
        followTarget->target = target;
        followTarget->SetEnabled(true);
    }
    inUse = true;
    if (sprite) sprite->SetEnabled(true);
}

// The follower and sprite stay enabled, so the mark can still track its target while the tween
// runs backwards. The mark is free for another init at once, even before that tween ends.
void ExclamationComponent::finish() {
    if (!inUse) return;
    if (scaleTween) scaleTween->PlayReverse();
    inUse = false;
}

void UIReachedLevelController::Describe(Type<UIReachedLevelController>& type) {
    type.Field("title", &UIReachedLevelController::title);
    type.Field("description", &UIReachedLevelController::description);
}

void UIReachedLevelController::OnCreate() {
    alphaTween = GetComponent<AlphaTween>();
    // Of a stream of its own, which the game's rules do not draw from.
    static RandomStream ids(std::random_device{}());
    // The stream is a function static, so all banners draw from the same sequence instead of each
    // seeding its own.
    const std::uint64_t high = ids.NextBits();
    const std::uint64_t low = ids.NextBits();
    // Two 64-bit draws are laid out as 8-4-4-4-12 hex digits. A high half of 0x1122334455667788
    // gives 11223344-5566-7788, and the low half fills the last two groups with its top 16 and
    // bottom 48 bits. The id must differ between banners, because the timer is later deleted by
    // it.
    id = fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF, low >> 48,
                     low & 0xFFFFFFFFFFFF);
}

void UIReachedLevelController::show(std::string_view titleText, std::string_view descriptionText) {
    title->text = titleText;
    // The other overload switches this object off, so it has to be switched on again here.
    description->GetObject().SetActive(true);
    description->text = descriptionText;
    if (alphaTween) alphaTween->PlayForward();
    GameManager::createCustomUpdate(SINGLE_DESCRIPTION_TIME,
                                    {this,
                                     [this](const std::string&) {
                                         if (alphaTween) alphaTween->PlayReverse();
                                     }},
                                    false);
}

// The descriptions are not written to the banner's label, which is hidden; they float over the
// hero, one for each tick of a repeating timer. Three descriptions appear at about 1, 2 and 3
// seconds, and the fourth tick ends the run. An empty list ends on the first tick.
void UIReachedLevelController::show(std::string_view titleText, std::vector<std::string> descriptions) {
    title->text = titleText;
    if (!alphaTween) alphaTween = GetComponent<AlphaTween>();
    if (alphaTween) alphaTween->PlayForward();
    description->GetObject().SetActive(false);
    pendingDescriptions = std::move(descriptions);
    nextDescription = 0;
    GameManager::createCustomUpdate(1,
                                    {this,
                                     [this](const std::string&) {
                                         if (nextDescription < static_cast<int>(pendingDescriptions.size())) {
                                             if (HudManager::instance && PlayerComponent::instance) {
                                                 HudManager::instance->CreateFloatingText(
                                                     PlayerComponent::instance->GetObject(),
                                                     pendingDescriptions[nextDescription], FloatingTextType::DamegeText,
                                                     0, false);
                                             }
                                             // The index advances even when there was no HUD or
                                             // hero to show the line, so the run still reaches its
                                             // end.
                                             ++nextDescription;
                                             return;
                                         }
                                         if (alphaTween) alphaTween->PlayReverse();
                                         // The repeating timer has to go along with the object,
                                         // since its callback uses this banner's members.
                                         GameManager::deleteCustomUpdate(id, true);
                                         Destroy(GetObject());
                                     }},
                                    true, id);
}

void TouchButtonAnimationController::Describe(Type<TouchButtonAnimationController>& type) {
    type.Field("joystick", &TouchButtonAnimationController::joystick);
    type.Field("pauseButton", &TouchButtonAnimationController::pauseButton);
    type.Field("hackButton", &TouchButtonAnimationController::hackButton);
    type.Field("playerSheetButton", &TouchButtonAnimationController::playerSheetButton);
    type.Field("skillButton", &TouchButtonAnimationController::skillButton);
    type.Field("spinButtons", &TouchButtonAnimationController::spinButtons);
    type.Field("velocityMultiplicator", &TouchButtonAnimationController::velocityMultiplicator);
    type.Operation("hideButtons", &TouchButtonAnimationController::hideButtons);
    type.Operation("showButtons", &TouchButtonAnimationController::showButtons);
}

namespace {

// Gives an empty reference for an empty slot or a button without an anchor, and the callers then
// pass over that slot.
Ref<Anchor> AnchorOf(const Ref<ScreenButton>& button) {
    return button ? button->GetComponent<Anchor>() : Ref<Anchor>();
}

}  // namespace

void TouchButtonAnimationController::OnCreate() {
    // The arrays hold five entries while the designer's list can have any length: seven buttons
    // give a count of 5, three give 3.
    const int count = std::min(static_cast<int>(spinButtons.size()), MAX_SPIN_BUTTONS);
    for (int i = 0; i < count; ++i) {
        // Each target starts at the button's present offset, so the easing in OnFrame has nothing
        // to move at first.
        if (const Ref<Anchor> anchor = AnchorOf(spinButtons[i])) offsets[i] = originalOffsets[i] = anchor->offset;
    }
}

void TouchButtonAnimationController::OnFrame() {
    // This is the share of the remaining distance covered in one frame. With the default 5 and a
    // frame of 0.02 seconds it is 0.1, so a gap of 100 becomes 90, then 81.
    velocity = velocityMultiplicator * Time::Delta();
    const int count = std::min(static_cast<int>(spinButtons.size()), MAX_SPIN_BUTTONS);
    for (int i = 0; i < count; ++i) {
        if (const Ref<Anchor> anchor = AnchorOf(spinButtons[i]))
            anchor->offset = Lerp(anchor->offset, offsets[i], velocity);
    }
}

void TouchButtonAnimationController::hideButtons() {
    if (hidden) return;
    tempOldOffsets = offsets;
    hidden = true;
}

void TouchButtonAnimationController::showButtons() {
    if (!hidden) return;
    hidden = false;
    offsets = tempOldOffsets;
}

bool TouchButtonAnimationController::isInOriginalPosition() const {
    return offsets == tempOldOffsets;
}

void UICutsceneButtonComponent::Describe(Type<UICutsceneButtonComponent>& type) {
    type.Field("cutscene", &UICutsceneButtonComponent::cutscene);
}
