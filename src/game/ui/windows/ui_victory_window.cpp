/*
 * Fills and runs the screen shown when a level is won. Show resets the row counter, sets up the
 * posing hero and loads the character picture; after that the caller adds statistics, and each Add
 * call takes the next row through NextLine and has it switch on the widgets it needs. SetStars
 * stores the three star states and starts a routine that reveals the big stars in real time. Both
 * button handlers lock the window before they call out. At the end stands a separate, simpler row
 * type that the window does not use.
 */
#include "game/ui/windows/ui_victory_window.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tweens.h"
#include "game/core/utils/convert_utils.h"
#include "game/input_camera/effects/character_fake_controller.h"
#include "game/input_camera/input/input_manager.h"
#include "game/ui/framework/ui_switches.h"

namespace Ui {

namespace {

// Both names must match the animator's own: the first is the bool that Show sets, the second is
// compared whole, layer name included, with the path of the current state.
constexpr char VICTORY_PARAMETER[] = "Victory";
constexpr std::string_view AT_EASE_STATE = "Base Layer.Idle";

}  // namespace

// A row.

void UIVictoryLine::Describe(Type<UIVictoryLine>& type) {
    // Each widget is Required because the methods below use it without a null test of their own.
    type.Field("nameLabel", &UIVictoryLine::nameLabel).Required();
    type.Field("partialXp", &UIVictoryLine::partialXp).Required();
    type.Field("checkbox", &UIVictoryLine::checkbox).Required();
    type.Field("checkMark", &UIVictoryLine::checkMark).Required();
    type.Field("checkboxProgressBar", &UIVictoryLine::checkboxProgressBar).Required();
    type.Field("fraction", &UIVictoryLine::fraction).Required();
    type.Field("progressBar", &UIVictoryLine::progressBar).Required();
}

// The step shared by all three kinds of row. It can be const because only the objects behind the
// references change, not the references themselves.
void UIVictoryLine::ShowNameAndXp(const std::string& name, int xp) const {
    // Rows wait hidden, so that a list shows only those filled.
    GetObject().SetActive(true);
    SetActive(nameLabel, true);
    nameLabel->text = name;
    SetActive(partialXp, true);
    partialXp->text = FormatGrouped(xp);
}

// A yes-or-no statistic. The small bar has just two positions here, full for checked and empty for
// unchecked.
void UIVictoryLine::AddStatisticLineCheckBoxOnLine(const std::string& name, bool isChecked, int xp) {
    ShowNameAndXp(name, xp);
    SetActive(checkbox, true);
    SetActive(checkboxProgressBar, true);
    checkboxProgressBar->SetValue(isChecked ? 1.0f : 0.0f);
    if (isChecked) SetActive(checkMark, true);
}

void UIVictoryLine::AddStatisticLineProgressBarOnLine(const std::string& name, float current, float max, int xp) {
    ShowNameAndXp(name, xp);
    SetActive(fraction, true);
    fraction->text = ConvertUtils::ToText(current) + "/" + ConvertUtils::ToText(max);
    SetActive(progressBar, true);
    // The bar takes a fraction: 3 of 4 gives 0.75. A max of zero or less gives an empty bar
    // instead of a division by zero.
    progressBar->SetValue(max > 0 ? current / max : 0.0f);
}

// A bare number reuses the fraction label, so this kind of row has no bar and no second figure.
void UIVictoryLine::AddStatisticLineSimpleOnLine(const std::string& name, int value, int xp) {
    ShowNameAndXp(name, xp);
    SetActive(fraction, true);
    fraction->text = ConvertUtils::ToText(value);
}

// The window.

void UIVictoryWindow::Describe(Type<UIVictoryWindow>& type) {
    type.Base<UIBaseWindow>();
    // References without Required may be missing from a layout, so code that dereferences them has
    // to test them first, as Show and BigStarsSequence do.
    type.Field("fakeCharacterAnimator", &UIVictoryWindow::fakeCharacterAnimator);
    type.Field("fakeCharacterCamera", &UIVictoryWindow::fakeCharacterCamera);
    type.Field("buttonReplay", &UIVictoryWindow::buttonReplay).Required();
    type.Field("buttonContinue", &UIVictoryWindow::buttonContinue).Required();
    type.Field("totalXpLabel", &UIVictoryWindow::totalXpLabel).Required();
    type.Field("bigStars", &UIVictoryWindow::bigStars);
    type.Field("bigStarsFx", &UIVictoryWindow::bigStarsFx);
    type.Field("smallStars", &UIVictoryWindow::smallStars);
    type.Field("reachedStarLabelColor", &UIVictoryWindow::reachedStarLabelColor);
    type.Field("starsLabel", &UIVictoryWindow::starsLabel);
    type.Field("line", &UIVictoryWindow::line);
    type.Field("textureCharacterFilename", &UIVictoryWindow::textureCharacterFilename);
    type.Field("characterTexture", &UIVictoryWindow::characterTexture);
    type.Field("fakeCharacterPicture", &UIVictoryWindow::fakeCharacterPicture);
    type.Field("xpAjustmentContainer", &UIVictoryWindow::xpAjustmentContainer).Required();
    type.Field("xpAjustmentLabel", &UIVictoryWindow::xpAjustmentLabel).Required();
    type.Operation("ButtonContinueOnClick", &UIVictoryWindow::ButtonContinueOnClick);
    type.Operation("ButtonReplayOnClick", &UIVictoryWindow::ButtonReplayOnClick);
}

// Looks up each star's width tween once and keeps it under the star's own index. A missing star
// still adds an empty entry; without it the tweens after the gap would belong to the wrong stars.
void UIVictoryWindow::OnCreate() {
    bigStarsWidthTween.clear();
    for (const Ref<Sprite>& star : bigStars) {
        bigStarsWidthTween.push_back(star ? star->GetComponent<WidthTween>() : Ref<WidthTween>());
    }
}

void UIVictoryWindow::Initialize() {
    UIBaseWindow::Initialize();
    // The big stars start hidden, and BigStarsSequence later switches on those that were earned.
    for (const Ref<Sprite>& star : bigStars) SetActive(star, false);
    SetFakeCharacterVisible(false);
}

void UIVictoryWindow::Show() {
    if (const Ref<InputManager> input = InputManager::instance) input->TurnVirtualJoysticksVisible(false, true);
    UIBaseWindow::Show();
    // Rows are handed out from the first again, so statistics must be added after Show; lines
    // added before it would be overwritten by those that follow.
    currentLine = 0;
    buttonContinue->SetEnabled(true);
    buttonReplay->SetEnabled(false);
    // Has to precede the next call, which can only show the animator, camera and picture that are
    // already referred to.
    TakeFakeCharacter();
    SetFakeCharacterVisible(true);
    if (fakeCharacterAnimator) {
        fakeCharacterAnimator->SetBool(VICTORY_PARAMETER, true);
        // From at ease he flourishes; a stand-in that a defeat window of this level left kneeling or lying down
        // takes the pose at once instead.
        const Ref<CharacterFakeController> fake = CharacterFakeController::instance;
        if (fake && fakeCharacterAnimator->CurrentStatePath() != AT_EASE_STATE) fake->victoryScreenPose();
    }
    // Close drops the texture, so each opening loads it again, while one that is still in place is
    // kept.
    if (characterTexture && !characterTexture->texture) {
        // A picture that cannot be found leaves the frame empty.
        characterTexture->texture = Resource<Texture>::Find("HUD/" + textureCharacterFilename);
    }
}

// Gives up the picture, locks the buttons and hides the hero and the adjustment before the base
// class closes the window. The joysticks that Show hid come back last.
void UIVictoryWindow::Close() {
    if (characterTexture) characterTexture->texture = nullptr;
    DisableInteraction();
    SetFakeCharacterVisible(false);
    SetActive(xpAjustmentContainer, false);
    UIBaseWindow::Close();
    if (const Ref<InputManager> input = InputManager::instance) input->TurnVirtualJoysticksVisible(true, true);
}

void UIVictoryWindow::TakeFakeCharacter() {
    if (const Ref<CharacterFakeController> fake = CharacterFakeController::instance) {
        fake->LendTo(fakeCharacterAnimator, fakeCharacterCamera, fakeCharacterPicture);
    }
}

// The animator is tested here because its object is reached through it; the other two references
// are handed over as they are.
void UIVictoryWindow::SetFakeCharacterVisible(bool visible) const {
    if (fakeCharacterAnimator) fakeCharacterAnimator->GetObject().SetActive(visible);
    SetActive(fakeCharacterCamera, visible);
    SetActive(fakeCharacterPicture, visible);
}

// Once a choice is made, both buttons and the window's interaction go off before the callback
// runs. A second press, or a press on the other button, then stops at the first test, and a
// callback that closes the window finds it already locked.
void UIVictoryWindow::ButtonContinueOnClick() {
    if (!InteractionEnabled()) return;
    buttonContinue->SetEnabled(false);
    buttonReplay->SetEnabled(false);
    DisableInteraction();
    OnOutsideButtonContinueClick();
}

// Locks in the same order as Continue, so that just one of the two callbacks answers an opening.
void UIVictoryWindow::ButtonReplayOnClick() {
    if (!InteractionEnabled()) return;
    buttonContinue->SetEnabled(false);
    buttonReplay->SetEnabled(false);
    DisableInteraction();
    OnOutsideButtonReplayClick();
}

// The container is switched on only here and goes off in Close, so a level without an adjustment
// shows none. A percent of 50 reads "50%".
void UIVictoryWindow::SetXpAjustment(int percent) {
    SetActive(xpAjustmentContainer, true);
    xpAjustmentLabel->text = ConvertUtils::ToText(percent) + "%";
}

std::array<UIVictoryWindow::ReachedStarState, UIVictoryWindow::STARS> UIVictoryWindow::StarStates() const {
    return {firstReachedStarState, secondReachedStarState, thirdReachedStarState};
}

void UIVictoryWindow::SetStars(ReachedStarState first, ReachedStarState second, ReachedStarState third,
                               const std::string& firstStarText, const std::string& secondStarText,
                               const std::string& thirdStarText) {
    // The states are stored before the routine starts, because BigStarsSequence takes them from
    // these fields and not from arguments.
    firstReachedStarState = first;
    secondReachedStarState = second;
    thirdReachedStarState = third;
    // Stops a sequence that is still running, or two of them would switch the same stars and
    // tweens.
    bigStarsRoutine.Stop();
    bigStarsRoutine = StartRoutine(BigStarsSequence());
    const std::array<const std::string*, STARS> texts{&firstStarText, &secondStarText, &thirdStarText};
    const auto states = StarStates();
    for (int n = 0; n < STARS; ++n) {
        const bool reached = states[n] != ReachedStarState::NotReached;
        // Each list is checked against its own length, since a layout may supply fewer than three
        // entries. The small star is handled before the label test, whose continue would otherwise
        // skip it.
        if (n < Count(smallStars)) SetActive(smallStars[n], reached);
        if (n >= Count(starsLabel) || !starsLabel[n]) continue;
        // Only a reached star recolours its label, but the text is written for missed stars too,
        // so the player can read what was asked.
        if (reached) starsLabel[n]->color = reachedStarLabelColor;
        starsLabel[n]->text = *texts[n];
    }
}

// Works in two passes. The first settles at once the stars that need no animation, hiding those
// not reached and showing the others at full width. The second brings in the stars in state
// Reached one by one. The states are copied at the start, so a later change to the fields does not
// affect a sequence under way.
Routine UIVictoryWindow::BigStarsSequence() {
    const auto states = StarStates();
    const int stars = std::min(STARS, Count(bigStars));
    // Gives an empty reference for an index without a tween, so callers need only one test.
    const auto tween = [&](int n) { return n < Count(bigStarsWidthTween) ? bigStarsWidthTween[n] : Ref<WidthTween>(); };
    for (int n = 0; n < stars; ++n) {
        if (!bigStars[n] || states[n] == ReachedStarState::Reached) continue;
        if (states[n] == ReachedStarState::NotReached) {
            SetActive(bigStars[n], false);
            continue;
        }
        // Sets the final width by hand and turns the tween off, so the star stands at full size
        // instead of growing again.
        if (const Ref<WidthTween> width = tween(n)) {
            bigStars[n]->SetWidth(width->to);
            width->SetEnabled(false);
        }
        SetActive(bigStars[n], true);
    }
    const Ref<WidthTween> firstTween = tween(0);
    // The pause is shorter than the growth: a first tween of 0.5 seconds gives 0.4, so the next
    // star starts before the last has finished. Without a first tween the pause is zero.
    const float wait = STAR_WAIT_RATIO * (firstTween ? firstTween->duration : 0.0f);
    for (int n = 0; n < stars; ++n) {
        if (!bigStars[n] || states[n] != ReachedStarState::Reached) continue;
        if (const Ref<WidthTween> width = tween(n)) {
            // Rewinding before the star is switched on makes it grow from the tween's start and
            // not from a width left over earlier.
            width->ResetToBeginning();
            width->SetEnabled(true);
        }
        SetActive(bigStars[n], true);
        if (n < Count(bigStarsFx)) SetActive(bigStarsFx[n], true);
        // Time is paused while the window is up.
        if (n < STARS - 1) co_await RealSeconds(wait);
    }
}

// Hands out rows in layout order and moves the counter on. When the rows run out it logs an error
// and returns an empty reference; the Add methods test for that and drop the line.
Ref<UIVictoryLine> UIVictoryWindow::NextLine() {
    if (currentLine >= Count(line)) {
        Log::Error("[UIVictoryWindow] More statistic lines than the window's {} rows.", Count(line));
        return {};
    }
    return line[currentLine++];
}

void UIVictoryWindow::AddStaticLineCheckBox(const std::string& name, int current, int total, int xp) {
    // The box is ticked only when the two counts are equal: 3 of 3 ticks it, 2 of 3 does not.
    if (const Ref<UIVictoryLine> row = NextLine()) row->AddStatisticLineCheckBoxOnLine(name, current == total, xp);
}

void UIVictoryWindow::AddStaticLineProgressBar(const std::string& name, int current, int max, int xp) {
    if (const Ref<UIVictoryLine> row = NextLine()) {
        row->AddStatisticLineProgressBarOnLine(name, static_cast<float>(current), static_cast<float>(max), xp);
    }
}

void UIVictoryWindow::AddStatisticLineSimple(const std::string& name, int value, int xp) {
    if (const Ref<UIVictoryLine> row = NextLine()) row->AddStatisticLineSimpleOnLine(name, value, xp);
}

// The total is shown as given; it is not added up from the rows, so the caller must keep the two
// in step.
void UIVictoryWindow::SetTotalXp(int totalXp) {
    totalXpLabel->text = FormatGrouped(totalXp);
}

}  // namespace Ui

// The older row.

void VictoryLineController::Describe(Type<VictoryLineController>& type) {
    type.Field("percentageLine", &VictoryLineController::percentageLine).Required();
    type.Field("stateLine", &VictoryLineController::stateLine).Required();
    type.Field("toggleSelection", &VictoryLineController::toggleSelection).Required();
    type.Field("toggleTitle", &VictoryLineController::toggleTitle).Required();
    type.Field("percentageTitle", &VictoryLineController::percentageTitle).Required();
    type.Field("percentageValues", &VictoryLineController::percentageValues).Required();
    type.Field("xpValue", &VictoryLineController::xpValue).Required();
    type.Field("bar", &VictoryLineController::bar);
}

// Shows the percentage half of the row and hides the state half, so one row can serve either kind.
// The percentage is taken as passed, not worked out from the two values.
void VictoryLineController::drawPercentage(const std::string& title, int currentValue, int maxValue, int percentage,
                                           int xp) {
    stateLine->SetActive(false);
    percentageLine->SetActive(true);
    percentageTitle->text = title;
    percentageValues->text = ConvertUtils::ToText(currentValue) + "/" + ConvertUtils::ToText(maxValue);
    xpValue->text = ConvertUtils::ToText(xp) + " xp";
    // The cast keeps the division in floating point: 45 gives 0.45, where whole numbers would give
    // 0.
    if (bar) bar->SetValue(static_cast<float>(percentage) / 100);
}

// The counterpart of drawPercentage, with the two halves swapped; it takes no experience value.
void VictoryLineController::drawState(const std::string& title, bool state) {
    percentageLine->SetActive(false);
    stateLine->SetActive(true);
    if (state) toggleSelection->SetActive(true);
    toggleTitle->text = title;
}
