/*
 * Adds the listener, the source and the clip resource to the caller's type registry.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/data/type_registry.h"

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioListener, AudioSource>();
    types.AddResource<AudioClip>();
}
