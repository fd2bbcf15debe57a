#include "game/ui/windows/windows_types.h"

#include "game/ui/windows/menus/ui_main_menu_window.h"
#include "game/ui/windows/ui_arena_menu_window.h"
#include "game/ui/windows/ui_forfeit_pop_up_slot.h"

void RegisterWindowsTypes(TypeRegistry& types) {
    types.Add<Ui::UIMainMenuWindow>();
    types.Add<UIForfeitPopUpSlot>();
    types.Add<Ui::UIArenaMenuWindow>();
}
