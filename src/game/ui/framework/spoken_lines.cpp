/*
 * Shows spoken text in three independent ways: a balloon tweened in over a followed object, a
 * label typed out by character, and a box drawn through the debug interface. The balloon acts only
 * when called and leaves movement to its follower. The other two keep their own progress and
 * advance it in OnFrame, where an idle one returns at once.
 */
#include "game/ui/framework/spoken_lines.h"

#include "engine/debug_gui/debug_panel.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "game/ui/framework/screen_followers.h"

namespace {

constexpr float SENTENCE_REST = 4;    // times the pause after a letter
constexpr Vec2 BUBBLE_MARGIN{5, 20};  // pixels around the text

// In UTF-8 the bytes after a character's first have 10 as their top two bits, so counting the
// other bytes counts characters.
bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

int CharacterCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return !IsContinuationByte(byte); }));
}

/// The bytes of the first `count` characters.
std::size_t BytesOf(std::string_view text, int count) {
    // Steps over whole characters so that a cut never splits one: for "né!" a count of 2 gives 3
    // bytes, as é takes two. A count past the end gives the full size.
    std::size_t end = 0;
    for (int i = 0; i < count && end < text.size(); ++i) {
        ++end;
        while (end < text.size() && IsContinuationByte(text[end])) ++end;
    }
    return end;
}

}  // namespace

void TalkBallonComponent::Describe(Type<TalkBallonComponent>& type) {
    type.Operation("show", &TalkBallonComponent::show).ParameterNames({"message", "target"});
    type.Operation("hide", &TalkBallonComponent::hide);
    type.Operation("reset", &TalkBallonComponent::reset);
}

void TalkBallonComponent::OnCreate() {
    tweenScale = GetComponent<ScaleTween>();
    followTarget = GetComponent<UIFollowTargetCustom>();
    label = GetComponentInChildren<Label>();
}

void TalkBallonComponent::show(std::string_view message, Ref<SceneObject> target) {
    // Without a target the follower's frame does nothing, so the balloon stays where it is.
    followTarget->target = target ? Ref<Transform>(target->GetTransform()) : Ref<Transform>();
    followTarget->SetEnabled(true);
    label->text = message;
    tweenScale->SetEnabled(true);
    tweenScale->PlayForward();
}

void TalkBallonComponent::hide() {
    // The follower is disabled right after this, so the balloon shrinks on the spot, already
    // empty.
    tweenScale->PlayReverse();
    reset();
}

// This leaves the tween alone: called by itself, it empties the balloon without popping it out.
void TalkBallonComponent::reset() {
    label->text.clear();
    followTarget->target = {};
    followTarget->SetEnabled(false);
}

namespace presentation {

void TypewriterEffect::Describe(Type<TypewriterEffect>& type) {
    type.Field("charsPerSecond", &TypewriterEffect::charsPerSecond);
    type.Field("autoDestroy", &TypewriterEffect::autoDestroy);
    type.Field("run", &TypewriterEffect::run);
    type.Operation("play", &TypewriterEffect::play).ParameterNames({"cps"});
}

void TypewriterEffect::play(int cps) {
    mOffset = 0;
    mNextChar = 0;
    charsPerSecond = cps;
    if (mLabel) mLabel->text.clear();
    run = true;
    // Dropping the label tells the next OnFrame to read the text anew. A label already in use was
    // cleared above, so a caller replaying it sets the new text after this call and before that
    // frame.
    mLabel = {};
}

void TypewriterEffect::OnFrame() {
    if (!run) return;
    if (!mLabel) {
        mLabel = GetComponent<Label>();
        // Markup goes off before the text is read, so that tags are laid out as plain characters.
        mLabel->markup = false;
        mText = mLabel->ProcessedText();
    }
    const float now = Time::Real();
    if (mOffset < CharacterCount(mText) && now >= mNextChar) {
        // A speed of zero or less would otherwise break the division below. At 10 characters a
        // second the delay is 0.1 seconds, and 0.4 after a full stop.
        charsPerSecond = std::max(charsPerSecond, 1);
        float delay = 1.0f / static_cast<float>(charsPerSecond);
        const char revealed = mText[BytesOf(mText, mOffset)];
        if (revealed == '.' || revealed == '!' || revealed == '?' || revealed == '\n') delay *= SENTENCE_REST;
        ++mOffset;
        mNextChar = now + delay;
        mLabel->text = mText.substr(0, BytesOf(mText, mOffset));
    }
    // Tested apart from the reveal, so the run ends in the same frame as the last character, and
    // an empty text ends in its first frame.
    if (mOffset >= CharacterCount(mText)) {
        onFinished();
        // Only this component is destroyed; the label keeps the finished text.
        if (autoDestroy) Destroy(Ref<Component>(this));
        run = false;
    }
}

namespace component {

void BubbleSkin::Describe(Type<BubbleSkin>& type) {
    type.Field("box", &BubbleSkin::box);
    type.Field("text", &BubbleSkin::text);
}

void BubblePopupComponent::Describe(Type<BubblePopupComponent>& type) {
    type.Field("skin", &BubblePopupComponent::skin);
    type.Field("showTime", &BubblePopupComponent::showTime);
    type.Operation("ShowBubble", &BubblePopupComponent::ShowBubble).ParameterNames({"str"});
}

void BubblePopupComponent::ShowBubble(std::string_view text) {
    // The clock is left alone: with a showTime of 4, a text replaced after 3 seconds has about 1
    // left.
    str = text;
}

void BubblePopupComponent::OnFrame() {
    if (str.empty()) return;
    bubbleTime += Time::Delta();
    if (bubbleTime > showTime) {
        bubbleTime = 0;
        str.clear();
    }
}

void BubblePopupComponent::OnLateFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (str.empty() || !camera) return;
    const Vec2 textSize = DebugGui::TextSize(str);
    const Vec3 point = camera->WorldToScreenPoint(GetTransform().Position() + Vec3(0, HEIGHT_ABOVE, 0));
    const Vec2 screen = Screen::Size();
    // Nothing is drawn when the anchor point is off screen or behind the camera, but the time in
    // OnFrame still runs.
    if (point.x < 0 || point.x > screen.x || point.y < 0 || point.y > screen.y || point.z < 0) return;
    // The camera measures y from the bottom and the box from the top: on a screen 640 high, 600
    // becomes 40.
    DebugGui::Box({point.x, screen.y - point.y}, textSize + BUBBLE_MARGIN, skin.box, str, skin.text);
}

}  // namespace component

}  // namespace presentation
