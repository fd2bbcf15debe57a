#pragma once

#include "engine/core.h"
#include "game/ui/framework/hud/hud_types.h"

class Camera;
class Label;
class Sprite;
class WidthTween;

// Short-lived HUD widgets that the HUD window makes from templates, starts, and forgets: each animates on scaled time
// and destroys its own object at the end.

/// The fade that the floating text and the combat sprite share: in, hold, out, each by smoothing the alpha.
struct HudFade {
    enum class FadeState { NONE, FADE_IN, BETWEEN_FADES, FADE_OUT };

    static constexpr float FADED_IN_ALPHA = 0.95f;
    static constexpr float FADED_OUT_ALPHA = 0.01f;

    /// The alpha after one frame. The state becomes `NONE` when the fade is over.
    float Step(float alpha, float frameTime);
    bool EnteredFadeOut() const { return fadeState == FadeState::FADE_OUT && currentFadeStateTime == 0; }

    float fadeInTime = 0.1f;  // seconds of smoothing
    float betweenFadeTime = 0.85f;
    float fadeOutTime = 0.25f;
    float maxTimeOnFadeOut = 0.5f;  // twice `fadeOutTime`
    FadeState fadeState = FadeState::NONE;
    float currentFadeStateTime = 0;
    float alphaSmoothDampVel = 0;
};

/// A text that rises from a character's head and fades: damage drifts sideways, the rest rises straight.
class UIHudFloatingText : public Component {
public:
    using FadeState = HudFade::FadeState;

    static void Describe(Type<UIHudFloatingText>& type);

    void PopulateFloatingText(std::string_view text, Color color, FloatingTextType type, Vec3 initialPosition,
                              float viewportOffsetY);
    void StartConfigureFloatingText(FloatingTextType type, Vec3 initialPosition, float viewportOffsetY);

    Ref<Label> label;
    float maxSpeedX = 0;  // UI world units per second
    float maxSpeedY = 0;
    // Seconds: the smoothing of the fade-in and of the fade-out, and the hold between.
    float fadeInTime = 0.1f;
    float betweenFadeTime = 0.85f;
    float fadeOutTime = 0.25f;

private:
    void OnCreate() override;
    void OnFrame() override;
    /// Lifts it, for good, while it would cover a text made before it, so that texts that come at once over one
    /// character read one above the other.
    void StandClearOfEarlierTexts();

    HudFade fade;
    float speedX = 0;
    float speedY = 0;
    float brake = 0;
    bool start = false;
    Vec3 targetPosition;  // at spawn, in UI space
    Vec3 viewportPosition;
    Vec3 worldPosition;
    Ref<Camera> uicamera;
    Vec3 relativePos;  // the drift since spawn
    Vec3 lift;         // over the earlier texts it would cover
    float offset = 0;  // viewport height added each frame
    Color targetColor;
    float totalTime = 0;
};

/// A picture that pops up over a character's head, holds, then narrows and fades.
class UIHudCombatSprites : public Component {
public:
    using FadeState = HudFade::FadeState;

    static void Describe(Type<UIHudCombatSprites>& type);

    void StartConfigureSprite(std::string_view spriteName);

    Ref<Sprite> sprite;
    Ref<WidthTween> tween;

private:
    void OnCreate() override;
    void OnFrame() override;

    HudFade fade{.fadeInTime = 0.1f, .betweenFadeTime = 1.25f, .fadeOutTime = 0.35f, .maxTimeOnFadeOut = 0.7f};
    Color colorTarget = Color::WHITE;
};

/// A "+" that rises from the money or charm label and fades out over `duration`.
class UIMoneyEarnedComponent : public Component {
public:
    static void Describe(Type<UIMoneyEarnedComponent>& type);

    void PopulateMoneyText(std::string_view text, Color color, Ref<Transform> target);
    void StartConfigureMoneyText(Ref<Transform> target);

    float startSpeed = 0;
    float duration = 1;  // seconds
    float offSetY = 0;   // viewport height above the label
    Ref<Label> label;

private:
    void OnFrame() override;

    float time = 0;  // normalised age
    float speedY = 0;
    float brake = 0;
    bool start = false;
    Color startColor;
    Vec3 targetPosition;
    Vec3 viewportPosition;
    Vec3 worldPostion;
    Vec3 relativePos;
    Ref<Camera> uicamera;
};
