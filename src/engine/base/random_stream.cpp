/*
 * Steps a 64-bit state by a fixed amount and scrambles it into output; the other draws are built
 * on those bits, so their order determines the results.
 */
#include "engine/base/random_stream.h"

std::uint64_t RandomStream::NextBits() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    // The 24 bits kept fit a float exactly, so the largest result stays below 1.
    return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

float RandomStream::Range(float low, float high) {
    return Lerp(low, high, Value());
}

int RandomStream::Range(int low, int high) {
    const std::int64_t span = std::int64_t{high} - low;
    if (span == 0) return low;
    // Reversed bounds count downwards: Range(5, 2) has span -3 and yields 5, 4 or 3.
    const auto offset = static_cast<std::int64_t>(NextBits() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? low + offset : low - offset);
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * PI);
    // Area grows with the squared radius, so the root keeps points from crowding the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * PI);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}
