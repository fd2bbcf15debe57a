#pragma once

#include "game/input_camera/audio/ground_material_manager.h"

class AudioSource;

/// A character's sounds. Each is picked from its list and cuts off the one before; steps have sources of their own.
class CharacterAudioController : public Component {
public:
    using Clips = std::vector<Resource<AudioClip>>;

    static void Describe(Type<CharacterAudioController>& type);

    void PlayAttackSound() { PlayOneOf(attackClips, "attack hit", audioSource); }
    void PlayReceivedHitSound() { PlayOneOf(receivedHitClips, "received hit", audioSource); }
    void PlayDefenseSound() { PlayOneOf(defenseClips, "defense", audioSource); }
    void PlayParrySound() { PlayOneOf(parryClips, "parry", audioSource); }
    void death() { PlayOneOf(deathClips, "death", audioSource); }
    void arrow() { PlayOneOf(attackClips, "attack", audioSource, ARROW_DELAY); }
    void PlaySwimStep() { PlayOneOf(swimStepClips, "swimStep", swimstepsAudioSource); }
    void PlayFootstep(const GroundMaterialManager::GroundMaterialData& groundMaterialData);
    void JumpHigh();
    void JumpLow();

    Clips attackClips;
    Clips receivedHitClips;
    Clips defenseClips;
    Clips parryClips;
    Clips deathClips;
    Clips swimStepClips;
    Resource<AudioClip> jumpHigh;
    Resource<AudioClip> jumpLow;
    float footstepVolume = 1;

private:
    static constexpr float ARROW_DELAY = 0.65f;  // seconds

    void OnCreate() override;

    Ref<AudioSource> AddStepSource(std::string name);
    void PlayOneOf(const Clips& clips, std::string_view kind, Ref<AudioSource> source, float delay = 0);

    Ref<AudioSource> audioSource;
    Ref<AudioSource> footstepsAudioSource;
    Ref<AudioSource> swimstepsAudioSource;
};
