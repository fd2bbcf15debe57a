/*
 * Hands a source's requests to the audio system, which holds the sounds that are playing and their
 * positions. The source itself keeps its settings and the position for its next start.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/data/type.h"

void AudioSource::Describe(Type<AudioSource>& type) {
    type.CreatedFirst();
    type.Field("clip", &AudioSource::clip);
    type.Field("volume", &AudioSource::volume);
    type.Field("pitch", &AudioSource::pitch);
    type.Field("loop", &AudioSource::loop);
    type.Field("playOnEnable", &AudioSource::playOnEnable);
    type.Field("spatialBlend", &AudioSource::spatialBlend);
    type.Field("minDistance", &AudioSource::minDistance);
    type.Field("maxDistance", &AudioSource::maxDistance);
    type.Operation("Play", &AudioSource::Play);
    type.Operation("PlayDelayed", &AudioSource::PlayDelayed);
    type.Operation("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::SetClip(Resource<AudioClip> newClip) {
    // The sound has its own hold on the old clip and would play on without this. It also drops a
    // start position meant for that clip.
    Stop();
    clip = std::move(newClip);
}

void AudioSource::PlayDelayed(float seconds) {
    if (!clip || !IsActiveAndEnabled()) return;
    // The start position is used up here, so the Play after this one begins at 0 unless a new
    // position is set.
    Service<AudioSystem>().Play(*this, std::exchange(startPosition, 0), seconds);
}

void AudioSource::PlayOneShot(const Resource<AudioClip>& shot, float volumeScale) {
    // Goes along as the source, so the shot takes its volume, pitch and place, but not its loop.
    if (IsActiveAndEnabled()) Service<AudioSystem>().PlayOneShot(shot, volumeScale, this);
}

void AudioSource::Stop() {
    Service<AudioSystem>().Stop(*this);
    startPosition = 0;
}

bool AudioSource::IsPlaying() const {
    return Service<AudioSystem>().PositionOf(*this).has_value();
}

float AudioSource::PlayPosition() const {
    // When nothing plays, this is where the next Play will start.
    return Service<AudioSystem>().PositionOf(*this).value_or(startPosition);
}

void AudioSource::SetPlayPosition(float seconds) {
    if (!clip) return;
    // In a clip of 5 s, 12 becomes 2 for a loop and 5 otherwise.
    const float position = loop ? Repeat(seconds, clip->Length()) : Clamp(seconds, 0, clip->Length());
    // Seek fails when the source has no sound in the system, and the position then waits for the
    // next Play.
    if (!Service<AudioSystem>().Seek(*this, position)) startPosition = position;
}
