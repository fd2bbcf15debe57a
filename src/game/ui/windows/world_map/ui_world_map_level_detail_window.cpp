/*
 * Shows the details of a chosen map level and passes on the player's answer. The caller fills in
 * the texts and, where it applies, the experience adjustment, which stays hidden until it is set
 * and is hidden again on Close. Clicks on the two buttons become events, raised only while the
 * window accepts interaction.
 */
#include "game/ui/windows/world_map/ui_world_map_level_detail_window.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/touch_box.h"

namespace Ui {

void UIWorldMapLevelDetailWindow::Describe(Type<UIWorldMapLevelDetailWindow>& type) {
    // The base description comes first, followed by the card's own fields. All of them are
    // Required, as the methods below use them without a null test.
    type.Base<UIBaseWindow>();
    type.Field("labelTitle", &UIWorldMapLevelDetailWindow::labelTitle).Required();
    type.Field("labelSubTitle", &UIWorldMapLevelDetailWindow::labelSubTitle).Required();
    type.Field("labelDescription", &UIWorldMapLevelDetailWindow::labelDescription).Required();
    type.Field("buttonFastTravel", &UIWorldMapLevelDetailWindow::buttonFastTravel).Required();
    type.Field("buttonCancel", &UIWorldMapLevelDetailWindow::buttonCancel).Required();
    type.Field("xpAjustmentContainer", &UIWorldMapLevelDetailWindow::xpAjustmentContainer).Required();
    type.Field("xpAjustmentLabel", &UIWorldMapLevelDetailWindow::xpAjustmentLabel).Required();
    type.Field("playerLevelLabel", &UIWorldMapLevelDetailWindow::playerLevelLabel).Required();
    type.Field("challengeRatingLabel", &UIWorldMapLevelDetailWindow::challengeRatingLabel).Required();

    type.Operation("ButtonFastTravelOnClick", &UIWorldMapLevelDetailWindow::ButtonFastTravelOnClick);
    type.Operation("ButtonCancelOnClick", &UIWorldMapLevelDetailWindow::ButtonCancelOnClick);
}

void UIWorldMapLevelDetailWindow::OnCreate() {
    buttonFastTravelCollider = buttonFastTravel->GetComponent<TouchBox>();
    buttonCancelCollider = buttonCancel->GetComponent<TouchBox>();
}

void UIWorldMapLevelDetailWindow::Initialize() {
    UIBaseWindow::Initialize();
    xpAjustmentContainer->SetActive(false);
    // Until the caller sets its own texts, the card reads Title, Subtitle and Description.
    SetDetailTexts("Title", "Subtitle", "Description");
}

void UIWorldMapLevelDetailWindow::Close() {
    UIBaseWindow::Close();
    // Hidden on closing, so the next level's card does not show this one's figures unless
    // SetXpAjustment is called again.
    xpAjustmentContainer->SetActive(false);
}

void UIWorldMapLevelDetailWindow::SetDetailTexts(const std::string& title, const std::string& subtitle,
                                                 const std::string& description) const {
    labelTitle->text = title;
    labelSubTitle->text = subtitle;
    labelDescription->text = description;
}

// Switches the block on and fills its three labels together, so they always describe the same
// level. The sign comes from the number: -25 reads "-25%".
void UIWorldMapLevelDetailWindow::SetXpAjustment(int challengeRating, int playerLevel, int xpAjustment) const {
    xpAjustmentContainer->SetActive(true);
    challengeRatingLabel->text = std::to_string(challengeRating);
    playerLevelLabel->text = std::to_string(playerLevel);
    xpAjustmentLabel->text = std::to_string(xpAjustment) + "%";
}

void UIWorldMapLevelDetailWindow::DisableButtons() const {
    // Initialize may run before OnCreate, so the colliders are looked up again if need be.
    for (const Ref<Button>& button : {buttonFastTravel, buttonCancel}) {
        // Turns off the touch area and leaves the Button itself alone; a button without a touch
        // box is passed over.
        if (const Ref<TouchBox> collider = button->GetComponent<TouchBox>()) collider->SetEnabled(false);
    }
}

void UIWorldMapLevelDetailWindow::ButtonFastTravelOnClick() const {
    // The interaction test drops clicks that arrive while the window is locked.
    if (InteractionEnabled()) OnOutsideButtonFastTravelClick();
}

void UIWorldMapLevelDetailWindow::ButtonCancelOnClick() const {
    if (InteractionEnabled()) OnOutsideButtonCancelClick();
}

}  // namespace Ui
