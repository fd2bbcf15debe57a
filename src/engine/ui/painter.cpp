/*
 * Turns rectangles in a widget's own space into textured polygons on a canvas. `Begin` stores the
 * transform, alpha and visible area that later calls read, so it must come first for each widget.
 * `AddQuad` cuts the rectangle while it is still in local space and only then moves its corners to
 * the world. `Snap` and `Resolution` relate local units to the pixels of the screen.
 */
#include "engine/ui/painter.h"

#include "engine/platform/screen.h"
#include "engine/ui/ui_root.h"

namespace {

/// A quad that has been cut at most twice.
struct Polygon {
    // A straight cut adds at most one corner to a convex shape: four become five, then six. `at`
    // throws if a further cut needs more room.
    std::array<Vertex, 6> corners;
    size_t count = 0;
};

// Walks the edges and keeps the corners with a positive distance, adding a new corner wherever an
// edge changes sides. A corner exactly on the line counts as outside, and comes back as the
// crossing point if its neighbour is kept.
Polygon KeepSide(const Polygon& whole, const Painter::Cut& cut) {
    Polygon kept;
    for (size_t i = 0; i < whole.count; ++i) {
        const Vertex& from = whole.corners[i];
        const Vertex& to = whole.corners[(i + 1) % whole.count];
        const float fromDistance = Dot(Vec2(from.position) - cut.point, cut.normal);
        const float toDistance = Dot(Vec2(to.position) - cut.point, cut.normal);
        if (fromDistance > 0) kept.corners.at(kept.count++) = from;
        if ((fromDistance > 0) != (toDistance > 0)) {
            // The distances lie on different sides, so the divisor is never zero: 3 and -1 give
            // 0.75. The length of `normal` cancels out.
            const float t = fromDistance / (fromDistance - toDistance);
            kept.corners.at(kept.count++) = {.position = Lerp(from.position, to.position, t),
                                             .uv = Lerp(from.uv, to.uv, t)};
        }
    }
    return kept;
}

}  // namespace

Painter::Painter(Canvas& canvas, Sheets& sheets)
    : sheets(sheets),
      canvas(canvas),
      pixelScale(UiRoot::PixelScale()),
      pixelsPerWorldUnit(Screen::Size().y / 2),
      screen{Vec2(UiRoot::ScreenToWorld({})), Vec2(UiRoot::ScreenToWorld(Screen::Size()))} {}

// The transform is kept by address and must outlive the drawing of the widget.
void Painter::Begin(const Transform& widgetTransform, const Layering& layering) {
    transform = &widgetTransform;
    alpha = layering.alpha;
    visible = layering.clip ? layering.clip->Intersection(screen) : screen;
    canvas.SetClip(layering.clip);
}

float Painter::ObjectScale() const {
    const Vec3 scale = glm::abs(transform->Scale());
    // The larger axis counts, so that neither gets too few pixels, and mirroring makes no
    // difference.
    return std::max(scale.x, scale.y) * pixelsPerWorldUnit / pixelScale;
}

float Painter::Resolution(float stretch) const {
    constexpr float STEPS_PER_DOUBLING = 2;
    constexpr float SLACK = 0.05f;
    const float scale = Clamp(ObjectScale() * stretch, 0.125f, 16);
    // Steps are half powers of two: a scale of 1.2 gives about 1.41. The slack keeps a scale that
    // rounding left just above 1 at 1.
    return pixelScale * std::exp2(std::ceil(std::log2(scale) * STEPS_PER_DOUBLING - SLACK) / STEPS_PER_DOUBLING);
}

Vec2 Painter::Snap(Vec2 point, float subdivisions) const {
    const Mat4& matrix = transform->Matrix();
    const Vec2 scale = Vec2(matrix[0].x, matrix[1].y) * pixelsPerWorldUnit;
    // Turning shrinks the diagonal of the matrix, so this also catches rotation. Past this line
    // neither scale is zero, which the last division needs.
    if (Distance(scale / pixelScale, Vec2(1)) > 0.0001f) return point;
    const Vec2 pixel = (Vec2(matrix[3]) - screen.min) * pixelsPerWorldUnit + point * scale;
    // Just off the half, on which centred things often lie and where rounding errors would pick the side.
    const Vec2 snapped = glm::floor(pixel * subdivisions + 0.51f) / subdivisions;
    return point + (snapped - pixel) / scale;
}

bool Painter::CanSee(const Rect& rect) const {
    return !RectToWorld(rect, *transform).Intersection(visible).IsEmpty();
}

void Painter::SetTexture(const Texture* texture, const Material* material) {
    canvas.SetTexture(texture);
    canvas.SetMaterial(material);
}

void Painter::AddQuad(const Rect& rect, const Rect& uv, Color color, std::span<const Cut> cuts) {
    // The corners go round the outline, because `KeepSide` takes neighbours as edges.
    Polygon polygon{{{{.position = {rect.min, 0}, .uv = uv.min},
                      {.position = {rect.min.x, rect.max.y, 0}, .uv = {uv.min.x, uv.max.y}},
                      {.position = {rect.max, 0}, .uv = uv.max},
                      {.position = {rect.max.x, rect.min.y, 0}, .uv = {uv.max.x, uv.min.y}}}},
                    4};
    for (const Cut& cut : cuts) polygon = KeepSide(polygon, cut);
    if (polygon.count < 3) return;

    const std::span corners(polygon.corners.data(), polygon.count);
    for (Vertex& corner : corners) {
        // Depth is dropped only after the transform. Colour is set here because the corners made
        // by cuts have none yet.
        corner.position = Vec3(Vec2(transform->PointToWorld(corner.position)), 0);
        corner.color = color.WithAlpha(color.a * alpha);
    }
    canvas.AddPolygon(corners);
}
