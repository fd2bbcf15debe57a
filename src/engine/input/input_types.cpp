/*
 * Adds a check that requests the bindings, whose constructor throws input.xml's faults.
 */
#include "engine/input/input_types.h"

#include "engine/core.h"
#include "engine/input/input_bindings.h"

void RegisterInputTypes(TypeRegistry& types) {
    types.AddCheck([] { Service<InputBindings>(); });
}
