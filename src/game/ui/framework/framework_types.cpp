/*
 * Enters the UI framework's component types into the registry, in one function that a caller runs
 * with the registry to fill. Each type is named once, and its header is included above because the
 * templates need the complete class. A new framework component needs both its include and its
 * place in one of these calls. Types in a namespace must be written with it, as the function
 * itself stands outside them all.
 */
#include "game/ui/framework/framework_types.h"

#include "game/ui/framework/cutscene_background_component.h"
#include "game/ui/framework/floating_points.h"
#include "game/ui/framework/health_circle_component.h"
#include "game/ui/framework/hud/hud_icons.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/hud/hud_pop_ups.h"
#include "game/ui/framework/hud/small_hud_widgets.h"
#include "game/ui/framework/hud/ui_hud_extended_dialogue_component.h"
#include "game/ui/framework/hud/ui_hud_simple_dialogue_component.h"
#include "game/ui/framework/hud/ui_hud_window.h"
#include "game/ui/framework/layout_components.h"
#include "game/ui/framework/notify_manager.h"
#include "game/ui/framework/screen_followers.h"
#include "game/ui/framework/small_widgets.h"
#include "game/ui/framework/spoken_lines.h"
#include "game/ui/framework/talk_frame_component.h"
#include "game/ui/framework/tutorial/gesture_components.h"
#include "game/ui/framework/tutorial/ui_tutorial_window.h"
#include "game/ui/framework/tutorial_aids.h"
#include "game/ui/framework/ui_center_scroll.h"
#include "game/ui/framework/ui_cutscene_window.h"
#include "game/ui/framework/ui_debug_window.h"
#include "game/ui/framework/ui_loading_window.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_notify_window.h"
#include "game/ui/framework/ui_simple_push_notification.h"
#include "game/ui/framework/ui_slidable_button.h"
#include "game/ui/framework/ui_splash_window.h"
#include "game/ui/framework/ui_transformable_container.h"
#include "game/ui/framework/ui_world_map_dialogue_component.h"

void RegisterFrameworkTypes(TypeRegistry& types) {
    types.Add<Ui::UIManager, Ui::UISplashWindow>();
    types.Add<Ui::UILoadingWindow, View_LoadingText, VisibleBG>();
    types.Add<Ui::UICutsceneWindow, CutsceneBackgroundComponent>();
    // UISmartObjectIcon looks for UIFollowTargetCustom on its own object and hands it the anchor,
    // so the icon follows nothing unless that component is present too.
    types.Add<UIFollowTarget, UIFollowTargetCustom, FollowCursorComponent>();
    types.Add<NotifyManager, Ui::UINotifyWindow, UISimplePushNotification, UICenterScroll>();
    // The controller and the text component work as a pair: the template object carries the
    // second, and the controller marks it on each copy.
    types.Add<HealthCircleComponent, FloatingPointsController, FloatingPointsComponent>();
    types.Add<MonLabelComponent, OnClickMensageComponent, UIDisableStickOnActivate, UICameraAudioComponent,
              ResizeFont>();
    types.Add<UICustomButton, ExclamationComponent, UIReachedLevelController, TouchButtonAnimationController,
              UICutsceneButtonComponent>();
    types.Add<Ui::UISociableDragAndDrop, Ui::UISlidableButtonOption, Ui::UISlidableButton>();
    types.Add<HudManager, Ui::UIHudWindow>();
    types.Add<UIHudFloatingText, UIHudCombatSprites, UIMoneyEarnedComponent>();
    // ScreenClampedIcon, the base of the parry and block icons, is left out on purpose of its
    // design: its constructor is protected and it has no Describe of its own, so it exists only
    // through the icons derived from it.
    types.Add<UIParryIcon, UIBlockIcon, UISmartObjectIcon, Ui::UIActiveEffect>();
    types.Add<UICinematicBarComponent, UIHudFps, UIInputUpdate, UIIntensityBars>();
    types.Add<Ui::UITransformableContainer, Ui::UIWorldMapDialogueComponent>();
    // The extended dialogue shares its layout rules with the world map's panel through
    // DialoguePanelParts, a plain struct that is no component and so has no entry here.
    types.Add<UIHudExtendedDialogueComponent, UIHudSimpleDialogueComponent>();
    types.Add<TalkFrameComponent, TalkBallonComponent, presentation::TypewriterEffect,
              presentation::component::BubblePopupComponent>();
    types.Add<TutorialBoardController, TutorialDialogComponent, FlasherGlowComponent>();
    types.Add<Ui::UITemplateAnchoringComponent, Ui::UIResetClippingPositionComponent, GridController>();
    types.Add<Ui::UIDebugWindow>();
    types.Add<Ui::UITutorialWindow, Ui::UITutorialContent, Ui::UITutorialButton>();
    types.Add<SwipeGestureComponent, LockGestureComponent, ParryGestureComponent, BlockGestureComponent,
              DodgeGestureComponent>();
}
