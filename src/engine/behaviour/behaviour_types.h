/*
 * Lets callers register the behaviour types without including the tasks' headers.
 */
#pragma once

class TypeRegistry;

void RegisterBehaviourTypes(TypeRegistry& types);
