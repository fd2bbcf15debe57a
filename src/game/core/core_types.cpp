/*
 * Enters the component types of the game's core into the engine's type registry, from the managers
 * and the arena to the testers' aids. The whole job is one function that hands the registry lists
 * of types and keeps no state of its own. Each type is named as a template argument, so a new one
 * needs its header included above as well as a place in a list.
 */
#include "game/core/core_types.h"

#include "game/core/arena_mode_controller.h"
#include "game/core/core_behaviour.h"
#include "game/core/debug/drawing_aids.h"
#include "game/core/debug/items_gui_test.h"
#include "game/core/debug/screen_areas.h"
#include "game/core/debug/test_scripts.h"
#include "game/core/game_manager.h"
#include "game/core/indestructible_root.h"
#include "game/core/intro_story_board.h"
#include "game/core/level_end/defeated_manager.h"
#include "game/core/level_end/forfeit_manager.h"
#include "game/core/level_end/portal_to_next_scene_component.h"
#include "game/core/level_end/restart_from_checkpoint_setup.h"
#include "game/core/level_end/victory_manager.h"
#include "game/core/loading_scene_manager.h"
#include "game/core/loading_window_manager.h"
#include "game/core/menu_scene_manager.h"
#include "game/core/pause_manager.h"
#include "game/core/spawn_manager.h"
#include "game/core/splash_screen_manager.h"
#include "game/core/statistics_manager.h"
#include "game/core/time_scale_manager.h"
#include "game/core/utils/small_utils.h"
#include "game/core/version_controller.h"
#include "game/core/world_map/map_point_domain.h"
#include "game/core/world_map/world_map_manager.h"

void RegisterCoreTypes(TypeRegistry& types) {
    // The base class is listed in its own right, beside the components built on it, and has its
    // own Describe for the timer and distance fields.
    types.Add<CoreBehaviour, TimeScaleManager, VersionController>();
    types.Add<IndestructibleRoot, IndestructibleRootCreator, LoadingSceneManager>();
    types.Add<LoadingWindowManager, SplashScreenManager, MenuSceneManager, IntroStoryBoard>();
    types.Add<GameManager, SpawnManager, PlayerSpawnerComponent, RestartFromCheckpointSetup, EngineEventInvoker>();
    types.Add<StatisticsManager>();
    types.Add<ArenaModeController>();
    types.Add<WorldMapManager, MapPointDomain>();
    types.Add<ForfeitManager, PortalToNextSceneComponent, VictoryManager>();
    types.Add<PauseManager, DefeatedManager>();
    // For testers.
    types.Add<TypesTest, TimeTeste, EnumTest, loop, NewBehaviourScript, Teste_Rotate>();
    types.Add<TestsOfAnimatorController, TempBlendTeste, ItemsGuiTest>();
    // No build condition surrounds these, so they are registered in release builds too, where the
    // drawing aids leave out their lines.
    types.Add<CustomDebug, Radius, CameraSample, GizmoDrawer, VisualDebugComponent>();
    types.Add<PlayerAreaComponent, EnemyAreaComponent>();
}
