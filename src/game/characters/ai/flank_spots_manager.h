#pragma once

#include "engine/core.h"

class AbstractCharacterController;
class EnemyComponent;
class FlankSpot;

/// The ring of flank spots that a hero carries. It never turns with him, and each frame it checks one spot in turn
/// against the navigation mesh and his line of sight.
class FlankSpotsManager : public Component {
public:
    static void Describe(Type<FlankSpotsManager>& type);

    /// The nearest available and valid spot.
    Ref<FlankSpot> FindClosestFlankSpot(Ref<EnemyComponent> enemy) const;
    Ref<EnemyComponent> GetEnemyWithLowestAggroOnFlankSpot() const;
    /// From a random start, the first available and valid spot that the enemy can walk to.
    Ref<FlankSpot> FindAvailableRandomFlankSpot(Ref<EnemyComponent> enemy,
                                                Ref<AbstractCharacterController> controller) const;
    void UpdatePositionOnNavMesh(FlankSpot& spot) const;

    std::vector<Ref<FlankSpot>> flankSpotsList;

private:
    void OnFrame() override;

    int currentIndexToUpdate = 0;
};
