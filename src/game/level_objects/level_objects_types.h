/*
 * Declares the call that enters the level objects' types in a registry.
 */
#pragma once

#include "engine/core.h"

void RegisterLevelObjectsTypes(TypeRegistry& types);
