/*
 * Enters the animation components, the animator graph and the clip set in a type registry.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<Animator, ClipPlayer>();
    types.AddResource<AnimatorGraph>();
    types.AddResource<ClipSet>();
}
