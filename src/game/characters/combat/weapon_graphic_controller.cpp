/*
 * Shows and fades a trail by the alpha of its start colour. Creation remembers the trail's own
 * colour and makes it transparent; the start of an effect restores it, and the end only raises a
 * flag that OnFrame works off.
 */
#include "game/characters/combat/weapon_graphic_controller.h"

#include "engine/render/renderer.h"
#include "game/characters/controllers/player_controller.h"
#include "game/input_camera/effects/kavrel_trail.h"

void WeaponGraphicController::Describe(Type<WeaponGraphicController>& type) {
    type.Field("trail", &WeaponGraphicController::trail);
    type.Field("trailFadeTime", &WeaponGraphicController::trailFadeTime);
    type.Field("isProjectile", &WeaponGraphicController::isProjectile);
}

void WeaponGraphicController::OnCreate() {
    if (trail) {
        trailColor = trail->startColor;
        targetColor = trailColor;
        targetColor.a = 0;
        trail->startColor = targetColor;
    }
    // The tint depends on the topmost parent at the time of creation. A later change of parent
    // does not alter it.
    Ref<SceneObject> root = GetObject();
    while (root->Parent()) root = root->Parent();
    if (root->GetComponent<PlayerController>()) {
        if (const Ref<Renderer> renderer = GetComponent<Renderer>()) {
            renderer->GetMaterial().SetColor(Color{0, 0.7490196f, 1, 1});
        }
    }
    if (isProjectile && trail) ShowTrail();
}

void WeaponGraphicController::ShowTrail() {
    trail->GetObject().SetActive(true);
    trailFadeOut = false;
    trail->startColor = trailColor;
}

void WeaponGraphicController::OnFxStart() {
    if (trail) ShowTrail();
}

void WeaponGraphicController::OnFxEnd() {
    if (trail) trailFadeOut = true;
}

void WeaponGraphicController::OnFrame() {
    if (!trailFadeOut || !trail) return;
    if (trail->startColor.a > 0) {
        trailFadeCurrentTime += Time::Delta();
        // Each step starts from the alpha already reduced while the fraction grows, so the fade
        // speeds up. With a fade time of 1 and frames of 0.25 s the alpha goes 0.75, 0.375, 0.09,
        // 0.
        trail->startColor.a =
            std::clamp(Lerp(trail->startColor.a, targetColor.a, trailFadeCurrentTime / trailFadeTime), 0.0f, 1.0f);
        return;
    }
    trailFadeCurrentTime = 0;
    trailFadeOut = false;
    trail->GetObject().SetActive(false);
}
