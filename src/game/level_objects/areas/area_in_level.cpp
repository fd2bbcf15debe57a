/*
 * Tracks which numbered area the player was last in: the number is read from the object's name at
 * creation, and when the player enters the trigger it is stored on him and passed to analytics.
 */
#include "game/level_objects/areas/area_in_level.h"

#include "engine/physics/collider.h"
#include "game/characters/player_component.h"
#include "game/core/tags.h"
#include "game/services/analytics/analytics_manager.h"

void AreaInLevel::Describe(Type<AreaInLevel>& /*type*/) {}

void AreaInLevel::OnCreate() {
    id = ParseInt(GetName()).value_or(-1);
}

void AreaInLevel::OnTriggerEnter(Collider& other) {
    if (!HasTag(other.GetObject(), Tags::Player)) return;
    const Ref<PlayerComponent> player = PlayerComponent::instance;
    if (!player) return;
    player->areaInTheLevel = id;
    if (AnalyticsManager::instance) AnalyticsManager::instance->PlayerReachedAreaInLevel(id);
}
