#pragma once

class TypeRegistry;

/// Makes the engine's classes known to content.
void RegisterEngineTypes(TypeRegistry& types);
