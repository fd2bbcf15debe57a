/*
 * Each update puts the object at its target, shifts it by an offset in its own space, then turns
 * it to the main camera, so the offset follows the facing it had before that turn.
 */
#include "game/input_camera/effects/billboard_component.h"

#include "engine/render/camera.h"

void BillboardComponent::Describe(Type<BillboardComponent>& type) {
    type.Base<CoreBehaviour>();
    type.Field("target", &BillboardComponent::target);
}

void BillboardComponent::onUpdate() {
    Transform& transform = GetTransform();
    if (target) {
        transform.SetPosition(target->Position());
        transform.Translate(transform.DirectionToWorld(OFFSET));
    }
    if (const Ref<Camera> camera = Camera::Main()) transform.LookAt(camera->GetTransform().Position());
}
