/*
 * Revives the same enemy object again and again instead of making new ones. OnStart launches a
 * routine that calls LookAtEnemy at a fixed interval until quit is set. Each look finds the enemy
 * if none is known, checks whether he is dead, lets one look pass, and then asks canRespawn before
 * it moves and resurrects him.
 */
#include "game/level_objects/spawners/spawn_component.h"

#include "engine/physics/physics.h"
#include "game/characters/character_component.h"
#include "game/characters/controllers/character_base_controller.h"
#include "game/core/utils/transform_utils.h"
#include "game/ui/framework/hud/hud_manager.h"

void SpawnComponent::Describe(Type<SpawnComponent>& type) {
    type.Base<DrawableComponent>();
    type.Field("enemyObject", &SpawnComponent::enemyObject);
    type.Field("mask", &SpawnComponent::mask);
    type.Field("distanceToCameraThreshold", &SpawnComponent::distanceToCameraThreshold);
    type.Field("fistLoopAfterDeath", &SpawnComponent::fistLoopAfterDeath);
    type.Field("reSpawn", &SpawnComponent::reSpawn);
}

void SpawnComponent::OnStart() {
    StartRoutine(KeepEnemyAlive());
}

Routine SpawnComponent::KeepEnemyAlive() {
    while (!quit) {
        co_await Seconds(CHECK_INTERVAL);
        // Quit may have been set during the wait, so it is tested again before the scene is
        // touched.
        if (!quit) LookAtEnemy();
    }
}

void SpawnComponent::LookAtEnemy() {
    // The search runs only while no enemy is known, and a failed one is repeated at the next look.
    // An enemy found this way is also activated; one set in the field beforehand is not.
    if (!enemyObject) {
        Ref<SceneObject> found = TransformUtils::getChildWithTagRecursive(GetObject(), "Enemy");
        if (!found && GetObject().Parent())
            found = TransformUtils::getChildWithTagRecursive(GetObject().Parent(), "Enemy");
        if (!found) {
            Log::Warning("No Game Object Attached");
            return;
        }
        enemyObject = found;
        enemyObject->SetActive(true);
    }
    const Ref<CharacterBaseController> controller = enemyObject->GetComponent<CharacterBaseController>();
    if (!controller) {
        Log::Error("[SpawnComponent] The enemy {} has no CharacterBaseController.", enemyObject->Path());
        return;
    }
    const Ref<CharacterComponent> character = controller->GetCharacterComponent();
    if (!character->IsDead() || !reSpawn) return;
    // The first look that finds him dead only uses up the flag. With looks at seconds 3, 6 and 9,
    // a death at second 4 is noticed at 6 and undone at 9 at the earliest.
    if (fistLoopAfterDeath) {
        fistLoopAfterDeath = false;
        return;
    }
    // A refusal leaves the flag cleared, so the next look asks again without another idle round.
    if (!canRespawn()) return;
    Transform& body = enemyObject->GetTransform();
    // He is moved while still dead, so that he rises at the spawner and not where he fell.
    body.SetPosition(GetTransform().Position() + HEIGHT_ABOVE_SPAWNER * WORLD_UP);
    body.SetRotation(GetTransform().Rotation());
    character->respawn();
    controller->Resurrect(false);
    fistLoopAfterDeath = true;
}

bool SpawnComponent::canRespawn() const {
    const std::vector<Ref<Collider>> around = Physics::OverlapSphere(GetTransform().Position(), CROWD_RADIUS, mask);
    if (around.empty()) return true;
    const Ref<HudManager> hud = HudManager::instance;
    int crowd = 0;
    for (const Ref<Collider>& collider : around) {
        SceneObject& object = collider->GetObject();
        // Names what stands there, for whoever tunes the spot.
        if (hud) hud->CreateFloatingText(object, object.name, FloatingTextType::DamegeText, 0, false);
        if (object.tag == "Ground" || &object == enemyObject.Get()) ++crowd;
    }
    if (crowd <= MAX_CROWD) return true;
    // Reached from a count of 3 upwards. A threshold of 0 accepts any distance, so a crowd then
    // never holds him back.
    return TransformUtils::distanceFromCamera(GetTransform()) >= distanceToCameraThreshold;
}
