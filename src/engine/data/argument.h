#pragma once

#include <string>
#include <variant>

#include "engine/base/math.h"
#include "engine/base/ref.h"

/// One value handed to a published operation. An enumeration travels as its number or its name.
using Argument = std::variant<bool, int, float, std::string, Vec3, Ref<Object>>;
