/*
 * Declares the one call that registers the AI types.
 */
#pragma once

class TypeRegistry;

void RegisterAiTypes(TypeRegistry& types);
