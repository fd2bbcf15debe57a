/*
 * Adds the player, enemy and neutral controllers, the animation components and the animator states
 * to the registry it is given. A type added here needs its header above and a place in one of the
 * Add lists.
 */
#include "game/characters/controllers/controllers_types.h"

#include "game/characters/controllers/action_animations_sequence.h"
#include "game/characters/controllers/action_behavior.h"
#include "game/characters/controllers/animator_controller.h"
#include "game/characters/controllers/animator_states.h"
#include "game/characters/controllers/character_base_controller.h"
#include "game/characters/controllers/neutral_character_controller.h"
#include "game/characters/controllers/player_controller.h"

void RegisterControllersTypes(TypeRegistry& types) {
    types.Add<PlayerController, CharacterBaseController, NeutralCharacterController>();
    types.Add<AnimatorController, ActionAnimationsSequence, DeadBehavior>();
    types.Add<AttackAnimatorState, BowPreparingAnimatorState, BowShootingAnimatorState, DodgeAnimatorState>();
    types.Add<IkAnimatorState, PrayingAnimatorState>();
}
