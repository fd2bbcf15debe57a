/*
 * Runs a tap-driven talk from the first phrase to the loading of the next scene. `OnStart`
 * launches `Open`, which shows the frame with phrase 0 and turns taps on only after the frame's
 * tween has had time to finish. From then on `interact` moves `id` forward, and the call after the
 * last phrase goes to `stopInteract`, which starts `Close`. `dialogueFinished` is never cleared
 * here, so a talk that has ended can't be opened or advanced again, even after `reset`.
 */
#include "game/scripting/intro_dialogue_controller.h"

#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/ui/tweens.h"
#include "game/core/loading_window_manager.h"
#include "game/ui/framework/talk_frame_component.h"

void IntroDialogueController::Describe(Type<IntroDialogueController>& type) {
    type.Field("phrases", &IntroDialogueController::phrases);
    type.Field("speakers", &IntroDialogueController::speakers);
    type.Field("nextScene", &IntroDialogueController::nextScene);
    type.Field("fade", &IntroDialogueController::fade).Required();
    type.Field("talker", &IntroDialogueController::talker);
    type.Field("listener", &IntroDialogueController::listener);
    type.Field("tweenOffset", &IntroDialogueController::tweenOffset);
    // `OnSimpleTap` is overloaded, so the cast is needed to pick the version without a gesture.
    type.Operation("OnSimpleTap",
                   static_cast<void (IntroDialogueController::*)()>(&IntroDialogueController::OnSimpleTap));
    type.Operation("interact", &IntroDialogueController::interact);
    type.Operation("startInteract", &IntroDialogueController::startInteract);
    type.Operation("stopInteract", &IntroDialogueController::stopInteract);
    type.Operation("reset", &IntroDialogueController::reset);
}

void IntroDialogueController::OnStart() {
    if (speakers.size() < phrases.size()) {
        Log::Warning("[IntroDialogueController] {} phrases but {} speakers: the right speaker says the rest.",
                     phrases.size(), speakers.size());
    }
    StartRoutine(Open());
}

Routine IntroDialogueController::Open() {
    Input::Gestures().OnTap.Remove(
        this, static_cast<void (IntroDialogueController::*)(const Gesture&)>(&IntroDialogueController::OnSimpleTap));
    startInteract();
    const Ref<AnchorOffsetTween> opening = TalkFrameComponent::getInstance()->tweenFrame;
    // The tween's delay counts too: with a delay of 0.5 and a duration of 1, taps are ignored for
    // 1.5 seconds.
    co_await Seconds(opening->delay + opening->duration);
    canInteract = true;
}

void IntroDialogueController::OnSimpleTap(const Gesture& /*gesture*/) {
    OnSimpleTap();
}

void IntroDialogueController::OnSimpleTap() {
    // Only taps pass this gate; the `interact` operation calls the method directly and advances
    // even while the frame is opening.
    if (canInteract) interact();
}

void IntroDialogueController::startInteract() {
    if (dialogueFinished || interacting) return;
    // The frame opens before the first phrase, so that a talk without phrases, which ends at that phrase, closes it.
    TalkFrameComponent::getInstance()->show();
    interact();
    interacting = true;
}

void IntroDialogueController::interact() {
    if (dialogueFinished) return;
    // With three phrases `id` goes from -1 to 0, 1 and 2, and the fourth call ends the talk. With
    // none, -1 < -1 is already false, so the first call ends it.
    if (id < Count(phrases) - 1) {
        ++id;
        // The bounds check comes first, so a phrase beyond the end of `speakers` never reads the
        // list.
        const bool left = id < Count(speakers) && speakers[id];
        TalkFrameComponent::getInstance()->setSpeaks(phrases[id], left);
    } else {
        stopInteract();
        id = -1;
    }
}

void IntroDialogueController::stopInteract() {
    if (dialogueFinished) return;
    TalkFrameComponent::getInstance()->hide();
    StartRoutine(Close());
    dialogueFinished = true;
}

Routine IntroDialogueController::Close() {
    fade->PlayReverse();
    // The fade is only started above, not awaited; this fixed wait is what gives it time before
    // the loading window.
    co_await Seconds(CLOSING_TIME);
    LoadingWindowManager::StartLoadingWindow(nextScene);
}
