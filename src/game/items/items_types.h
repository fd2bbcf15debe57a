/*
 * Declares the one call that registers the item types.
 */
#pragma once

#include "engine/core.h"

void RegisterItemsTypes(TypeRegistry& types);
