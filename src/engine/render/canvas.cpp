/*
 * Gathers polygons into one mesh and cuts its indices into batches, a new one starting when a
 * shape's texture, material or clip differs from the last batch's.
 */
#include "engine/render/canvas.h"

void Canvas::AddQuad(const std::array<Vec3, 4>& corners, const Rect& uv, Color color) {
    AddPolygon(std::array<Vertex, 4>{{{.position = corners[0], .color = color, .uv = uv.min},
                                      {.position = corners[1], .color = color, .uv = {uv.min.x, uv.max.y}},
                                      {.position = corners[2], .color = color, .uv = uv.max},
                                      {.position = corners[3], .color = color, .uv = {uv.max.x, uv.min.y}}}});
}

void Canvas::AddPolygon(std::span<const Vertex> corners) {
    if (next.clip && next.clip->IsEmpty()) return;
    // The settings are compared when a shape arrives, not when they are set, so changing the
    // texture and putting it back in between costs no extra batch. The count below is then
    // measured from the start of the last batch, old or new.
    if (batches.empty() || batches.back().texture != next.texture || batches.back().material != next.material ||
        batches.back().clip != next.clip) {
        next.firstIndex = static_cast<uint32_t>(mesh.indices.size());
        batches.push_back(next);
    }
    mesh.AddPolygon(corners);
    batches.back().indexCount = static_cast<uint32_t>(mesh.indices.size()) - batches.back().firstIndex;
}

void Canvas::Clear() {
    mesh.Clear();
    batches.clear();
    next = {};
}

const Mesh& Canvas::Finish() {
    mesh.Commit();
    return mesh;
}
