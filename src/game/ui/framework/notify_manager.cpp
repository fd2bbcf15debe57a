/*
 * Takes requests for notifications from the rest of the game and shows them through the scene's
 * UINotifyWindow, passing the player's answers back as events. Simple push notifications wait in a
 * queue and follow one another, center and custom ones count their open shows until answered, and
 * a top notification closes on a timer. AttachToScene has to run before anything can be shown, and
 * runs again for each loaded scene, because queue, counts and window belong to one scene.
 */
#include "game/ui/framework/notify_manager.h"

#include "engine/platform/preferences.h"
#include "engine/platform/services/online_services.h"
#include "engine/platform/settings.h"
#include "game/characters/controllers/player_controller.h"
#include "game/items/item.h"
#include "game/items/trade_service.h"
#include "game/items/trader.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_notify_window.h"

void NotifyManager::Describe(Type<NotifyManager>& /*type*/) {}

namespace {

constexpr float FORFEIT_BUYER_TAG = 0.25f;  // what the forfeit pop-up counts an item as worth

}  // namespace

void NotifyManager::OnCreate() {
    // A second manager only logs: it neither replaces the first nor listens for scenes, and the
    // tests against instance in OnStart and OnDestroy keep it from touching shared state.
    if (instance) {
        Log::Error("[NotifyManager] NotifyManager has multiple instances and it should have only one.");
        return;
    }
    instance = this;
    Scenes::OnLoaded().Add(this, [this](const std::string& /*scene*/) { OnSceneLoaded(); });
}

void NotifyManager::OnStart() {
    if (instance == this) AttachToScene();
}

void NotifyManager::OnDestroy() {
    if (instance != this) return;
    Scenes::OnLoaded().RemoveAll(this);
    instance = {};
}

void NotifyManager::OnSceneLoaded() {
    AttachToScene();
}

void NotifyManager::AttachToScene() {
    simplePushNotificationQueue.emplace();
    // What was open lived in the scene that has gone.
    openCenterNotifications = 0;
    openCustomNotifications = 0;
    // The old window is let go of before the reference is cleared. If it were shown again with the
    // handler still bound, one ending would advance the queue twice.
    if (uiNotifyWindow) uiNotifyWindow->OnSimplePushNotificationEnd.RemoveAll(this);
    if (PlayerController::instance) playerTrader = PlayerController::instance->GetComponent<Trader>();
    // A scene that lists no notification window leaves the service without one: what is asked of it then is dropped.
    uiNotifyWindow = {};
    constexpr Ui::UIEnumIdentifier WINDOW = Ui::UIEnumIdentifier::UINotifyWindow;
    if (Ui::UIManager::instance && Ui::UIManager::instance->HasWindow(WINDOW))
        uiNotifyWindow = Ui::UIManager::instance->ShowWindow<Ui::UINotifyWindow>(WINDOW);
}

void NotifyManager::ShowSimplePushNotification(std::string_view text, SimpleNotificationStartPosition sideOffView) {
    if (!simplePushNotificationQueue) {
        Log::Error("[NotifyManager] simplePushNotificationQueue is null! Can't show simple push notifications.");
        return;
    }
    // Without a window the text is dropped before it is queued. Queued but not shown, it would
    // have no ending to remove it, and the size would not come back to 1 for later texts.
    if (!uiNotifyWindow) return;
    simplePushNotificationQueue->push_back({std::string(text), sideOffView});
    // The front of the queue is the text on screen, so a size of 1 means nothing was showing. Of
    // three requests in a row, the first is shown and binds the handler, and the other two wait.
    if (simplePushNotificationQueue->size() != 1) return;
    uiNotifyWindow->OnSimplePushNotificationEnd.Add(this, &NotifyManager::ShowNextSimplePushNotification);
    uiNotifyWindow->ShowSimplePushNotification(text, sideOffView);
}

void NotifyManager::ShowNextSimplePushNotification() {
    if (!simplePushNotificationQueue) return;
    std::vector<SimplePushNotification>& queue = *simplePushNotificationQueue;
    // The front is the text that has just ended, so it goes before the next one is read.
    if (!queue.empty()) queue.erase(queue.begin());
    if (!uiNotifyWindow) return;
    if (!queue.empty()) {
        const SimplePushNotification& next = queue.front();
        uiNotifyWindow->ShowSimplePushNotification(next.text, next.sideOffView);
    } else {
        // Unbinding on an empty queue pairs with the binding made for the first text, so the
        // handler is not bound twice when a new run starts.
        uiNotifyWindow->OnSimplePushNotificationEnd.Remove(this, &NotifyManager::ShowNextSimplePushNotification);
    }
}

// Each show adds a back button registration, an OK binding and one to the count; Answer undoes
// them by that count.
void NotifyManager::ExpectAnswer(ConfirmHandler confirm, Event<>& okClick, int& openShows) {
    Ui::UIManager::instance->RegisterOnBackButtonCallback({this, confirm});
    okClick.Add(this, confirm);
    ++openShows;
}

// The count is set to 0 before the loop. After two shows, one OK press calls the confirm handler
// twice: the first call answers both, the second finds 0 and does nothing.
void NotifyManager::Answer(ConfirmHandler confirm, ConfirmHandler close, const Event<>& closed, int& openShows) {
    // The back key reaches one registration, an OK press every binding: either way each show is answered once.
    const int answered = std::exchange(openShows, 0);
    for (int i = 0; i < answered; ++i) {
        Ui::UIManager::instance->UnregisterOnBackButtonCallback({this, confirm});
        (this->*close)();
        closed();
    }
}

void NotifyManager::ShowCenterNotification(std::string_view text, bool haveTitle, std::string_view titleText) {
    if (!uiNotifyWindow) return;
    uiNotifyWindow->ShowCenterNotification(text, haveTitle, titleText);
    ExpectAnswer(&NotifyManager::CenterNotificationConfirm, uiNotifyWindow->OnCenterScrollOKButtonClick,
                 openCenterNotifications);
}

void NotifyManager::CenterNotificationConfirm() {
    Answer(&NotifyManager::CenterNotificationConfirm, &NotifyManager::CloseCenterNotification,
           OnCenterNotificationClose, openCenterNotifications);
}

// Takes back only the OK binding; the back button registration and the count are dealt with in
// Answer, which calls this.
void NotifyManager::CloseCenterNotification() {
    if (!uiNotifyWindow) return;
    uiNotifyWindow->CloseCenterNotification();
    uiNotifyWindow->OnCenterScrollOKButtonClick.Remove(this, &NotifyManager::CenterNotificationConfirm);
}

void NotifyManager::ShowCustomNotification(std::string_view text, bool haveTitle, std::string_view titleText,
                                           Resource<Texture> customNotificationResourceImage) {
    if (!uiNotifyWindow) return;
    uiNotifyWindow->ShowCustomNotification(text, haveTitle, titleText, std::move(customNotificationResourceImage));
    ExpectAnswer(&NotifyManager::CustomNotificationConfirm, uiNotifyWindow->OnCustomScrollOKButtonClick,
                 openCustomNotifications);
}

void NotifyManager::CustomNotificationConfirm() {
    Answer(&NotifyManager::CustomNotificationConfirm, &NotifyManager::CloseCustomNotification,
           OnCustomNotificationClose, openCustomNotifications);
}

void NotifyManager::CloseCustomNotification() {
    if (!uiNotifyWindow) return;
    uiNotifyWindow->CloseCustomNotification();
    uiNotifyWindow->OnCustomScrollOKButtonClick.Remove(this, &NotifyManager::CustomNotificationConfirm);
}

void NotifyManager::ShowTopNotification(std::string_view text, float time) {
    if (!uiNotifyWindow) return;
    uiNotifyWindow->ShowTopNotification(text);
    // The earlier timer is stopped so that it cannot close the newer text: one shown for 3
    // seconds, followed after 2 by another for 3, would otherwise take the second away after 1.
    currentTopNotificationRoutine.Stop();
    currentTopNotificationRoutine = StartRoutine(CloseTopNotificationAfter(time));
}

Routine NotifyManager::CloseTopNotificationAfter(float time) {
    co_await RealSeconds(time);
    // The window is tested after the wait, since a scene loaded meanwhile may have left the
    // manager without one.
    if (uiNotifyWindow) uiNotifyWindow->CloseTopNotification();
}

void NotifyManager::CloseTopNotification() {
    if (!uiNotifyWindow) return;
    uiNotifyWindow->CloseTopNotification();
}

// Works out one price per item, in the order of the items, for the window to show beside them.
// Without a player's trader the sell tag counts as 1.
void NotifyManager::ShowForfeitPopUp(const ForfeitDataStruct& forfeitData) {
    if (!uiNotifyWindow) return;
    const float sellTag = playerTrader ? playerTrader->sellTag : 1.0f;
    std::vector<int> prices;
    prices.reserve(forfeitData.items.size());
    for (const Ref<Item>& item : forfeitData.items) {
        if (!item || !item->itemData) {
            // A missing item still gets a price of 0, so that later prices keep the same index as
            // their items.
            prices.push_back(0);
            continue;
        }
        const ItemData& data = *item->itemData;
        const int* listed = forfeitData.itemsDictionary.Find(data.id);
        // A stackable item is priced by the number listed under its id, or 0 if it is not listed:
        // listed as 3, it counts 3 even if its own data says 10. Other items use their own
        // quantity.
        const int quantity = data.stackable ? (listed ? *listed : 0) : data.quantity;
        prices.push_back(TradeService::CalculateTransactionPrice(*item, quantity, sellTag, FORFEIT_BUYER_TAG));
    }
    uiNotifyWindow->ShowForfeitPopUp(forfeitData, prices);
    uiNotifyWindow->OnForfeitPopUpResponse.Add(this, &NotifyManager::ForfeitPopUpResponse);
}

// Only passes the answer on; the handler stays bound until CloseForfeitPopUp is called.
void NotifyManager::ForfeitPopUpResponse(bool confirmed) {
    OnForfeitPopUpResponse(confirmed);
}

void NotifyManager::CloseForfeitPopUp() {
    if (!uiNotifyWindow) return;
    uiNotifyWindow->CloseForfeitPopUp();
    uiNotifyWindow->OnForfeitPopUpResponse.Remove(this, &NotifyManager::ForfeitPopUpResponse);
}

void NotifyManager::ShowRateNotification() {
    if (!uiNotifyWindow) return;
    uiNotifyWindow->ShowRateNotification();
    uiNotifyWindow->OnOutsideRateYesButtonClick.Add(this, &NotifyManager::RateYes);
    uiNotifyWindow->OnOutsideRateNoButtonClick.Add(this, &NotifyManager::RateNo);
}

// Only this answer is stored in the preferences; RateNo closes the window and leaves them
// unchanged.
void NotifyManager::RateYes() {
    OnlineServices::Pages().Open(AppSettings::Get("storePageAddress"));
    Preferences::SetString(RATED_PREFERENCE, "True");
    CloseRateNotification();
}

void NotifyManager::RateNo() {
    CloseRateNotification();
}

void NotifyManager::CloseRateNotification() {
    if (!uiNotifyWindow) return;
    uiNotifyWindow->CloseRateNotification();
    uiNotifyWindow->OnOutsideRateYesButtonClick.Remove(this, &NotifyManager::RateYes);
    uiNotifyWindow->OnOutsideRateNoButtonClick.Remove(this, &NotifyManager::RateNo);
    // Raised last, when the window has been closed and both buttons are unbound, so a listener may
    // ask for another notification. Without a window it is not raised.
    OnRateNotificationClose();
}
