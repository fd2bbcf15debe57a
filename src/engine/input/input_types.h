/*
 * Declares the function that adds the input check to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterInputTypes(TypeRegistry& types);
