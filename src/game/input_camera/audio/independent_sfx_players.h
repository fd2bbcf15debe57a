#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core.h"

/// Plays short sounds anywhere in the level through a fixed pool of sources, taken in turn.
class IndependentSFXPlayers : public Component, public Singleton<IndependentSFXPlayers> {
public:
    static void Describe(Type<IndependentSFXPlayers>& type);

    /// Cuts off the sound of the source whose turn it is. The delay is in seconds.
    void PlayAudioClip(const Resource<AudioClip>& clip, Vec3 position, float delayTime);

    std::vector<Ref<AudioSource>> sfxPlayers;

private:
    void OnCreate() override;

    int currentIndex = 0;
};
