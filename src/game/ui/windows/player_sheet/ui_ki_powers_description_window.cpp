/*
 * Fills a window about one Ki power and passes its button presses on as events. SetKiPowerInfo
 * writes the texts, the picture, the button layout and the pips in one call, so another power or
 * level can be set without a reset between. The press handlers ask InteractionEnabled first, and
 * since Close disables interaction, a press that arrives after closing raises no event until
 * interaction is enabled again.
 */
#include "game/ui/windows/player_sheet/ui_ki_powers_description_window.h"

#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/characters/ki_powers/ki_power_base.h"
#include "game/ui/windows/player_sheet/description_window_parts.h"

namespace Ui {

void UIKiPowersDescriptionWindow::Describe(Type<UIKiPowersDescriptionWindow>& type) {
    using Window = UIKiPowersDescriptionWindow;
    type.Base<UIBaseWindow>();
    type.Field("buttonAssignPoints", &Window::buttonAssignPoints).Required();
    type.Field("buttonSelectKiPower", &Window::buttonSelectKiPower).Required();
    type.Field("kiPowerName", &Window::kiPowerName).Required();
    type.Field("kiPowerDescription", &Window::kiPowerDescription).Required();
    type.Field("kipowerCurrentLevelLabel", &Window::kipowerCurrentLevelLabel).Required();
    type.Field("kipowerCurrentLevelDescription", &Window::kipowerCurrentLevelDescription).Required();
    type.Field("kipowerNextLevelLabel", &Window::kipowerNextLevelLabel).Required();
    type.Field("kipowerNextLevelDescription", &Window::kipowerNextLevelDescription).Required();
    type.Field("kipowerAssignPointsLabel", &Window::kipowerAssignPointsLabel).Required();
    type.Field("kiPowerTexture", &Window::kiPowerTexture).Required();
    type.Field("kiPowerLevelSpriteFull", &Window::kiPowerLevelSpriteFull);

    type.Operation("ButtonAssignPointsOnClick", &Window::ButtonAssignPointsOnClick);
    type.Operation("ButtonSelectKiPowerOnClick", &Window::ButtonSelectKiPowerOnClick);
    type.Operation("CloseButtonOnClick", &Window::CloseButtonOnClick);
}

void UIKiPowersDescriptionWindow::Close() {
    DescriptionWindowParts::Close(*this, *kiPowerTexture);
}

void UIKiPowersDescriptionWindow::SetKiPowerInfo(Ref<KiPowers::KiPowerBase> kiPower, int level, bool showSelectButton) {
    kiPowerName->text = kiPower->Name();
    kiPowerDescription->text = kiPower->Description();
    // An unlearned power passes level 0, so entry 0 of the list fills the current text and entry 1
    // the next.
    DescriptionWindowParts::ShowLevelTexts(kiPower->LevelDescription(), level, *kipowerCurrentLevelLabel,
                                           *kipowerCurrentLevelDescription, *kipowerNextLevelLabel,
                                           *kipowerNextLevelDescription);
    kipowerAssignPointsLabel->text = level < 1 ? "Learn Power" : "Improve Power";
    kiPowerTexture->texture = DescriptionWindowParts::Picture(kiPower->GetActiveSpriteName());

    buttonSelectKiPower->GetObject().SetActive(showSelectButton);
    Transform& assign = buttonAssignPoints->GetTransform();
    const Vec3 position = assign.LocalPosition();
    // The assign button makes room for Select: its local x is -220 when Select is shown and 0 when
    // it stands alone. Both cases are written, since the window may be reused, and y and z are
    // kept.
    assign.SetLocalPosition({showSelectButton ? ASSIGN_BUTTON_X_BESIDE_SELECT : 0, position.y, position.z});

    // Pip i is lit while i is below the level: level 2 lights pips 0 and 1 and turns the rest off.
    // Level 0 lights none, and a level above the number of pips lights them all. The cast keeps
    // the comparison signed, so a negative level also lights none.
    for (std::size_t i = 0; i < kiPowerLevelSpriteFull.size(); ++i) {
        kiPowerLevelSpriteFull[i]->SetActive(static_cast<int>(i) < level);
    }
}

void UIKiPowersDescriptionWindow::ButtonAssignPointsOnClick() {
    if (InteractionEnabled()) OnOutsideAssignPointsClick();
}

void UIKiPowersDescriptionWindow::ButtonSelectKiPowerOnClick() {
    if (InteractionEnabled()) OnOutsideSelectKiPowerClick();
}

void UIKiPowersDescriptionWindow::CloseButtonOnClick() {
    if (InteractionEnabled()) OnOutsideCloseButtonClick();
}

}  // namespace Ui
