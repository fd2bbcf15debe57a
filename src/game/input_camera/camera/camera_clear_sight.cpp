/*
 * Each physics step casts a ray from the camera along its view, as long as the distance to the
 * player, and sets isClear on the ObjectHideComponent of rendered objects it meets. Components
 * marked in the step before but not met now lose the flag.
 */
#include "game/input_camera/camera/camera_clear_sight.h"

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/characters/controllers/player_controller.h"
#include "game/input_camera/camera/object_hide_component.h"

void CameraClearSight::Describe(Type<CameraClearSight>& type) {
    type.Base<CoreBehaviour>();
    type.Field("player", &CameraClearSight::player);
}

void CameraClearSight::OnStart() {
    if (!player && PlayerController::instance) player = &PlayerController::instance->GetTransform();
    occluderMask = LayerMask::All();
}

void CameraClearSight::OnDisable() {
    // Marks outlive the step that set them, so those still held are taken back here.
    ClearMarks();
}

void CameraClearSight::onFixedUpdate() {
    if (!player) return;
    const Transform& camera = GetTransform();
    distanceToPlayer = Distance(camera.Position(), player->Position() + player->LocalScale() * 0.5f);
    seen.clear();
    for (const CastHit& hit :
         Physics::RaycastAll({camera.Position(), camera.Forward()}, distanceToPlayer, occluderMask)) {
        SceneObject& object = hit.GetObject();
        if (&object == &player->GetObject() && &object.Root() == &player->GetObject()) continue;
        const Ref<Renderer> renderer = object.GetComponent<Renderer>();
        if (!renderer) continue;
        if (const Ref<ObjectHideComponent> hide = renderer->GetComponent<ObjectHideComponent>()) {
            hide->isClear = true;
            seen.push_back(hide);
        }
    }
    // Old marks are dropped only after the new ones are set, so an object met in both steps stays
    // marked throughout.
    for (const Ref<ObjectHideComponent>& hide : marked) {
        if (hide && !Contains(seen, hide)) hide->isClear = false;
    }
    // This step's finds become the marks to compare with next time; the old list is emptied when
    // that step begins.
    std::swap(marked, seen);
}

void CameraClearSight::ClearMarks() {
    for (const Ref<ObjectHideComponent>& hide : marked) {
        if (hide) hide->isClear = false;
    }
    marked.clear();
}
