/*
 * Adds optional behaviour to a spawner without changing it. Each companion takes the
 * SpawnerComponent from its own object at creation and hooks into it: one supplies the rule that
 * the spawner asks on every update, the other two listen for each object made. Without a spawner
 * on the object they stay idle.
 */
#include "game/level_objects/spawners/spawner_companions.h"

#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/level_objects/routes/patrol_route.h"
#include "game/level_objects/spawners/spawner_component.h"

void CharacterSpawnerInativeRuleComponent::Describe(Type<CharacterSpawnerInativeRuleComponent>& type) {
    type.Base<CoreBehaviour>();
}

void CharacterSpawnerInativeRuleComponent::OnCreate() {
    spawner = GetComponent<SpawnerComponent>();
    if (spawner) spawner->SetRuleToBecomeInative({this, &CharacterSpawnerInativeRuleComponent::InativeRule});
}

// One aware enemy is enough to keep the whole group. The distance test mirrors the automatic
// activation: with a distance of 10 the hero wakes the group below 10 and loses it above 10, and
// at exactly 10 nothing changes.
bool CharacterSpawnerInativeRuleComponent::InativeRule() const {
    if (!spawner) return false;
    for (const Ref<SceneObject>& spawned : spawner->GetSpawnedObjects()) {
        // The list may hold empty entries, since a missing template still takes up a place in it.
        if (!spawned) continue;
        const Ref<EnemyComponent> enemy = spawned->GetComponent<EnemyComponent>();
        if (enemy && enemy->IsAwareOfAnEnemy()) return false;
    }
    // BecomeInative clears the activated state, so after removing the group the rule stays false
    // until the next activation.
    if (!spawner->IsActivated()) return false;
    const Ref<PlayerComponent> player = PlayerComponent::instance;
    if (!player) return false;
    return Distance(GetTransform().Position(), player->GetTransform().Position()) > spawner->ActivationDistance();
}

void EnemyModifierOnObjectSpawned::Describe(Type<EnemyModifierOnObjectSpawned>& type) {
    type.Field("level", &EnemyModifierOnObjectSpawned::level);
}

void EnemyModifierOnObjectSpawned::OnCreate() {
    spawner = GetComponent<SpawnerComponent>();
    if (spawner) spawner->OnObjectSpawned.Add(this, &EnemyModifierOnObjectSpawned::ObjectSpawned);
}

// The index is not needed because the whole group gets the same level. Objects without an
// EnemyComponent are passed over.
void EnemyModifierOnObjectSpawned::ObjectSpawned(Ref<SceneObject> object, int /*index*/) {
    if (const Ref<EnemyComponent> enemy = object->GetComponent<EnemyComponent>()) enemy->InitializeLevel(level);
}

void AssignRouteOnObjectSpawned::PatrolRouteSetupStruct::Describe(Type<PatrolRouteSetupStruct>& type) {
    type.Field("patrolRoute", &PatrolRouteSetupStruct::patrolRoute);
    type.Field("patrolSpeed", &PatrolRouteSetupStruct::patrolSpeed);
}

void AssignRouteOnObjectSpawned::Describe(Type<AssignRouteOnObjectSpawned>& type) {
    type.Field("patrolRoutesSetup", &AssignRouteOnObjectSpawned::patrolRoutesSetup);
}

void AssignRouteOnObjectSpawned::OnCreate() {
    spawner = GetComponent<SpawnerComponent>();
    if (spawner) spawner->OnObjectSpawned.Add(this, &AssignRouteOnObjectSpawned::ObjectSpawned);
}

void AssignRouteOnObjectSpawned::ObjectSpawned(Ref<SceneObject> object, int index) {
    const Ref<EnemyComponent> enemy = object->GetComponent<EnemyComponent>();
    // The index is the template's place in the spawner's list at that moment, so it shifts down
    // once an earlier entry has been removed. With two setups and four templates, indexes 2 and 3
    // find no entry and those enemies keep what they came with.
    if (!enemy || index < 0 || index >= static_cast<int>(patrolRoutesSetup.size())) return;
    const PatrolRouteSetupStruct& setup = patrolRoutesSetup[index];
    // An entry without a route is skipped whole, so its speed is not applied either.
    if (!setup.patrolRoute) return;
    enemy->patrolRoute = setup.patrolRoute;
    // The route sits on the enemy and the speed on the controller, so an enemy without a
    // controller still gets his route.
    if (const Ref<AbstractCharacterController> controller = object->GetComponent<AbstractCharacterController>()) {
        controller->patrolSpeed = setup.patrolSpeed;
    }
}
