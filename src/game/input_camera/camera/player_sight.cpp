/*
 * Fades one material of its renderer down or up when isClear changes, with elementColor carrying
 * the alpha from one frame and one fade to the next. Without a renderer it does nothing.
 */
#include "game/input_camera/camera/player_sight.h"

#include "engine/render/renderer.h"

void PlayerSight::Describe(Type<PlayerSight>& type) {
    type.Field("isClear", &PlayerSight::isClear);
    type.Field("transparentShader", &PlayerSight::transparentShader);
}

void PlayerSight::OnCreate() {
    ownRenderer = GetComponent<Renderer>();
}

void PlayerSight::OnFrame() {
    if (!ownRenderer) return;
    Material& material = ownRenderer->GetMaterial();
    if (isClear && !isChanged) {
        material.SetShader(transparentShader);
        fade.Reset(elementColor, SightFade::TRANSPARENT_ALPHA);
        isChanged = true;
        hasStarted = true;
    } else if (!isClear && isChanged) {
        // Begins at the alpha reached so far, so an interrupted fade turns back smoothly.
        fade.Reset(elementColor, MAX);
        isChanged = false;
    }
    if (fade.IsRunning() && hasStarted) {
        elementColor = fade.Advance(Time::Delta());
        material.SetColor(material.GetColor().WithAlpha(elementColor));
    }
}
