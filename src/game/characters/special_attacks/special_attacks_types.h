/*
 * Declares the single call that registers the special attack components.
 */
#pragma once

#include "engine/core.h"

void RegisterSpecialAttacksTypes(TypeRegistry& types);
