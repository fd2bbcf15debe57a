/*
 * Copies the values held by a scripted change onto live objects. A guiding order overwrites the
 * guide's settings and switches its guiding on, while a technique change writes just the values
 * whose flags are set.
 */
#include "game/scripting/character_changes.h"

#include "game/characters/character_component.h"
#include "game/characters/controllers/abstract_character_controller.h"

void RouteGuideOrder::GiveRouteGuide() const {
    characterComponent->characterWillBeGuided = characterWillBeGuided;
    characterComponent->routeToGuide = routeToGuide;
    characterComponent->maxDistanceToGuide = maxDistanceToGuide;
    characterComponent->isGuiding = true;
}

void CharacterTechniqueChange::ApplyTechnique(const Ref<AbstractCharacterController>& controller) const {
    if (character) {
        if (changeAttackPower) character->attackPower = attackPower;
        if (changeToughness) character->toughness = toughness;
        if (changeBaseDefense) character->baseDefence = baseDefense;
        if (changeBaseAttack) character->baseAttack = baseAttack;
    }
    // Independent of `character`: with a controller but no character, the attack speed is still
    // written.
    if (controller && changeAttackSpeed) controller->attackSpeed = attackSpeed;
}
