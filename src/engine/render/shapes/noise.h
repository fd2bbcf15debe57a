#pragma once

#include <cstdint>

#include "engine/base/math.h"

/// Irregularity that depends on the place alone. Values run from -1 to 1.
namespace Noise {

/// The same for points within a millimetre, and unrelated for all others.
float At(Vec3 point, uint32_t seed);
/// Varies gently, with about one bump per unit.
float Smooth(Vec2 point, uint32_t seed);

}  // namespace Noise
