/*
 * Holds a slide's rocks still, then sets them loose, pushes them and logs their blows. OnCreate
 * gathers the bodies once, and runAction and Push go through that same list, so a rock added later
 * takes no part.
 */
#include "game/level_objects/hazards/rocks_component.h"

#include "engine/physics/rigid_body.h"
#include "game/level_objects/triggers/trigger_event_component.h"

void RocksComponent::Describe(Type<RocksComponent>& type) {
    type.Field("direction", &RocksComponent::direction);
    type.Field("intensity", &RocksComponent::intensity);
    type.Operation("runAction", &RocksComponent::runAction);
    type.Operation("onEnter", &RocksComponent::onEnter);
}

void RocksComponent::OnCreate() {
    componentsInChildren = GetObject().GetComponentsInChildren<RigidBody>();
    for (const Ref<RigidBody>& body : componentsInChildren) body->isKinematic = true;
}

void RocksComponent::runAction() {
    for (const Ref<RigidBody>& body : componentsInChildren) {
        // A rock may have been destroyed since the list was made.
        if (!body) continue;
        body->isKinematic = false;
        // The rock reports whom it strikes, passing itself.
        const Ref<TriggerEventComponent> contacts = body->GetObject().AddComponent<TriggerEventComponent>();
        // The handler is named by a string, which has to match the operation registered in
        // Describe.
        contacts->AddCollisionEvent(Ref<Component>(this), "onEnter", {"Player", "Enemy"}, true, false,
                                    TriggerEventComponent::triggerType::Enter);
        contacts->sendThisObject = true;
    }
    StartRoutine(Push());
}

Routine RocksComponent::Push() {
    float pushed = 0;
    // The first push comes at once, the next ones a frame apart, until the frame times add up to
    // the limit.
    while (pushed < ADD_FORCE_CONSTANT) {
        for (const Ref<RigidBody>& body : componentsInChildren) {
            if (body) body->AddForce(intensity * direction);
        }
        pushed += Time::Delta();
        co_await NextFrame();
    }
}

void RocksComponent::onEnter(Ref<SceneObject> go) {
    const Ref<RigidBody> rock = go->GetComponent<RigidBody>();
    if (!rock) return;
    // Falling is negative y, so a velocity of -7 gives a speed of 7, and a rising rock stays below
    // the threshold.
    const float speed = -rock->velocity.y;
    Log::Info("Impact = {}", FormatFloat(speed));
    // A rock of 10 kg at a speed of 7 logs 0.2 * 10 * (7 - 2) = 10; at exactly 2 it logs 0.
    if (speed >= DAMAGE_START)
        Log::Info("Damage = {}", FormatFloat(DAMAGE_FACTOR * rock->mass * (speed - DAMAGE_START)));
}

float RocksComponent::kinectEnergy(Ref<RigidBody> target) const {
    const Vec3 velocity = GetTransform().DirectionToLocal(target->velocity);
    return 0.5f * target->mass * SqrLength(velocity);
}
