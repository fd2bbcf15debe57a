#pragma once

#include "engine/core.h"

class Renderer;
class SpriteRenderer;

/// Fades a renderer in or out along a curve, after a delay. For the fade it switches the renderer's material to a
/// see-through shader, and back to its own when the fade is over. The Ki powers fade their effects with it. On an
/// object with nothing drawn a fade keeps its time and its ending, and shows nothing.
class TweenAlphaComponent : public Component {
public:
    enum class InitialTweenState { PlayForward, PlayReverse };

    static void Describe(Type<TweenAlphaComponent>& type);

    /// Both start from the beginning, whatever is running: forward fades in, reverse fades out.
    void PlayForward();
    void PlayReverse();

    float to = 1;  // the larger of the two is full alpha
    float from = 0;
    float duration = 1;    // seconds of game time
    float startDelay = 0;  // seconds of game time, before the fade
    /// The share of full alpha at each share of the fade's time; a straight line from (0, 0) to (1, 1) when the
    /// designer leaves it empty.
    Curve curve;
    bool autoDestroy = false;  // takes the object away when a fade ends
    bool playOnCreation = false;
    InitialTweenState initialState = InitialTweenState::PlayForward;  // the way it plays on creation
    /// The see-through shader of the fade; the renderer's own when left empty.
    std::string transparentShaderName;

    /// Raised as each fade ends, before the shader is given back.
    Event<> onFinishedTween;

private:
    /// Takes the renderers of its object and the shader they have.
    void OnCreate() override;
    void OnFrame() override;
    /// Switches to the see-through shader on the fade's first frame and shows the alpha at share t of the fade.
    void ShowAlpha(float t);

    float currentTime = 0;  // seconds since the fade began, the delay included
    Ref<SpriteRenderer> sprite;
    Ref<Renderer> currentRenderer;
    bool runForward = false;
    bool runBackward = false;
    std::string currentShaderName;
    bool setShader = false;  // the see-through shader is on
};
