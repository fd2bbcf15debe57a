#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

template <class T>
class Type;

/// Plays one clip at a time from where its object is. Disabling it stops the clip.
///
/// Playback follows the world's unscaled time, so a source answers the same with or without a sound device.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    const Resource<AudioClip>& Clip() const { return clip; }
    /// Stops what is playing.
    void SetClip(Resource<AudioClip> newClip);

    /// Starts at the play position, or from the beginning when it is playing already. Does nothing without a clip or
    /// while the source is disabled.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    /// Plays a clip beside the source's own. It sounds to its end, whatever becomes of the source.
    void PlayOneShot(const Resource<AudioClip>& shot, float volumeScale = 1);
    /// Also rewinds.
    void Stop();
    /// True during a delay too.
    bool IsPlaying() const;

    /// Seconds into the clip.
    float PlayPosition() const;
    /// Moves a playing clip, or says where the next `Play` starts.
    void SetPlayPosition(float seconds);

    float volume = 1;  // 0 to 1
    float pitch = 1;   // also the speed
    bool loop = false;
    bool playOnEnable = false;
    float spatialBlend = 0;  // 0 sounds the same everywhere; 1 comes from the object and fades with distance
    float minDistance = 12;  // at full volume up to here, which is about where a following camera hangs
    float maxDistance = 50;  // silent from here

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Resource<AudioClip> clip;
    float startPosition = 0;  // seconds
};
