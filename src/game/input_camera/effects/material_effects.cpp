/*
 * Changes how objects, water or the whole picture are drawn, through material colours, shaders,
 * global keywords and camera passes. `BlinkComponent` tints at creation, counts time in physics
 * steps, then restores the colour and removes itself; restarting its count prolongs the flash.
 * `FXPost` works as a pair: enabling appends one pass to the camera, and disabling takes one
 * matching pass off.
 */
#include "game/input_camera/effects/material_effects.h"

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"

void BlinkComponent::Describe(Type<BlinkComponent>& type) {
    type.Field("defaultBlinkcolor", &BlinkComponent::defaultBlinkcolor);
    type.Operation("keepHighlight", &BlinkComponent::keepHighlight);
}

void BlinkComponent::OnCreate() {
    ownRenderer = GetComponent<Renderer>();
    timeToReturn = TIME_TO_RETURN;
    Material& material = ownRenderer->GetMaterial();
    // The colour has to be read before the tint overwrites it, or there would be nothing to go
    // back to.
    rememberedColor = material.GetColor();
    material.SetColor(defaultBlinkcolor);
}

void BlinkComponent::OnPhysicsStep() {
    time += Time::Delta();
    if (time < timeToReturn) return;
    ownRenderer->GetMaterial().SetColor(rememberedColor);
    Destroy(this);
}

void ReplaceShader::Describe(Type<ReplaceShader>& type) {
    type.Field("shaderName", &ReplaceShader::shaderName).Required();
}

void ReplaceShader::OnStart() {
    for (Material& material : GetComponent<Renderer>()->materials) material.SetShader(shaderName);
}

void EdgeBlend::Describe(Type<EdgeBlend>& type) {
    type.Field("edgeBlend", &EdgeBlend::edgeBlend);
    type.Operation("UpdateShader", &EdgeBlend::UpdateShader);
}

void EdgeBlend::UpdateShader() {
    // Every context that the engine draws with renders depth into textures, so the edges never need to go hard for
    // want of one.
    RenderSystem& render = Service<RenderSystem>();
    // Both keywords are written together, so that one is on and the other off.
    render.SetKeyword(EDGE_BLEND_ON, edgeBlend);
    render.SetKeyword(EDGE_BLEND_OFF, !edgeBlend);
}

void EdgeBlend::WaterTileBeingRendered(Ref<Transform> /*tile*/, Ref<Camera> camera) {
    if (camera && edgeBlend) camera->depthTexture = true;
}

void FXPost::Describe(Type<FXPost>& type) {
    type.Field("MatFX", &FXPost::MatFX);
}

void FXPost::OnEnable() {
    GetComponent<Camera>()->passes.push_back(MatFX);
}

void FXPost::OnDisable() {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera) return;
    // The latest copy of it, should more than one have been added.
    std::vector<Material>& passes = camera->passes;
    for (auto each = passes.rbegin(); each != passes.rend(); ++each) {
        if (*each != MatFX) continue;
        // A reverse iterator's `base()` points one element further on, hence the `next`: for a
        // match at index 1, `each.base()` is index 2 and `std::next(each).base()` is index 1.
        passes.erase(std::next(each).base());
        return;
    }
}
