/*
 * Declares the call that adds the render types to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);
