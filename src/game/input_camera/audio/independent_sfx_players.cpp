/*
 * Plays clips at given positions by rotating through a list of audio sources, with an index that
 * remembers whose turn is next.
 */
#include "game/input_camera/audio/independent_sfx_players.h"

void IndependentSFXPlayers::Describe(Type<IndependentSFXPlayers>& type) {
    type.Field("sfxPlayers", &IndependentSFXPlayers::sfxPlayers);
}

void IndependentSFXPlayers::OnCreate() {
    // A second pool stays silent about it.
    if (!instance) instance = this;
}

void IndependentSFXPlayers::PlayAudioClip(const Resource<AudioClip>& clip, Vec3 position, float delayTime) {
    // This also protects the indexing and the modulo below, which would divide by zero on an empty
    // pool.
    if (sfxPlayers.empty()) {
        Log::Error("[IndependentSFXPlayers] No SFX Players assigned!");
        return;
    }
    AudioSource& player = *sfxPlayers[currentIndex];
    player.GetTransform().SetPosition(position);
    player.SetClip(clip);
    if (Approximately(delayTime, 0)) {
        player.Play();
    } else {
        player.PlayDelayed(delayTime);
    }
    // Wraps to the start after the last source: with three, the turns run 0, 1, 2, 0.
    currentIndex = (currentIndex + 1) % Count(sfxPlayers);
}
