/*
 * Hands the scripting component types to the type registry, in batches that follow their role in a
 * sequence. The types travel as template arguments and no objects are created here, so a class
 * that is renamed or removed must be changed in this list too or the build breaks. The includes
 * supply the declarations that the batches name. `RegisterScriptingTypes` is the single entry
 * point and keeps no state of its own.
 */
#include "game/scripting/scripting_types.h"

#include "game/scripting/controller_cut_scene_manager.h"
#include "game/scripting/cutscene_manager.h"
#include "game/scripting/events/event_handlers.h"
#include "game/scripting/events/event_interfaces.h"
#include "game/scripting/events/event_triggers.h"
#include "game/scripting/events/events_manager.h"
#include "game/scripting/game_action.h"
#include "game/scripting/game_actions_composer.h"
#include "game/scripting/group_game_action.h"
#include "game/scripting/input_listeners.h"
#include "game/scripting/intro_dialogue_controller.h"
#include "game/scripting/loop_conditions.h"
#include "game/scripting/steps/camera_steps.h"
#include "game/scripting/steps/character_steps.h"
#include "game/scripting/steps/dialogue_steps.h"
#include "game/scripting/steps/hud_steps.h"
#include "game/scripting/steps/input_steps.h"
#include "game/scripting/steps/item_steps.h"
#include "game/scripting/steps/object_steps.h"
#include "game/scripting/steps/world_steps.h"
#include "game/scripting/tutorial/tutorial_manager.h"
#include "game/scripting/tutorial/tutorial_point_component.h"
#include "game/scripting/tutorial/tutorial_trigger_component.h"

void RegisterScriptingTypes(TypeRegistry& types) {
    types.Add<CutsceneManager, CutsceneStarter>();
    // `Add` takes a single type as readily as a long batch, so a lone type needs no special form.
    types.Add<GameAction>();

    // Staging: the camera, time, characters and the player's inputs.
    types.Add<MoveCameraGameAction, TeleportCameraGameAction, FadeCameraGameAction, SetCameraAnimationModeGameAction,
              ChangeCameraSettingGameAction, SlowMotionGameAction, ShowCinematicBarsGameAction,
              CloseCinematicBarsGameAction>();
    // `AttackCharacterGameAction` is also what the two input listeners refer to, as the step that
    // receives a swipe's direction.
    types.Add<MoveCharacterGameAction, AutomoveCharacterGameAction, RotateToTransformGameAction,
              AttackCharacterGameAction, BecomeEnemyGameAction, BecomeInteractionNpcGameAction, SetLockTargetGameAction,
              RemoveTargetGameAction, SetCombatTacticGameAction, ChangeCharacterTechniqueGameAction,
              ChangeHealthableGameAction, SetAnimatorParameterGameAction, AddAndRemoveAreaMaskGameAction,
              ActivateRouteGuideGameAction>();
    // These steps are separate from the input listeners further down, which wait for a swipe, a
    // block or a dodge.
    types.Add<CanPlayerResponseAllInputsGameAction, CanPlayerResponseBlockInputGameAction,
              CanPlayerResponseDodgeInputGameAction, CanPlayerResponseParryInputGameAction, CanDodgeOverParryGameAction,
              CanDetectEnemyOnCinematicGameAction, ParryAllAttacksGameAction, UseParryIconGameAction,
              WaitLockEnemyGameAction>();

    // The flow of a sequence: composers, groups with their loop conditions and listeners, and the steps that wait,
    // start other sequences and handle the scene's objects.
    types.Add<GameActionsComposer, GroupGameAction>();
    // The common base `GroupGameActionCondition` is left out because it is abstract: `Query` and
    // the two run callbacks are pure virtual, so no object of it can exist. Each of these three
    // looks for a `GroupGameAction` on its own object when it is created.
    types.Add<LastAttackWasBlockedGroupGameActionCondition, LastAttackWasParryedGroupGameActionCondition,
              LastAttackWasDodgedGroupGameActionCondition>();
    // The two react to the same inputs but are different kinds of type: the first is a step that
    // reports done, the second a plain component that stops the loop group beside it.
    types.Add<InputListenerGameAction, InputListenerForceStopGameAction>();
    // Mind the spelling when searching: this batch has `ActivateDesactivateObjectsGameAction`,
    // while the event handler below is `ActivateDeactivateObjectsEventHandler`.
    types.Add<TimerGameAction, ActivateGameAction, ActivateDesactivateObjectsGameAction,
              EnableDisableCollidersGameAction, MoveObjectGameAction, MoveTransformGameAction,
              CalculateTransformGameAction, ObjectDisplacerGameAction, PlaySoundEffectGameAction,
              SmartObjectInteractGameAction, TriggerArrowCheckpointGameAction>();

    // Event flags, their triggers and their handlers.
    types.Add<EventsSystem::EventsManager, EventTriggerGameAction>();
    // The triggers and handlers live in the `EventsSystem` namespace and must be qualified here;
    // `EventTriggerGameAction`, registered just above, is declared outside it.
    types
        .Add<EventsSystem::ColliderEventTrigger, EventsSystem::ComposerEventTrigger, EventsSystem::CutsceneEventTrigger,
             EventsSystem::KeyLogicActivatedByEventTrigger, EventsSystem::KiMetricEventTrigger,
             EventsSystem::ObjectDisplacerEventTrigger, EventsSystem::ReceivedQuestItemEventTrigger,
             EventsSystem::RouteGuideEndedGuideEventTrigger, EventsSystem::RouteGuideLostGuidedEventTrigger,
             EventsSystem::SmartObjectCallbackEventTrigger, EventsSystem::SpawnerCallbackEventTrigger>();
    // Several handlers have a step of nearly the same name, such as `MoveObjectEventHandler` and
    // `MoveObjectGameAction`. They are distinct types, so each needs its own entry.
    types.Add<EventsSystem::ActivateComposerEventHandler, EventsSystem::ActivateDeactivateObjectsEventHandler,
              EventsSystem::ActiveRouteGuideEventHandler, EventsSystem::ChangeCharacterTechniqueEventHandler,
              EventsSystem::ChangeChattyNpcEventHandler, EventsSystem::ChangeHealthableEventHandler,
              EventsSystem::CombatHudEventHandler, EventsSystem::EnableDisableCollidersEventHandler,
              EventsSystem::EnableDisableComponentsEventHandler, EventsSystem::LootHolderEventHandler,
              EventsSystem::MoveObjectEventHandler, EventsSystem::ObjectDisplacerEventHandler,
              EventsSystem::PlaySimpleDialogueEventHandler, EventsSystem::RecordAnalyticsEventHandler,
              EventsSystem::RemoveQuestItemEventHandler, EventsSystem::RotateToTransformEventHandler,
              EventsSystem::ShowNotificationHandler, EventsSystem::TeleportCameraEventHandler,
              EventsSystem::TriggerStatisticsEventHandler>();

    // Tutorials: the manager, and the volumes and waypoints that start them.
    types.Add<TutorialManager, TutorialTriggerComponent, TutorialPointComponent>();

    // Scenes: dialogue, the HUD, notifications and tutorial hints, the hero's belongings and progress, and the steps
    // that carry the story beyond the scene.
    types.Add<PlaySimpleDialogGameAction, PlayExtendedDialogGameAction, ChangeChattyNpcGameAction>();
    // `CombatHudGameAction` and `EventsSystem::CombatHudEventHandler` are likewise two entries,
    // one among the steps and one among the handlers.
    types.Add<ActiveHudGameAction, CombatHudGameAction, CanShowHUDCombatButtonsGameAction,
              CanShowVendorsButtonsGameAction, ShowTimedRewardGameAction, ShowNotificationGameAction,
              ShowGestureGameAction, CloseGestureGameAction, ShowSideTutorialGameAction,
              ShowNextSideTutorialStepGameAction>();
    types.Add<GiveItemGameAction, RemoveQuestItemGameAction, BreakWeaponGameAction, UnlockSkillGameAction,
              TriggerStatisticsGameAction, RecordAnalyticsGameAction, LootholderGameAction>();
    types.Add<SetNextWorldMapPointGameAction, MakeAvailableWorldMapPointGameAction, SetSpawnPositionGameAction,
              SavePersistenceGameAction, ShowCutsceneGameAction, LevelCompleteGameAction>();

    // Talk: the scenes of a talk or of slides between two others.
    types.Add<IntroDialogueController, Controller_CutSceneManager>();
}
