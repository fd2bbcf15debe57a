/*
 * Declares the scripting types' registration call, forward-declaring the registry it takes.
 */
#pragma once

class TypeRegistry;

void RegisterScriptingTypes(TypeRegistry& types);
