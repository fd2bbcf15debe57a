/*
 * Creation starts the looping sound and, for a duration above 0, a routine that waits that long,
 * stops the source and destroys the whole object.
 */
#include "game/input_camera/audio/loopable_sfx_player.h"

#include "engine/audio/audio_source.h"

void LoopableSFXPlayer::Describe(Type<LoopableSFXPlayer>& type) {
    type.Field("duration", &LoopableSFXPlayer::duration);
}

void LoopableSFXPlayer::OnCreate() {
    myAudioSource = GetComponent<AudioSource>();
    if (duration > 0) StartRoutine(EndAfterDuration());
    myAudioSource->loop = true;
    myAudioSource->Play();
}

Routine LoopableSFXPlayer::EndAfterDuration() {
    co_await Seconds(duration);
    myAudioSource->Stop();
    Destroy(GetObject());
}
