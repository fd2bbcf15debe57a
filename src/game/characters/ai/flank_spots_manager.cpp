/*
 * Keeps a ring of flank spots usable and answers searches over it. Each frame one spot is moved to
 * its target, snapped to the navigation mesh and tested for a clear line to the centre, and the
 * result is left in validToUse. The searches trust that flag and do not test again, so what they
 * read can be as old as one round of the list.
 */
#include "game/characters/ai/flank_spots_manager.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "game/characters/ai/flank_spot.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/enemy_component.h"
#include "game/core/kavrel_collision.h"

namespace {

constexpr float NAV_MESH_SAMPLE_RANGE = 1.5f;

}  // namespace

void FlankSpotsManager::Describe(Type<FlankSpotsManager>& type) {
    type.Field("flankSpotsList", &FlankSpotsManager::flankSpotsList);
}

void FlankSpotsManager::OnFrame() {
    // The ring keeps the world's heading whichever way the hero turns.
    GetTransform().SetRotation(LookRotation(WORLD_FORWARD));
    if (flankSpotsList.empty()) return;
    // The list is public and may have shrunk since the last frame. With 8 spots each one is
    // refreshed every eighth frame; a null entry still uses up its turn.
    if (currentIndexToUpdate >= Count(flankSpotsList)) currentIndexToUpdate = 0;
    if (const Ref<FlankSpot>& spot = flankSpotsList[currentIndexToUpdate]) UpdatePositionOnNavMesh(*spot);
    currentIndexToUpdate = (currentIndexToUpdate + 1) % Count(flankSpotsList);
}

void FlankSpotsManager::UpdatePositionOnNavMesh(FlankSpot& spot) const {
    Transform& transform = spot.GetTransform();
    // Starting again from the target undoes the last snap, so errors do not add up, and it must
    // come before the sample, which reads the world position.
    transform.SetLocalPosition(spot.LocalPositionTarget());
    const std::optional<Vec3> onMesh = Navigation::Sample(transform.Position(), NAV_MESH_SAMPLE_RANGE);
    if (!onMesh) {
        // The spot stays at its unsnapped target and is passed over by searches until a later turn
        // finds the mesh. An enemy already on it is not removed here.
        spot.validToUse = false;
        return;
    }
    transform.SetPosition(*onMesh);
    const Vec3 up = Vec3(0, 1, 0);
    // Both ends are raised by one unit, so the line runs above the ground points instead of along
    // them.
    spot.validToUse =
        !Physics::Linecast(GetTransform().Position() + up, *onMesh + up, KavrelCollision::BlockSightExceptGroundLayers);
}

Ref<FlankSpot> FlankSpotsManager::FindClosestFlankSpot(Ref<EnemyComponent> enemy) const {
    if (!enemy) return {};
    const Vec3 from = enemy->GetTransform().Position();
    Ref<FlankSpot> closest;
    float closestSqr = UNLIMITED;
    for (const Ref<FlankSpot>& spot : flankSpotsList) {
        if (!spot || !spot->Available() || !spot->validToUse) continue;
        // Squared distances order the spots as real ones would, without the root. On a tie the
        // earlier spot in the list wins. Whether the enemy can walk there is not tested.
        const float sqr = SqrLength(spot->GetTransform().Position() - from);
        if (sqr < closestSqr) {
            closestSqr = sqr;
            closest = spot;
        }
    }
    return closest;
}

// Gives an empty reference when no spot is taken; on equal aggro the earlier spot's occupant is
// kept.
Ref<EnemyComponent> FlankSpotsManager::GetEnemyWithLowestAggroOnFlankSpot() const {
    Ref<EnemyComponent> lowest;
    for (const Ref<FlankSpot>& spot : flankSpotsList) {
        if (!spot || spot->Available()) continue;
        const Ref<EnemyComponent> occupant = spot->OccupiedBy();
        if (!lowest || occupant->aggro < lowest->aggro) lowest = occupant;
    }
    return lowest;
}

Ref<FlankSpot> FlankSpotsManager::FindAvailableRandomFlankSpot(Ref<EnemyComponent> enemy,
                                                               Ref<AbstractCharacterController> controller) const {
    if (flankSpotsList.empty()) {
        Log::Error("[flankSpotsListManager] flankSpotsList is empty or null!");
        return {};
    }
    const int count = Count(flankSpotsList);
    // The last spot is never the start; with one spot the start is that one.
    const int start = count > 1 ? Random::Range(0, count - 1) : 0;
    // The controller's character is preferred, with the enemy as fallback. With neither, the walk
    // test is skipped and the first free valid spot is returned.
    const Ref<CharacterComponent> walker =
        controller ? controller->GetCharacterComponent() : Ref<CharacterComponent>(enemy);
    for (int step = 0; step < count; ++step) {
        // The index wraps, so each spot is tried once: with 4 spots and start 2 the order is 2, 3,
        // 0, 1.
        const Ref<FlankSpot>& spot = flankSpotsList[(start + step) % count];
        if (!spot || !spot->Available() || !spot->validToUse) continue;
        if (walker && !walker->ThereIsFreeWalkSpaceTo(spot->GetTransform().Position(),
                                                      KavrelCollision::AllCharactersLayer, false)) {
            continue;
        }
        return spot;
    }
    return {};
}
