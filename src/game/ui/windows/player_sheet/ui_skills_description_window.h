#pragma once

#include "game/ui/framework/ui_base_window.h"

class Button;
class Grid;
class Label;
class Picture;
struct SkillData;

namespace Ui {

/// One skill close up: what it does at the level held and at the next, its level pips, and the button to learn or
/// improve it.
class UISkillsDescriptionWindow : public UIBaseWindow {
public:
    static void Describe(Type<UISkillsDescriptionWindow>& type);

    /// Also lets go of the skill's picture.
    void Close() override;

    void SetSkillInfo(const SkillData& skill, int level, bool activeAssignButton);

    // The buttons'. They do nothing while the window takes no presses.
    void ButtonAssignPointsOnClick();
    void CloseButtonOnClick();

    Event<> OnOutsideAssignPointsClick;
    Event<> OnOutsideCloseButtonClick;

    Ref<Button> buttonAssignPoints;
    Ref<Label> skillName;
    Ref<Label> skillDescription;
    Ref<SceneObject> skillCurrentLevelLabel;  // the heading
    Ref<Label> skillCurrentLevelDescription;
    Ref<SceneObject> skillNextLevelLabel;  // the heading
    Ref<Label> skillNextLevelDescription;
    Ref<Label> skillAssignPointsLabel;
    Ref<Picture> skillTexture;
    Ref<Grid> skillLevelGrid;
    std::vector<Ref<SceneObject>> skillLevelSpriteFull;
    std::vector<Ref<SceneObject>> skillLevelSpriteBorder;
};

}  // namespace Ui
