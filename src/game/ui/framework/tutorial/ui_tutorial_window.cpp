/*
 * Turns tutorial page data into placed labels and pictures, and passes button presses on as
 * events. A side page goes from StartConfigureSideTutorial into a routine that waits for the end
 * of the frame, then fills one content block and places it by a marker. A help page is filled at
 * once, into a list of blocks that stays between pages and is cut or grown to the number of steps.
 * Both paths go through PopulateTutorialContent, which restores the layout recorded in OnCreate,
 * so the bottom layout has to be applied after it.
 */
#include "game/ui/framework/tutorial/ui_tutorial_window.h"

#include "engine/render/texture.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"

namespace Ui {

namespace {

constexpr std::string_view TEXTURE_PATH = "HUD/Tutorial/";

// The side panel's background is one tall strip: upright at an edge, turned a quarter to lie along the bottom.
constexpr Vec2 EDGE_BACKGROUND_SIZE{426, 730};
constexpr Vec2 BOTTOM_BACKGROUND_SIZE{190, 1280};
constexpr float EDGE_BACKGROUND_SHIFT = 5;     // outwards, past the screen's edge
constexpr float BOTTOM_BACKGROUND_SHIFT = 40;  // downwards, below the words

// Drops the fraction of both sides, towards zero: {310.7, 99.2} becomes {310, 99}. Label sizes
// pass through here before they are set.
Vec2 WholeUnits(Vec2 size) {
    return glm::trunc(size);
}

// The file name is appended to the folder as it is, so "jump" is looked up as "HUD/Tutorial/jump".
// An empty name means no picture and returns null before a lookup of the bare folder path.
Resource<Texture> FindTexture(std::string_view fileName) {
    if (fileName.empty()) return nullptr;
    return Resource<Texture>::Find(fmt::format("{}{}", TEXTURE_PATH, fileName));
}

// The picture's reference has to go first: while it is held, the texture still counts as used and
// ReleaseUnused would pass it over. A picture without a texture returns early and spares the
// content service a sweep.
void Unload(Picture& picture) {
    if (!picture.texture) return;
    picture.texture = nullptr;
    Service<Content>().ReleaseUnused();
}

}  // namespace

// The content block.

void UITutorialContent::Describe(Type<UITutorialContent>& type) {
    type.Field("tutorialTitleLabel", &UITutorialContent::tutorialTitleLabel);
    type.Field("tutorialSubTitleLabel", &UITutorialContent::tutorialSubTitleLabel);
    type.Field("tutorialTextLabel", &UITutorialContent::tutorialTextLabel).Required();
    type.Field("tutorialTexture", &UITutorialContent::tutorialTexture).Required();
    type.Field("tutorialTextureBottomPosition", &UITutorialContent::tutorialTextureBottomPosition);
    type.Field("tutorialTextLabelBottomPosition", &UITutorialContent::tutorialTextLabelBottomPosition);
    type.Field("tutorialTextLabelSizeBottomPosition", &UITutorialContent::tutorialTextLabelSizeBottomPosition);
}

// These values are what PopulateTutorialContent goes back to, so they must be read before the
// first fill or bottom layout moves anything. Both references are used unchecked here, which is
// why Describe marks them as required.
void UITutorialContent::OnCreate() {
    textureDefaultPosition = tutorialTexture->GetTransform().LocalPosition();
    textLabelDefaultPosition = tutorialTextLabel->GetTransform().LocalPosition();
    textLabelDefaultSize = tutorialTextLabel->Size();
}

// Resets the block before filling it, because the same block may have been laid out for the bottom
// by the page before. The title and subtitle labels are optional, and a block without them just
// drops those words.
void UITutorialContent::PopulateTutorialContent(std::string_view spriteFileName, std::string_view title,
                                                std::string_view subtitle, std::string_view text) {
    tutorialTexture->GetTransform().SetLocalPosition(textureDefaultPosition);
    if (tutorialTitleLabel) tutorialTitleLabel->text = title;
    if (tutorialSubTitleLabel) tutorialSubTitleLabel->text = subtitle;
    tutorialTextLabel->SetSize(WholeUnits(textLabelDefaultSize));
    tutorialTextLabel->GetTransform().SetLocalPosition(textLabelDefaultPosition);
    tutorialTextLabel->text = text;
    // The old texture is released before the new one is loaded, so the block does not hold both at
    // once. Asking for the same file again therefore also lets it go and finds it anew.
    UnloadTutorialTexture();
    tutorialTexture->texture = LoadTexture(spriteFileName);
}

// Must follow PopulateTutorialContent, which would otherwise put the default places and size back.
// A marker that is not set leaves its element at the default place, but the text size is changed
// in either case.
void UITutorialContent::ConfigureBottomLayout() {
    // The markers are read in world space and converted into this block's space, so they may hang
    // anywhere in the hierarchy. The block itself has to be in its final place by then.
    const Transform& block = GetTransform();
    if (tutorialTextureBottomPosition)
        tutorialTexture->GetTransform().SetLocalPosition(block.PointToLocal(tutorialTextureBottomPosition->Position()));
    if (tutorialTextLabelBottomPosition)
        tutorialTextLabel->GetTransform().SetLocalPosition(
            block.PointToLocal(tutorialTextLabelBottomPosition->Position()));
    tutorialTextLabel->SetSize(WholeUnits(tutorialTextLabelSizeBottomPosition));
}

Resource<Texture> UITutorialContent::LoadTexture(std::string_view spriteFileName) {
    return FindTexture(spriteFileName);
}

void UITutorialContent::UnloadTutorialTexture() {
    Unload(*tutorialTexture);
}

// The window.

void UITutorialWindow::Describe(Type<UITutorialWindow>& type) {
    type.Base<UIBaseWindow>();
    type.Field("sideTutorialContainer", &UITutorialWindow::sideTutorialContainer).Required();
    type.Field("sideTutorialCurrentPage", &UITutorialWindow::sideTutorialCurrentPage).Required();
    type.Field("sideTutorialNextButton", &UITutorialWindow::sideTutorialNextButton).Required();
    type.Field("sideTutorialPreviousButton", &UITutorialWindow::sideTutorialPreviousButton).Required();
    type.Field("sideTutorialLeftPosition", &UITutorialWindow::sideTutorialLeftPosition).Required();
    type.Field("sideTutorialRightPosition", &UITutorialWindow::sideTutorialRightPosition).Required();
    type.Field("sideTutorialBottomPosition", &UITutorialWindow::sideTutorialBottomPosition).Required();
    type.Field("sideTutorialContentContainer", &UITutorialWindow::sideTutorialContentContainer).Required();
    type.Field("sideTutorialBackgroundTexture", &UITutorialWindow::sideTutorialBackgroundTexture).Required();
    // The one side panel field that is not required: with an empty name the panel simply has no
    // background texture.
    type.Field("sideTutorialBackgroundTextureFileName", &UITutorialWindow::sideTutorialBackgroundTextureFileName);
    type.Field("helpTutorialContainer", &UITutorialWindow::helpTutorialContainer).Required();
    type.Field("helpTutorialPageContainer", &UITutorialWindow::helpTutorialPageContainer).Required();
    type.Field("helpTutorialPageContentTemplate", &UITutorialWindow::helpTutorialPageContentTemplate).Required();
    type.Field("helpTutorialPageSubtitleLabel", &UITutorialWindow::helpTutorialPageSubtitleLabel).Required();
    type.Field("helpTutorialPageGrig", &UITutorialWindow::helpTutorialPageGrig).Required();
    type.Field("helpTutorialPageNextButton", &UITutorialWindow::helpTutorialPageNextButton).Required();
    type.Field("helpTutorialPagePreviousButton", &UITutorialWindow::helpTutorialPagePreviousButton).Required();
    type.Field("helpTutorialPageCurrentPageLabel", &UITutorialWindow::helpTutorialPageCurrentPageLabel).Required();
    type.Field("gesturePanel", &UITutorialWindow::gesturePanel).Required();
    type.Operation("SideTutorialButtonNextOnClick", &UITutorialWindow::SideTutorialButtonNextOnClick);
    type.Operation("SideTutorialButtonPreviousOnClick", &UITutorialWindow::SideTutorialButtonPreviousOnClick);
    type.Operation("HelpTutorialButtonNextOnClick", &UITutorialWindow::HelpTutorialButtonNextOnClick);
    type.Operation("HelpTutorialButtonPreviousOnClick", &UITutorialWindow::HelpTutorialButtonPreviousOnClick);
    type.Operation("HelpTutorialButtonCloseOnClick", &UITutorialWindow::HelpTutorialButtonCloseOnClick);
    type.Operation("HelpTutorialButtonClick", &UITutorialWindow::HelpTutorialButtonClick)
        .ParameterNames({"tutorialId"});
}

void UITutorialWindow::Initialize() {
    UIBaseWindow::Initialize();
}

void UITutorialWindow::Show() {
    UIBaseWindow::Show();
    sideTutorialBackgroundTexture->texture = LoadTexture(sideTutorialBackgroundTextureFileName);
}

// The window is hidden before its background is dropped, so the panel is not seen without it. Show
// loads the texture again, which lets the window be opened and closed repeatedly.
void UITutorialWindow::Close() {
    UIBaseWindow::Close();
    Unload(*sideTutorialBackgroundTexture);
}

void UITutorialWindow::StartConfigureSideTutorial(std::string spriteFileName, std::string title, std::string subtitle,
                                                  std::string text, std::string currentPage, bool showPreviousButton,
                                                  bool showNextButton, SideTutorialPosition side) {
    // The container must be active before the routine starts, since the routine counts on this
    // frame's layout having placed the markers.
    sideTutorialContainer->SetActive(true);
    StartRoutine(LayOutSideTutorial(std::move(spriteFileName), std::move(title), std::move(subtitle), std::move(text),
                                    std::move(currentPage), showPreviousButton, showNextButton, side));
}

// The strings are taken by value because the routine resumes after its caller has returned; views
// or references to the caller's strings could dangle by then.
Routine UITutorialWindow::LayOutSideTutorial(std::string spriteFileName, std::string title, std::string subtitle,
                                             std::string text, std::string currentPage, bool showPreviousButton,
                                             bool showNextButton, SideTutorialPosition side) {
    // The panel was switched on in this frame; its markers have their places once the frame's layout has run.
    co_await EndOfFrame();

    const bool bottom = side == SideTutorialPosition::Bottom;
    const Transform& marker = side == SideTutorialPosition::Left    ? *sideTutorialLeftPosition
                              : side == SideTutorialPosition::Right ? *sideTutorialRightPosition
                                                                    : *sideTutorialBottomPosition;
    // Starts from the bottom's shift and replaces it for an edge. A left marker at local x -600
    // puts the background at -605, a right one at 600 puts it at 605, and a bottom one at y -300
    // puts it at -340.
    Vec3 shift{0, -BOTTOM_BACKGROUND_SHIFT, 0};
    if (side == SideTutorialPosition::Left) shift = {-EDGE_BACKGROUND_SHIFT, 0, 0};
    if (side == SideTutorialPosition::Right) shift = {EDGE_BACKGROUND_SHIFT, 0, 0};

    UITutorialContent& content = *sideTutorialContentContainer;
    Picture& background = *sideTutorialBackgroundTexture;
    // Set before the bottom layout below, which converts its markers into the space of the block
    // and so depends on where the block stands.
    content.GetTransform().SetPosition(marker.Position());
    // The marker's local position is used without conversion, so the marker and the background
    // need parents with the same space. The content above is placed in world space and has no such
    // tie.
    background.GetTransform().SetLocalPosition(marker.LocalPosition() + shift);
    // One picture serves both edges: the right side shows it mirrored. The flip is set on each
    // layout, so it does not linger when the panel moves to another side.
    background.flip = side == SideTutorialPosition::Right ? Flip::Horizontal : Flip::None;

    if (bottom) {
        content.PopulateTutorialContent(spriteFileName, "", "", text);
        background.SetSize(BOTTOM_BACKGROUND_SIZE);
        // The quarter turn swaps the sides on screen: the strip of 190 by 1280 covers 1280 across
        // and 190 up. The edge branch sets the angle back to zero, as the same picture is used for
        // both.
        background.GetTransform().SetLocalRotation(Euler(0, 0, 90));
        // The label is shared with the edge layouts, so the page number of an earlier page has to
        // be wiped here.
        sideTutorialCurrentPage->text.clear();
        content.ConfigureBottomLayout();
    } else {
        content.PopulateTutorialContent(spriteFileName, title, subtitle, text);
        background.SetSize(EDGE_BACKGROUND_SIZE);
        background.GetTransform().SetLocalRotation(Euler(0, 0, 0));
        sideTutorialCurrentPage->text = currentPage;
    }
    sideTutorialPreviousButton->SetActive(showPreviousButton);
    sideTutorialNextButton->SetActive(showNextButton);
}

// Writes to the label at once. A layout still waiting for the end of the frame will put its own
// page text over it.
void UITutorialWindow::UpdateSideTutorialCurrentPage(std::string_view currentPage) {
    sideTutorialCurrentPage->text = currentPage;
}

// Only switches the container off. The words and the picture stay in the block until the next page
// replaces them.
void UITutorialWindow::CloseSideTutorial() {
    sideTutorialContainer->SetActive(false);
}

void UITutorialWindow::SideTutorialButtonNextOnClick() {
    OnSideTutorialNextButtonClick();
}

void UITutorialWindow::SideTutorialButtonPreviousOnClick() {
    OnSideTutorialPreviousButtonClick();
}

void UITutorialWindow::ShowHelpTutorial() {
    helpTutorialContainer->SetActive(true);
}

void UITutorialWindow::CloseHelpTutorial() {
    helpTutorialContainer->SetActive(false);
}

// Fits the list of blocks to the steps, then refills all of them, so kept blocks carry nothing
// over from the page before. Going from five steps to three destroys the last two and reuses the
// first three; going back to four makes one new block.
void UITutorialWindow::StartConfigureHelpTutorialPage(std::string_view /*title*/, std::string_view subtitle,
                                                      const std::vector<TutorialStep>& tutorialStep,
                                                      std::string_view currentPage, bool activeNextButton,
                                                      bool activePreviousButton) {
    helpTutorialPageContainer->SetActive(true);
    helpTutorialPageSubtitleLabel->text = subtitle;
    helpTutorialPageCurrentPageLabel->text = currentPage;
    helpTutorialPageNextButton->SetActive(activeNextButton);
    helpTutorialPagePreviousButton->SetActive(activePreviousButton);

    const int steps = Count(tutorialStep);
    // Has to be worked out before the loops, which leave both counts equal.
    const bool shrinks = steps < Count(helpTutorialContents);
    while (Count(helpTutorialContents) > steps) {
        const Ref<UITutorialContent> surplus = helpTutorialContents.back();
        helpTutorialContents.pop_back();
        // An entry whose block is already gone needs no destroying; taking it off the list is
        // enough.
        if (!surplus) continue;
        // Out of the grid at once; the object itself goes at the end of the frame.
        surplus->GetObject().SetActive(false);
        Destroy(surplus->GetObject());
    }
    SceneObject& grid = helpTutorialPageGrig->GetObject();
    while (Count(helpTutorialContents) < steps) {
        // Copies the template's whole object under the grid. The copy is switched on explicitly,
        // so the template itself can stay inactive in the scene.
        const Ref<SceneObject> block = Instantiate(helpTutorialPageContentTemplate->GetObject(), grid);
        block->SetActive(true);
        helpTutorialPageGrig->AddChild(*block);
        helpTutorialContents.push_back(block->GetComponent<UITutorialContent>());
    }

    // Block and step share an index, which the loops above make valid for both lists. With no
    // steps the list is empty and nothing is filled.
    for (int index = 0; index < steps; ++index) {
        const TutorialStep& step = tutorialStep[index];
        helpTutorialContents[index]->PopulateTutorialContent(step.spriteFileName, "", "", step.helpTutorialText);
    }
    // Surplus blocks were switched off without telling the grid, so it has to close the gaps here.
    // New blocks are handed to it through AddChild instead.
    if (shrinks) {
        helpTutorialPageGrig->SetEnabled(true);
        helpTutorialPageGrig->Reposition();
    }
}

void UITutorialWindow::HelpTutorialButtonNextOnClick() {
    OnHelpTutorialNextButtonClick();
}

void UITutorialWindow::HelpTutorialButtonPreviousOnClick() {
    OnHelpTutorialPreviousButtonClick();
}

void UITutorialWindow::HelpTutorialButtonCloseOnClick() {
    OnHelpTutorialCloseButtonClick();
}

// Reached in two ways: as an operation bound to a button with the id as its parameter, and by a
// direct call from UITutorialButton. Both end in the same event.
void UITutorialWindow::HelpTutorialButtonClick(TutorialID tutorialId) {
    OnHelpTutorialButtonClick(tutorialId);
}

// Position and scale are reset after the move because the hint keeps its local pose under the new
// parent. Its local rotation is left as it was. The reference must not be null.
void UITutorialWindow::ParentToGesturesHolder(Ref<Transform> toParent) {
    Transform& hint = *toParent;
    hint.GetObject().SetParent(gesturePanel, Keep::LocalPose);
    hint.SetLocalPosition({0, 0, 0});
    hint.SetLocalScale({1, 1, 1});
}

Resource<Texture> UITutorialWindow::LoadTexture(std::string_view fileName) {
    return FindTexture(fileName);
}

// A help tab.

void UITutorialButton::Describe(Type<UITutorialButton>& type) {
    type.Field("window", &UITutorialButton::window);
    type.Field("tutorialId", &UITutorialButton::tutorialId);
    type.Operation("OnTutorialButtonClick", &UITutorialButton::OnTutorialButtonClick);
}

// The tab holds only its id and leaves the choice of page to whoever listens to the window.
// Without a window a press does nothing.
void UITutorialButton::OnTutorialButtonClick() const {
    if (window) window->HelpTutorialButtonClick(tutorialId);
}

}  // namespace Ui
