#pragma once

#include "engine/base/random_stream.h"
#include "game/input_camera/audio/ground_material_manager.h"

class AudioSource;

/// A character's sounds. Each is picked from its list and cuts off the one before; steps have sources of their own.
/// The picks draw on a stream of the controller's own, so that what is heard never shifts how a fight goes.
class CharacterAudioController : public Component {
public:
    using Clips = std::vector<Resource<AudioClip>>;

    static void Describe(Type<CharacterAudioController>& type);

    void PlayAttackSound() {
        PlayOneOf(attackClips, "[CharacterAudioController] No attack hit clips set on ", audioSource);
    }
    void PlayReceivedHitSound() {
        PlayOneOf(receivedHitClips, "[CharacterAudioController] No received hit clips set on ", audioSource);
    }
    void PlayDefenseSound() {
        PlayOneOf(defenseClips, "[CharacterAudioController] No defense clips set on ", audioSource);
    }
    void PlayParrySound() { PlayOneOf(parryClips, "[CharacterAudioController] No parry clips set on ", audioSource); }
    void death() { PlayOneOf(deathClips, "[CharacterAudioController] No death clips set on ", audioSource); }
    void arrow() {
        PlayOneOf(attackClips, "[CharacterAudioController] No attack clips set on ", audioSource, ARROW_DELAY);
    }
    void PlaySwimStep() {
        PlayOneOf(swimStepClips, "[CharacterAudioController] No swimStep clips set on ", swimstepsAudioSource);
    }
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
    /// `warning`, followed by the name, when the list is empty.
    void PlayOneOf(const Clips& clips, std::string_view warning, Ref<AudioSource> source, float delay = 0);
    const Resource<AudioClip>& OneOf(const Clips& clips) {
        return clips[picks.Range(0, static_cast<int>(clips.size()))];
    }

    Ref<AudioSource> audioSource;
    Ref<AudioSource> footstepsAudioSource;
    Ref<AudioSource> swimstepsAudioSource;
    RandomStream picks;
};
