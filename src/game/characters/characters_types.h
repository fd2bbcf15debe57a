/*
 * Declares the one call that registers the character types.
 */
#pragma once

class TypeRegistry;

void RegisterCharactersTypes(TypeRegistry& types);
