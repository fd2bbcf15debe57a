/*
 * Keeps the listener on the audio system's list just while it is enabled; enabling it again puts
 * it last, and the last one hears.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/data/type.h"

void AudioListener::Describe(Type<AudioListener>& type) {
    type.CreatedFirst();
}

void AudioListener::OnEnable() {
    Service<AudioSystem>().AddListener(*this);
}

void AudioListener::OnDisable() {
    Service<AudioSystem>().RemoveListener(*this);
}
