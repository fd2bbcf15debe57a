#pragma once

#include "game/scripting/game_action.h"
#include "game/scripting/tutorial/tutorial_types.h"
#include "game/ui/framework/simple_notification_start_position.h"

class Texture;

/// Gives the HUD's buttons back, as with the player sheet closed, or takes them away as with it open.
class ActiveHudGameAction : public GameActionWorker {
public:
    static void Describe(Type<ActiveHudGameAction>& type);

    bool active = false;

private:
    void OnActivated() override;
};

/// Permits or forbids leaving single combat. The button follows at the HUD's next refresh.
class CombatHudGameAction : public GameActionWorker {
public:
    static void Describe(Type<CombatHudGameAction>& type);

    bool canShowExitCombatButton = false;

private:
    void OnActivated() override;
};

/// Permits or forbids the combat HUD's buttons and refreshes it at once.
class CanShowHUDCombatButtonsGameAction : public GameActionWorker {
public:
    static void Describe(Type<CanShowHUDCombatButtonsGameAction>& type);

    bool canShowChangeWeaponButton = false;
    bool canShowExitCombatButton = false;
    bool canShowReadyItems = false;
    bool canShowReadyKipower = false;

private:
    void OnActivated() override;
};

/// Permits or forbids the vendors' buttons: the group, then each. It answers from its creation, so a sequence that
/// starts with the scene may use it before the first frame.
class CanShowVendorsButtonsGameAction : public GameActionWorker {
public:
    static void Describe(Type<CanShowVendorsButtonsGameAction>& type);

    CanShowVendorsButtonsGameAction() : GameActionWorker(Listening::FromCreation) {}

    bool canShowVendorsButtons = false;
    bool canShowSmithButton = true;
    bool canShowMerchantButton = true;
    bool canShowCookButton = true;
    bool canShowPriestButton = true;
    bool canShowKnaveButton = true;
    bool canShowWorldMapButton = true;
    bool canShowIAPVendorMapButton = true;

private:
    void OnActivated() override;
};

class ShowTimedRewardGameAction : public GameActionWorker {
public:
    static void Describe(Type<ShowTimedRewardGameAction>& type);

    bool showTimedRewardButton = false;

private:
    void OnActivated() override;
};

/// Tells the player something: a toast from one side, a notice in the centre or one with a picture, each with a title
/// if wanted, or a banner at the top for a time.
class ShowNotificationGameAction : public GameActionWorker {
public:
    enum class NotificationType { SimplePush, Center, Top, Custom };

    static constexpr std::string_view CUSTOM_NOTIFICATION_PATH = "HUD/CustomNotification/";

    static void Describe(Type<ShowNotificationGameAction>& type);

    /// The picture's name, not the picture.
    const std::string& CustomNotificationResouceImage() const { return customNotificationResourceName; }

    NotificationType type = NotificationType::SimplePush;
    std::string text;
    bool haveTitle = false;
    std::string titleText;
    std::string customNotificationResourceName;  // a picture under HUD/CustomNotification/
    SimpleNotificationStartPosition sideOffView = SimpleNotificationStartPosition::Left;
    float time = 0;                                     // seconds the top banner stays
    Resource<Texture> customNotificationResourceImage;  // loaded anew at every activation

private:
    void OnActivated() override;
};

/// Plays an animated hand over a target. With `waitGestureFinish` the step is done once a hint has played through,
/// whichever step or tutorial started it.
class ShowGestureGameAction : public GameActionWorker {
public:
    static void Describe(Type<ShowGestureGameAction>& type);

    GesturesEnum gestureType = GesturesEnum::None;
    bool waitGestureFinish = false;
    Ref<Transform> targetTransform;

private:
    void OnActivated() override;
};

class CloseGestureGameAction : public GameActionWorker {
private:
    void OnActivated() override;
};

/// Opens a side tutorial, or queues it behind the one that is open, and goes on at once.
class ShowSideTutorialGameAction : public GameActionWorker {
public:
    static void Describe(Type<ShowSideTutorialGameAction>& type);

    TutorialID tutorialID = TutorialID::None;
    bool canSkip = false;  // the panel offers its next and previous buttons

private:
    void OnActivated() override;
};

/// Turns the open side tutorial's page as the next button would. Nothing once the player has closed it.
class ShowNextSideTutorialStepGameAction : public GameActionWorker {
private:
    void OnActivated() override;
};
