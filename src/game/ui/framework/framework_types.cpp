#include "game/ui/framework/framework_types.h"

#include "game/ui/framework/cutscene_background_component.h"
#include "game/ui/framework/hud_icons.h"
#include "game/ui/framework/hud_manager.h"
#include "game/ui/framework/hud_pop_ups.h"
#include "game/ui/framework/small_hud_widgets.h"
#include "game/ui/framework/ui_cutscene_window.h"
#include "game/ui/framework/ui_hud_window.h"
#include "game/ui/framework/ui_loading_window.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_splash_window.h"

void RegisterFrameworkTypes(TypeRegistry& types) {
    types.Add<Ui::UIManager, Ui::UISplashWindow>();
    types.Add<Ui::UILoadingWindow, View_LoadingText, VisibleBG>();
    types.Add<Ui::UICutsceneWindow, CutsceneBackgroundComponent>();
    types.Add<HudManager, Ui::UIHudWindow>();
    types.Add<UIHudFloatingText, UIHudCombatSprites, UIMoneyEarnedComponent>();
    types.Add<UIParryIcon, UIBlockIcon, UISmartObjectIcon, Ui::UIActiveEffect>();
    types.Add<UICinematicBarComponent, UIHudFps, UIInputUpdate, UIIntensityBars>();
}
