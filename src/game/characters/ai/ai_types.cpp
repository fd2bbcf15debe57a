/*
 * Hands the attack scheduler, the flank ring's two components and the behaviour tree tasks to the
 * registry that the caller passes in. It keeps no state of its own, so the registry holds whatever
 * comes of the calls.
 */
#include "game/characters/ai/ai_types.h"

#include "game/characters/ai/ai_manager.h"
#include "game/characters/ai/flank_spot.h"
#include "game/characters/ai/flank_spots_manager.h"
#include "game/characters/ai/tasks/aim_long_range_weapon_task.h"
#include "game/characters/ai/tasks/attack.h"
#include "game/characters/ai/tasks/awareness_actions.h"
#include "game/characters/ai/tasks/conditions.h"
#include "game/characters/ai/tasks/flank_target.h"
#include "game/characters/ai/tasks/is_target_being_seen.h"
#include "game/characters/ai/tasks/movement_actions.h"
#include "game/characters/ai/tasks/patrol.h"
#include "game/characters/ai/tasks/remove_object.h"
#include "game/characters/ai/tasks/route_guide.h"

void RegisterAiTypes(TypeRegistry& types) {
    types.Add<AIManager, FlankSpot, FlankSpotsManager>();
    using namespace AiTasks;
    // The tasks live in AiTasks, so the using directive above is what lets them go by their bare
    // names; the three types before it are global. A new task needs its header included at the top
    // and its name in one of these lists.
    types.Add<Attack, AimLongRangeWeaponTask, IdleTask, Patrol, RouteGuide, SeekTarget, FlankTarget>();
    types.Add<StopMove, StopAI, Move, GoToLocation, ReactionTime, LostTarget, RemoveObject>();
    types.Add<CanAttack, CanMoveOnLongRangeWeapon, HasLongRangeWeapon, HasMeleeWeapon, IsAttacking, IsDefending>();
    types.Add<IsDead, IsGuiding, IsAwareOfEnemy, IsTargetHostile, InCustomRange, InRangeToShoot>();
    types.Add<IsGameplayOnCinematic, CanDetectEnemyOnCinematic, CanEngageInCombatOnCinematic, IsDuelModeActive>();
    types.Add<IsTargetBeingSeen>();
}
