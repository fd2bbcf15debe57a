/*
 * Keeps the stage's list of renderers in step with which are enabled, and tests one against the
 * stage's cameras.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/render_system.h"

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("material", &Renderer::materials).Required();
    type.Field("sortingOrder", &Renderer::sortingOrder);
}

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    const Bounds bounds = WorldBounds();
    return std::ranges::any_of(Service<RenderSystem>().stage.cameras, [&](const Camera* camera) {
        // The layer is compared first, which spares building a frustum for cameras that leave it
        // out.
        return camera->cullingMask.Has(GetObject().layer) && Frustum(camera->WorldToClip()).Touches(bounds);
    });
}

// An override has to call this, as ParticleEmitter's does, or the renderer is not listed.
void Renderer::OnEnable() {
    Service<RenderSystem>().stage.renderers.push_back(this);
}

void Renderer::OnDisable() {
    std::erase(Service<RenderSystem>().stage.renderers, this);
}
