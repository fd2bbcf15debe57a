/*
 * Lets a caller register the framework's types without including their headers.
 */
#pragma once

class TypeRegistry;

void RegisterFrameworkTypes(TypeRegistry& types);
