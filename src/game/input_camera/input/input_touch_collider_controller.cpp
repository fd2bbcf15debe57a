/*
 * Places a copy of a marker template over a given object and ties it to that object.
 */
#include "game/input_camera/input/input_touch_collider_controller.h"

#include "game/core/tags.h"
#include "game/input_camera/effects/billboard_component.h"

void InputTouchColliderController::Describe(Type<InputTouchColliderController>& type) {
    type.Field("billboardInputTemplate", &InputTouchColliderController::billboardInputTemplate);
    type.Operation("createTouchInfo", &InputTouchColliderController::createTouchInfo);
}

void InputTouchColliderController::createTouchInfo(Ref<SceneObject> go) {
    if (!billboardInputTemplate || !go) return;
    const Ref<SceneObject> marker =
        Instantiate(*billboardInputTemplate, go->GetTransform().Position(), Quat{1, 0, 0, 0});
    // The marker has no turn of its own and is not yet a child, so the offset does not follow the
    // way the object faces.
    marker->GetTransform().Translate({0, 1, 0.1f});
    if (const Ref<BillboardComponent> billboard = marker->GetComponentInChildren<BillboardComponent>()) {
        billboard->target = &go->GetTransform();
    }
    marker->SetParent(go);
    // Over the player the marker keeps the template's tag.
    if (!HasTag(*go, Tags::Player)) marker->tag = go->tag;
}
