#pragma once

#include "game/core/core_behaviour.h"

class PatrolRoute;
class SpawnerComponent;

// Components that sit beside a spawner on its object and take it at creation.

/// Takes the group away when the hero leaves it unaware and goes beyond the activation distance.
class CharacterSpawnerInativeRuleComponent : public CoreBehaviour {
public:
    static void Describe(Type<CharacterSpawnerInativeRuleComponent>& type);

    bool InativeRule() const;

private:
    void OnCreate() override;

    Ref<SpawnerComponent> spawner;
};

/// Sets up each enemy made for a level.
class EnemyModifierOnObjectSpawned : public Component {
public:
    static void Describe(Type<EnemyModifierOnObjectSpawned>& type);

    void ObjectSpawned(Ref<SceneObject> object, int index);

    int level = 0;

private:
    void OnCreate() override;

    Ref<SpawnerComponent> spawner;
};

/// Gives each enemy made the route of its index.
class AssignRouteOnObjectSpawned : public Component {
public:
    struct PatrolRouteSetupStruct {
        static void Describe(Type<PatrolRouteSetupStruct>& type);

        Ref<PatrolRoute> patrolRoute;
        float patrolSpeed = 1;
    };

    static void Describe(Type<AssignRouteOnObjectSpawned>& type);

    void ObjectSpawned(Ref<SceneObject> object, int index);

    std::vector<PatrolRouteSetupStruct> patrolRoutesSetup;  // by the index of the object made

private:
    void OnCreate() override;

    Ref<SpawnerComponent> spawner;
};
