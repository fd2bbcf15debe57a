/*
 * Derives repeatable noise from a position and a seed, with no stored state.
 */
#include "engine/render/shapes/noise.h"

#include "engine/base/random_stream.h"

float Noise::At(Vec3 point, uint32_t seed) {
    RandomStream random(seed);
    // Each axis seeds the next stream from the last one's bits, so swapped coordinates give
    // unrelated values.
    for (int axis = 0; axis < 3; ++axis) {
        // The odd offset keeps round coordinates away from the edge between two millimetres.
        random = RandomStream(random.NextBits() + static_cast<uint64_t>(FloorToInt(point[axis] * 1000.0 + 0.637)));
    }
    return random.Range(-1.0f, 1.0f);
}

float Noise::Smooth(Vec2 point, uint32_t seed) {
    const Vec2 cell = glm::floor(point);
    // Smoothstep is level at both ends, so neighbouring cells join without a crease.
    const Vec2 t = glm::smoothstep(0.0f, 1.0f, point - cell);
    const auto row = [&](float y) { return Lerp(At({cell.x, y, 0}, seed), At({cell.x + 1, y, 0}, seed), t.x); };
    return Lerp(row(cell.y), row(cell.y + 1), t.y);
}
