/*
 * Plays a cutscene as a state machine that OnFrame steps once per frame. StartCutscene looks the
 * cutscene up, copies it, starts the music, opens one of two layouts and shows frame 0. From there
 * Advance walks through the frames and their texts, moving on when a tween is no longer enabled or
 * a text's time has run out. The natural end, SkipCutscene and the five-finger touch all leave
 * through Finish, which raises the end event and lets go of the textures. Beside this, FollowLoad
 * turns the progress of a scene load into the status label and the state of the skip button.
 */
#include "game/ui/framework/ui_cutscene_window.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/touch_box.h"
#include "engine/ui/tweens.h"
#include "game/core/loading_scene_manager.h"
#include "game/services/analytics/analytics_manager.h"

namespace Ui {

namespace {

constexpr std::size_t SKIP_ALL_FINGERS = 5;

/// In the 16-bit units that the UTF-8 text would take.
int CharacterCount(std::string_view text) {
    // Continuation bytes (10xxxxxx) add nothing, so each character is counted at its lead byte. A
    // lead byte from 0xF0 up starts a four-byte sequence, which takes two 16-bit units: "é" (C3
    // A9) counts 1, an emoji (F0 ...) counts 2.
    int count = 0;
    for (const unsigned char byte : text) {
        const bool continues = (byte & 0xC0) == 0x80;
        if (!continues) count += byte >= 0xF0 ? 2 : 1;
    }
    return count;
}

// Seconds for which a text is held. Twenty characters give 20 * 0.07 = 1.4; up to 14 characters
// come out below 1 and are raised to the minimum.
float TextTime(std::string_view text) {
    return std::max(static_cast<float>(CharacterCount(text)) * UICutsceneWindow::TIME_PER_CHARS,
                    UICutsceneWindow::MIN_TIME_TEXT);
}

/// Leaves the picture empty when there is no such file.
bool LoadInto(Picture& picture, const std::string& filename) {
    // The old texture is let go before the new one is looked up, so that ReleaseUnused can drop it
    // and the two need not be in memory together.
    picture.texture = nullptr;
    Service<Content>().ReleaseUnused();
    picture.texture = Resource<Texture>::Find("HUD/Cutscenes/" + filename);
    return static_cast<bool>(picture.texture);
}

void PlayFromBeginning(Tween& tween) {
    // The same tweens are also played in reverse, so one may stand at either end when it is needed
    // again.
    tween.ResetToBeginning();
    tween.PlayForward();
}

}  // namespace

void UICutsceneWindow::Frame::Describe(Type<Frame>& type) {
    type.Field("imageFilename", &Frame::imageFilename);
    type.Field("startPosition", &Frame::startPosition);
    type.Field("endPosition", &Frame::endPosition);
    type.Field("parallaxY", &Frame::parallaxY);
    type.Field("texts", &Frame::texts).Inline();
}

void UICutsceneWindow::Cutscene::Describe(Type<Cutscene>& type) {
    type.Field("id", &Cutscene::id);
    type.Field("isNightmareCutscene", &Cutscene::isNightmareCutscene);
    type.Field("audioFilename", &Cutscene::audioFilename);
    type.Field("backgroundFilename", &Cutscene::backgroundFilename);
    type.Field("frames", &Cutscene::frames).Inline();
}

void UICutsceneWindow::Describe(Type<UICutsceneWindow>& type) {
    type.Base<UIBaseWindow>();
    type.Field("allCutscene", &UICutsceneWindow::allCutscene);
    // The references marked Required are used in this class without a null test.
    type.Field("backgroundImage", &UICutsceneWindow::backgroundImage).Required();
    type.Field("containerGeneralCutscene", &UICutsceneWindow::containerGeneralCutscene).Required();
    type.Field("currentGeneralImage", &UICutsceneWindow::currentGeneralImage).Required();
    type.Field("currentGeneralText", &UICutsceneWindow::currentGeneralText).Required();
    type.Field("cutsceneFadeAlphaTween", &UICutsceneWindow::cutsceneFadeAlphaTween).Required();
    type.Field("parallaxPositionTween", &UICutsceneWindow::parallaxPositionTween).Required();
    type.Field("containerOzarenCutscene", &UICutsceneWindow::containerOzarenCutscene).Required();
    type.Field("currentOzarenImage", &UICutsceneWindow::currentOzarenImage).Required();
    type.Field("currentOzarenText", &UICutsceneWindow::currentOzarenText).Required();
    type.Field("wallPositionTween", &UICutsceneWindow::wallPositionTween).Required();
    type.Field("wallTexture", &UICutsceneWindow::wallTexture).Required();
    type.Field("loadingScreen", &UICutsceneWindow::loadingScreen).Required();
    type.Field("statusObject", &UICutsceneWindow::statusObject).Required();
    type.Field("gameStatusLabel", &UICutsceneWindow::gameStatusLabel).Required();
    type.Field("skipButton", &UICutsceneWindow::skipButton).Required();
    type.Field("messageForLoading", &UICutsceneWindow::messageForLoading);
    type.Field("messageForGameReady", &UICutsceneWindow::messageForGameReady);
    type.Operation("SkipCutscene", &UICutsceneWindow::SkipCutscene);
    type.Operation("OnTextSkiped", &UICutsceneWindow::OnTextSkiped);
}

void UICutsceneWindow::OnCreate() {
    currentAudio = GetComponent<AudioSource>();
    for (const Cutscene& cutscene : allCutscene) {
        // The first cutscene with an id is kept; a later one with the same id is only reported and
        // can never be started.
        if (cutsceneDictionary.TryAdd(cutscene.id, cutscene)) continue;
        Log::Warning("[UICutsceneWindow] Has two cutscenes with same id.");
    }
    // Kept now because StartPan overwrites `from` for each frame.
    parallaxStartPosition = parallaxPositionTween->from;
    // Forced, because the status is NONE already and the widgets would otherwise keep the state
    // they have in the scene.
    SetGameStatus(GameStatusLabels::NONE, true);
}

void UICutsceneWindow::OnFrame() {
    Advance();
    // If Advance has just finished the cutscene, IsPlaying is false here and Finish does not run a
    // second time.
    WatchForFiveFingers();
    if (isLoadCutscene && updateGameStatusDuringLoad) FollowLoad();
}

void UICutsceneWindow::StartCutscene(CutsceneEnum id, bool showSkipButtonFromBeginning, bool isLoadCutsceneParam) {
    AnalyticsManager::TrackInitialCodeFlow(12, "12) On Start of Cutscene.");
    isLoadCutscene = isLoadCutsceneParam;
    const Cutscene* cutscene = cutsceneDictionary.Find(id);
    // An unknown id or a cutscene without frames starts nothing, and OnCutsceneEnd is not raised
    // for it. The test for frames is also what makes frame 0 valid in ShowFrame.
    if (!cutscene || cutscene->frames.empty()) {
        return Log::Warning("[UICutsceneWindow] Not exist cutscene with this id {}", EnumName(id));
    }
    // This must come before OpenLayout and ShowFrame, since the choice of layout and the current
    // frame are both read from this copy.
    currentCutscene = *cutscene;
    PlayAudio();
    const std::string& background = currentCutscene.backgroundFilename;
    if (!background.empty() && !LoadInto(*backgroundImage, background)) {
        Log::Error("[UICutsceneWindow] Could not load background image for {}", background);
    }
    OpenLayout();
    ShowFrame(0);
    if (showSkipButtonFromBeginning) {
        SetGameStatus(GameStatusLabels::GAME_READY, true);
        // Without this FollowLoad would replace the ready status on the next frame and disable the
        // skip button again.
        updateGameStatusDuringLoad = false;
    }
}

void UICutsceneWindow::PlayAudio() {
    const std::string& name = currentCutscene.audioFilename;
    // Cleared first, so that a cutscene without music does not keep the clip of the one before.
    currentAudio->SetClip(nullptr);
    if (name.empty()) return;
    currentAudio->SetClip(Resource<AudioClip>::Find("Music/" + name));
    if (!currentAudio->Clip()) Log::Error("[UICutsceneWindow] Could not load audio clip: {}", name);
    currentAudio->Play();
}

void UICutsceneWindow::OpenLayout() {
    containerGeneralCutscene->SetActive(IsGeneralCutscene());
    containerOzarenCutscene->SetActive(!IsGeneralCutscene());
    currentText = IsGeneralCutscene() ? currentGeneralText : currentOzarenText;
    currentText->SetAlpha(0);
    // Without this tween the cutscene still runs: ShowText sets the text fully visible at once,
    // and TEXT_FADE_OUT ends on the next step.
    textAlphaTween = currentText->GetComponent<AlphaTween>();
    if (!textAlphaTween) return Log::Error("[UICutsceneWindow] Could not get the alpha tween of the cutscene's text.");
    // A skip may have left it running.
    textAlphaTween->SetEnabled(false);
}

Tween& UICutsceneWindow::FrameTween() const {
    if (IsGeneralCutscene()) return *cutsceneFadeAlphaTween;
    return *wallPositionTween;
}

void UICutsceneWindow::ShowFrame(int index) {
    currentFrameIndex = index;
    currentFrameTextIndex = 0;
    const Frame& frame = CurrentFrame();
    // The wall is the same for every frame, so it is loaded only when absent. Finish empties it,
    // and the next cutscene on the wall loads it again.
    if (!IsGeneralCutscene() && !wallTexture->texture && !LoadInto(*wallTexture, "wall")) {
        Log::Error("[UICutsceneWindow] Could not load wall texture for Cutscene.");
    }
    if (!LoadInto(IsGeneralCutscene() ? *currentGeneralImage : *currentOzarenImage, frame.imageFilename)) {
        Log::Error("[UICutsceneWindow] Could not load texture for cutscene: {}", frame.imageFilename);
    }
    // Started only after the new picture is in place, so the frame never comes in with the old
    // one.
    PlayFromBeginning(FrameTween());
    if (IsGeneralCutscene()) StartPan(frame);
    SetCutsceneState(CutsceneState::BLACK_FADE_OUT);
}

void UICutsceneWindow::StartPan(const Frame& frame) {
    PositionTween& pan = *parallaxPositionTween;
    const int axis = frame.parallaxY ? 1 : 0;
    // Both ends are reset in full, because the previous frame may have panned along the other
    // axis. Only the chosen axis then differs between them.
    pan.from = pan.to = parallaxStartPosition;
    pan.from[axis] = frame.startPosition;
    pan.to[axis] = frame.endPosition;
    // Two fades for the picture, then the holding time and two fades for each text. Texts of 20
    // and 5 characters give 2 + (1.4 + 2) + (1 + 2) = 8.4 seconds.
    pan.duration = 2 * FADE_TIME;
    for (const std::string& text : frame.texts) pan.duration += TextTime(text) + 2 * FADE_TIME;
    PlayFromBeginning(pan);
}

void UICutsceneWindow::ShowText(int index) {
    currentFrameTextIndex = index;
    currentText->text = CurrentFrame().texts.at(index);
    currentText->SetAlpha(textAlphaTween ? 0 : 1);
    // The time starts together with the fade-in, so the fade is part of the hold and not added to
    // it.
    currentTime = TextTime(currentText->text);
    if (textAlphaTween) PlayFromBeginning(*textAlphaTween);
    SetCutsceneState(CutsceneState::TEXT_FADE_IN);
}

void UICutsceneWindow::FadeTextOut() {
    if (textAlphaTween) textAlphaTween->PlayReverse();
    SetCutsceneState(CutsceneState::TEXT_FADE_OUT);
}

void UICutsceneWindow::LeaveFrame() {
    FrameTween().PlayReverse();
    SetCutsceneState(CutsceneState::BLACK_FADE_IN);
}

// Takes at most one step per call. An enabled tween counts as still running, and each step sets
// the next state through the method it calls.
void UICutsceneWindow::Advance() {
    switch (cutsceneState) {
        case CutsceneState::BLACK_FADE_OUT:
            if (FrameTween().IsEnabled()) return;
            // A frame without texts leaves as soon as it has fully come in.
            return CurrentFrame().texts.empty() ? LeaveFrame() : ShowText(0);
        case CutsceneState::TEXT_FADE_IN:
            currentTime -= Time::Delta();
            if (currentTime <= 0) FadeTextOut();
            return;
        case CutsceneState::TEXT_FADE_OUT:
            if (textAlphaTween && textAlphaTween->IsEnabled()) return;
            return IsLastText() ? LeaveFrame() : ShowText(currentFrameTextIndex + 1);
        case CutsceneState::BLACK_FADE_IN:
            if (FrameTween().IsEnabled()) return;
            if (!IsLastFrame()) return ShowFrame(currentFrameIndex + 1);
            Finish();
            return AnalyticsManager::TrackInitialCodeFlow(13, "13) Cutscene is over!");
        case CutsceneState::NONE:
        case CutsceneState::DONE: return;
    }
}

void UICutsceneWindow::OnTextSkiped() {
    // The state test ignores taps while the text is already fading out; the alpha test keeps a
    // quick second tap from passing over a line that has only begun to appear.
    if (cutsceneState == CutsceneState::TEXT_FADE_IN && currentText->Alpha() > 0.5f) FadeTextOut();
}

void UICutsceneWindow::SkipCutscene() {
    // Keeps a press before the start or after the end from raising OnCutsceneEnd again.
    if (!IsPlaying()) return;
    Finish();
    AnalyticsManager::TrackInitialCodeFlow(13, "13_1) Cutscene Skipped");
}

void UICutsceneWindow::WatchForFiveFingers() {
    // Exactly five touches count; a frame with four or six is passed over.
    if (!IsPlaying() || Input::Touches().size() != SKIP_ALL_FINGERS) return;
    if (!skipAllStartTime) skipAllStartTime = Time::Real();
    if (Time::Real() - *skipAllStartTime > SKIP_ALL_TIME) Finish();
}

void UICutsceneWindow::FollowLoad() {
    const Ref<LoadingSceneManager> loader = LoadingSceneManager::instance;
    if (!loader || !loader->IsLoading()) return SetGameStatus(GameStatusLabels::NONE, false);
    // A load that has stopped moving is waiting for its activation.
    const float progress = loader->GetLoadingProgress();
    // Progress is compared with the previous frame's. Going from 0.4 to 0.9 means loading; 0.9
    // read again means ready, and the flag turned false stops OnFrame from calling this any more.
    updateGameStatusDuringLoad = std::exchange(lastProgress, progress) != progress;
    SetGameStatus(updateGameStatusDuringLoad ? GameStatusLabels::LOADING : GameStatusLabels::GAME_READY, false);
}

void UICutsceneWindow::SetGameStatus(GameStatusLabels status, bool forceUpdate) {
    // The new status is stored in either case; `forceUpdate` only decides whether the widgets are
    // written again when it is unchanged.
    if (std::exchange(gameStatus, status) == status && !forceUpdate) return;
    const bool isReady = status == GameStatusLabels::GAME_READY;
    const bool isShown = status != GameStatusLabels::NONE;
    gameStatusLabel->text = !isShown ? "" : isReady ? messageForGameReady : messageForLoading;
    skipButton->SetEnabled(isReady);
    statusObject->SetActive(isShown);
}

void UICutsceneWindow::Finish() {
    // Set before the event is raised, so that a listener calling SkipCutscene finds nothing
    // playing.
    SetCutsceneState(CutsceneState::DONE);
    skipAllStartTime.reset();
    currentAudio->Stop();
    containerGeneralCutscene->SetActive(false);
    containerOzarenCutscene->SetActive(false);
    OnCutsceneEnd();
    for (const Ref<Picture>& picture : {currentGeneralImage, currentOzarenImage, backgroundImage, wallTexture}) {
        picture->texture = nullptr;
    }
    // Last, because the textures can only count as unused once the pictures have let go of them.
    Service<Content>().ReleaseUnused();
}

}  // namespace Ui
