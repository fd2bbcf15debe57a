/*
 * Declares the call that makes the animation types known by registry.
 */
#pragma once

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& types);
