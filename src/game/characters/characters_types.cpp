#include "game/characters/characters_types.h"

#include "game/characters/character_component.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"

void RegisterCharactersTypes(TypeRegistry& types) {
    types.Add<CharacterComponent, PlayerComponent, EnemyComponent>();
}
