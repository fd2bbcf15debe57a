/*
 * Implements small, independent pieces of level physics that share no state with one another. Most
 * of the work starts from an engine callback: a contact starts or stops the wait for a new drag,
 * the hero's coming and going changes a footbridge's layer, and the scene's start gives a body its
 * push.
 */
#include "game/level_objects/hazards/physics_volumes.h"

#include "engine/physics/rigid_body.h"
#include "game/characters/player_component.h"
#include "game/core/tags.h"

void ReduceDragOnCollider::Describe(Type<ReduceDragOnCollider>& type) {
    type.Field("yieldSecondsToChangeDrag", &ReduceDragOnCollider::yieldSecondsToChangeDrag);
    type.Field("dragValue", &ReduceDragOnCollider::dragValue);
}

void ReduceDragOnCollider::OnCollisionEnter(const Collision& collision) {
    // changedDrag turns true only when the wait is over, so a body that bounced off too early can
    // start again at its next contact, while one that has changed never does.
    if (!changedDrag && HasTag(collision.GetObject(), Tags::Ground)) StartRoutine(ChangeDragLater());
}

void ReduceDragOnCollider::OnCollisionExit(const Collision& collision) {
    // A bounce starts the wait again.
    if (HasTag(collision.GetObject(), Tags::Ground)) StopAllRoutines();
}

Routine ReduceDragOnCollider::ChangeDragLater() {
    co_await Seconds(yieldSecondsToChangeDrag);
    changedDrag = true;
    if (const Ref<RigidBody> body = GetComponent<RigidBody>()) body->drag = dragValue;
}

void FootbridgeComponent::Describe(Type<FootbridgeComponent>& type) {
    // Marked as required because both trigger handlers use it without a check.
    type.Field("footbridgeObject", &FootbridgeComponent::footbridgeObject).Required();
}

namespace {

int LayerNamed(std::string_view name) {
    // The number is looked up by name at each crossing. An unknown name throws, so a missing layer
    // is reported by name instead of leaving the bridge on a wrong one.
    const std::optional<int> layer = Service<LayerNames>().Find(name);
    if (!layer) throw std::runtime_error(fmt::format("layers.xml names no layer \"{}\"", name));
    return *layer;
}

bool IsHero(const Collider& other) {
    const Ref<PlayerComponent> player = PlayerComponent::instance;
    // Compares the objects themselves, not their tags, so only a collider that belongs to the
    // hero's own object counts. Without a player the answer is false, and nothing is dereferenced.
    return player && &player->GetObject() == &other.GetObject();
}

}  // namespace

void FootbridgeComponent::OnTriggerEnter(Collider& other) {
    if (IsHero(other)) footbridgeObject->layer = LayerNamed(LAYER_WITH_HERO);
}

void FootbridgeComponent::OnTriggerExit(Collider& other) {
    if (IsHero(other)) footbridgeObject->layer = LayerNamed(LAYER_WITHOUT_HERO);
}

void ApplyForceToObject::Describe(Type<ApplyForceToObject>& type) {
    type.Field("applyForceX", &ApplyForceToObject::applyForceX);
    type.Field("applyForceY", &ApplyForceToObject::applyForceY);
    type.Field("applyForceZ", &ApplyForceToObject::applyForceZ);
}

void ApplyForceToObject::OnStart() {
    rigidbody = GetComponent<RigidBody>();
    const Transform& transform = GetTransform();
    // The body has to be there if any of the forces is not 0. Each force follows the object's own
    // axis, so a turned object is pushed in a turned direction. The forces add up: 3 along Right
    // and 4 along Up make one push of 5 between them.
    if (applyForceY != 0) rigidbody->AddForce(applyForceY * transform.Up());
    if (applyForceX != 0) rigidbody->AddForce(applyForceX * transform.Right());
    if (applyForceZ != 0) rigidbody->AddForce(applyForceZ * transform.Forward());
}

void DropOutAreaComponent::Describe(Type<DropOutAreaComponent>& type) {
    type.Operation("onRelease", &DropOutAreaComponent::onRelease);
}

void WindComponent::Describe(Type<WindComponent>& type) {
    type.Field("intensity", &WindComponent::intensity);
    type.Field("tagMaskIndex", &WindComponent::tagMaskIndex);
    type.Field("tags", &WindComponent::tags);
    type.Field("direction", &WindComponent::direction);
}

void WindComponent::OnCreate() {
    Log::Warning("[WindComponent] This feature is not implemented yet.");
}

void RocksNightmareComponent::Describe(Type<RocksNightmareComponent>& type) {
    type.Field("moveAmountY", &RocksNightmareComponent::moveAmountY);
    type.Field("moveAmountZ", &RocksNightmareComponent::moveAmountZ);
    type.Field("moveSpeed", &RocksNightmareComponent::moveSpeed);
    type.Field("move", &RocksNightmareComponent::move);
}

void RocksNightmareComponent::OnStart() {
    nextPoint = {};
    nextTarget = GetTransform().LocalPosition();
}

void RocksNightmareComponent::OnFrame() {
    if (!canMove) return;
    Transform& transform = GetTransform();
    const float step = Length(nextPoint) * Time::Delta();
    transform.Translate(transform.DirectionToWorld(nextPoint * Time::Delta()));
    // A rock closer to the target than one frame's step is put right on it, since the next move
    // could carry it past. At a speed of 2 and a frame of 0.1 s the step is 0.2, so a rock 0.15
    // away snaps.
    if (Distance(transform.LocalPosition(), nextTarget) < step) {
        transform.SetLocalPosition(nextTarget);
        canMove = false;
        nextPoint = {};
    }
}
