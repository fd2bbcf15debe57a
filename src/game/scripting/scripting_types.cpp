#include "game/scripting/scripting_types.h"

#include "game/scripting/cutscene_manager.h"
#include "game/scripting/event_handlers.h"
#include "game/scripting/event_interfaces.h"
#include "game/scripting/event_triggers.h"
#include "game/scripting/events_manager.h"
#include "game/scripting/game_action.h"
#include "game/scripting/game_actions_composer.h"
#include "game/scripting/group_game_action.h"
#include "game/scripting/input_listeners.h"
#include "game/scripting/loop_conditions.h"
#include "game/scripting/steps/character_steps.h"
#include "game/scripting/tutorial_manager.h"

void RegisterScriptingTypes(TypeRegistry& types) {
    types.Add<CutsceneManager, CutsceneStarter>();
    types.Add<GameAction>();

    // Event flags, their triggers and their handlers.
    types.Add<EventsSystem::EventsManager, EventTriggerGameAction>();
    types
        .Add<EventsSystem::ColliderEventTrigger, EventsSystem::ComposerEventTrigger, EventsSystem::CutsceneEventTrigger,
             EventsSystem::KeyLogicActivatedByEventTrigger, EventsSystem::KiMetricEventTrigger,
             EventsSystem::ObjectDisplacerEventTrigger, EventsSystem::ReceivedQuestItemEventTrigger,
             EventsSystem::RouteGuideEndedGuideEventTrigger, EventsSystem::RouteGuideLostGuidedEventTrigger,
             EventsSystem::SmartObjectCallbackEventTrigger, EventsSystem::SpawnerCallbackEventTrigger>();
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
}
