#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/world.h"

class AudioListener;
class AudioSource;

/// Keeps the time of everything that sounds, and hands it to the mixer at the end of each frame. A service; game code
/// goes through `AudioSource` and `Audio`.
class AudioSystem : public System {
public:
    AudioSystem();

    /// Until it has a mixer the system is silent, and otherwise the same. Null is harmless.
    void Connect(std::unique_ptr<Mixer> newMixer);
    /// Holds every voice at once, for as long as no frames run.
    void SetSuspended(bool suspended);

    // These concern a source's own clip.
    void Play(AudioSource& source, float position, float delay);
    void Stop(const AudioSource& source);
    /// False when it is not playing.
    bool Seek(const AudioSource& source, float position);
    /// Nothing when it is not playing.
    std::optional<float> PositionOf(const AudioSource& source) const;

    void PlayOneShot(const Resource<AudioClip>& clip, float volumeScale, AudioSource* source = nullptr);

    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);

    void EndFrame() override;

    float volume = 1;
    bool isPaused = false;

private:
    struct Sound {
        Resource<AudioClip> clip;
        Ref<AudioSource> source;
        bool isOneShot = false;
        float volumeScale = 1;
        double position = 0;  // seconds
        float delay = 0;      // seconds
        bool isNew = true;    // its time runs from the end of the frame in which it was started
        bool hasAskedForVoice = false;
        int voice = Mixer::NO_VOICE;
        VoiceSettings settings;  // as its source last left them, before the global volume
    };

    /// -1 when the source's own clip is not playing.
    int Find(const AudioSource& source) const;
    void FollowSource(Sound& sound) const;
    /// False once the sound is over.
    static bool Advance(Sound& sound, float elapsed);
    void Voice(Sound& sound);
    void Silence(Sound& sound);

    std::unique_ptr<Mixer> mixer;
    std::vector<Sound> sounds;
    std::vector<Ref<AudioListener>> listeners;
    bool isSuspended = false;
};
