/*
 * Declares the registration call, which needs TypeRegistry only as a reference.
 */
#pragma once

class TypeRegistry;

void RegisterPersistenceTypes(TypeRegistry& types);
