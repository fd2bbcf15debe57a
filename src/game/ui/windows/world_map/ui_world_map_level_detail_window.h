#pragma once

#include "game/ui/framework/ui_base_window.h"

class Button;
class Label;
class TouchBox;

namespace Ui {

/// The card of an open level: its texts, the challenge against the player's level, Fast Travel and Cancel.
class UIWorldMapLevelDetailWindow : public UIBaseWindow {
public:
    static void Describe(Type<UIWorldMapLevelDetailWindow>& type);

    void Initialize() override;
    void Close() override;

    void SetDetailTexts(const std::string& title, const std::string& subtitle, const std::string& description) const;
    void SetXpAjustment(int challengeRating, int playerLevel, int xpAjustment) const;
    /// For good: the journey has begun, and the scene that it loads ends the card.
    void DisableButtons() const;
    void ButtonFastTravelOnClick() const;
    void ButtonCancelOnClick() const;

    Ref<Label> labelTitle;
    Ref<Label> labelSubTitle;
    Ref<Label> labelDescription;
    Ref<Button> buttonFastTravel;
    Ref<Button> buttonCancel;
    Ref<SceneObject> xpAjustmentContainer;
    Ref<Label> xpAjustmentLabel;
    Ref<Label> playerLevelLabel;
    Ref<Label> challengeRatingLabel;
    Ref<TouchBox> buttonFastTravelCollider;
    Ref<TouchBox> buttonCancelCollider;

    Event<> OnOutsideButtonTravelClick;  // nothing raises it
    Event<> OnOutsideButtonFastTravelClick;
    Event<> OnOutsideButtonCancelClick;

private:
    void OnCreate() override;
};

}  // namespace Ui
