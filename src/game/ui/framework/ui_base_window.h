#pragma once

#include "engine/core.h"

class Panel;

namespace Ui {

/// Base of every window. A window is a passive view: its controller fills it through setters and hears of the player
/// through its events. Its object carries a panel, whose alpha fades all of it.
class UIBaseWindow : public Component {
public:
    static void Describe(Type<UIBaseWindow>& type);

    /// Runs once, when the registry takes the window in, which may be before its `OnCreate`. Hides it.
    virtual void Initialize() { Hide(); }
    /// Makes it visible and lets it take presses.
    virtual void Show();
    virtual void Close() { Hide(); }

    Ref<::Panel> Panel();
    void Activate() const { GetObject().SetActive(true); }
    void Deactivate() const { GetObject().SetActive(false); }

    /// Button handlers ignore presses while this is false.
    bool InteractionEnabled() const { return interactionEnabled; }
    void EnableInteraction() { interactionEnabled = true; }
    void DisableInteraction() { interactionEnabled = false; }

protected:
    UIBaseWindow() = default;

private:
    void Hide();
    void SetPanelAlpha(float alpha);

    Ref<::Panel> panel;
    bool interactionEnabled = false;
};

}  // namespace Ui
