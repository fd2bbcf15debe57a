/*
 * Declares the one call that registers this module's types.
 */
#pragma once

class TypeRegistry;

void RegisterInputCameraTypes(TypeRegistry& types);
