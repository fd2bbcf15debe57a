#pragma once

#include "engine/core.h"

class Label;
class ScaleTween;
class UIFollowTargetCustom;

// Small pieces that show spoken lines. Designers place them and bind their operations.

/// A speech balloon that follows a scene object on the screen and pops in and out.
class TalkBallonComponent : public Component {
public:
    static void Describe(Type<TalkBallonComponent>& type);

    void show(std::string_view message, Ref<SceneObject> target);
    /// Pops out, and lets go of the text and the target at once.
    void hide();
    void reset();

    // All three are its own object's.
    Ref<ScaleTween> tweenScale;
    Ref<UIFollowTargetCustom> followTarget;
    Ref<Label> label;

private:
    void OnCreate() override;
};

namespace presentation {

/// Reveals its label's text one character at a time, in real time, with a longer rest after the end of a sentence
/// or a line. It types the text that the label holds in the first frame after `play`, and shows it literally.
class TypewriterEffect : public Component {
public:
    static void Describe(Type<TypewriterEffect>& type);

    /// Starts again from nothing, at that speed.
    void play(int cps);

    int charsPerSecond = 140;  // at least 1; at most one character shows per frame
    bool autoDestroy = false;  // goes away once the text is whole
    Event<> onFinished;
    bool run = false;

private:
    void OnFrame() override;

    Ref<Label> mLabel;
    std::string mText;    // as laid out, with a line break where each line wraps
    int mOffset = 0;      // characters shown
    float mNextChar = 0;  // real seconds since launch
};

namespace component {

/// The look of a bubble.
struct BubbleSkin {
    static void Describe(Type<BubbleSkin>& type);

    Color box{0.106f, 0.102f, 0.09f, 0.85f};  // ink
    Color text{0.949f, 0.91f, 0.835f, 1};     // paper
};

/// A box of text over its object for a few seconds, drawn as a debug screen is.
class BubblePopupComponent : public Component {
public:
    static constexpr float HEIGHT_ABOVE = 4;  // units over the object's origin

    static void Describe(Type<BubblePopupComponent>& type);

    /// Its time goes on from where it is: a bubble shown again soon goes sooner.
    void ShowBubble(std::string_view text);
    const std::string& Text() const { return str; }

    BubbleSkin skin;
    float showTime = 4;  // scaled seconds

private:
    void OnFrame() override;
    /// Draws it, after every `OnFrame` has had its say.
    void OnLateFrame() override;

    std::string str;  // empty while nothing shows
    float bubbleTime = 0;
};

}  // namespace component

}  // namespace presentation
