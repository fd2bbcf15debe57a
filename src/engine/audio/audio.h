#pragma once

#include "engine/audio/audio_clip.h"

/// What concerns all sound at once. The settings outlast scenes.
namespace Audio {

/// From 0 to 1.
float Volume();
void SetVolume(float volume);

/// While paused, every sound holds its place and still counts as playing.
void SetPaused(bool paused);

/// Plays a clip to its end with no source, also across a change of scene: a button's click. An empty one is harmless.
void PlayOneShot(const Resource<AudioClip>& clip, float volume = 1);

}  // namespace Audio
