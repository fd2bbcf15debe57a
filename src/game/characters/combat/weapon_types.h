/*
 * Declares the single call that registers the combat component types.
 */
#pragma once

#include "engine/core.h"

void RegisterWeaponTypes(TypeRegistry& types);
