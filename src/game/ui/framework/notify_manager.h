#pragma once

#include "engine/core.h"
#include "game/core/level_end/forfeit_data.h"
#include "game/ui/framework/simple_notification_start_position.h"

class Texture;
class Trader;

namespace Ui {
class UINotifyWindow;
}

/// Tells the player things, in six areas of one window that it finds again in every scene: toasts one after
/// another, a centre and a custom notice to confirm, a top banner that closes itself, the forfeit pop-up and the
/// rate prompt. It lives on an object that survives scene loads.
class NotifyManager : public Component, public Singleton<NotifyManager> {
public:
    using SimpleNotificationStartPosition = ::SimpleNotificationStartPosition;

    struct SimplePushNotification {
        std::string text;
        SimpleNotificationStartPosition sideOffView = SimpleNotificationStartPosition::Left;
    };

    static constexpr std::string_view RATED_PREFERENCE = "Rated";

    static void Describe(Type<NotifyManager>& type);

    /// Queues a toast; each shows to its end, in the order asked.
    void ShowSimplePushNotification(std::string_view text, SimpleNotificationStartPosition sideOffView);
    void ShowCenterNotification(std::string_view text) { ShowCenterNotification(text, false, ""); }
    /// Each show is answered once, by OK or the back key.
    void ShowCenterNotification(std::string_view text, bool haveTitle, std::string_view titleText);
    void CloseCenterNotification();
    void ShowCustomNotification(std::string_view text, bool haveTitle, std::string_view titleText,
                                Resource<Texture> customNotificationResourceImage);
    void CloseCustomNotification();
    /// Closes itself after that many unscaled seconds; a new banner restarts the time.
    void ShowTopNotification(std::string_view text, float time);
    void CloseTopNotification();
    /// One slot per distinct listed id that the dictionary holds.
    void ShowForfeitPopUp(const ForfeitDataStruct& forfeitData);
    void CloseForfeitPopUp();
    void ShowRateNotification();

    Event<bool> OnForfeitPopUpResponse;  // yes is true
    Event<> OnCenterNotificationClose;
    Event<> OnCustomNotificationClose;
    Event<> OnRateNotificationClose;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Empties the toast queue, takes the hero's trader and shows the scene's window.
    void AttachToScene();
    void OnSceneLoaded();
    void ShowNextSimplePushNotification();
    using ConfirmHandler = void (NotifyManager::*)();
    /// Lets the back key and the OK button answer one more show.
    void ExpectAnswer(ConfirmHandler confirm, Event<>& okClick, int& openShows);
    /// Closes and reports once for every show still open, and undoes each one's registrations.
    void Answer(ConfirmHandler confirm, ConfirmHandler close, const Event<>& closed, int& openShows);
    void CenterNotificationConfirm();
    void CustomNotificationConfirm();
    void ForfeitPopUpResponse(bool confirmed);
    void RateYes();
    void RateNo();
    void CloseRateNotification();
    Routine CloseTopNotificationAfter(float time);

    Ref<Ui::UINotifyWindow> uiNotifyWindow;
    Ref<Trader> playerTrader;                                                        // prices the forfeit items
    std::optional<std::vector<SimplePushNotification>> simplePushNotificationQueue;  // absent until attached
    RoutineHandle currentTopNotificationRoutine;
    int openCenterNotifications = 0;  // shows not yet answered
    int openCustomNotifications = 0;
};
