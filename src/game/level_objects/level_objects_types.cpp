/*
 * Hands the types of the level objects to the registry it is given, grouped by theme. It creates
 * no objects and keeps no state. Fields and operations are not listed here: a type such as
 * RocksComponent names its own in Describe. A new type needs both its header above and its name in
 * one of the calls.
 */
#include "game/level_objects/level_objects_types.h"

#include "game/level_objects/areas/area_in_level.h"
#include "game/level_objects/areas/restricted_area_component.h"
#include "game/level_objects/gates/gate_component.h"
#include "game/level_objects/gates/pressure_plate_component.h"
#include "game/level_objects/gates/puzzle_movement_axis.h"
#include "game/level_objects/gates/puzzle_nightmare_controller.h"
#include "game/level_objects/gates/triggered_gate_controller.h"
#include "game/level_objects/hazards/abstract_hazard.h"
#include "game/level_objects/hazards/great_fall_verifyer_component.h"
#include "game/level_objects/hazards/physics_volumes.h"
#include "game/level_objects/hazards/rocks_component.h"
#include "game/level_objects/pickups/dumb_collectable_item_component.h"
#include "game/level_objects/pickups/flying_pickups.h"
#include "game/level_objects/pickups/key_to_activate_logic.h"
#include "game/level_objects/pickups/ki_orbs_controller.h"
#include "game/level_objects/pickups/throw_object_component.h"
#include "game/level_objects/platforms/breakable_platforms.h"
#include "game/level_objects/platforms/moving_platforms.h"
#include "game/level_objects/routes/arrow_checkpoints.h"
#include "game/level_objects/routes/fx_checkpoints.h"
#include "game/level_objects/routes/object_displacer.h"
#include "game/level_objects/routes/patrol_route.h"
#include "game/level_objects/scenery/posed_figures.h"
#include "game/level_objects/scenery/scene_markers.h"
#include "game/level_objects/scenery/spectator_look_at.h"
#include "game/level_objects/smart_objects/chatty_npc.h"
#include "game/level_objects/smart_objects/check_point.h"
#include "game/level_objects/smart_objects/check_points_manager.h"
#include "game/level_objects/smart_objects/give_item.h"
#include "game/level_objects/smart_objects/loot_holder.h"
#include "game/level_objects/smart_objects/player_storage.h"
#include "game/level_objects/smart_objects/shopkeeper.h"
#include "game/level_objects/smart_objects/simple_interactions.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/level_objects/smart_objects/smart_objects_interactor.h"
#include "game/level_objects/smart_objects/vendors_fast_travel_component.h"
#include "game/level_objects/spawners/spawn_component.h"
#include "game/level_objects/spawners/spawn_objects.h"
#include "game/level_objects/spawners/spawner_companions.h"
#include "game/level_objects/spawners/spawner_component.h"
#include "game/level_objects/triggers/collision_triggers.h"
#include "game/level_objects/triggers/trigger_event_component.h"

// The types are template arguments, so a misspelled or undeclared name stops the build instead of
// showing up in a running level.
void RegisterLevelObjectsTypes(TypeRegistry& types) {
    types.Add<DumbCollectableItemComponent, ThrowObjectComponent, KeyToActivateLogic>();
    types.Add<KiOrbsController, FlyingPickup, KiOrbComponent, MonComponent, KobanComponent>();
    types.Add<PatrolPoint, PatrolRoute, KoiMovement, ObjectDisplacer>();
    types.Add<ArrowCheckpoint, ArrowController>();
    // SpawnerComponent is not the SpawnComponent registered further down; the names differ by two
    // letters, and either would compile in the other's place.
    types.Add<SpawnerComponent, SpawnableEntity, CharacterSpawnerInativeRuleComponent, EnemyModifierOnObjectSpawned,
              AssignRouteOnObjectSpawned>();
    // Types of the SmartObjects namespace are written with it, for no using directive brings them
    // in. CheckPointsManager is named without it, as are GiveItem and VendorsFastTravelComponent
    // below.
    types.Add<SmartObjects::SmartObject, SmartObjects::SmartObjectsInteractor, SmartObjects::CheckPoint,
              CheckPointsManager>();
    types.Add<SmartObjects::LootHolder, SmartObjects::BlankInteraction, SmartObjects::DestroyOnInteractionEnd,
              GiveItem>();
    types.Add<SmartObjects::ChattyNpc>();
    types.Add<SmartObjects::PlayerStorage>();
    types.Add<SmartObjects::Shopkeeper, VendorsFastTravelComponent>();
    // Contacts, gates and platforms.
    types.Add<TriggerEventComponent, TriggerNotificationByCollision, DestroyOnTriggerEnter, TriggerStatisticByCollision,
              TriggerToSetMusic, GuardTriggerComponent>();
    // These work together: TriggeredGateController listens to PressurePlateComponent and opens a
    // GateComponent, so a level that uses the first needs the other two. It does not drive
    // GateComponentGeneric. The puzzle's Rock has a Describe too but is not listed; it is a plain
    // struct held in the controller's rocks field.
    types.Add<PressurePlateComponent, GateComponent, GateComponentGeneric, TriggeredGateController,
              PuzzleNightmareController, PuzzlePressurePlateComponent>();
    types.Add<PlataformComponent, PlatformCrossing, PlatformUpComponent, PlatformVibrationComponent,
              PlatformFallComponent, PlatformFallDisableComponent>();

    // Hazards, areas and what dresses a level.
    types.Add<SpawnComponent, SpawnObjects>();
    // FXCheckpoint, ArrowCheckpoint and SmartObjects::CheckPoint are three separate types, each
    // registered under its own name.
    types.Add<FXCheckpoint, FXCheckpointManager, FXCheckpointController>();
    types.Add<RestrictedAreaComponent, AreaInLevel>();
    types.Add<SpectatorLookAt, DeadEnemySetAnimationComponent, HostageNpcAnimation, AutoDestructComponent,
              HardObjectComponent, DrawableComponent>();
    // Of these, only RocksComponent and WindComponent derive from AbstractHazard, so a search by
    // that base does not find the kill volume. The base itself is not registered: its constructor
    // is protected, and it serves only to be derived from. RocksComponent also adds a
    // TriggerEventComponent to each rock it releases, a type registered above.
    types.Add<GreatFallVerifyerComponent, RocksComponent, ReduceDragOnCollider, FootbridgeComponent, ApplyForceToObject,
              WaterComponent, DropOutAreaComponent, WindComponent, RocksNightmareComponent>();
}
