#pragma once

#include "game/level_objects/scenery/scene_markers.h"

/// Keeps one placed enemy alive: a few seconds after he dies he stands up again at the spawner, whole. While others
/// crowd the spot it waits until the camera is far enough away not to see him come back.
class SpawnComponent : public DrawableComponent {
public:
    static constexpr float CHECK_INTERVAL = 3;           // scaled seconds between looks at the enemy
    static constexpr float CROWD_RADIUS = 2;             // around the spawner
    static constexpr int MAX_CROWD = 2;                  // what may stand there for him to come back unseen
    static constexpr float HEIGHT_ABOVE_SPAWNER = 0.5f;  // where he comes back

    static void Describe(Type<SpawnComponent>& type);

    Ref<SceneObject> enemyObject;  // when empty, one tagged "Enemy" is looked for at the spawner, then at its parent
    LayerMask mask;                // of what is counted near the spawner
    float distanceToCameraThreshold = 0;  // in a crowd, he comes back only this far from the camera
    bool fistLoopAfterDeath = true;       // a dead enemy is left for one more look
    bool reSpawn = false;
    bool quit = false;

private:
    void OnStart() override;
    void OnApplicationQuit() override { quit = true; }

    Routine KeepEnemyAlive();
    void LookAtEnemy();
    bool canRespawn() const;
};
