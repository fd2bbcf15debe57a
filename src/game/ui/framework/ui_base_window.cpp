/*
 * Switches a window's object, panel alpha and interaction flag together, so that showing and
 * hiding undo each other.
 */
#include "game/ui/framework/ui_base_window.h"

#include "engine/ui/panel.h"

namespace Ui {

void UIBaseWindow::Describe(Type<UIBaseWindow>& type) {
    type.Operation("Show", &UIBaseWindow::Show);
    type.Operation("Close", &UIBaseWindow::Close);
    type.Operation("EnableInteraction", &UIBaseWindow::EnableInteraction);
    type.Operation("DisableInteraction", &UIBaseWindow::DisableInteraction);
}

void UIBaseWindow::Show() {
    Activate();
    SetPanelAlpha(1);
    EnableInteraction();
}

void UIBaseWindow::Hide() {
    DisableInteraction();
    SetPanelAlpha(0);
    Deactivate();
}

// Looked up on first use, as Initialize may hide the window before OnCreate; a failed lookup is
// tried again next time.
Ref<Panel> UIBaseWindow::Panel() {
    if (!panel) panel = GetComponent<::Panel>();
    return panel;
}

void UIBaseWindow::SetPanelAlpha(float alpha) {
    if (Panel()) panel->SetAlpha(alpha);
}

}  // namespace Ui
