#pragma once

#include "game/core/core_behaviour.h"
#include "game/core/utils/random_positions_service.h"

/// Fills a part of a level when the hero comes near, or when a script or the arena asks: it makes its templates
/// around itself one after the other, tells of each, and reports once all of them have died. The three lists run in
/// parallel, and a death takes its entry out of all three.
class SpawnerComponent : public CoreBehaviour {
public:
    /// Whether the group is to go away now.
    using InativeRule = Callback<bool()>;

    static constexpr float SPAWN_DELAY_STEP = 0.1f;  // real seconds, times the index, before each object

    static void Describe(Type<SpawnerComponent>& type);

    float ActivationDistance() const { return activationDistance; }
    bool IsActivated() const { return activated; }
    bool IsDone() const { return isDone; }
    const std::vector<Ref<SceneObject>>& GetSpawnedObjects() const { return spawnedObjectsReference; }

    /// Starts a spawning, unless the chance gate says no. Either way it counts as activated.
    void Activate();
    /// Takes the group away, and cancels a spawning that is still running.
    void BecomeInative();
    /// An enemy created here has died.
    void NotifyThatObjectIsDone(Ref<SceneObject> object);
    /// Also reaches the objects that the running spawning has still to make.
    void MakeAllSpawnedEnemiesAlwaysAwareOfPlayer();

    void AddObjectToSpawn(Ref<SceneObject> objectTemplate);
    void SetObjectsToSpawn(std::vector<Ref<SceneObject>> templates);
    const std::vector<Ref<SceneObject>>& GetObjectsToSpawn() const { return objectsToSpawn; }
    int GetObjectsToSpawnLenght() const { return static_cast<int>(objectsToSpawn.size()); }
    void SetWillRandomizePositionRule(RandomPositionsService::Rule rule) {
        willRandomizePositionRules = std::move(rule);
    }
    void SetRuleToBecomeInative(InativeRule rule) { ruleToBecomeInative = std::move(rule); }

    // For calls bound in the scene.
    void SetupPositions();
    void SetupDirections();
    void OnActivatedCallBack() { OnActivatedCustomAction(); }
    void OnDoneCallback();

    Event<> OnActivatedCustomAction;
    Event<> OnDoneCustomAction;
    Event<Ref<SceneObject>, int> OnObjectSpawned;  // the object and its index in the run

    bool automaticActivation = false;
    float activationChance = 100;  // 0 to 100; see `Activate` for the odd gate
    float activationDistance = 0;
    float randomPositionsArea = 0;
    float minDistanceBetweenObjects = 0;
    std::vector<Ref<SceneObject>> objectsToSpawn;
    std::vector<Vec3> positionsToSpawn;       // offsets on world axes
    std::vector<int> angleDirectionsToSpawn;  // yaw in degrees; below 1 is random

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void onUpdate() override;

    /// Cuts or pads the offsets and angles to the templates.
    void FitParallelLists();
    Routine SpawnObjects();
    void MakeAlwaysAwareOfPlayer(SceneObject& spawned) const;

    bool activated = false;
    bool isDone = false;
    RandomPositionsService::Rule willRandomizePositionRules;  // by default, a zero offset among several
    InativeRule ruleToBecomeInative;
    Ref<SceneObject> playerObjectReference;
    std::vector<Ref<SceneObject>> spawnedObjectsReference;  // of the current spawning, in order
    RoutineHandle spawning;
    int spawningIndex = 0;                 // the next template of the running spawning; a death lowers it
    bool makeSpawningAlwaysAware = false;  // for the objects still to come
};

/// Marks a plain object that a spawner may make. Such objects never report their end.
class SpawnableEntity : public CoreBehaviour {
public:
    static void Describe(Type<SpawnableEntity>& type);
};
