/*
 * Passes calls that concern all sound on to the audio system, which holds the settings.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_system.h"

namespace Audio {

float Volume() {
    return Service<AudioSystem>().volume;
}

void SetVolume(float volume) {
    // Clamped on the way in: 1.5 is kept as 1.
    Service<AudioSystem>().volume = Clamp01(volume);
}

void SetPaused(bool paused) {
    Service<AudioSystem>().isPaused = paused;
}

void PlayOneShot(const Resource<AudioClip>& clip, float volume) {
    Service<AudioSystem>().PlayOneShot(clip, volume);
}

}  // namespace Audio
