/*
 * Derives a button's look from whether it is enabled, pressed or hovered. Presses, enabling and
 * disabling show at once, while OnFrame fades the tint towards the current state. The disabled
 * sprite and the pressed scale each save what they replace in an optional, which is set exactly
 * while the replacement shows.
 */
#include "engine/ui/button.h"

#include "engine/ui/sprite.h"

void Button::Describe(Type<Button>& type) {
    type.Field("onClick", &Button::onClick);
    type.Field("target", &Button::target);
    type.Field("normalColor", &Button::normalColor);
    type.Field("hoverColor", &Button::hoverColor);
    type.Field("pressedColor", &Button::pressedColor);
    type.Field("disabledColor", &Button::disabledColor);
    type.Field("disabledSprite", &Button::disabledSprite);
    type.Field("pressedScale", &Button::pressedScale);
    type.Field("fadeTime", &Button::fadeTime);
    type.CreatedFirst();
}

Button::State Button::GetState() const {
    // Disabled comes before pressed, and pressed before hover.
    if (!IsEnabled()) return State::Disabled;
    // A press that has become a drag will not click, so it does not look as if it would.
    if (presser && presser->canClick) return State::Pressed;
    return isHovered ? State::Hover : State::Normal;
}

Color Button::StateColor() const {
    // The colours must stand in the order of the State values, which index them.
    return std::array{normalColor, hoverColor, pressedColor, disabledColor}[static_cast<size_t>(GetState())];
}

void Button::OnCreate() {
    if (!target) target = GetComponent<Widget>();
    ShowAtOnce();
}

void Button::OnDisable() {
    // Forgotten here so that the button does not come back hovered or pressed when it is enabled
    // again.
    isHovered = false;
    presser = nullptr;
    ShowAtOnce();
}

void Button::ShowAtOnce() {
    ShowScale();
    if (target) target->tint = StateColor();
    const Ref<Sprite> sprite = target.As<Sprite>();
    // Goes on only when the sprite has to change: enabled with a saved name, or disabled without
    // one. Repeated calls therefore never save the disabled sprite as the normal one.
    if (!sprite || disabledSprite.empty() || IsEnabled() != normalSprite.has_value()) return;
    if (normalSprite) {
        sprite->spriteName = *normalSprite;
        normalSprite.reset();
    } else {
        normalSprite = std::exchange(sprite->spriteName, disabledSprite);
    }
}

void Button::ShowScale() {
    const bool shrinks = pressedScale != 1 && GetState() == State::Pressed;
    if (shrinks == releasedScale.has_value()) return;
    if (releasedScale) {
        GetTransform().SetLocalScale(*releasedScale);
        releasedScale.reset();
    } else {
        // Saved rather than divided back later: a scale of 2 with pressedScale 0.5 shows as 1 and
        // returns to exactly 2, and a pressedScale of 0 can be undone too.
        releasedScale = GetTransform().LocalScale();
        GetTransform().SetLocalScale(*releasedScale * pressedScale);
    }
}

void Button::OnFrame() {
    // Checked in every frame, since a press can lose canClick without a call to OnPress.
    ShowScale();
    // Covers a share of the remaining distance: with a fadeTime of 0.08, a frame of 0.02 goes a
    // quarter of the way.
    if (target) target->tint = Lerp(target->tint, StateColor(), fadeTime > 0 ? Time::UnscaledDelta() / fadeTime : 1);
}

void Button::OnPress(bool isPressed) {
    presser = isPressed ? Pointer::Current() : nullptr;
    ShowAtOnce();
}

void Button::OnClick() {
    OnClicked();
    onClick();
}
