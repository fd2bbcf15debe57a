/*
 * Calls see-through whatever its shader blends or its alpha fades.
 */
#include "engine/render/draw_call.h"

#include "engine/render/material.h"

bool DrawCall::IsTransparent() const {
    return material->GetShader().blend != Shader::Blend::Opaque || material->GetColor().a * tint.a < 1;
}
