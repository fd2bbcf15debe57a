#pragma once

#include "engine/core.h"
#include "game/scripting/tutorial/tutorial_types.h"

class TutorialGesture;

namespace Ui {
class UITutorialWindow;
}  // namespace Ui

/// Presents the tutorials in the tutorial window, which it opens when it first needs it and closes when nothing of it
/// is left: side tutorials (a panel at an edge of the screen while play goes on, queued, each shown once in a scene),
/// the help pages that the pause window opens (in tabs, while time stands), and the animated hands over a target.
class TutorialManager : public Component, public Singleton<TutorialManager> {
public:
    using TutorialID = ::TutorialID;
    using GesturesEnum = ::GesturesEnum;
    using SideTutorialPosition = ::SideTutorialPosition;
    using TutorialStep = ::TutorialStep;

    /// One tutorial, copied by value into the queue.
    struct TutorialData {
        static void Describe(Type<TutorialData>& type);

        TutorialID id = TutorialID::None;
        std::vector<int> stepsPerPages;  // not consulted
        std::string title;
        std::string subtitle;
        std::vector<TutorialStep> tutorialStep;
    };

    struct GestureData {
        static void Describe(Type<GestureData>& type);

        GesturesEnum id = GesturesEnum::None;
        std::string templateName;  // under TutorialGestures/
    };

    static constexpr std::string_view GESTURES_PATH = "TutorialGestures/";

    static void Describe(Type<TutorialManager>& type);

    // Side tutorials.
    void ShowSideTutorial(TutorialID id) { ShowSideTutorial(id, true); }
    /// The button flag is kept even when the request is then ignored: an id without a record, or one already queued
    /// in this scene. A request while one is open waits behind it, and the page total grows at once.
    void ShowSideTutorial(TutorialID id, bool canShowNextAndPreviousButton);
    /// The next step, across the queued tutorials; past the last the panel closes and the HUD comes back. Nothing
    /// while no side tutorial is open, so that a step cannot run past the queue's end.
    void OnSideTutorialNextButtonClick();
    /// The step before, also into a tutorial that ended earlier in the scene; nothing at the queue's first step.
    void OnSideTutorialPreviousButtonClick();
    bool CanShowSideTutorialNextButton() const { return canShowSideTutorialNextAndPreviousButton; }
    bool CanShowSideTutorialPreviousButton() const;
    bool IsSideTutorialOpen() const { return isSideTutorialOpen; }

    // The help pages.
    /// Opens on CombatAttack's first page, holds a pause of its own and answers the back key.
    void ShowHelpTutorial();
    /// A tab: nothing for an id without a record or for the tab already shown.
    void HelpTutorialButton(TutorialID id);
    void HelpTutorialNextPage();
    void HelpTutorialPreviousPage();
    /// Also the back key. Resumes time and forgets the tab.
    void HelpTutorialCloseButton();
    void OnBackButtonAtHelpTutorial() { HelpTutorialCloseButton(); }
    void ShowHelpTutorialPage(int index);
    bool IsLastHelpTutorialPage() const;
    bool IsFristHelpTutorialPage() const { return currentHelpTutorialPage == 0; }
    bool IsHelpTutorialOpen() const { return isHelpTutorialOpen; }

    // The hands.
    /// Shows the hint of that id at the target, or plays the one on screen again; another hint goes first.
    void ShowGesture(GesturesEnum id, Ref<Transform> target);
    /// The active hint fades out and goes; one at rest goes at once.
    void CloseGesture();

    void ShowTutorialWindow();
    /// Only when no side tutorial, help page or hint is left.
    void CloseTutorialWindow();
    /// The index of the first record of that id, or -1.
    int HasIDTutorialData(TutorialID id) const;
    int HasIDGestureData(GesturesEnum id) const;

    Event<> OnGestureFinished;  // each time the active hint has played once

    std::vector<TutorialData> tutorialData;
    std::vector<GestureData> gesturesData;

private:
    /// A second manager warns and does nothing more. Takes the steps per help page from the screen's shape.
    void OnCreate() override;

    /// The panel for the current step, and the HUD by its side.
    void ConfigureSideTutorial();
    /// What the panel gave back when the last step of the queue closes it, by that step's side.
    void RestoreHudAfterSideTutorial(SideTutorialPosition side);
    void ConfigureHelpTutorialGrid();
    void ConfigureHelpTutorialPage();
    void OnActiveGeturesFinished();
    void OnGestureClose();
    /// Once the hint on screen has faded out: it plays again at the target it was made for.
    void RestartGesture();

    Ref<Ui::UITutorialWindow> uiTutorialWindow;
    bool isTutorialWindowOpen = false;
    std::optional<std::vector<TutorialData>> sideTutorialDataQueue;  // made by the scene's first request; never shrinks
    int currentSideTutorialQueueDataIndex = 0;
    int currentSideTutorialQueueStepIndex = 0;
    int currentSideTutorialPage = 0;
    int sideTutorialNumberOfPages = 0;  // the steps of every queued tutorial
    bool isSideTutorialOpen = false;
    bool canShowSideTutorialNextAndPreviousButton = true;
    int currentHelpTutorialDataIndex = -1;  // in `tutorialData`
    int currentHelpTutorialPage = 0;
    int helpTutorialMaxStepsPerPage = 2;
    bool isHelpTutorialOpen = false;
    int currentGestureDataIndex = -1;
    Ref<TutorialGesture> activeGesture;
    Ref<Transform> activeGestureTarget;
    bool isGestureOnScreen = false;
};
