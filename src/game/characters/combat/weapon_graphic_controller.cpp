#include "game/characters/combat/weapon_graphic_controller.h"

#include "engine/render/renderer.h"
#include "game/characters/controllers/player_controller.h"

void WeaponGraphicController::Describe(Type<WeaponGraphicController>& type) {
    type.Field("trailFadeTime", &WeaponGraphicController::trailFadeTime);
    type.Field("isProjectile", &WeaponGraphicController::isProjectile);
}

void WeaponGraphicController::OnCreate() {
    // TODO(fight): with a trail, keep its start colour and make it invisible, and show it at once on a projectile.
    Ref<SceneObject> root = GetObject();
    while (root->Parent()) root = root->Parent();
    if (!root->GetComponent<PlayerController>()) return;
    if (const Ref<Renderer> renderer = GetComponent<Renderer>()) {
        renderer->GetMaterial().SetColor(Color{0, 0.7490196f, 1, 1});
    }
}

void WeaponGraphicController::OnFxStart() {
    // TODO(fight): with a trail, show it at its own start colour.
    trailFadeOut = false;
}

void WeaponGraphicController::OnFxEnd() {
    // TODO(fight): only with a trail.
    trailFadeOut = true;
}

void WeaponGraphicController::OnFrame() {
    if (!trailFadeOut) return;
    // TODO(fight): fade the trail's start alpha toward 0 over trailFadeTime, then hide the trail.
    trailFadeCurrentTime = 0;
    trailFadeOut = false;
}
