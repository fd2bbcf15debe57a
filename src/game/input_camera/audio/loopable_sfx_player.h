#pragma once

#include "engine/core.h"

class AudioSource;

/// Loops the sound source of its object from the moment it exists, and may take the object away after a time.
class LoopableSFXPlayer : public Component {
public:
    static void Describe(Type<LoopableSFXPlayer>& type);

    float duration = -1;  // seconds; without end unless above 0

private:
    void OnCreate() override;
    Routine EndAfterDuration();

    Ref<AudioSource> myAudioSource;
};
