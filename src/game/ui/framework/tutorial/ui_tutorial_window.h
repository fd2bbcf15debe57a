#pragma once

#include "game/scripting/tutorial/tutorial_types.h"
#include "game/ui/framework/ui_base_window.h"

class Grid;
class Label;
class Picture;
class Texture;

namespace Ui {

/// One block of a picture and its words: the side panel's, and one for each step on a help page. Filling it puts the
/// picture and the text back in their places, which the bottom layout moves.
class UITutorialContent : public Component {
public:
    static void Describe(Type<UITutorialContent>& type);

    /// Loads the picture anew, and lets go of the one it held; a missing file leaves the block without one.
    void PopulateTutorialContent(std::string_view spriteFileName, std::string_view title, std::string_view subtitle,
                                 std::string_view text);
    /// The picture and the text to their bottom places, the text at its bottom size.
    void ConfigureBottomLayout();
    /// Null when there is no such picture under HUD/Tutorial/.
    static Resource<Texture> LoadTexture(std::string_view spriteFileName);
    void UnloadTutorialTexture();

    Ref<Label> tutorialTitleLabel;
    Ref<Label> tutorialSubTitleLabel;
    Ref<Label> tutorialTextLabel;
    Ref<Picture> tutorialTexture;
    Ref<Transform> tutorialTextureBottomPosition;
    Ref<Transform> tutorialTextLabelBottomPosition;
    Vec2 tutorialTextLabelSizeBottomPosition;

private:
    /// Records the default places and size.
    void OnCreate() override;

    Vec3 textureDefaultPosition;
    Vec3 textLabelDefaultPosition;
    Vec2 textLabelDefaultSize;
};

/// The tutorial window: a side panel that explains while play goes on, the help pages with a tab for each tutorial,
/// and the holder of the animated hands. The three are switched on and off apart. The tutorial manager fills it and
/// sets its callbacks; a button whose callback is not set does nothing.
class UITutorialWindow : public UIBaseWindow {
public:
    static void Describe(Type<UITutorialWindow>& type);

    void Initialize() override;
    /// Also loads the side panel's background.
    void Show() override;
    /// Also lets the background go.
    void Close() override;

    // The side panel.
    /// Shows the panel at once and lays it out at the end of the frame: at an edge, with title and page, or at the
    /// bottom, with the text alone.
    void StartConfigureSideTutorial(std::string spriteFileName, std::string title, std::string subtitle,
                                    std::string text, std::string currentPage, bool showPreviousButton,
                                    bool showNextButton, SideTutorialPosition side);
    void UpdateSideTutorialCurrentPage(std::string_view currentPage);
    void CloseSideTutorial();
    void SideTutorialButtonNextOnClick();
    void SideTutorialButtonPreviousOnClick();

    // The help pages.
    void ShowHelpTutorial();
    void CloseHelpTutorial();
    /// One block for each step of the page, made or destroyed to match, and the grid laid out again.
    void StartConfigureHelpTutorialPage(std::string_view title, std::string_view subtitle,
                                        const std::vector<TutorialStep>& tutorialStep, std::string_view currentPage,
                                        bool activeNextButton, bool activePreviousButton);
    void HelpTutorialButtonNextOnClick();
    void HelpTutorialButtonPreviousOnClick();
    void HelpTutorialButtonCloseOnClick();
    void HelpTutorialButtonClick(TutorialID tutorialId);

    /// Puts a hand under the gesture panel, at its origin and at unit scale.
    void ParentToGesturesHolder(Ref<Transform> toParent);

    /// Null when there is no such picture under HUD/Tutorial/.
    static Resource<Texture> LoadTexture(std::string_view fileName);

    Event<> OnSideTutorialNextButtonClick;
    Event<> OnSideTutorialPreviousButtonClick;
    Event<> OnHelpTutorialPreviousButtonClick;
    Event<> OnHelpTutorialNextButtonClick;
    Event<> OnHelpTutorialCloseButtonClick;
    Event<TutorialID> OnHelpTutorialButtonClick;

    Ref<SceneObject> sideTutorialContainer;
    Ref<Label> sideTutorialCurrentPage;
    Ref<SceneObject> sideTutorialNextButton;
    Ref<SceneObject> sideTutorialPreviousButton;
    Ref<Transform> sideTutorialLeftPosition;
    Ref<Transform> sideTutorialRightPosition;
    Ref<Transform> sideTutorialBottomPosition;
    Ref<UITutorialContent> sideTutorialContentContainer;
    Ref<Picture> sideTutorialBackgroundTexture;
    std::string sideTutorialBackgroundTextureFileName;  // under HUD/Tutorial/

    Ref<SceneObject> helpTutorialContainer;
    Ref<SceneObject> helpTutorialPageContainer;
    Ref<UITutorialContent> helpTutorialPageContentTemplate;
    Ref<Label> helpTutorialPageSubtitleLabel;
    Ref<Grid> helpTutorialPageGrig;
    Ref<SceneObject> helpTutorialPageNextButton;
    Ref<SceneObject> helpTutorialPagePreviousButton;
    Ref<Label> helpTutorialPageCurrentPageLabel;

    Ref<SceneObject> gesturePanel;

private:
    Routine LayOutSideTutorial(std::string spriteFileName, std::string title, std::string subtitle, std::string text,
                               std::string currentPage, bool showPreviousButton, bool showNextButton,
                               SideTutorialPosition side);

    std::vector<Ref<UITutorialContent>> helpTutorialContents;  // made as pages need them, and kept
};

/// A help tab.
class UITutorialButton : public Component {
public:
    static void Describe(Type<UITutorialButton>& type);

    void OnTutorialButtonClick() const;

    Ref<UITutorialWindow> window;
    TutorialID tutorialId = TutorialID::None;
};

}  // namespace Ui
