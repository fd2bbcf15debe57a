/*
 * Finds, among the links below the manager, the one that starts nearest to a point.
 */
#include "game/characters/controllers/jump_manager.h"

#include "engine/navigation/nav_features.h"

Ref<NavLink> JumpManager::GetClosestLink(Vec3 fromPosition) const {
    Ref<NavLink> closest;
    float closestDistance = UNLIMITED;
    for (const Ref<NavLink>& link : GetObject().GetComponentsInChildren<NavLink>()) {
        const Vec3 start = link->start ? link->start->Position() : link->GetTransform().Position();
        const float distance = Distance(start, fromPosition);
        // Strictly nearer, so of two links at the same distance the first one found stays.
        if (distance < closestDistance) {
            closest = link;
            closestDistance = distance;
        }
    }
    return closest;
}
