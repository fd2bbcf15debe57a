/*
 * Turns the stage into draw calls, camera by camera. Paint sorts the renderers once per frame into
 * merged scenery, groups and loose ones, which the cameras then share. For each camera, Gather
 * fills the queues and the blob mesh, DrawWorld empties them onto the current target, and
 * DrawCanvas paints over the result. The queues, blobs and canvas are reused, so one camera must
 * be finished before the next begins. The draw calls hold pointers into materials and meshes,
 * which must stay put until they are drawn.
 */
#include "engine/render/frame_painter.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/lights.h"
#include "engine/render/model_group.h"
#include "engine/render/shapes/primitives.h"
#include "engine/render/sky.h"

namespace {

/// For what is drawn where no sun shines, such as a figure in a menu.
constexpr Vec3 DEFAULT_TO_SUN{-0.48f, 0.64f, -0.6f};
constexpr Color DEFAULT_SUN_COLOR{0.55f, 0.5f, 0.42f};

// False sorts before true, so a camera with a target comes first whatever its depth: one with a
// target and depth 5 draws before a screen camera with depth 0. That way its texture is ready for
// those that show it.
bool DrawsEarlier(const Camera* a, const Camera* b) {
    return std::pair(a->targetSize.x <= 0, a->depth) < std::pair(b->targetSize.x <= 0, b->depth);
}

// Both corners are clamped to the picture, so a clip that lies wholly outside it shrinks to no
// width or no height.
Rect ToPixels(const Rect& clip, const Camera& camera) {
    const auto pixel = [&](Vec2 point) {
        return glm::clamp(Vec2(camera.WorldToScreenPoint({point, 0})), {}, camera.PixelSize());
    };
    return {pixel(clip.min), pixel(clip.max)};
}

}  // namespace

FramePainter::FramePainter(const Stage& stage, Device& device)
    : stage(stage), device(device), screenQuad(Primitives::Quad(Vec2(2))) {
    screenQuad.Commit();
}

void FramePainter::Paint(bool antialias) {
    device.BeginFrame();
    SortRenderers();
    cameras.clear();
    // Inserting at the upper bound keeps cameras of equal depth in the order the stage lists them.
    for (Camera* camera : stage.cameras)
        cameras.insert(std::ranges::upper_bound(cameras, camera, DrawsEarlier), camera);

    Target(nullptr);
    device.Clear(Color::BLACK);
    for (Camera* camera : cameras) camera->Guarded([&] { PaintCamera(*camera, antialias); });
    Target(nullptr);
}

void FramePainter::SortRenderers() {
    loose.clear();
    // The groups must be emptied before the loop below offers them this frame's models.
    for (ModelGroup* group : stage.groups) group->Clear();
    const auto isMerged = [&](Model& model) {
        // A static model is offered to the scenery alone; if that refuses it, it is drawn loose
        // even when it stands below a group.
        if (model.isStatic) return scenery.Take(model);
        const Ref<ModelGroup> group = model.GetComponentInParents<ModelGroup>();
        return group && group->IsEnabled() && group->Take(model);
    };
    for (Renderer* renderer : stage.renderers) {
        auto* model = dynamic_cast<Model*>(renderer);
        if (!model || !isMerged(*model)) loose.push_back(renderer);
    }
    scenery.Finish();
}

void FramePainter::PaintCamera(Camera& camera, bool antialias) {
    const Texture* destination = camera.Target().Get();
    const bool hasShadows = !destination && !camera.orthographic && camera.clear != Camera::Clear::Depth &&
                            !stage.suns.empty() && stage.suns.back()->castsShadows;
    // This comes before Target, since drawing a shadow map binds a framebuffer and viewport of its
    // own.
    if (hasShadows) shadows.Update(device, camera, stage.suns.back()->GetTransform().Rotation(), scenery, loose);
    Gather(camera);

    // A texture is small, so smoothing it costs little.
    const bool multisample = !solid.empty() && (antialias || destination);
    // The depth is copied from a texture, whose format is known, and never from the screen.
    const bool keepsDepth = camera.depthTexture && !camera.orthographic;
    // Drawing straight to the screen works just for a plain picture: smoothing, kept depth and
    // passes each need a texture to work on. A target texture can take the first two itself, so
    // there only passes force a detour through the workspace.
    const bool isDirect = camera.passes.empty() && (destination || (!multisample && !keepsDepth));
    const Texture* surface = isDirect ? destination : &Workspace(camera, 0);
    Target(surface, multisample);
    if (camera.clear != Camera::Clear::Depth) {
        device.Clear(camera.background);
    } else {
        // A workspace or target starts out transparent, so that what earlier cameras drew can show
        // through once it is copied over. The screen itself already holds their picture, and just
        // its depth is cleared.
        device.Clear(surface ? std::optional(Color::CLEAR) : std::nullopt);
    }
    device.SetFrame(FrameOf(camera, hasShadows, keepsDepth));
    DrawWorld(camera, keepsDepth ? surface : nullptr, multisample);
    DrawCanvas(camera);
    // The canvas is drawn by now, so it is smoothed too. The copy below reads the plain texture,
    // which holds nothing of this picture until the samples are resolved.
    if (multisample) device.Resolve(*surface);
    if (!isDirect) CopyThroughPasses(camera, destination);
}

// The clip is dropped with every change of target, because a scissor left on would also cut the
// clears that follow.
void FramePainter::Target(const Texture* texture, bool multisample) {
    texture ? device.TargetTexture(*texture, multisample) : device.TargetScreen(Screen::Width(), Screen::Height());
    device.SetClip(std::nullopt);
}

const Texture& FramePainter::Workspace(Camera& camera, size_t index) {
    // Two textures take turns, so a pass never reads the one it draws into.
    std::unique_ptr<Texture>& texture = camera.workspace[index % 2];
    if (const Vec2 size = camera.PixelSize(); !texture || texture->Size() != size) {
        texture = std::make_unique<Texture>(Image(RoundToInt(size.x), RoundToInt(size.y)));
    }
    return *texture;
}

void FramePainter::CopyThroughPasses(Camera& camera, const Texture* destination) {
    device.SetFrame({.eye = {0, 0, 0, Time::Now()}});
    // Without passes, the picture is still copied once, with the overlay material.
    const std::span<const Material> passes = camera.passes.empty() ? std::span(&overlayMaterial, 1) : camera.passes;
    for (size_t i = 0; i < passes.size(); ++i) {
        // Three passes go from workspace 0 to 1, from 1 back to 0, and from 0 to the destination.
        const Texture* to = i + 1 < passes.size() ? &Workspace(camera, i + 1) : destination;
        Target(to);
        // The screen is not cleared here, as it may hold the pictures of earlier cameras.
        if (to) device.Clear(Color::CLEAR);
        device.Draw({.mesh = &screenQuad, .material = &passes[i], .texture = &Workspace(camera, i), .onTop = true});
    }
}

FrameValues FramePainter::FrameOf(const Camera& camera, bool hasShadows, bool keepsDepth) const {
    const Lighting& lighting = stage.lighting;
    const Sun* sun = stage.suns.empty() ? nullptr : stage.suns.back();
    const Vec3 eye = camera.GetTransform().Position(), forward = camera.GetTransform().Forward();
    // `viewPlane` yields a point's distance in front of the camera: with the eye at z = 10 looking
    // along +z, a point at z = 15 gives 15 - 10 = 5. The third number of `depthRange` tells
    // shaders whether there is a scene depth to read.
    FrameValues frame{
        .worldToClip = camera.WorldToClip(),
        // The zero matrix puts every point on the rim of the shadow map, where shadows have faded out.
        .worldToShadow = hasShadows ? shadows.WorldToShadow() : Mat4(0),
        .eye = {eye, Time::Now()},
        .viewPlane = {forward, -Dot(forward, eye)},
        .toSun = {sun ? -sun->GetTransform().Forward() : DEFAULT_TO_SUN, 0},
        .sunColor = sun ? sun->color.ToVec4() * sun->intensity : DEFAULT_SUN_COLOR.ToVec4(),
        .skyAmbient = lighting.ambient.ToVec4(),
        .groundAmbient = (lighting.ambient * lighting.groundBounce).ToVec4(),
        .fogColor = lighting.fogColor.ToVec4(),
        .depthRange = {camera.nearPlane, camera.farPlane, keepsDepth ? 1.0f : 0.0f, 0},
    };
    // An end that is not beyond the start means no fog, which also keeps the division from meeting
    // zero. A fog from 20 to 120 stores 20 and 1 / 100, so a shader can find its share by
    // multiplying.
    if (lighting.fogEnd > lighting.fogStart && !camera.orthographic) {
        frame.fogRange = {lighting.fogStart, 1 / (lighting.fogEnd - lighting.fogStart),
                          std::max(lighting.mistHeight, 0.01f), lighting.mistDensity};
    }
    return frame;
}

void FramePainter::Gather(const Camera& camera) {
    solid.clear();
    transparent.clear();
    const Frustum frustum(camera.WorldToClip());
    const auto sees = [&](int layer, const Bounds& bounds) {
        return camera.cullingMask.Has(layer) && frustum.Touches(bounds);
    };
    // Distance is measured along the view direction, not straight from the eye, and is negative
    // for a centre behind the camera.
    const auto distanceTo = [&](const Bounds& bounds) {
        return Dot(bounds.Center() - camera.GetTransform().Position(), camera.GetTransform().Forward());
    };

    for (const StaticScenery::Batch& batch : scenery.Batches()) {
        const Bounds& bounds = batch.mesh.LocalBounds();
        if (sees(batch.layer, bounds))
            Enqueue({.mesh = &batch.mesh, .material = &batch.material}, 0, distanceTo(bounds));
    }
    for (ModelGroup* group : stage.groups) {
        if (sees(group->layer, group->bounds)) Enqueue(group->Prepare(), 0, distanceTo(group->bounds));
    }
    for (Renderer* renderer : loose) {
        if (!camera.cullingMask.Has(renderer->GetObject().layer)) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (!frustum.Touches(bounds)) continue;
        DrawCall call = renderer->Prepare(camera);
        // The starts split the indices into one run per material. Starts of 30 and 90 in a mesh of
        // 120 indices give runs of 30, 60 and 30. With two materials, the third run uses the
        // second again; with none, nothing is drawn.
        const std::vector<uint32_t>& starts = call.mesh->materialStarts;
        for (size_t i = 0; i <= starts.size() && !renderer->materials.empty(); ++i) {
            call.material = &renderer->materials[std::min(i, renderer->materials.size() - 1)];
            call.firstIndex = i > 0 ? starts[i - 1] : 0;
            call.indexCount = (i < starts.size() ? starts[i] : call.mesh->indices.size()) - call.firstIndex;
            Enqueue(call, renderer->sortingOrder, distanceTo(bounds));
        }
    }
    // The blob shadows are rebuilt for each camera, since the culling mask decides which of them
    // go into the mesh.
    blobs.Clear();
    for (const BlobShadow* shadow : stage.blobShadows) {
        if (camera.cullingMask.Has(shadow->GetObject().layer)) shadow->AddTo(blobs);
    }
    blobs.Commit();
}

// See-through things get their distance negated, so the same rising sort draws them from far to
// near: -12 comes before -5.
void FramePainter::Enqueue(const DrawCall& call, int order, float distance) {
    if (call.IsTransparent()) {
        transparent.push_back({call, order, -distance, transparent.size()});
    } else {
        solid.push_back({call, order, distance, solid.size()});
    }
}

// Solid things go from near to far and the sky after them, so that few pixels are shaded twice.
void FramePainter::DrawWorld(const Camera& camera, const Texture* depthSource, bool multisample) {
    const auto drawSorted = [&](std::vector<Queued>& queue) {
        // `sortingOrder` outranks distance. The arrival number settles ties, because this sort is
        // not stable and equal things could otherwise swap places from frame to frame and flicker.
        std::ranges::sort(queue, {},
                          [](const Queued& each) { return std::tuple(each.order, each.distance, each.arrival); });
        for (const Queued& each : queue) device.Draw(each.call);
    };
    drawSorted(solid);
    // The copy has to fall between the two queues: the solid things are in the depth by now, and
    // the first shader that reads it comes later.
    if (depthSource && !transparent.empty()) device.CopyDepth(*depthSource, multisample);
    if (camera.clear == Camera::Clear::Sky && !camera.orthographic && !stage.skies.empty()) {
        const Sky& sky = *stage.skies.back();
        const Mesh& backdrop = stage.skies.back()->Backdrop(stage.lighting.fogColor);
        sky.SpansInView(Frustum(camera.WorldToClip()), camera.GetTransform().Position(), skySpans);
        for (const Sky::Span& span : skySpans) {
            device.Draw({.mesh = &backdrop,
                         .material = &skyMaterial,
                         .firstIndex = span.firstIndex,
                         .indexCount = span.indexCount});
        }
    }
    // Blob shadows lie over solid ground and sky but under whatever is see-through.
    if (!blobs.indices.empty()) device.Draw({.mesh = &blobs, .material = &blobMaterial});
    drawSorted(transparent);
}

void FramePainter::DrawCanvas(const Camera& camera) {
    canvas.Clear();
    // Counting by index and asking for the size each time keeps the loop valid if a drawer adds
    // another while it draws.
    for (size_t i = 0; i < camera.drawers.size(); ++i) {
        if (camera.drawers[i]) camera.drawers[i]->Draw(canvas, camera);
    }
    const Mesh& mesh = canvas.Finish();
    for (const Canvas::Batch& batch : canvas.Batches()) {
        device.SetClip(batch.clip ? std::optional(ToPixels(*batch.clip, camera)) : std::nullopt);
        device.Draw({.mesh = &mesh,
                     .material = batch.material ? batch.material : &overlayMaterial,
                     .texture = batch.texture,
                     .firstIndex = batch.firstIndex,
                     .indexCount = batch.indexCount,
                     .onTop = true});
    }
    // A clip left on would also cut the blit in Resolve and the copy through the passes.
    device.SetClip(std::nullopt);
}
