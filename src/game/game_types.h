#pragma once

class TypeRegistry;

/// Makes the game's classes known to content.
void RegisterGameTypes(TypeRegistry& types);
