#pragma once

#include "game/scripting/cutscene_enum.h"
#include "game/ui/framework/ui_base_window.h"

class AlphaTween;
class AudioSource;
class Label;
class Picture;
class PositionTween;
class TouchBox;
class Tween;

namespace Ui {

/// Plays a cutscene: still pictures, each with lines of text, over music. A picture either fills the screen and pans,
/// or slides in on a wall. While the cutscene covers a scene load, the window also tells how that is going.
class UICutsceneWindow : public UIBaseWindow {
public:
    struct Frame {
        static void Describe(Type<Frame>& type);

        std::string imageFilename;  // under HUD/Cutscenes/
        float startPosition = 0;    // of the pan, in layout pixels
        float endPosition = 0;
        bool parallaxY = false;  // pans along y instead of x
        std::vector<std::string> texts;
    };

    struct Cutscene {
        static void Describe(Type<Cutscene>& type);

        CutsceneEnum id{};
        bool isNightmareCutscene = false;  // takes the full-screen layout
        std::string audioFilename;         // under Music/
        std::string backgroundFilename;
        std::vector<Frame> frames;
    };

    /// The black fades out as a frame appears, and in as it leaves.
    enum class CutsceneState { NONE, BLACK_FADE_IN, TEXT_FADE_IN, TEXT_FADE_OUT, BLACK_FADE_OUT, DONE };
    enum class GameStatusLabels { NONE, LOADING, GAME_READY };

    // In seconds.
    static constexpr float TIME_PER_CHARS = 0.07f;
    static constexpr float MIN_TIME_TEXT = 1;
    static constexpr float FADE_TIME = 1;
    static constexpr float SKIP_ALL_TIME = 1;

    static void Describe(Type<UICutsceneWindow>& type);

    void StartCutscene(CutsceneEnum id, bool showSkipButtonFromBeginning, bool isLoadCutsceneParam);
    void ShowLoadingScreen() const { loadingScreen->SetActive(true); }
    void SkipCutscene();
    /// Moves on from a line of text that is more than half visible.
    void OnTextSkiped();

    void SetGameStatus(GameStatusLabels status, bool forceUpdate);
    void SetCutsceneState(CutsceneState state) { cutsceneState = state; }
    bool IsLastText() const { return currentFrameTextIndex + 1 >= Count(CurrentFrame().texts); }
    bool IsLastFrame() const { return currentFrameIndex + 1 >= Count(currentCutscene.frames); }

    Event<> OnCutsceneEnd;  // once, whether it was played through or skipped
    std::vector<Cutscene> allCutscene;
    Ref<Picture> backgroundImage;

    Ref<SceneObject> containerGeneralCutscene;
    Ref<Picture> currentGeneralImage;
    Ref<Label> currentGeneralText;
    Ref<AlphaTween> cutsceneFadeAlphaTween;
    Ref<PositionTween> parallaxPositionTween;

    Ref<SceneObject> containerOzarenCutscene;
    Ref<Picture> currentOzarenImage;
    Ref<Label> currentOzarenText;
    Ref<PositionTween> wallPositionTween;
    Ref<Picture> wallTexture;

    Ref<SceneObject> loadingScreen;
    Ref<SceneObject> statusObject;
    Ref<Label> gameStatusLabel;
    Ref<TouchBox> skipButton;
    std::string messageForLoading = "Now Loading...";
    std::string messageForGameReady = "Game Ready!";

private:
    void OnCreate() override;
    void OnFrame() override;

    bool IsPlaying() const { return cutsceneState != CutsceneState::NONE && cutsceneState != CutsceneState::DONE; }
    bool IsGeneralCutscene() const { return currentCutscene.isNightmareCutscene; }
    const Frame& CurrentFrame() const { return currentCutscene.frames.at(currentFrameIndex); }
    /// What brings a frame in and takes it away: the black fade, or the wall's slide.
    Tween& FrameTween() const;

    void PlayAudio();
    void OpenLayout();
    void ShowFrame(int index);
    void StartPan(const Frame& frame);
    void ShowText(int index);
    void FadeTextOut();
    void LeaveFrame();
    void Advance();
    void WatchForFiveFingers();
    void FollowLoad();
    void Finish();

    OrderedMap<CutsceneEnum, Cutscene> cutsceneDictionary;
    Cutscene currentCutscene;
    CutsceneState cutsceneState = CutsceneState::NONE;
    int currentFrameIndex = 0;
    int currentFrameTextIndex = 0;
    float currentTime = 0;  // seconds for which the text still holds
    Ref<Label> currentText;
    Ref<AlphaTween> textAlphaTween;
    Ref<AudioSource> currentAudio;
    Vec3 parallaxStartPosition;
    std::optional<float> skipAllStartTime;  // real time of the first five-finger touch

    bool isLoadCutscene = false;
    bool updateGameStatusDuringLoad = true;
    GameStatusLabels gameStatus = GameStatusLabels::NONE;
    float lastProgress = 0;
};

}  // namespace Ui
