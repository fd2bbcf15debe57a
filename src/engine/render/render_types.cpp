/*
 * Makes the render components and resources known to a TypeRegistry.
 */
#include "engine/render/render_types.h"

#include "engine/render/camera.h"
#include "engine/render/camera_shaker.h"
#include "engine/render/lights.h"
#include "engine/render/line_renderer.h"
#include "engine/render/model_group.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sky.h"
#include "engine/render/sprite_renderer.h"

void RegisterRenderTypes(TypeRegistry& types) {
    // Renderer is not in the list: it is abstract, and the types built on it take in its fields
    // through `Base` in their own Describe.
    types.Add<Atmosphere, BlobShadow, Camera, CameraShaker, Dyes, LineRenderer, MeshRenderer, Model, ModelGroup,
              ParticleEmitter, Sky, SpriteRenderer, Sun>();
    types.AddResource<Shader>();
    types.AddResource<Texture>();
}
