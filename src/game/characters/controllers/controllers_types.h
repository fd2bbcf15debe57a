/*
 * Declares the function that registers the controllers' types.
 */
#pragma once

class TypeRegistry;

void RegisterControllersTypes(TypeRegistry& types);
