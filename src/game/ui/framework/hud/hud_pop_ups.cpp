/*
 * Animates three short-lived HUD widgets: floating texts, combat pictures and the rising text for
 * earned money. Each is configured once by its start method, which copies the colour and, for the
 * texts, the spawn position, and from then on OnFrame moves and fades it until it destroys its own
 * object. The floating text and the combat picture run their alpha through HudFade, whose NONE
 * state is the signal to destroy. The texts rebuild their position in every frame from the fixed
 * spawn point plus the drift gathered so far, so an offset that is to last must be stored, not
 * just applied to the transform.
 */
#include "game/ui/framework/hud/hud_pop_ups.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tweens.h"
#include "game/ui/framework/hud/hud_cameras.h"

namespace {

// Layout pixels between two stacked texts, which also keeps the rounding of their edges from making them touch.
constexpr float STACK_GAP = 2;

// The drift of a text is only seen, so it does not draw on the rules' randomness.
RandomStream& LookStream() {
    static RandomStream stream(0x5eed);
    return stream;
}

/// The UI point over a UI point raised by a viewport height.
Vec3 RaisedByViewport(const Camera& camera, Vec3 position, float viewportOffsetY) {
    Vec3 viewport = camera.WorldToViewportPoint(position);
    viewport.y += viewportOffsetY;
    return camera.ViewportToWorldPoint(viewport);
}

}  // namespace

float HudFade::Step(float alpha, float frameTime) {
    currentFadeStateTime += frameTime;
    switch (fadeState) {
        case FadeState::FADE_IN:
            // Smoothing only approaches 1, so the state changes at 0.95, and the hold goes on
            // smoothing to close the remaining gap.
            alpha = SmoothDamp(alpha, 1, alphaSmoothDampVel, fadeInTime, frameTime);
            if (alpha > FADED_IN_ALPHA) {
                fadeState = FadeState::BETWEEN_FADES;
                currentFadeStateTime = 0;
            }
            break;
        case FadeState::BETWEEN_FADES:
            alpha = SmoothDamp(alpha, 1, alphaSmoothDampVel, fadeInTime, frameTime);
            if (currentFadeStateTime > betweenFadeTime) {
                fadeState = FadeState::FADE_OUT;
                // EnteredFadeOut recognises this frame by the zero time, which the next step with
                // a nonzero frame time ends.
                currentFadeStateTime = 0;
                // The velocity left from rising towards 1 would otherwise carry into the fall.
                alphaSmoothDampVel = 0;
            }
            break;
        case FadeState::FADE_OUT:
            alpha = SmoothDamp(alpha, 0, alphaSmoothDampVel, fadeOutTime, frameTime);
            // The time limit ends the fade even if the smoothed alpha has not come under 0.01 by
            // then.
            if (alpha < FADED_OUT_ALPHA || currentFadeStateTime > maxTimeOnFadeOut) fadeState = FadeState::NONE;
            break;
        case FadeState::NONE: break;
    }
    return alpha;
}

void UIHudFloatingText::Describe(Type<UIHudFloatingText>& type) {
    type.Field("label", &UIHudFloatingText::label).Required();
    type.Field("maxSpeedX", &UIHudFloatingText::maxSpeedX);
    type.Field("maxSpeedY", &UIHudFloatingText::maxSpeedY);
    type.Field("fadeInTime", &UIHudFloatingText::fadeInTime);
    type.Field("betweenFadeTime", &UIHudFloatingText::betweenFadeTime);
    type.Field("fadeOutTime", &UIHudFloatingText::fadeOutTime);
}

void UIHudFloatingText::OnCreate() {
    fade.fadeInTime = fadeInTime;
    fade.betweenFadeTime = betweenFadeTime;
    fade.fadeOutTime = fadeOutTime;
    // The limit is derived here because fadeOutTime may have been set through its described field.
    fade.maxTimeOnFadeOut = 2 * fadeOutTime;
}

void UIHudFloatingText::PopulateFloatingText(std::string_view text, Color color, FloatingTextType type,
                                             Vec3 initialPosition, float viewportOffsetY) {
    label->text = std::string(text);
    // The text starts transparent and the fade raises it to full, so the alpha passed in is
    // ignored. The colour must be set before the start method, which copies it into targetColor.
    label->color = Color(color.r, color.g, color.b, 0);
    StartConfigureFloatingText(type, initialPosition, viewportOffsetY);
}

void UIHudFloatingText::StartConfigureFloatingText(FloatingTextType type, Vec3 initialPosition, float viewportOffsetY) {
    targetColor = label->color;
    targetPosition = initialPosition;
    offset = viewportOffsetY;
    uicamera = HudCameras::Ui(GetObject());
    if (type == FloatingTextType::DamegeText) {
        speedX = LookStream().Range(-maxSpeedX, maxSpeedX);
        speedY = LookStream().Range(0.5f * maxSpeedY, maxSpeedY);
    } else {
        speedX = 0;
        speedY = maxSpeedY;
    }
    // OnFrame later computes the speed as maxSpeedY minus brake times age, so a damage text's
    // random start speed lives on in its brake. With maxSpeedY 100, a start of 50 gives brake 100
    // and the rise ends after 1 s; a start of 100 gives 200 and 0.5 s. After that the speed is
    // negative and the text sinks.
    brake = 2 * speedY;
    start = true;
    fade.fadeState = FadeState::FADE_IN;
    fade.currentFadeStateTime = 0;
}

void UIHudFloatingText::StandClearOfEarlierTexts() {
    const Ref<SceneObject> parent = GetObject().Parent();
    if (!parent) return;
    const Transform& space = parent->GetTransform();
    Rect mine = label->RectIn(space);
    // Each lift may bring it onto another, so go round until it covers none; the earlier texts have moved already.
    float rise = 0;
    for (bool lifted = true; lifted;) {
        lifted = false;
        for (const Ref<SceneObject>& child : parent->Children()) {
            // Children are walked in order, so stopping at itself leaves just the earlier
            // siblings. A text therefore yields to older ones and never to newer ones, and two
            // texts cannot push each other upwards in turn.
            if (&*child == &GetObject()) break;
            const Ref<UIHudFloatingText> other = child->GetComponent<UIHudFloatingText>();
            if (!other || !other->start || other->fade.fadeState == FadeState::NONE) continue;
            const Rect theirs = other->label->RectIn(space);
            if (mine.Intersection(theirs).IsEmpty()) continue;
            // Puts the lower edge one gap above the other text: mine from 0 to 20 against theirs
            // from 10 to 30 gives a step of 32, so mine becomes 32 to 52. Overlap makes the step
            // positive, so the text only moves up and the loop ends.
            const float step = theirs.max.y + STACK_GAP - mine.min.y;
            mine.min.y += step;
            mine.max.y += step;
            rise += step;
            lifted = true;
        }
    }
    if (rise == 0) return;
    // The rise is measured in the parent's space; subtracting the two converted points leaves a
    // pure world offset without the parent's own position.
    const Vec3 up = space.PointToWorld(Vec3(0, rise, 0)) - space.PointToWorld(Vec3(0));
    // Stored as well as applied, since OnFrame sets the position anew in the next frame and would
    // lose it.
    lift += up;
    GetTransform().SetPosition(GetTransform().Position() + up);
}

void UIHudFloatingText::OnFrame() {
    if (!start || fade.fadeState == FadeState::NONE) return;
    const float frameTime = Time::Delta();
    Transform& transform = GetTransform();
    worldPosition = uicamera ? RaisedByViewport(*uicamera, targetPosition, offset) : targetPosition;
    viewportPosition = uicamera ? uicamera->WorldToViewportPoint(worldPosition) : worldPosition;
    const Vec3 step = transform.Up() * speedY * frameTime + transform.Right() * speedX * frameTime;
    transform.SetPosition(worldPosition + lift + relativePos + step);
    relativePos += step;
    // Runs after the move, because it compares the label's rectangle at this frame's position.
    StandClearOfEarlierTexts();
    speedY = maxSpeedY - brake * totalTime;
    totalTime += frameTime;

    targetColor.a = fade.Step(targetColor.a, frameTime);
    label->color = targetColor;
    if (fade.fadeState == FadeState::NONE) Destroy(GetObject());
}

void UIHudCombatSprites::Describe(Type<UIHudCombatSprites>& type) {
    type.Field("sprite", &UIHudCombatSprites::sprite).Required();
    type.Field("tween", &UIHudCombatSprites::tween).Required();
}

void UIHudCombatSprites::OnCreate() {
    fade.maxTimeOnFadeOut = 2 * fade.fadeOutTime;
    colorTarget = Color::WHITE;
}

void UIHudCombatSprites::StartConfigureSprite(std::string_view spriteName) {
    tween->PlayForward();
    sprite->spriteName = std::string(spriteName);
    // colorTarget starts as opaque white, so the fade-in is over at the first step and the
    // entrance is left to the tween.
    sprite->color = colorTarget;
    fade.fadeState = FadeState::FADE_IN;
    fade.currentFadeStateTime = 0;
}

void UIHudCombatSprites::OnFrame() {
    if (fade.fadeState == FadeState::NONE) return;
    colorTarget.a = fade.Step(colorTarget.a, Time::Delta());
    if (fade.EnteredFadeOut()) {
        tween->from = 1;
        // This makes 4 * 0.35 = 1.4 s, while the fade-out lasts about 0.7 s at most, so the object
        // is gone before the narrowing is complete.
        tween->duration = 4 * fade.fadeOutTime;
        tween->PlayReverse();
    }
    sprite->color = colorTarget;
    if (fade.fadeState == FadeState::NONE) Destroy(GetObject());
}

void UIMoneyEarnedComponent::Describe(Type<UIMoneyEarnedComponent>& type) {
    type.Field("startSpeed", &UIMoneyEarnedComponent::startSpeed);
    type.Field("duration", &UIMoneyEarnedComponent::duration);
    type.Field("offSetY", &UIMoneyEarnedComponent::offSetY);
    type.Field("label", &UIMoneyEarnedComponent::label).Required();
}

void UIMoneyEarnedComponent::PopulateMoneyText(std::string_view text, Color color, Ref<Transform> target) {
    label->text = std::string(text);
    label->color = color;
    StartConfigureMoneyText(target);
}

void UIMoneyEarnedComponent::StartConfigureMoneyText(Ref<Transform> target) {
    startColor = label->color;
    // The position is read once, so the text does not follow a target that moves later. The target
    // must exist.
    targetPosition = target->Position();
    uicamera = HudCameras::Ui(GetObject());
    speedY = brake = startSpeed;
    start = true;
}

void UIMoneyEarnedComponent::OnFrame() {
    if (!start) return;
    if (time > 1) {
        start = false;
        Destroy(GetObject());
        return;
    }
    worldPostion = uicamera ? RaisedByViewport(*uicamera, targetPosition, offSetY) : targetPosition;
    viewportPosition = uicamera ? uicamera->WorldToViewportPoint(worldPostion) : worldPostion;
    GetTransform().SetPosition(worldPostion + relativePos);
    relativePos += GetTransform().Up() * speedY * Time::Delta();
    label->SetAlpha(Lerp(startColor.a, 0, time));
    // Speed falls evenly to zero as the normalised time reaches 1. With startSpeed 100 and a
    // duration of 1 s, the text rises about 50 units.
    speedY = startSpeed - brake * time;
    // Dividing by the duration makes 1 the end of life whatever its length: at 2 s, time grows by
    // 0.5 per second.
    time += Time::Delta() / duration;
}
