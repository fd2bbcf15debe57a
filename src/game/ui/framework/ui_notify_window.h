#pragma once

#include "game/core/level_end/forfeit_data.h"
#include "game/ui/framework/simple_notification_start_position.h"
#include "game/ui/framework/ui_base_window.h"

class Button;
class Grid;
class Label;
class Picture;
class ScrollView;
class Sprite;
class Texture;
class TouchBox;
class UICenterScroll;
class UIForfeitPopUpSlot;
class UISimplePushNotification;

namespace Ui {

/// The window of the notification service. Each area is a container that the window switches on and off itself.
class UINotifyWindow : public UIBaseWindow {
public:
    static constexpr int FORFEIT_POPUP_SLOTS_ON_SCREEN = 4;  // items per page

    static void Describe(Type<UINotifyWindow>& type);

    void Initialize() override;

    void ShowSimplePushNotification(std::string_view text, SimpleNotificationStartPosition side);
    void ShowCenterNotification(std::string_view text, bool haveTitle, std::string_view titleText) const;
    void CloseCenterNotification() const;
    void ShowCustomNotification(std::string_view text, bool haveTitle, std::string_view titleText,
                                Resource<Texture> picture);
    void CloseCustomNotification() const;
    void ShowTopNotification(std::string_view text) const;
    void CloseTopNotification() const;
    /// Fills one slot per distinct listed id that the dictionary holds, switches the others off, and counts the
    /// pages by the slots filled. `prices` run parallel to the data's items.
    void ShowForfeitPopUp(const ForfeitDataStruct& forfeitData, std::span<const int> prices);
    void CloseForfeitPopUp() const;
    void ShowRateNotification() const;
    void CloseRateNotification() const;

    // Buttons bound in the layout. They do not ask whether interaction is enabled.
    void ForfeitLeftArrowClick();
    void ForfeitRightArrowClick();
    void ForfeitYesClick() { OnForfeitPopUpResponse(true); }
    void ForfeitNoClick() { OnForfeitPopUpResponse(false); }
    void CenterOkClick() { OnCenterScrollOKButtonClick(); }
    void CustomOkClick() { OnCustomScrollOKButtonClick(); }
    void RateYesClick() { OnOutsideRateYesButtonClick(); }
    void RateNoClick() { OnOutsideRateNoButtonClick(); }

    Event<bool> OnForfeitPopUpResponse;
    Event<> OnCenterScrollOKButtonClick;
    Event<> OnCustomScrollOKButtonClick;
    Event<> OnSimplePushNotificationEnd;
    Event<> OnOutsideRateYesButtonClick;
    Event<> OnOutsideRateNoButtonClick;

    Ref<SceneObject> forfeitPopUpContainer;
    Ref<ScrollView> forfeitScrollView;  // horizontal
    Ref<UICenterScroll> forfeitCenterScroll;
    Ref<Button> forfeitScrollViewLeftArrow;
    Ref<Button> forfeitScrollViewRightArrow;
    std::vector<Ref<Transform>> forfeitScrollViewPositions;  // one anchor per page
    std::vector<Ref<UIForfeitPopUpSlot>> forfeitSlots;
    Ref<Grid> forfeitSlotsGrid;
    Ref<Label> forfeitXp;
    Ref<Label> forfeitMon;
    Ref<SceneObject> centerNotificationContainer;
    Ref<Label> centerNotificationLabel;
    Ref<Sprite> centerNotificationTitleBar;
    Ref<Label> centerNotificationTitleLabel;
    Ref<SceneObject> topNotificationContainer;
    Ref<Label> topNotificationLabel;
    Ref<SceneObject> simplePushNotificationContainer;
    Ref<UISimplePushNotification> uiSimplePushNotification;
    Ref<SceneObject> rateContainer;
    Ref<SceneObject> customNotificationContainer;
    Ref<Label> customNotificationLabel;
    Ref<Sprite> customNotificationTitleBar;
    Ref<Label> customNotificationTitleLabel;
    Ref<Picture> customNotificationTexture;

private:
    void OnSimplePushEnd();
    void RefreshArrows() const;
    /// The nearest page anchor on that side of where the view started; the first when there is none.
    int PickPage(bool toTheLeft) const;

    float scrollViewStartPositionX = 0;
    int currentScrollViewPositon = 0;
    int lastScrollViewPosition = 0;
    Ref<TouchBox> leftArrowCollider;
    Ref<TouchBox> rightArrowCollider;
    Resource<Texture> customPicture;
};

}  // namespace Ui
