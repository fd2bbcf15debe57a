/*
 * Decides whether an enemy perceives the hero. Holds asks in turn for an aware ally, for sight and
 * for hearing, and stops at the first that answers yes. A success stamps lastTimeSeenTarget, and
 * when all of them fail the age of that stamp decides, so a brief loss of sight does not end the
 * perception. Sight also leaves a mark on the hero.
 */
#include "game/characters/ai/tasks/is_target_being_seen.h"

#include "engine/physics/physics.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/core/kavrel_collision.h"

namespace AiTasks {

namespace {

/// Where a character looks from.
Vec3 EyeOf(const Character& character) {
    const Transform& transform = character.GetTransform();
    return transform.Position() + transform.Up() * character.getHeight() * IsTargetBeingSeen::EYE_HEIGHT_FACTOR;
}

}  // namespace

void IsTargetBeingSeen::Describe(Type<IsTargetBeingSeen>& type) {
    type.Field("minTimeToConsiderNotSeen", &IsTargetBeingSeen::minTimeToConsiderNotSeen);
}

void IsTargetBeingSeen::OnCreate() {
    characterComponent = GetComponent<CharacterComponent>();
    // The view settings are copied once and replace the defaults, so later changes on the
    // character are not seen here.
    farDistanceView = characterComponent->farDistanceView;
    closeDistanceView = characterComponent->closeDistanceView;
    farAngleOfView = characterComponent->farAngleOfView;
    closeAngleOfView = characterComponent->closeAngleOfView;
    enemyToCheck = PlayerComponent::instance;
    enemyToCheckController = enemyToCheck ? enemyToCheck->characterController : nullptr;
    // Far in the past, so memory cannot answer true before a first perception.
    lastTimeSeenTarget = -UNLIMITED;
}

bool IsTargetBeingSeen::Holds() {
    if (enemyToCheck && characterComponent->IsCharacterHostile(enemyToCheck)) {
        // An ally's alert counts even when the hero is dead, and it skips SeesPlayer, so
        // alreadySeenByEnemy is not set on that path.
        if (IsAlertedByAlly() || (!enemyToCheck->IsDead() && SeesPlayer())) {
            lastTimeSeenTarget = Time::Now();
            return true;
        }
        if (!enemyToCheck->IsDead() && HearsPlayer()) {
            lastTimeSeenTarget = Time::Now();
            return true;
        }
    }
    // Memory does not renew the stamp, or it would never run out. With 1 s and a last sighting at
    // 20 s, 20.6 still holds and 21 does not.
    return Time::Now() - lastTimeSeenTarget < minTimeToConsiderNotSeen;
}

bool IsTargetBeingSeen::IsAlertedByAlly() const {
    // Any aware ally decides, so the first one found will do; this is asked by every enemy in every frame.
    return Physics::AnyOverlapSphere(GetTransform().Position(), ALLY_ALERT_RADIUS, KavrelCollision::CharacterLayer,
                                     [this](Collider& collider) {
                                         // Its own collider lies in the sphere too; counting it
                                         // would let an aware enemy keep itself alert.
                                         if (&collider.GetObject() == &GetObject()) return false;
                                         const Ref<EnemyComponent> ally = collider.GetComponent<EnemyComponent>();
                                         return ally && ally->IsAwareOfAnEnemy();
                                     });
}

float IsTargetBeingSeen::OffAxisAngle() const {
    return Angle(enemyToCheck->GetTransform().Position() - GetTransform().Position(), GetTransform().Forward());
}

bool IsTargetBeingSeen::SeesPlayer() const {
    const float distance = Distance(GetTransform().Position(), enemyToCheck->GetTransform().Position());
    if (!(distance < farDistanceView * enemyToCheck->stealthFarRangeModifier)) return false;
    // The angle is off one side while the view is the whole cone, hence the doubling: 180 less 40
    // for stealth leaves 140, so under 70 degrees to either side.
    if (!(2 * OffAxisAngle() < farAngleOfView - static_cast<float>(enemyToCheck->stealthCloseDetectAngleSubtract))) {
        return false;
    }
    // The line of sight is tested last, only for a hero already within distance and angle.
    if (Physics::Linecast(EyeOf(*characterComponent), EyeOf(*enemyToCheck), KavrelCollision::BlockSightLayers)) {
        return false;
    }
    enemyToCheck->alreadySeenByEnemy = true;
    return true;
}

bool IsTargetBeingSeen::HearsPlayer() const {
    if (!enemyToCheckController || !enemyToCheckController->IsRunning() ||
        enemyToCheckController->IsInCombatAnimation()) {
        return false;
    }
    const float distance = Distance(GetTransform().Position(), enemyToCheck->GetTransform().Position());
    // No line of sight is needed, so a wall does not hide a running hero. With a cone of 360 only
    // a hero exactly behind falls outside, since twice 180 is not less than 360.
    return distance < closeDistanceView * enemyToCheck->stealthCloseRangeModifier &&
           2 * OffAxisAngle() < closeAngleOfView;
}

}  // namespace AiTasks
