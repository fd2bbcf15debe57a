#pragma once

#include <string>

#include "engine/data/content.h"

/// What a collider is made of. Each file is loaded once, so handles compare equal when they name the same material.
struct PhysicsMaterial {
    static constexpr ResourceKind KIND{"physics_materials", ".xml"};

    PhysicsMaterial() = default;
    explicit PhysicsMaterial(const std::string& file);

    float friction = 0.6f;
    float bounciness = 0;  // the share of its speed that a body of this material keeps when it rebounds
};
