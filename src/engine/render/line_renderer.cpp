/*
 * Builds a ribbon anew for each camera that asks. Prepare sets two vertices beside each point,
 * across the line of sight, and joins them to the previous two with a quad. The draw call points
 * to the renderer's own mesh, so it holds only until the next Prepare.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/camera.h"

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Renderer>();
    type.Field("points", &LineRenderer::points);
    type.Field("startWidth", &LineRenderer::startWidth);
    type.Field("endWidth", &LineRenderer::endWidth);
    type.Field("startColor", &LineRenderer::startColor);
    type.Field("endColor", &LineRenderer::endColor);
    type.Field("inWorldSpace", &LineRenderer::inWorldSpace);
}

Bounds LineRenderer::WorldBounds() const {
    const Vec3 reach(std::max(startWidth, endWidth) / 2);
    Bounds bounds;
    for (size_t i = 0; i < points.size(); ++i) bounds.Include(Bounds{WorldPoint(i) - reach, WorldPoint(i) + reach});
    return bounds;
}

Vec3 LineRenderer::WorldPoint(size_t index) const {
    return inWorldSpace ? points[index] : GetTransform().PointToWorld(points[index]);
}

DrawCall LineRenderer::Prepare(const Camera& camera) {
    ribbon.Clear();
    const Transform& eye = camera.GetTransform();
    std::array<Vertex, 4> corners;
    // A single point makes no ribbon, and would divide by zero below.
    for (size_t i = 0; i < points.size() && points.size() > 1; ++i) {
        const float t = static_cast<float>(i) / (points.size() - 1);
        const Vec3 point = WorldPoint(i);
        // The direction runs from the previous point to the next, so a bend is shared by both its
        // segments; the ends use their one segment.
        const Vec3 along = WorldPoint(std::min(i + 1, points.size() - 1)) - WorldPoint(i > 0 ? i - 1 : 0);
        const Vec3 sight = camera.orthographic ? eye.Forward() : point - eye.Position();
        const Vec3 aside = Normalized(Cross(sight, along)) * Lerp(startWidth, endWidth, t) / 2.0f;
        const Color color = Lerp(startColor, endColor, t);
        // The last pair moves to the front in swapped order, so that the corners run around the
        // quad instead of crossing it.
        corners = {corners[3], corners[2], Vertex{.position = point + aside, .color = color, .uv = {t, 1}},
                   Vertex{.position = point - aside, .color = color, .uv = {t, 0}}};
        if (i > 0) ribbon.AddPolygon(corners);
    }
    ribbon.Commit();
    return {.mesh = &ribbon};
}
