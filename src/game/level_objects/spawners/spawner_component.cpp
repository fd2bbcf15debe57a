/*
 * Turns a list of templates into a living group and keeps count of it until it is used up.
 * Activate prepares offsets and angles, then starts the SpawnObjects routine, which makes one
 * object per step and raises OnObjectSpawned for each. NotifyThatObjectIsDone shortens the lists
 * while that routine may still be running, so both share spawningIndex. BecomeInative removes the
 * living objects but keeps the remaining templates, so the group can be activated again. When the
 * template list runs empty, the group is done.
 */
#include "game/level_objects/spawners/spawner_component.h"

#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/core/tags.h"
#include "game/input_camera/input/tap_receiver.h"
#include "game/level_objects/smart_objects/smart_object.h"

namespace {

constexpr int CHANCE_ROLL_TOP = 100;  // the roll is 1 to 99
constexpr int FULL_TURN = 360;

}  // namespace

void SpawnerComponent::Describe(Type<SpawnerComponent>& type) {
    type.Base<CoreBehaviour>();
    type.Field("automaticActivation", &SpawnerComponent::automaticActivation);
    type.Field("activationChance", &SpawnerComponent::activationChance);
    type.Field("activationDistance", &SpawnerComponent::activationDistance);
    type.Field("randomPositionsArea", &SpawnerComponent::randomPositionsArea);
    type.Field("minDistanceBetweenObjects", &SpawnerComponent::minDistanceBetweenObjects);
    type.Field("objectsToSpawn", &SpawnerComponent::objectsToSpawn);
    type.Field("positionsToSpawn", &SpawnerComponent::positionsToSpawn);
    type.Field("angleDirectionsToSpawn", &SpawnerComponent::angleDirectionsToSpawn);

    type.Operation("Activate", &SpawnerComponent::Activate);
    type.Operation("BecomeInative", &SpawnerComponent::BecomeInative);
    type.Operation("MakeAllSpawnedEnemiesAlwaysAwareOfPlayer",
                   &SpawnerComponent::MakeAllSpawnedEnemiesAlwaysAwareOfPlayer);
    type.Operation("SetupPositions", &SpawnerComponent::SetupPositions);
    type.Operation("SetupDirections", &SpawnerComponent::SetupDirections);
    type.Operation("OnActivatedCallBack", &SpawnerComponent::OnActivatedCallBack);
    type.Operation("OnDoneCallback", &SpawnerComponent::OnDoneCallback);
}

void SpawnerComponent::OnCreate() {
    considerDistanceToCamera = false;
    activated = false;
    isDone = false;
    playerObjectReference = {};
    // A lone template with a zero offset therefore stays on the spawner itself. Creation
    // overwrites the rule, so a custom one has to be set afterwards.
    willRandomizePositionRules = [](Vec3 position, int count) { return position == Vec3{} && count > 1; };
    // The routine reads all three lists with one index, so their lengths must agree before any
    // spawning.
    FitParallelLists();
}

void SpawnerComponent::OnStart() {
    if (PlayerComponent::instance) playerObjectReference = PlayerComponent::instance->GetObject();
}

void SpawnerComponent::OnDestroy() {
    spawning.Stop();
}

void SpawnerComponent::onUpdate() {
    // The player may not have existed at OnStart, so the lookup is repeated until it succeeds;
    // automatic activation waits for it.
    if (!playerObjectReference && PlayerComponent::instance) {
        playerObjectReference = PlayerComponent::instance->GetObject();
    }
    // The activated flag stays set after the spawning ends, so the group is not made again on
    // every update, and isDone keeps a finished group from returning. A direct call to Activate
    // passes by both checks.
    if (automaticActivation && !isDone && !activated && playerObjectReference &&
        Distance(GetTransform().Position(), playerObjectReference->GetTransform().Position()) < activationDistance) {
        Activate();
    }
    if (ruleToBecomeInative && ruleToBecomeInative()) {
        Log::Info("teste");
        BecomeInative();
    }
}

void SpawnerComponent::FitParallelLists() {
    // Added entries are a zero offset and an angle of 0. SetupDirections takes such an angle as a
    // request for a random one, and the default rule does the same for the offset when there are
    // several.
    positionsToSpawn.resize(objectsToSpawn.size());
    angleDirectionsToSpawn.resize(objectsToSpawn.size());
}

void SpawnerComponent::Activate() {
    // The flag and the event come before the chance gate, so a group that is held back still
    // counts as activated and does not roll again on the next update.
    activated = true;
    OnActivatedCustomAction();
    // The gate lets a spawning through only when the roll beats the chance: so 0 always spawns, as does 100.
    if (activationChance < CHANCE_ROLL_TOP &&
        activationChance >= static_cast<float>(Random::Range(1, CHANCE_ROLL_TOP))) {
        return;
    }
    SetupPositions();
    SetupDirections();
    // An earlier run that is still waiting is stopped first, because two runs would advance the
    // same spawningIndex.
    spawning.Stop();
    // A stopped routine never reaches its last line, where this flag is normally cleared.
    makeSpawningAlwaysAware = false;
    spawning = StartRoutine("Spawning", SpawnObjects());
}

void SpawnerComponent::SetupPositions() {
    // The result replaces the offsets it was made from, so the next activation starts from these.
    positionsToSpawn = RandomPositionsService::RandomizePositions(
        positionsToSpawn, randomPositionsArea, minDistanceBetweenObjects, willRandomizePositionRules);
}

void SpawnerComponent::SetupDirections() {
    for (int& angle : angleDirectionsToSpawn) {
        // The roll gives 0 to 359 and is stored. An angle of 1 or more is then kept by later
        // activations, while a 0 is rolled again.
        if (angle < 1) angle = Random::Range(0, FULL_TURN);
    }
}

Routine SpawnerComponent::SpawnObjects() {
    spawnedObjectsReference.clear();
    spawningIndex = 0;
    while (spawningIndex < GetObjectsToSpawnLenght()) {
        if (spawningIndex > 0) {
            // The waits grow with the index: 0.1, 0.2 and 0.3 seconds before the second, third and
            // fourth object, so the fourth comes about 0.6 seconds after the first.
            co_await RealSeconds(static_cast<float>(spawningIndex) * SPAWN_DELAY_STEP);
            // A death during the wait may have taken the last templates away.
            if (spawningIndex >= GetObjectsToSpawnLenght()) break;
        }
        const int index = spawningIndex;
        const Ref<SceneObject> objectTemplate = objectsToSpawn[index];
        Ref<SceneObject> spawned;
        if (objectTemplate) {
            spawned = Instantiate(*objectTemplate, GetTransform().Position() + positionsToSpawn[index],
                                  AngleAxis(static_cast<float>(angleDirectionsToSpawn[index]), WORLD_UP));
            // The spawner is set before the event is raised, so listeners receive an object that
            // already knows where it came from.
            if (const Ref<CoreBehaviour> behaviour = spawned->GetComponent<CoreBehaviour>())
                behaviour->SetSpawner(this);
            OnObjectSpawned(spawned, index);
            // Awareness is applied after the listeners, once they have set up the enemy's level or
            // route.
            if (makeSpawningAlwaysAware) MakeAlwaysAwareOfPlayer(*spawned);
        } else {
            Log::Warning("[SpawnerComponent] {} has no template to spawn at {}.", GetName(), index);
        }
        // An empty reference is stored too, so that place i here matches place i in the template
        // list. NotifyThatObjectIsDone relies on that to remove the right template.
        spawnedObjectsReference.push_back(spawned);
        ++spawningIndex;
    }
    makeSpawningAlwaysAware = false;
}

void SpawnerComponent::BecomeInative() {
    // The routine is stopped before the list is walked, so no further object can appear once the
    // group has been removed.
    spawning.Stop();
    makeSpawningAlwaysAware = false;
    for (const Ref<SceneObject>& spawned : spawnedObjectsReference) {
        if (!spawned) continue;
        if (const Ref<EnemyComponent> enemy = spawned->GetComponent<EnemyComponent>()) enemy->StopAllBehaviorTrees();
        Destroy(spawned);
    }
    spawnedObjectsReference.clear();
    // isDone is left alone. Templates whose objects have died are already gone from the lists, so
    // a later activation brings back only the rest.
    activated = false;
}

// Suppose five templates with three made, so that spawningIndex is 3. The end of object 1 removes
// entry 1 from every list and lowers spawningIndex to 2, where the former template 3 now stands.
// An object that is not in the list, such as one reported twice, changes nothing.
void SpawnerComponent::NotifyThatObjectIsDone(Ref<SceneObject> object) {
    const auto found = std::ranges::find(spawnedObjectsReference, object);
    if (found == spawnedObjectsReference.end()) return;
    const auto index = found - spawnedObjectsReference.begin();
    // The templates can be replaced while older objects still live, so the place may lie beyond
    // the new list.
    if (index < GetObjectsToSpawnLenght()) {
        objectsToSpawn.erase(objectsToSpawn.begin() + index);
        positionsToSpawn.erase(positionsToSpawn.begin() + index);
        angleDirectionsToSpawn.erase(angleDirectionsToSpawn.begin() + index);
    }
    spawnedObjectsReference.erase(found);
    // The running spawning counts in the same list: without this it would skip the template that moved down.
    if (spawning && index < spawningIndex) --spawningIndex;
    // Templates not made yet still count, so killing the first objects during a run does not
    // finish the group.
    if (objectsToSpawn.empty()) OnDoneCallback();
}

// When called directly it ends the group without any deaths: automatic activation stops, but
// living objects and a running spawning go on.
void SpawnerComponent::OnDoneCallback() {
    isDone = true;
    OnDoneCustomAction();
}

void SpawnerComponent::MakeAllSpawnedEnemiesAlwaysAwareOfPlayer() {
    for (const Ref<SceneObject>& spawned : spawnedObjectsReference) {
        if (spawned) MakeAlwaysAwareOfPlayer(*spawned);
    }
    // The loop above reaches only objects already in the list; the flag lets SpawnObjects do the
    // same for the later ones.
    if (spawning) makeSpawningAlwaysAware = true;
}

void SpawnerComponent::MakeAlwaysAwareOfPlayer(SceneObject& spawned) const {
    const Ref<EnemyComponent> enemy = spawned.GetComponent<EnemyComponent>();
    if (!enemy) {
        Log::Warning("[SpawnerComponent] No EnemyComponent on spawned object {} to identify Player.", spawned.name);
        return;
    }
    enemy->isAlwaysAwareOfPlayer = true;
    // The stored reference may still be empty when a script calls this early, so the player's
    // instance stands in.
    const Ref<CharacterComponent> player =
        playerObjectReference ? playerObjectReference->GetComponent<CharacterComponent>() : PlayerComponent::instance;
    if (player) enemy->SetHostile(player, true);
    // The tap receiver is searched for among inactive children too. It is pointed at the enemy and
    // loses its smart object, so that a tap no longer leads to an interaction.
    if (const Ref<TapReceiver> receiver = spawned.GetComponentInChildren<TapReceiver>(Search::IncludeInactive)) {
        receiver->GetObject().tag = std::string(EnumName(Tags::Enemy));
        receiver->characterComponent = enemy;
        receiver->smartObject = {};
    }
}

// A running spawning reads the list length at each step, so it also makes a template added
// meanwhile. That one stands on the spawner with an angle of 0, because offsets and angles were
// prepared at activation.
void SpawnerComponent::AddObjectToSpawn(Ref<SceneObject> objectTemplate) {
    objectsToSpawn.push_back(objectTemplate);
    FitParallelLists();
}

void SpawnerComponent::SetObjectsToSpawn(std::vector<Ref<SceneObject>> templates) {
    objectsToSpawn = std::move(templates);
    // Existing offsets and angles are kept by place: the first new template takes over the first
    // old offset.
    FitParallelLists();
}

void SpawnableEntity::Describe(Type<SpawnableEntity>& type) {
    type.Base<CoreBehaviour>();
}
