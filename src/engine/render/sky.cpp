/*
 * Paints a sky as one mesh of coloured directions around the eye, and splits it so that a view can
 * draw just the parts it sees. Backdrop adds the layers from back to front, each made of bands of
 * quads, and notes the index at which each layer ends. CutIntoPieces then groups the triangles of
 * each layer by sector and records a piece for each group that isn't empty. SpansInView reads
 * those pieces, so it gives nothing until Backdrop has run.
 */
#include "engine/render/sky.h"

#include <functional>

#include "engine/render/frustum.h"
#include "engine/render/render_system.h"
#include "engine/render/shapes/noise.h"

namespace {

/// A point of the backdrop, by its compass bearing from +z and its height above the horizon, in degrees.
Vertex Point(float bearing, float elevation, Color color) {
    return {.position = Euler(-elevation, bearing, 0) * WORLD_FORWARD, .color = color};
}

/// A band between two lines, each of which gives its point at a fraction of the way along.
void AddBand(Mesh& mesh, int steps, const auto& lower, const auto& upper) {
    // Neighbouring quads ask the lines for the same fraction, so they meet without a gap. The
    // callers keep the second line above or outside the first and run t the same way round, which
    // gives their quads the same winding.
    for (int step = 0; step < steps; ++step) {
        const float from = static_cast<float>(step) / steps, to = static_cast<float>(step + 1) / steps;
        mesh.AddPolygon(std::array{lower(from), upper(from), upper(to), lower(to)});
    }
}

void AddGradient(Mesh& mesh, const Sky& sky, Color horizon) {
    // The horizon's colour holds from straight down to 3 degrees up, so the feet of the peak and
    // the ridges, which start at 0 degrees in that colour, melt into it.
    const std::pair<float, Color> stops[] = {{-90, horizon},   {3, horizon},     {8, Lerp(horizon, sky.middle, 0.45f)},
                                             {14, sky.middle}, {28, sky.zenith}, {90, sky.zenith}};
    const auto circle = [](const auto& stop) {
        return [stop](float t) { return Point(t * 360, stop.first, stop.second); };
    };
    for (size_t i = 0; i + 1 < std::size(stops); ++i) AddBand(mesh, 20, circle(stops[i]), circle(stops[i + 1]));
}

/// A long, level streak that tapers at its ends and fades downwards, as clouds are drawn in prints.
void AddCloud(Mesh& mesh, float bearing, float elevation, Vec2 size, Color color) {
    const auto edge = [=](float side, Color shade) {
        return [=](float t) {
            // The cosine runs from -1 to 1 and packs the steps closer near the tips. The height is
            // 0 at the tips, where both edges meet, and still 0.94 where `along` is 0.5.
            const float along = -std::cos(t * PI);
            const float height = 1 - std::pow(along, 4.0f);
            return Point(bearing + along * size.x / 2, elevation + side * height * size.y / 2, shade);
        };
    };
    AddBand(mesh, 10, edge(-1, color.WithAlpha(0)), edge(1, color));
}

void AddClouds(Mesh& mesh, const Sky& sky) {
    RandomStream random(sky.seed);
    for (int i = 0; i < sky.clouds; ++i) {
        // Each cloud starts in its own slot of the circle, 22.5 degrees wide for 16 clouds, which
        // spreads them around. The order of the draws from the stream decides which sky a seed
        // gives.
        const float bearing = 360 * (i + random.Value()) / sky.clouds, elevation = random.Range(9.0f, 19.0f);
        const Vec2 size{random.Range(12.0f, 24.0f), random.Range(1.1f, 2.0f)};
        AddCloud(mesh, bearing, elevation, size, sky.cloudColor);
        AddCloud(mesh, bearing + size.x * random.Range(-0.5f, 0.5f), elevation - size.y * 0.55f, size * 0.7f,
                 sky.cloudColor);
    }
}

/// A lone volcano under snow.
void AddPeak(Mesh& mesh, const Sky& sky, Color horizon) {
    constexpr float TOP_WIDTH = 0.045f;  // of the whole width
    // This is the reach to either side of the peak's bearing: a peak 10 degrees high is 42 degrees
    // wide at its foot.
    const float width = sky.peakHeight * 2.1f;
    const Color rock = Lerp(horizon, sky.ridgeColor, 0.8f), snow = Lerp(horizon, Color::WHITE, 0.75f);
    const auto at = [&](float t, float height, Color color) {
        return Point(sky.peakBearing + (2 * t - 1) * width, height * sky.peakHeight, color);
    };
    const auto outline = [&](float t) {
        // The fourth power makes the sides hollow: halfway down, the height is 0.6 * 0.5 + 0.4 *
        // 0.0625 = 0.325 before the noise.
        const float down = InverseLerp(TOP_WIDTH, 1, std::abs(2 * t - 1));
        return 0.6f * (1 - down) + 0.4f * std::pow(1 - down, 4.0f) + 0.01f * Noise::At({t, 0, 0}, sky.seed);
    };
    // Where the outline stays below the snow's limit, this line follows it and the snow band has
    // no height. Rock and snow both end on this line, so no gap opens between them.
    const auto snowLine = [&](float t) { return std::min(outline(t), 0.7f + 0.07f * Noise::At({t, 1, 0}, sky.seed)); };
    const auto rockTop = [&](float t) { return at(t, snowLine(t), Lerp(horizon, rock, snowLine(t) / 0.7f)); };
    AddBand(mesh, 90, [&](float t) { return at(t, 0, horizon); }, rockTop);
    const auto snowAt = [&](float t, float height) { return at(t, height, Lerp(snow, rock, (t - 0.49f) * 3)); };
    AddBand(mesh, 90, [&](float t) { return snowAt(t, snowLine(t)); }, [&](float t) { return snowAt(t, outline(t)); });
}

/// A full moon in a soft halo, which `betweenLayers` ends so that the disc is painted over all of it. The sky is
/// painted in bearing and height, so the disc is widened by its height to stay round.
void AddMoon(Mesh& mesh, const Sky& sky, const std::function<void()>& betweenLayers) {
    constexpr int STEPS = 28;
    // At 60 degrees up the cosine of 0.5 doubles the width. The floor of 0.2 limits the factor to
    // 5 near the zenith, where it would otherwise grow without bound.
    const float widen = 1 / std::max(std::cos(glm::radians(sky.moonHeight)), 0.2f);
    const float bearing = sky.moonBearing, height = sky.moonHeight;
    const auto ring = [=](float radius, Color color) {
        return [=](float t) {
            const float angle = t * 2 * PI;
            return Point(bearing + std::sin(angle) * radius * widen, height + std::cos(angle) * radius, color);
        };
    };
    const float radius = sky.moonSize / 2;
    AddBand(mesh, STEPS, ring(radius, sky.moonColor.WithAlpha(0.35f)), ring(radius * 2, sky.moonColor.WithAlpha(0)));
    betweenLayers();
    AddBand(mesh, STEPS, ring(0, sky.moonColor), ring(radius, Lerp(sky.moonColor, Color::WHITE, 0.25f)));
}

/// Each range is darker and lower than the one behind it, and rises out of mist.
void AddRidge(Mesh& mesh, const Sky& sky, Color horizon, int ridge) {
    // Three ranges get 1/3, 2/3 and 1. With a ridgeHeight of 8, `tallest` then falls from about
    // 8.1 degrees for the farthest to 5.2 for the nearest.
    const float nearness = (ridge + 1.0f) / sky.ridges;
    const float tallest = sky.ridgeHeight * (1.2f - 0.55f * nearness);
    const Color color = Lerp(horizon, sky.ridgeColor, 0.25f + 0.55f * nearness);
    const auto crest = [&](float t) {
        // The noise is sampled around a circle, so the crest at t = 1 meets its start at t = 0
        // without a step.
        const Vec2 around{std::sin(t * 2 * PI), std::cos(t * 2 * PI)};
        const uint32_t seed = sky.seed + ridge * 17;
        // The absolute value folds the noise where it crosses zero, which gives pointed summits
        // there instead of round ones.
        const float height = 0.85f - 0.6f * std::abs(Noise::Smooth(around * 4.0f, seed)) +
                             0.12f * Noise::Smooth(around * 15.0f, seed + 1);
        return Point(t * 360, tallest * height, Lerp(horizon, color, 0.2f + height));
    };
    AddBand(mesh, 140, [&](float t) { return Point(t * 360, 0, horizon); }, crest);
}

}  // namespace

void Sky::Describe(Type<Sky>& type) {
    type.Field("zenith", &Sky::zenith);
    type.Field("middle", &Sky::middle);
    type.Field("ridgeColor", &Sky::ridgeColor);
    type.Field("cloudColor", &Sky::cloudColor);
    type.Field("clouds", &Sky::clouds);
    type.Field("ridges", &Sky::ridges);
    type.Field("ridgeHeight", &Sky::ridgeHeight);
    type.Field("peakHeight", &Sky::peakHeight);
    type.Field("peakBearing", &Sky::peakBearing);
    type.Field("moonSize", &Sky::moonSize);
    type.Field("moonBearing", &Sky::moonBearing);
    type.Field("moonHeight", &Sky::moonHeight);
    type.Field("moonColor", &Sky::moonColor);
    type.Field("seed", &Sky::seed);
    type.Field("sectors", &Sky::sectors);
}

const Mesh& Sky::Backdrop(Color horizon) {
    if (paintedFor == horizon && cutInto == sectors) return backdrop;
    paintedFor = horizon;
    cutInto = sectors;
    backdrop.Clear();
    std::vector<uint32_t> layerEnds;
    const auto endLayer = [&] { layerEnds.push_back(static_cast<uint32_t>(backdrop.indices.size())); };
    AddGradient(backdrop, *this, horizon);
    endLayer();
    if (moonSize > 0) {
        AddMoon(backdrop, *this, endLayer);
        endLayer();
    }
    AddClouds(backdrop, *this);
    endLayer();
    if (peakHeight > 0) AddPeak(backdrop, *this, horizon);
    // Without a peak this closes an empty layer, from which no piece comes.
    endLayer();
    for (int ridge = 0; ridge < ridges; ++ridge) {
        AddRidge(backdrop, *this, horizon, ridge);
        endLayer();
    }
    // The cut reorders the indices in place, so it has to follow the last layer and come before
    // Commit.
    CutIntoPieces(layerEnds);
    backdrop.Commit();
    return backdrop;
}

void Sky::CutIntoPieces(const std::vector<uint32_t>& layerEnds) {
    const int count = std::max(sectors, 1);
    // The indices are overwritten below while they are still being read, hence the copy.
    const std::vector<uint32_t> painted = backdrop.indices;
    const auto sectorOf = [&](uint32_t triangle) {
        Vec3 middle{};
        for (uint32_t corner = 0; corner < 3; ++corner)
            middle += backdrop.vertices[painted[triangle + corner]].position;
        // The sum of the corners needs no division by 3, as the angle depends on direction alone.
        // With 20 sectors, a bearing of 90 degrees gives (0.25 + 0.5) * 20 = 15. A value of
        // exactly 0.5 would give 20, which the minimum brings back to 19.
        const float bearing = std::atan2(middle.x, middle.z) / (2 * PI);  // from -0.5 to 0.5
        return std::min(FloorToInt((bearing + 0.5f) * static_cast<float>(count)), count - 1);
    };
    pieces.clear();
    uint32_t at = 0, layerStart = 0;
    for (const uint32_t layerEnd : layerEnds) {
        // The layers keep their order, and within one the order does not matter.
        for (int sector = 0; sector < count; ++sector) {
            Piece piece{{at, 0}, {}};
            for (uint32_t triangle = layerStart; triangle < layerEnd; triangle += 3) {
                if (sectorOf(triangle) != sector) continue;
                for (uint32_t corner = 0; corner < 3; ++corner) {
                    backdrop.indices[at++] = painted[triangle + corner];
                    // A triangle belongs to one sector by its middle but may stick out of it, so
                    // the bounds grow by its real corners.
                    piece.directions.Include(backdrop.vertices[painted[triangle + corner]].position);
                }
                piece.span.indexCount += 3;
            }
            if (piece.span.indexCount > 0) pieces.push_back(piece);
        }
        layerStart = layerEnd;
    }
}

void Sky::SpansInView(const Frustum& frustum, Vec3 eye, std::vector<Span>& spans) const {
    spans.clear();
    for (const Piece& piece : pieces) {
        if (!frustum.TouchesDirections(piece.directions, eye)) continue;
        // Pieces lie in the order of the indices, so neighbours in view join into one draw: {0,
        // 30} and {30, 12} become {0, 42}. This also works across the end of a layer.
        if (!spans.empty() && spans.back().firstIndex + spans.back().indexCount == piece.span.firstIndex) {
            spans.back().indexCount += piece.span.indexCount;
        } else {
            spans.push_back(piece.span);
        }
    }
}

void Sky::OnEnable() {
    // The stage keeps a plain pointer, which OnDisable has to take out again.
    Service<RenderSystem>().stage.skies.push_back(this);
}

void Sky::OnDisable() {
    std::erase(Service<RenderSystem>().stage.skies, this);
}
