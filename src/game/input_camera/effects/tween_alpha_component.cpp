/*
 * Runs a fade as a small state machine: a play call sets the direction and resets the clock, and
 * OnFrame then passes through the delay, the fade and a single ending. OnCreate must have run
 * first, as it records the shader that the ending gives back.
 */
#include "game/input_camera/effects/tween_alpha_component.h"

#include "engine/render/sprite_renderer.h"

namespace {

/// The colours that carry a material's opacity, in the order they are looked for.
constexpr std::array<std::string_view, 5> COLOR_PROPERTIES{"_Color", "_SpecColor", "_Emission", "_ReflectColor",
                                                           "_TintColor"};

// The first listed property that the material has wins; with none of them, the main colour is
// used.
std::string_view ColorPropertyOf(const Material& material) {
    const auto found = std::ranges::find_if(COLOR_PROPERTIES, [&](auto name) { return material.HasProperty(name); });
    return found != COLOR_PROPERTIES.end() ? *found : Material::MAIN_COLOR;
}

}  // namespace

void TweenAlphaComponent::Describe(Type<TweenAlphaComponent>& type) {
    type.Field("to", &TweenAlphaComponent::to);
    type.Field("from", &TweenAlphaComponent::from);
    type.Field("duration", &TweenAlphaComponent::duration);
    type.Field("startDelay", &TweenAlphaComponent::startDelay);
    type.Field("curve", &TweenAlphaComponent::curve);
    type.Field("autoDestroy", &TweenAlphaComponent::autoDestroy);
    type.Field("playOnCreation", &TweenAlphaComponent::playOnCreation);
    type.Field("initialState", &TweenAlphaComponent::initialState);
    type.Field("transparentShaderName", &TweenAlphaComponent::transparentShaderName);
    type.Operation("PlayForward", &TweenAlphaComponent::PlayForward);
    type.Operation("PlayReverse", &TweenAlphaComponent::PlayReverse);
}

void TweenAlphaComponent::OnCreate() {
    sprite = GetComponent<SpriteRenderer>();
    currentRenderer = GetComponent<Renderer>();
    if (currentRenderer) {
        currentShaderName = currentRenderer->GetMaterial().ShaderName();
    } else {
        Log::Warning("[TweenAlphaComponent] {} has nothing drawn to fade; its fades only keep their time",
                     GetObject().name);
    }
    if (transparentShaderName.empty()) transparentShaderName = currentShaderName;
    if (curve.keys.empty()) curve = Curve::Linear(0, 0, 1, 1);
    if (!playOnCreation) return;
    initialState == InitialTweenState::PlayForward ? PlayForward() : PlayReverse();
}

void TweenAlphaComponent::PlayForward() {
    runForward = true;
    runBackward = false;
    currentTime = 0;
    // Clearing this makes the next shown frame set the see-through shader again. The shader to
    // give back was stored at creation, so restarting in the middle of a fade does not lose it.
    setShader = false;
}

void TweenAlphaComponent::PlayReverse() {
    runForward = false;
    runBackward = true;
    currentTime = 0;
    setShader = false;
}

void TweenAlphaComponent::OnFrame() {
    if (!runForward && !runBackward) return;
    if (currentTime < startDelay) {
        currentTime += Time::Delta();
        return;
    }
    // A duration of 0 skips this branch, so the division is never by zero. The frame that reaches
    // the end still shows its alpha; the ending follows in the next one.
    if (currentTime < startDelay + duration) {
        currentTime += Time::Delta();
        if (currentRenderer) ShowAlpha((currentTime - startDelay) / duration);
        return;
    }

    // The flags are cleared before the event, so a listener may start a new fade from it. That
    // fade survives the lines below, because clearing setShader after the restore makes ShowAlpha
    // switch shaders again.
    runForward = runBackward = false;
    onFinishedTween();
    if (currentRenderer) currentRenderer->GetMaterial().SetShader(currentShaderName);
    setShader = false;
    if (autoDestroy) Destroy(&GetObject());
}

void TweenAlphaComponent::ShowAlpha(float t) {
    Material& material = currentRenderer->GetMaterial();
    if (!setShader) {
        material.SetShader(transparentShaderName);
        setShader = true;
    }
    // In reverse with a straight curve and a full alpha of 0.8, t = 0.25 gives 0.75 * 0.8 = 0.6.
    const float alpha = curve.Evaluate(runForward ? t : 1 - t) * std::max(to, from);
    if (sprite) {
        sprite->color.a = alpha;
    } else {
        // Looked up after the shader switch, since the shader now in use decides which colours the
        // material has.
        const std::string_view property = ColorPropertyOf(material);
        material.SetColor(property, material.GetColor(property).WithAlpha(alpha));
    }
}
