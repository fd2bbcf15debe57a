/*
 * Binds the click handlers of three small message windows to the names by which they can be
 * called. The windows hold no state or logic of their own: each handler raises an event, and
 * whoever listens decides what happens and closes the window.
 */
#include "game/ui/windows/world_map/ui_world_map_message_windows.h"

namespace Ui {

void UIWorldMapUnlockLevel::Describe(Type<UIWorldMapUnlockLevel>& type) {
    type.Base<UIBaseWindow>();
    type.Operation("OnUnlockButtonClick", &UIWorldMapUnlockLevel::OnUnlockButtonClick);
    type.Operation("OnCancelButtonClick", &UIWorldMapUnlockLevel::OnCancelButtonClick);
    type.Operation("OnConfirmInsufficientKeysWindow", &UIWorldMapUnlockLevel::OnConfirmInsufficientKeysWindow);
}

void UIWorldMapEnoughKeyWindow::Describe(Type<UIWorldMapEnoughKeyWindow>& type) {
    type.Base<UIBaseWindow>();
    type.Operation("OnCancelButtonClick", &UIWorldMapEnoughKeyWindow::OnCancelButtonClick);
}

void UIWorldMapLevelBlockedWindow::Describe(Type<UIWorldMapLevelBlockedWindow>& type) {
    type.Base<UIBaseWindow>();
    type.Operation("OnCloseButtonClick", &UIWorldMapLevelBlockedWindow::OnCloseButtonClick);
}

}  // namespace Ui
