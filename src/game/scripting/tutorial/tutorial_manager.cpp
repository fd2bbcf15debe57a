/*
 * Drives one shared tutorial window for three kinds of content: queued side panels, paged help
 * tabs and animated gesture hints. Each kind opens the window through ShowTutorialWindow and keeps
 * its own flag, which must be cleared before CloseTutorialWindow is called, or the window stays.
 * Button clicks come back through handlers set on the window; they move the step or page indices,
 * and a Configure method then draws from those indices. Where the window, the HUD, the input or
 * the time manager is absent, its part is skipped and the state still advances.
 */
#include "game/scripting/tutorial/tutorial_manager.h"

#include "game/core/game_manager.h"
#include "game/core/time_scale_manager.h"
#include "game/input_camera/input/input_manager.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/tutorial/tutorial_gesture.h"
#include "game/ui/framework/tutorial/ui_tutorial_window.h"
#include "game/ui/framework/ui_manager.h"

namespace {

constexpr Ui::UIEnumIdentifier WINDOW = Ui::UIEnumIdentifier::UITutorialWindow;

// Takes a page counted from 1: PageLabel(2, 5) gives "2/5".
std::string PageLabel(int page, int pages) {
    return fmt::format("{}/{}", page, pages);
}

}  // namespace

void TutorialStep::Describe(Type<TutorialStep>& type) {
    type.Field("spriteFileName", &TutorialStep::spriteFileName);
    type.Field("helpTutorialText", &TutorialStep::helpTutorialText);
    type.Field("sideTutorialText", &TutorialStep::sideTutorialText);
    type.Field("side", &TutorialStep::side);
}

void TutorialManager::TutorialData::Describe(Type<TutorialData>& type) {
    type.Field("id", &TutorialData::id);
    type.Field("stepsPerPages", &TutorialData::stepsPerPages);
    type.Field("title", &TutorialData::title);
    type.Field("subtitle", &TutorialData::subtitle);
    type.Field("tutorialStep", &TutorialData::tutorialStep).Inline();
}

void TutorialManager::GestureData::Describe(Type<GestureData>& type) {
    type.Field("id", &GestureData::id);
    type.Field("templateName", &GestureData::templateName);
}

void TutorialManager::Describe(Type<TutorialManager>& type) {
    type.Field("tutorialData", &TutorialManager::tutorialData);
    type.Field("gesturesData", &TutorialManager::gesturesData);
    // The cast picks the two-argument overload, since the name ShowSideTutorial alone stands for
    // two methods.
    type.Operation("ShowSideTutorial",
                   static_cast<void (TutorialManager::*)(TutorialID, bool)>(&TutorialManager::ShowSideTutorial))
        .ParameterNames({"id", "canShowNextAndPreviousButton"});
    type.Operation("OnSideTutorialNextButtonClick", &TutorialManager::OnSideTutorialNextButtonClick);
    type.Operation("OnSideTutorialPreviousButtonClick", &TutorialManager::OnSideTutorialPreviousButtonClick);
    type.Operation("ShowHelpTutorial", &TutorialManager::ShowHelpTutorial);
    type.Operation("HelpTutorialButton", &TutorialManager::HelpTutorialButton).ParameterNames({"id"});
    type.Operation("HelpTutorialNextPage", &TutorialManager::HelpTutorialNextPage);
    type.Operation("HelpTutorialPreviousPage", &TutorialManager::HelpTutorialPreviousPage);
    type.Operation("HelpTutorialCloseButton", &TutorialManager::HelpTutorialCloseButton);
    type.Operation("ShowHelpTutorialPage", &TutorialManager::ShowHelpTutorialPage).ParameterNames({"index"});
    type.Operation("ShowGesture", &TutorialManager::ShowGesture).ParameterNames({"id", "target"});
    type.Operation("CloseGesture", &TutorialManager::CloseGesture);
    type.Operation("ShowTutorialWindow", &TutorialManager::ShowTutorialWindow);
    type.Operation("CloseTutorialWindow", &TutorialManager::CloseTutorialWindow);
}

void TutorialManager::OnCreate() {
    // A manager that does not get the instance stops here, so its steps per help page keep the
    // default of 2.
    if (!ClaimInstance()) return;
    currentHelpTutorialDataIndex = -1;
    ConfigureHelpTutorialGrid();
}

void TutorialManager::ConfigureHelpTutorialGrid() {
    // Only a 16:9 screen is wide enough for three steps side by side.
    helpTutorialMaxStepsPerPage = GameManager::getAspectRatio() == AspectRatio::_16x9 ? 3 : 2;
}

int TutorialManager::HasIDTutorialData(TutorialID id) const {
    const auto found = std::ranges::find(tutorialData, id, &TutorialData::id);
    return found == tutorialData.end() ? -1 : static_cast<int>(found - tutorialData.begin());
}

int TutorialManager::HasIDGestureData(GesturesEnum id) const {
    const auto found = std::ranges::find(gesturesData, id, &GestureData::id);
    return found == gesturesData.end() ? -1 : static_cast<int>(found - gesturesData.begin());
}

void TutorialManager::ShowTutorialWindow() {
    if (isTutorialWindowOpen) return;
    if (!Ui::UIManager::instance) return Log::Error("[TutorialManager] There is no UIManager to open the window.");
    uiTutorialWindow = Ui::UIManager::instance->ShowWindow<Ui::UITutorialWindow>(WINDOW);
    // Stays false when no window came back, so the next request tries again; callers test
    // uiTutorialWindow before they use it.
    isTutorialWindowOpen = static_cast<bool>(uiTutorialWindow);
}

void TutorialManager::CloseTutorialWindow() {
    if (isSideTutorialOpen || isHelpTutorialOpen || isGestureOnScreen) return;
    if (isTutorialWindowOpen && Ui::UIManager::instance) Ui::UIManager::instance->CloseWindow(WINDOW);
    isTutorialWindowOpen = false;
}

// Side tutorials.

void TutorialManager::ShowSideTutorial(TutorialID id, bool canShowNextAndPreviousButton) {
    canShowSideTutorialNextAndPreviousButton = canShowNextAndPreviousButton;
    const int index = HasIDTutorialData(id);
    if (index < 0) return;
    const TutorialData& tutorial = tutorialData[index];
    // The queue keeps shown tutorials as well as waiting ones, so this also finds a tutorial that
    // was shown and closed earlier.
    const auto queued = [&] {
        return sideTutorialDataQueue &&
               std::ranges::find(*sideTutorialDataQueue, id, &TutorialData::id) != sideTutorialDataQueue->end();
    };

    if (isSideTutorialOpen) {
        if (!sideTutorialDataQueue || queued()) return;
        sideTutorialDataQueue->push_back(tutorial);
        // The total counts steps, one to a page: if page 2 of 3 is showing and a tutorial of 2
        // steps joins, the label turns from "2/3" to "2/5".
        sideTutorialNumberOfPages += Count(tutorial.tutorialStep);
        if (uiTutorialWindow)
            uiTutorialWindow->UpdateSideTutorialCurrentPage(
                PageLabel(currentSideTutorialPage, sideTutorialNumberOfPages));
        return;
    }

    if (queued()) return;
    ShowTutorialWindow();
    // Bound at each opening, because closing the panel clears both handlers.
    if (uiTutorialWindow) {
        uiTutorialWindow->OnSideTutorialNextButtonClick.Set(this, &TutorialManager::OnSideTutorialNextButtonClick);
        uiTutorialWindow->OnSideTutorialPreviousButtonClick.Set(this,
                                                                &TutorialManager::OnSideTutorialPreviousButtonClick);
    }
    isSideTutorialOpen = true;
    // Only the first request sets the indices. Later they already point just past the finished
    // queue: after a first tutorial of 3 steps they are data 1, step 0, page 4, so a second one of
    // 2 steps lands at data index 1 and opens as "4/5".
    if (!sideTutorialDataQueue) {
        sideTutorialDataQueue.emplace();
        currentSideTutorialQueueDataIndex = 0;
        currentSideTutorialQueueStepIndex = 0;
        currentSideTutorialPage = 1;
    }
    sideTutorialDataQueue->push_back(tutorial);
    sideTutorialNumberOfPages += Count(tutorial.tutorialStep);
    ConfigureSideTutorial();
}

bool TutorialManager::CanShowSideTutorialPreviousButton() const {
    // Both indices must be 0: the first step of a later tutorial still has a step before it, in
    // the tutorial ahead of it in the queue.
    const bool atFirstStep = currentSideTutorialQueueDataIndex == 0 && currentSideTutorialQueueStepIndex == 0;
    return canShowSideTutorialNextAndPreviousButton && !atFirstStep;
}

void TutorialManager::ConfigureSideTutorial() {
    if (!sideTutorialDataQueue) return;
    // The indices must point to an existing step, since at() throws otherwise; a queued tutorial
    // therefore needs at least one step.
    const TutorialData& tutorial = sideTutorialDataQueue->at(currentSideTutorialQueueDataIndex);
    const TutorialStep& step = tutorial.tutorialStep.at(currentSideTutorialQueueStepIndex);
    if (uiTutorialWindow) {
        uiTutorialWindow->StartConfigureSideTutorial(
            step.spriteFileName, tutorial.title, tutorial.subtitle, step.sideTutorialText,
            PageLabel(currentSideTutorialPage, sideTutorialNumberOfPages), CanShowSideTutorialPreviousButton(),
            CanShowSideTutorialNextButton(), step.side);
    }

    const Ref<HudManager> hud = HudManager::instance;
    if (!hud) return;
    // Each HUD switch below is set for both cases, because two steps in a row may sit on different
    // sides and the later one must undo what the earlier one took.
    const bool bottom = step.side == SideTutorialPosition::Bottom;
    // A panel at the bottom covers the stick and the ready items; one at an edge covers the purse and the top corners.
    hud->canShowResourcesUi = bottom;
    hud->SetActivePauseButton(!bottom);
    if (InputManager::instance) {
        if (bottom) {
            InputManager::instance->OnTutorialEnter();
        } else {
            InputManager::instance->OnTutorialExit();
        }
    }
    hud->SetActivePlayerSheetButton(bottom);
    hud->onSideTutorialLeft = bottom;
    hud->onSideTutorialRight = !bottom;
    hud->RefreshCombatHud();
}

void TutorialManager::RestoreHudAfterSideTutorial(SideTutorialPosition side) {
    const Ref<HudManager> hud = HudManager::instance;
    if (!hud) return;
    // Only what the last step's side took has to be given back, as ConfigureSideTutorial has
    // already set the rest: a Bottom step, for instance, leaves the resources allowed and the
    // player sheet button active.
    if (side == SideTutorialPosition::Bottom) {
        hud->SetActivePauseButton(true);
        if (InputManager::instance) InputManager::instance->OnTutorialExit();
        hud->onSideTutorialLeft = false;
    } else {
        hud->canShowResourcesUi = true;
        hud->onSideTutorialRight = false;
        hud->SetActivePlayerSheetButton(true);
    }
    hud->RefreshCombatHud();
}

void TutorialManager::OnSideTutorialNextButtonClick() {
    // A scripted step may ask for the next step after the player has closed the tutorial himself.
    if (!isSideTutorialOpen || !sideTutorialDataQueue) return;
    std::vector<TutorialData>& queue = *sideTutorialDataQueue;
    // Read before the indices move: after the last step they lie past the queue's end, where no
    // side can be looked up.
    const SideTutorialPosition shownSide =
        queue.at(currentSideTutorialQueueDataIndex).tutorialStep.at(currentSideTutorialQueueStepIndex).side;

    // With two tutorials of 2 and 1 steps, the pair (data, step) goes (0,0), (0,1), (1,0), (2,0).
    // Data index 2 equals the queue's size, so the panel closes there.
    ++currentSideTutorialQueueStepIndex;
    if (currentSideTutorialQueueStepIndex >= Count(queue[currentSideTutorialQueueDataIndex].tutorialStep)) {
        ++currentSideTutorialQueueDataIndex;
        currentSideTutorialQueueStepIndex = 0;
    }
    ++currentSideTutorialPage;
    if (currentSideTutorialQueueDataIndex < Count(queue)) return ConfigureSideTutorial();

    isSideTutorialOpen = false;
    if (uiTutorialWindow) {
        uiTutorialWindow->CloseSideTutorial();
        uiTutorialWindow->OnSideTutorialNextButtonClick.Clear();
        uiTutorialWindow->OnSideTutorialPreviousButtonClick.Clear();
    }
    CloseTutorialWindow();
    RestoreHudAfterSideTutorial(shownSide);
}

void TutorialManager::OnSideTutorialPreviousButtonClick() {
    if (!sideTutorialDataQueue) return;
    if (currentSideTutorialQueueDataIndex == 0 && currentSideTutorialQueueStepIndex == 0) return;
    // From (1,0) the step becomes -1, so the data index drops to 0 and the step to that tutorial's
    // last one, which is 1 for a tutorial of 2 steps. The test above keeps the data index from
    // falling below 0.
    --currentSideTutorialQueueStepIndex;
    if (currentSideTutorialQueueStepIndex < 0) {
        --currentSideTutorialQueueDataIndex;
        currentSideTutorialQueueStepIndex =
            Count(sideTutorialDataQueue->at(currentSideTutorialQueueDataIndex).tutorialStep) - 1;
    }
    --currentSideTutorialPage;
    ConfigureSideTutorial();
}

// The help pages.

void TutorialManager::ShowHelpTutorial() {
    if (Ui::UIManager::instance)
        Ui::UIManager::instance->RegisterOnBackButtonCallback({this, &TutorialManager::OnBackButtonAtHelpTutorial});
    ShowTutorialWindow();
    if (uiTutorialWindow) uiTutorialWindow->ShowHelpTutorial();
    isHelpTutorialOpen = true;
    if (TimeScaleManager::instance) TimeScaleManager::instance->Pause(true);
    if (uiTutorialWindow) {
        uiTutorialWindow->OnHelpTutorialButtonClick.Set(this, &TutorialManager::HelpTutorialButton);
        uiTutorialWindow->OnHelpTutorialCloseButtonClick.Set(this, &TutorialManager::HelpTutorialCloseButton);
    }
    HelpTutorialButton(TutorialID::CombatAttack);
}

void TutorialManager::HelpTutorialButton(TutorialID id) {
    const int index = HasIDTutorialData(id);
    if (index < 0 || index == currentHelpTutorialDataIndex) return;
    if (uiTutorialWindow) {
        uiTutorialWindow->OnHelpTutorialNextButtonClick.Set(this, &TutorialManager::HelpTutorialNextPage);
        uiTutorialWindow->OnHelpTutorialPreviousButtonClick.Set(this, &TutorialManager::HelpTutorialPreviousPage);
    }
    // A tab opens on its first page each time, whatever page it was left on. Both indices must be
    // set before ConfigureHelpTutorialPage, which reads them.
    currentHelpTutorialPage = 0;
    currentHelpTutorialDataIndex = index;
    ConfigureHelpTutorialPage();
}

void TutorialManager::ConfigureHelpTutorialPage() {
    const TutorialData& tutorial = tutorialData.at(currentHelpTutorialDataIndex);
    const int steps = Count(tutorial.tutorialStep);
    const int perPage = helpTutorialMaxStepsPerPage;
    // Pages count from 0 here. With 7 steps and 3 per page, page 2 runs from 6 to min(9, 7) = 7
    // and holds one step; the page count is 7 / 3 + 1 = 3, so the label reads "3/3".
    const int first = currentHelpTutorialPage * perPage;
    const int end = std::min(first + perPage, steps);
    // The clamps keep both iterators inside the list: page 3 of the same tutorial would start at
    // 9, which is pulled back to 7 and gives an empty page.
    const std::vector<TutorialStep> onPage(tutorial.tutorialStep.begin() + std::clamp(first, 0, steps),
                                           tutorial.tutorialStep.begin() + std::clamp(end, 0, steps));
    const int pages = steps / perPage + (steps % perPage > 0 ? 1 : 0);
    if (!uiTutorialWindow) return;
    uiTutorialWindow->StartConfigureHelpTutorialPage(tutorial.title, tutorial.subtitle, onPage,
                                                     PageLabel(currentHelpTutorialPage + 1, pages),
                                                     !IsLastHelpTutorialPage(), currentHelpTutorialPage > 0);
}

bool TutorialManager::IsLastHelpTutorialPage() const {
    if (currentHelpTutorialDataIndex < 0) return true;
    const int steps = Count(tutorialData.at(currentHelpTutorialDataIndex).tutorialStep);
    // Counts the steps left after this page: 6 steps at 3 per page leave 6 - 3 * 2 = 0 on page 1,
    // so it is the last; 7 steps leave 1, so another page follows.
    return steps - helpTutorialMaxStepsPerPage * (currentHelpTutorialPage + 1) <= 0;
}

void TutorialManager::HelpTutorialNextPage() {
    ++currentHelpTutorialPage;
    if (currentHelpTutorialDataIndex < 0) return;
    const int steps = Count(tutorialData.at(currentHelpTutorialDataIndex).tutorialStep);
    // Counts the steps from the new page on: with 7 steps at 3 per page, page 2 has 7 - 6 = 1 and
    // is drawn, while page 3 has -2 and draws nothing.
    if (steps - currentHelpTutorialPage * helpTutorialMaxStepsPerPage > 0) ConfigureHelpTutorialPage();
}

void TutorialManager::HelpTutorialPreviousPage() {
    --currentHelpTutorialPage;
    if (currentHelpTutorialDataIndex >= 0 && currentHelpTutorialPage >= 0) ConfigureHelpTutorialPage();
}

// Takes a position in tutorialData, not an id. A negative one only drops the current tab, and one
// past the end makes at() throw. Unlike HelpTutorialButton, it redraws a tab that is already shown
// and sets no page handlers.
void TutorialManager::ShowHelpTutorialPage(int index) {
    currentHelpTutorialDataIndex = index;
    if (index < 0) return;
    currentHelpTutorialPage = 0;
    ConfigureHelpTutorialPage();
}

void TutorialManager::HelpTutorialCloseButton() {
    // Names the same object and method that ShowHelpTutorial registered; the two calls must change
    // together.
    if (Ui::UIManager::instance)
        Ui::UIManager::instance->UnregisterOnBackButtonCallback({this, &TutorialManager::OnBackButtonAtHelpTutorial});
    isHelpTutorialOpen = false;
    if (TimeScaleManager::instance) TimeScaleManager::instance->Pause(false);
    if (uiTutorialWindow) {
        uiTutorialWindow->OnHelpTutorialNextButtonClick.Clear();
        uiTutorialWindow->OnHelpTutorialPreviousButtonClick.Clear();
        uiTutorialWindow->CloseHelpTutorial();
    }
    // Without this, the next opening would ask for CombatAttack while its index could still be the
    // current one, and HelpTutorialButton would ignore the request and draw nothing.
    currentHelpTutorialDataIndex = -1;
    CloseTutorialWindow();
}

// The hands.

void TutorialManager::ShowGesture(GesturesEnum id, Ref<Transform> target) {
    ShowTutorialWindow();
    const int index = HasIDGestureData(id);
    if (index < 0) return;

    if (activeGesture) {
        if (index == currentGestureDataIndex) {
            // A hint at rest has no fade-out to wait for, so it starts again at once, at the
            // target given now.
            if (!activeGesture->isOnScreen) {
                activeGesture->ResetGesture();
                activeGesture->ShowGesture(target);
                return;
            }
            // The same object plays again after its fade-out. activeGesture stays set meanwhile,
            // so OnGestureClose, which hears the same event, leaves the window open.
            activeGesture->CloseGesture(false);
            activeGesture->OutsideOnFadeOutFinished.Add(this, &TutorialManager::RestartGesture);
            return;
        }
        // The old hint's handlers go before it is closed, so that its late events neither raise
        // OnGestureFinished nor reach OnGestureClose on behalf of the hint that takes its place.
        activeGesture->OnFinishedPlay.RemoveAll(this);
        activeGesture->OutsideOnFadeOutFinished.RemoveAll(this);
        activeGesture->CloseGesture(true);
        activeGesture = {};
    }

    // No separator is added, because GESTURES_PATH already ends in a slash.
    const std::string path = fmt::format("{}{}", GESTURES_PATH, gesturesData[index].templateName);
    const Ref<SceneObject> original = FindTemplate(path);
    // A missing template and one without a TutorialGesture component both end as an empty
    // reference, so the single test below covers them.
    const Ref<TutorialGesture> gesture =
        original ? Instantiate(*original)->GetComponent<TutorialGesture>() : Ref<TutorialGesture>();
    if (!gesture) return Log::Error("[TutorialManager] There is no gesture hint at {}.", path);

    // Recorded only once the hint exists. The index lets a later request tell the same hint from
    // another, and the stored target is where RestartGesture plays it.
    currentGestureDataIndex = index;
    activeGesture = gesture;
    activeGestureTarget = target;
    if (uiTutorialWindow) uiTutorialWindow->ParentToGesturesHolder(gesture->GetTransform());
    gesture->ShowGesture(target);
    gesture->OnFinishedPlay.Add(this, &TutorialManager::OnActiveGeturesFinished);
    gesture->OutsideOnFadeOutFinished.Add(this, &TutorialManager::OnGestureClose);
    isGestureOnScreen = true;
}

void TutorialManager::RestartGesture() {
    // CloseGesture may have let the hint go while it was fading out; then there is nothing left to
    // replay.
    if (!activeGesture) return;
    // ShowGesture adds this handler anew for each replay, so it serves one fade-out and comes off
    // here.
    activeGesture->OutsideOnFadeOutFinished.Remove(this, &TutorialManager::RestartGesture);
    activeGesture->ResetGesture();
    activeGesture->ShowGesture(activeGestureTarget);
}

void TutorialManager::OnActiveGeturesFinished() {
    // Passes the hint's own event on, so listeners can stay with the manager while hints come and
    // go.
    OnGestureFinished();
}

void TutorialManager::OnGestureClose() {
    // While a hint is active, this fade-out belongs to a replay and the window must stay. For a
    // hint that is leaving, CloseGesture empties activeGesture.
    if (activeGesture) return;
    isGestureOnScreen = false;
    CloseTutorialWindow();
}

void TutorialManager::CloseGesture() {
    if (!activeGesture) return;
    // A hint at rest goes at once, without a fade-out to say that it has gone.
    const bool atRest = !activeGesture->isOnScreen;
    // The state at rest is read before this call, since closing may change it.
    activeGesture->CloseGesture(true);
    // Must be emptied before OnGestureClose runs below, which returns at once while a hint is
    // active.
    activeGesture = {};
    currentGestureDataIndex = -1;
    if (atRest) OnGestureClose();
}
