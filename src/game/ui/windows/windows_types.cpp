#include "game/ui/windows/windows_types.h"

#include "game/ui/windows/menus/ui_main_menu_window.h"

void RegisterWindowsTypes(TypeRegistry& types) {
    types.Add<Ui::UIMainMenuWindow>();
}
