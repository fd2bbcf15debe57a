/*
 * Shows one skill in detail and reports presses on its two buttons. SetSkillInfo refills the whole
 * window from the skill, the level held and the caller's choice of whether points can be assigned.
 * The buttons raise events and change nothing here, so after a level changes SetSkillInfo has to
 * be called again.
 */
#include "game/ui/windows/player_sheet/ui_skills_description_window.h"

#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/items/skills_manager.h"
#include "game/ui/windows/player_sheet/description_window_parts.h"

namespace Ui {

void UISkillsDescriptionWindow::Describe(Type<UISkillsDescriptionWindow>& type) {
    using Window = UISkillsDescriptionWindow;
    type.Base<UIBaseWindow>();
    type.Field("buttonAssignPoints", &Window::buttonAssignPoints).Required();
    type.Field("skillName", &Window::skillName).Required();
    type.Field("skillDescription", &Window::skillDescription).Required();
    type.Field("skillCurrentLevelLabel", &Window::skillCurrentLevelLabel).Required();
    type.Field("skillCurrentLevelDescription", &Window::skillCurrentLevelDescription).Required();
    type.Field("skillNextLevelLabel", &Window::skillNextLevelLabel).Required();
    type.Field("skillNextLevelDescription", &Window::skillNextLevelDescription).Required();
    type.Field("skillAssignPointsLabel", &Window::skillAssignPointsLabel).Required();
    type.Field("skillTexture", &Window::skillTexture).Required();
    type.Field("skillLevelGrid", &Window::skillLevelGrid).Required();
    type.Field("skillLevelSpriteFull", &Window::skillLevelSpriteFull);
    type.Field("skillLevelSpriteBorder", &Window::skillLevelSpriteBorder);

    type.Operation("ButtonAssignPointsOnClick", &Window::ButtonAssignPointsOnClick);
    type.Operation("CloseButtonOnClick", &Window::CloseButtonOnClick);
}

void UISkillsDescriptionWindow::Close() {
    // The shared helper needs the picture as well as the window, because closing also releases the
    // texture that SetSkillInfo put there.
    DescriptionWindowParts::Close(*this, *skillTexture);
}

void UISkillsDescriptionWindow::SetSkillInfo(const SkillData& skill, int level, bool activeAssignButton) {
    skillName->text = skill.name;
    skillDescription->text = skill.description;
    DescriptionWindowParts::ShowLevelTexts(skill.levelDescription, level, *skillCurrentLevelLabel,
                                           *skillCurrentLevelDescription, *skillNextLevelLabel,
                                           *skillNextLevelDescription);
    // The wording follows the level alone, and whether the button shows is up to the caller. Level
    // 0 reads "Learn Skill", level 1 "Improve Skill".
    skillAssignPointsLabel->text = level <= 0 ? "Learn Skill" : "Improve Skill";
    buttonAssignPoints->GetObject().SetActive(activeAssignButton);
    // Skills keep their pictures beside the Ki powers'.
    skillTexture->texture = DescriptionWindowParts::Picture(skill.GetActiveSpriteName());

    // The entries are used without a null check, so each one in both lists must be set; an empty
    // list is fine.
    for (std::size_t i = 0; i < skillLevelSpriteBorder.size(); ++i) {
        skillLevelSpriteBorder[i]->SetActive(static_cast<int>(i) < skill.GetMaxLevel());
    }
    for (std::size_t i = 0; i < skillLevelSpriteFull.size(); ++i) {
        // The cast keeps the comparison signed. Compared as unsigned, a level of -1 would become a
        // huge number and light each pip.
        skillLevelSpriteFull[i]->SetActive(static_cast<int>(i) < level);
    }
    // Runs last, so that the grid is laid out with the pips' final visibility.
    skillLevelGrid->Reposition();
}

void UISkillsDescriptionWindow::ButtonAssignPointsOnClick() {
    // A press that arrives while the window takes no input is dropped, not kept for later.
    if (InteractionEnabled()) OnOutsideAssignPointsClick();
}

void UISkillsDescriptionWindow::CloseButtonOnClick() {
    if (InteractionEnabled()) OnOutsideCloseButtonClick();
}

}  // namespace Ui
