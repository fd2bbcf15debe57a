/*
 * Lowers the alpha of an object's materials with each update, then destroys the object.
 */
#include "game/characters/ai/tasks/remove_object.h"

#include "engine/render/renderer.h"

namespace AiTasks {

void RemoveObject::Describe(Type<RemoveObject>& type) {
    type.Field("amount", &RemoveObject::amount);
}

void RemoveObject::OnCreate() {
    objectRenderer = GetObject().GetComponentsInChildren<Renderer>(Search::IncludeInactive);
    color = Color::WHITE;
    if (!objectRenderer.empty() && !objectRenderer.front()->materials.empty()) {
        const Material& material = objectRenderer.front()->GetMaterial();
        if (material.HasProperty(Material::MAIN_COLOR)) color = material.GetColor();
    }
    color.a = 1;
}

Behaviour::Status RemoveObject::OnUpdate() {
    // Tested before the subtraction, so the last, fully transparent colour is applied one update
    // before the object goes.
    if (color.a <= 0) {
        Destroy(&GetObject());
        return Behaviour::Status::Success;
    }
    // With amount 2 a frame of 0.1 seconds takes 0.2, so the fade lasts about half a second.
    color.a -= amount * Time::Delta();
    for (const Ref<Renderer>& renderer : objectRenderer) {
        if (!renderer) continue;
        for (Material& material : renderer->materials) material.SetColor(color);
    }
    return Behaviour::Status::Running;
}

}  // namespace AiTasks
