#pragma once

#include <array>

#include "game/core/level_end/victory_manager.h"
#include "game/ui/framework/ui_base_window.h"

class Animator;
class Button;
class Label;
class Picture;
class ProgressBar;
class Sprite;
class WidthTween;

namespace Ui {

/// One statistic row of the victory window: a check box, a progress bar or a plain value, with its experience.
/// Every element starts hidden.
class UIVictoryLine : public Component {
public:
    static void Describe(Type<UIVictoryLine>& type);

    void AddStatisticLineCheckBoxOnLine(const std::string& name, bool isChecked, int xp);
    void AddStatisticLineProgressBarOnLine(const std::string& name, float current, float max, int xp);
    void AddStatisticLineSimpleOnLine(const std::string& name, int value, int xp);

    Ref<Label> nameLabel;
    Ref<Label> partialXp;
    Ref<SceneObject> checkbox;
    Ref<SceneObject> checkMark;            // only ever switched on
    Ref<ProgressBar> checkboxProgressBar;  // 0 or 1
    Ref<Label> fraction;
    Ref<ProgressBar> progressBar;

private:
    void ShowNameAndXp(const std::string& name, int xp) const;
};

/// The level-complete screen: the hero posing, three big stars that appear one after another, the three star
/// challenges, a line per statistic with its experience, the experience adjustment, the total, and Continue and
/// Replay. The victory manager opens and fills it once a level and acts on its buttons.
class UIVictoryWindow : public UIBaseWindow {
public:
    using ReachedStarState = VictoryManager::ReachedStarState;
    static constexpr int STARS = 3;
    static constexpr float STAR_WAIT_RATIO = 0.8f;  // of the first star's width tween, between two stars

    static void Describe(Type<UIVictoryWindow>& type);

    void Initialize() override;
    void Show() override;
    void Close() override;

    void ButtonContinueOnClick();
    void ButtonReplayOnClick();
    void SetXpAjustment(int percent);
    void SetStars(ReachedStarState first, ReachedStarState second, ReachedStarState third,
                  const std::string& firstStarText, const std::string& secondStarText,
                  const std::string& thirdStarText);
    void AddStaticLineCheckBox(const std::string& name, int current, int total, int xp);
    void AddStaticLineProgressBar(const std::string& name, int current, int max, int xp);
    void AddStatisticLineSimple(const std::string& name, int value, int xp);
    void SetTotalXp(int totalXp);

    Ref<Animator> fakeCharacterAnimator;  // the posing hero; shown only while the window is open
    Ref<SceneObject> fakeCharacterCamera;
    Ref<Button> buttonReplay;
    Ref<Button> buttonContinue;
    Ref<Label> totalXpLabel;
    std::vector<Ref<Sprite>> bigStars;  // each with a width tween
    std::vector<Ref<SceneObject>> bigStarsFx;
    std::vector<Ref<SceneObject>> smallStars;
    Color reachedStarLabelColor = Color::WHITE;
    std::vector<Ref<Label>> starsLabel;
    std::vector<Ref<UIVictoryLine>> line;  // used in order
    std::string textureCharacterFilename;  // under HUD/
    Ref<Picture> characterTexture;
    Ref<Picture> fakeCharacterPicture;  // where the posing hero's camera draws
    Ref<SceneObject> xpAjustmentContainer;
    Ref<Label> xpAjustmentLabel;
    Callback<void()> OnOutsideButtonReplayClick;
    Callback<void()> OnOutsideButtonContinueClick;

    std::vector<Ref<WidthTween>> bigStarsWidthTween;
    ReachedStarState firstReachedStarState = ReachedStarState::NotReached;
    ReachedStarState secondReachedStarState = ReachedStarState::NotReached;
    ReachedStarState thirdReachedStarState = ReachedStarState::NotReached;
    int currentLine = 0;  // the next free row

private:
    void OnCreate() override;

    /// The posing hero and its camera come from the scene's fake-character controller when the layout names none.
    void TakeFakeCharacter();
    void SetFakeCharacterVisible(bool visible) const;
    std::array<ReachedStarState, STARS> StarStates() const;
    Routine BigStarsSequence();
    Ref<UIVictoryLine> NextLine();

    RoutineHandle bigStarsRoutine;
};

}  // namespace Ui

/// An older, simpler statistic row: a percentage or an on/off state. Nothing fills it.
class VictoryLineController : public Component {
public:
    static void Describe(Type<VictoryLineController>& type);

    void drawPercentage(const std::string& title, int currentValue, int maxValue, int percentage, int xp);
    void drawState(const std::string& title, bool state);

    Ref<SceneObject> percentageLine;
    Ref<SceneObject> stateLine;
    Ref<SceneObject> toggleSelection;
    Ref<Label> toggleTitle;
    Ref<Label> percentageTitle;
    Ref<Label> percentageValues;
    Ref<Label> xpValue;
    Ref<ProgressBar> bar;  // optional
};
