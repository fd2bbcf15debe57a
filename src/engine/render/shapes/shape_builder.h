#pragma once

#include "engine/render/mesh.h"

class ShapeElement;

/// The mesh of one shape element of a model and of all the shapes inside it; docs/content.md lists them.
/// `seed` decides how it is roughened and scattered.
Mesh BuildShape(ShapeElement& element, uint32_t seed);
