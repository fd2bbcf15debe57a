/*
 * Hands one registry to each engine subsystem in turn, so that a single call covers them all.
 */
#include "engine/engine_types.h"

#include "engine/animation/animation_types.h"
#include "engine/audio/audio_types.h"
#include "engine/behaviour/behaviour_types.h"
#include "engine/data/type_registry.h"
#include "engine/input/input_types.h"
#include "engine/navigation/navigation_types.h"
#include "engine/physics/physics_types.h"
#include "engine/platform/settings.h"
#include "engine/render/render_types.h"
#include "engine/ui/ui_types.h"

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterAnimationTypes(types);
    RegisterAudioTypes(types);
    RegisterBehaviourTypes(types);
    // The settings add only a check here, next to the subsystems' own registration functions,
    // which get the same registry.
    types.AddCheck(AppSettings::Check);
    RegisterInputTypes(types);
    RegisterNavigationTypes(types);
    RegisterPhysicsTypes(types);
    RegisterRenderTypes(types);
    RegisterUiTypes(types);
}
