/*
 * Declares the call that registers the services' types with a registry.
 */
#pragma once

class TypeRegistry;

void RegisterServicesTypes(TypeRegistry& types);
