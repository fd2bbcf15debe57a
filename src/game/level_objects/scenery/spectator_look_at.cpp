/*
 * Turns a spectator towards the hero or the hero's lock target. Creation draws its preference, its
 * turning pace and a delay for its animator; the frame update then uses the first two, while a
 * routine waits out the third.
 */
#include "game/level_objects/scenery/spectator_look_at.h"

#include "engine/animation/animator.h"
#include "game/characters/character_component.h"
#include "game/characters/controllers/player_controller.h"

void SpectatorLookAt::Describe(Type<SpectatorLookAt>& type) {
    type.Field("chanceToLookAtPlayer", &SpectatorLookAt::chanceToLookAtPlayer);
}

void SpectatorLookAt::OnCreate() {
    // With a chance of 0.7, a draw of 0.5 watches the hero and one of 0.9 watches his target.
    lookAtPlayer = Random::Value() < chanceToLookAtPlayer;
    rotationSpeed = Random::Range(MIN_ROTATION_SPEED, MAX_ROTATION_SPEED);
    StartRoutine(StartAnimatorLate(Random::Range(0.0f, MAX_START_DELAY)));
}

Routine SpectatorLookAt::StartAnimatorLate(float delay) {
    const Ref<Animator> animator = GetComponent<Animator>();
    if (!animator) co_return;
    animator->SetEnabled(false);
    co_await Seconds(delay);
    // Tested again because the animator may have gone during the wait.
    if (animator) animator->SetEnabled(true);
}

void SpectatorLookAt::OnFrame() {
    const Ref<PlayerController> player = PlayerController::instance;
    if (!player) return;
    Ref<SceneObject> watched = player->GetObject();
    // Without a lock target, these spectators watch the hero too.
    if (!lookAtPlayer) {
        const Ref<CharacterComponent> hero = player->GetCharacterComponent();
        if (hero && hero->LockTarget()) watched = hero->LockTarget()->GetObject();
    }
    Transform& transform = GetTransform();
    const Quat wanted = LookRotation(Flat(watched->GetTransform().Position() - transform.Position()));
    // The share applies to the angle still left: at speed 3 and a 0.02 second frame it is 6
    // percent, so the turn slows as it closes.
    transform.SetRotation(Slerp(transform.Rotation(), wanted, Time::Delta() * rotationSpeed));
}
