#pragma once

#include "game/ui/framework/ui_base_window.h"

class Button;
class Label;
class Picture;

namespace KiPowers {
class KiPowerBase;
}  // namespace KiPowers

namespace Ui {

/// One Ki power close up: what it does at the level held and at the next, its level pips, and the buttons to learn or
/// improve it and to ready it.
class UIKiPowersDescriptionWindow : public UIBaseWindow {
public:
    static constexpr float ASSIGN_BUTTON_X_BESIDE_SELECT = -220;  // local x of the assign button beside Select

    static void Describe(Type<UIKiPowersDescriptionWindow>& type);

    /// Also lets go of the power's picture.
    void Close() override;

    /// Level 0 is a power not yet learned.
    void SetKiPowerInfo(Ref<KiPowers::KiPowerBase> kiPower, int level, bool showSelectButton);

    // The buttons'. They do nothing while the window takes no presses.
    void ButtonAssignPointsOnClick();
    void ButtonSelectKiPowerOnClick();
    void CloseButtonOnClick();

    Event<> OnOutsideAssignPointsClick;
    Event<> OnOutsideSelectKiPowerClick;
    Event<> OnOutsideCloseButtonClick;

    Ref<Button> buttonAssignPoints;
    Ref<Button> buttonSelectKiPower;
    Ref<Label> kiPowerName;
    Ref<Label> kiPowerDescription;
    Ref<SceneObject> kipowerCurrentLevelLabel;  // the heading
    Ref<Label> kipowerCurrentLevelDescription;
    Ref<SceneObject> kipowerNextLevelLabel;  // the heading
    Ref<Label> kipowerNextLevelDescription;
    Ref<Label> kipowerAssignPointsLabel;
    Ref<Picture> kiPowerTexture;
    std::vector<Ref<SceneObject>> kiPowerLevelSpriteFull;  // the filled pips
};

}  // namespace Ui
