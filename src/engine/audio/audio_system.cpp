#include "engine/audio/audio_system.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/base/lists.h"
#include "engine/scene/time.h"

namespace {

constexpr std::size_t USUAL_SOUND_COUNT = 64;
constexpr float LOWEST_PITCH = 0.01f;
/// A sound in one ear alone is unpleasant on headphones.
constexpr float WIDEST_PAN = 0.7f;

/// Halves with each doubling of the distance, and is drawn down to silence at the far end.
float RollOff(const AudioSource& source, float distance) {
    if (distance <= source.minDistance) return 1;
    if (distance >= source.maxDistance) return 0;
    return source.minDistance / distance * (1 - InverseLerp(source.minDistance, source.maxDistance, distance));
}

}  // namespace

AudioSystem::AudioSystem() {
    sounds.reserve(USUAL_SOUND_COUNT);
}

void AudioSystem::Connect(std::unique_ptr<Mixer> newMixer) {
    for (Sound& sound : sounds) Silence(sound);
    mixer = std::move(newMixer);
}

void AudioSystem::SetSuspended(bool suspended) {
    isSuspended = suspended;
    for (Sound& sound : sounds) {
        if (sound.voice != Mixer::NO_VOICE) Voice(sound);
    }
}

void AudioSystem::Play(AudioSource& source, float position, float delay) {
    Stop(source);
    sounds.push_back({.clip = source.Clip(), .source = source, .position = position, .delay = std::max(delay, 0.0f)});
}

void AudioSystem::Stop(const AudioSource& source) {
    const int index = Find(source);
    if (index < 0) return;
    Silence(sounds[index]);
    sounds.erase(sounds.begin() + index);
}

bool AudioSystem::Seek(const AudioSource& source, float position) {
    const int index = Find(source);
    if (index < 0) return false;
    Sound& sound = sounds[index];
    Silence(sound);
    sound.position = position;
    sound.isNew = true;
    return true;
}

std::optional<float> AudioSystem::PositionOf(const AudioSource& source) const {
    const int index = Find(source);
    return index < 0 ? std::nullopt : std::optional(static_cast<float>(sounds[index].position));
}

void AudioSystem::PlayOneShot(const Resource<AudioClip>& clip, float volumeScale, AudioSource* source) {
    if (!clip) return;
    sounds.push_back({.clip = clip, .source = source, .isOneShot = true, .volumeScale = volumeScale});
    FollowSource(sounds.back());  // the source may be gone by the end of the frame
}

void AudioSystem::AddListener(AudioListener& listener) {
    listeners.emplace_back(listener);
}

void AudioSystem::RemoveListener(AudioListener& listener) {
    RemoveFirst(listeners, &listener);
}

void AudioSystem::EndFrame() {
    const float elapsed = isPaused ? 0 : Time::UnscaledDelta();
    for (Sound& sound : sounds) {
        FollowSource(sound);
        if (Advance(sound, elapsed)) {
            if (mixer && sound.delay <= 0) Voice(sound);
        } else {
            if (sound.voice != Mixer::NO_VOICE) mixer->Release(sound.voice);
            sound.clip = nullptr;
        }
    }
    std::erase_if(sounds, [](const Sound& sound) { return !sound.clip; });
}

int AudioSystem::Find(const AudioSource& source) const {
    for (int i = 0; i < Count(sounds); ++i) {
        if (!sounds[i].isOneShot && sounds[i].source == &source) return i;
    }
    return -1;
}

void AudioSystem::FollowSource(Sound& sound) const {
    if (!sound.source) return;
    const AudioSource& source = *sound.source;
    sound.settings = {.gain = Clamp01(source.volume),
                      .pitch = std::max(source.pitch, LOWEST_PITCH),
                      .loop = source.loop && !sound.isOneShot};
    if (source.spatialBlend <= 0 || listeners.empty()) return;

    const Transform& ears = listeners.back()->GetTransform();
    const Vec3 offset = source.GetTransform().Position() - ears.Position();
    sound.settings.gain *= Lerp(1.0f, RollOff(source, Length(offset)), source.spatialBlend);
    sound.settings.pan = Dot(Normalized(offset), ears.Right()) * WIDEST_PAN * Clamp01(source.spatialBlend);
}

bool AudioSystem::Advance(Sound& sound, float elapsed) {
    if (std::exchange(sound.isNew, false)) elapsed = 0;
    // What a delay leaves of its last frame is not played, or the clip would lose its attack.
    if (sound.delay > 0) {
        sound.delay -= elapsed;
        return true;
    }
    sound.position += elapsed * sound.settings.pitch;
    if (sound.settings.loop) sound.position = std::fmod(sound.position, sound.clip->Length());
    return sound.position < sound.clip->Length();
}

void AudioSystem::Voice(Sound& sound) {
    VoiceSettings settings = sound.settings;
    settings.gain *= std::max(sound.volumeScale, 0.0f) * volume;
    settings.paused = isPaused || isSuspended;

    // Loops that nobody can hear, such as the fires of a whole level, must not use up the voices.
    if (settings.loop && settings.gain <= 0) return Silence(sound);
    if (sound.voice != Mixer::NO_VOICE) return mixer->Update(sound.voice, settings);
    // When all voices are busy a loop waits for one, but a short sound is dropped rather than heard from its middle.
    if (!std::exchange(sound.hasAskedForVoice, true) || settings.loop) {
        sound.voice = mixer->Start(sound.clip, sound.position, settings);
    }
}

void AudioSystem::Silence(Sound& sound) {
    if (sound.voice != Mixer::NO_VOICE) mixer->Cut(sound.voice);
    sound.voice = Mixer::NO_VOICE;
    sound.hasAskedForVoice = false;
}
