/*
 * Declares the call that adds the Ki power components to a registry.
 */
#pragma once

#include "engine/core.h"

void RegisterKiPowersTypes(TypeRegistry& types);
