/*
 * Declares the registration of the window types, with TypeRegistry forward-declared because a
 * reference is enough.
 */
#pragma once

class TypeRegistry;

void RegisterWindowsTypes(TypeRegistry& types);
