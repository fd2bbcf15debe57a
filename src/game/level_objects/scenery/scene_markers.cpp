/*
 * Registers the fields of three small components, of which the self-destroying one alone acts each
 * frame.
 */
#include "game/level_objects/scenery/scene_markers.h"

void DrawableComponent::Describe(Type<DrawableComponent>& type) {
    type.Field("gizmoColor", &DrawableComponent::gizmoColor);
    type.Field("dimensions", &DrawableComponent::dimensions);
}

void AutoDestructComponent::Describe(Type<AutoDestructComponent>& type) {
    type.Field("timeToDestruct", &AutoDestructComponent::timeToDestruct);
    type.Field("time", &AutoDestructComponent::time);
}

void AutoDestructComponent::OnFrame() {
    // The count starts from the registered value: a time of 2 with a timeToDestruct of 5 leaves
    // three seconds.
    time += Time::Delta();
    if (time >= timeToDestruct) Destroy(GetObject());
}

void HardObjectComponent::Describe(Type<HardObjectComponent>& type) {
    type.Field("damageValue", &HardObjectComponent::damageValue);
}
