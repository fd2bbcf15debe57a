/*
 * Hands the character-side component types to the type registry it is given, so that one call
 * makes them known to it. It keeps no state of its own, and a new type of this group has to be
 * both included and listed here.
 */
#include "game/characters/characters_types.h"

#include "game/characters/character.h"
#include "game/characters/character_component.h"
#include "game/characters/controllers/character_audio_controller.h"
#include "game/characters/controllers/collider_steering_component.h"
#include "game/characters/controllers/jump_manager.h"
#include "game/characters/controllers/minions.h"
#include "game/characters/controllers/otimization_component.h"
#include "game/characters/controllers/player_detection_component.h"
#include "game/characters/controllers/powerfull_enemy_behaviour.h"
#include "game/characters/controllers/range_size_component.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/characters/progression_manager.h"

// The registry is only borrowed for the call. The first list runs from base to derived: Character,
// then CharacterComponent, then the enemy kind.
void RegisterCharactersTypes(TypeRegistry& types) {
    types.Add<Healthable, Character, CharacterComponent, PlayerComponent, EnemyComponent>();
    types.Add<ProgressionManager, ExperienceService>();
    types.Add<CharacterAudioController, ColliderSteeringComponent, JumpManager, PlayerDetectionComponent>();
    types.Add<RangeSizeComponent, MinionFollowComponent, MinionTutorialController, OtimizationComponent>();
    types.Add<PowerfullEnemyBehaviour>();
}
