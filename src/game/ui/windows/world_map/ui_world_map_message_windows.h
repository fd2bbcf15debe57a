#pragma once

#include "game/ui/framework/ui_base_window.h"

namespace Ui {

/// Asks whether to spend a key on a locked point.
class UIWorldMapUnlockLevel : public UIBaseWindow {
public:
    static void Describe(Type<UIWorldMapUnlockLevel>& type);

    void OnUnlockButtonClick() const { onUnlockButtonClick(); }
    void OnCancelButtonClick() const { onCancelButtonClick(); }
    void OnConfirmInsufficientKeysWindow() const { onConfirmButtonClick(); }

    Event<> onUnlockButtonClick;
    Event<> onCancelButtonClick;
    Event<> onConfirmButtonClick;  // nobody listens
};

/// Says that a locked point needs a key and the player has none.
class UIWorldMapEnoughKeyWindow : public UIBaseWindow {
public:
    static void Describe(Type<UIWorldMapEnoughKeyWindow>& type);

    void OnCancelButtonClick() const { onCancelButtonClick(); }

    Event<> onCancelButtonClick;
};

/// Says that the story has not reached the point yet.
class UIWorldMapLevelBlockedWindow : public UIBaseWindow {
public:
    static void Describe(Type<UIWorldMapLevelBlockedWindow>& type);

    void OnCloseButtonClick() const { onCloseButtonClick(); }

    Event<> onCloseButtonClick;
};

}  // namespace Ui
