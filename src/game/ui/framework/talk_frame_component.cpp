/*
 * Slides a talk frame and its two busts in and out by playing their tweens forward or in reverse,
 * and puts the spoken words on the label. OnStart has to run first, since show, hide and setSpeaks
 * use the tweens and the label without testing them. show brings in the frame alone; setSpeaks
 * then picks the bust, and can also open a hidden frame by itself. Two flags carry the state
 * between calls: whether the frame is out, and whether it has sticks to give back.
 */
#include "game/ui/framework/talk_frame_component.h"

#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "game/core/utils/transform_utils.h"
#include "game/input_camera/input/input_manager.h"

namespace {

constexpr float SLIDE_DURATION = 0.2f;  // seconds

constexpr std::string_view LEFT_TEST_LINE =
    "Conte sempre comigo, sou grande e forte, sempre \n serei seu amigo, Senkaro. \n Confie na sua força. \n Boa "
    "sorte!";
constexpr std::string_view RIGHT_TEST_LINE =
    "Conte comigo também. \n Assim como eu seja agil é rapido. Pense bem antes de agir nas nas situações que irão "
    "ocorrer. \n Seja tático. E forte também, como seu amigo Redevi disse. \n Boa sorte!";

// A child that was not found gives an empty Ref, so GetComponent is never called through it.
Ref<AnchorOffsetTween> TweenOn(const Ref<SceneObject>& object) {
    return object ? object->GetComponent<AnchorOffsetTween>() : Ref<AnchorOffsetTween>();
}

}  // namespace

void TalkFrameComponent::Describe(Type<TalkFrameComponent>& type) {
    type.Field("tweenFrame", &TalkFrameComponent::tweenFrame);
    type.Field("label", &TalkFrameComponent::label);
    type.Field("tweenLeftSpeaker", &TalkFrameComponent::tweenLeftSpeaker);
    type.Field("tweenRightSpeaker", &TalkFrameComponent::tweenRightSpeaker);
    type.Field("currentSpeakerID", &TalkFrameComponent::currentSpeakerID);
    type.Field("hasActionButtonsAnd3DCamera", &TalkFrameComponent::hasActionButtonsAnd3DCamera);
    type.Operation("show", &TalkFrameComponent::show);
    type.Operation("hide", &TalkFrameComponent::hide);
    type.Operation("setSpeaks", &TalkFrameComponent::setSpeaks).ParameterNames({"text", "id"});
}

void TalkFrameComponent::OnCreate() {
    instance = this;
}

void TalkFrameComponent::OnStart() {
    displayed = false;
    // References that are already set are kept; the searches fill only the empty ones.
    if (!tweenFrame) tweenFrame = GetComponent<AnchorOffsetTween>();
    if (!label) label = GetComponentInChildren<Label>();
    if (!tweenLeftSpeaker) tweenLeftSpeaker = TweenOn(TransformUtils::getChildByName(GetObject(), "LeftSpeaker"));
    if (!tweenRightSpeaker) tweenRightSpeaker = TweenOn(TransformUtils::getChildByName(GetObject(), "RightSpeaker"));
    tweenFrame->duration = SLIDE_DURATION;
    tweenLeftSpeaker->duration = SLIDE_DURATION;
    tweenRightSpeaker->duration = SLIDE_DURATION;
}

void TalkFrameComponent::OnFrame() {
    if (Input::KeyPressed(Key::Q)) show();
    if (Input::KeyPressed(Key::W)) hide();
    if (Input::KeyPressed(Key::E)) setSpeaks(LEFT_TEST_LINE, true);
    if (Input::KeyPressed(Key::R)) setSpeaks(RIGHT_TEST_LINE, false);
}

// Enables the busts' tweens but does not play them: no side comes in until setSpeaks chooses one.
void TalkFrameComponent::show() {
    displayed = true;
    tweenFrame->SetEnabled(true);
    tweenLeftSpeaker->SetEnabled(true);
    tweenRightSpeaker->SetEnabled(true);
    tweenFrame->PlayForward();
    HideSticks();
}

void TalkFrameComponent::hide() {
    displayed = false;
    tweenFrame->PlayReverse();
    tweenLeftSpeaker->PlayReverse();
    tweenRightSpeaker->PlayReverse();
    ShowSticks();
}

void TalkFrameComponent::setSpeaks(std::string_view text, bool id) {
    // Only the change from hidden to shown hides the sticks; further lines of the same talk skip
    // this.
    if (!displayed) {
        displayed = true;
        HideSticks();
    }
    label->text = text;
    tweenFrame->PlayForward();
    // The busts get opposite values: true gives Play(true) on the left and Play(false) on the
    // right, so one call swaps the speakers.
    tweenLeftSpeaker->Play(id);
    tweenRightSpeaker->Play(!id);
}

void TalkFrameComponent::HideSticks() {
    const Ref<InputManager> input = InputManager::instance;
    // On a repeated show the sticks already read as hidden, so it returns here and hidSticks stays
    // true.
    if (!hasActionButtonsAnd3DCamera || !input || !input->VirtualJoysticksVisibility()) return;
    input->TurnVirtualJoysticksVisible(false, true);
    hidSticks = true;
}

void TalkFrameComponent::ShowSticks() {
    const Ref<InputManager> input = InputManager::instance;
    // The exchange clears the flag as it reads it, so a second hide leaves the sticks alone. It is
    // evaluated first, so the flag is cleared even when there is no input manager.
    if (!std::exchange(hidSticks, false) || !input) return;
    input->TurnVirtualJoysticksVisible(true, true);
}
