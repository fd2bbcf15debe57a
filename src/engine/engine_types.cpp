#include "engine/engine_types.h"

#include "engine/data/type_registry.h"

void RegisterEngineTypes([[maybe_unused]] TypeRegistry& types) {}
