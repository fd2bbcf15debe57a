/*
 * Plays a character's sounds through three audio sources: one on the character for blows, hits,
 * guards, death, arrows and jumps, and one on a child object each for footsteps and swim strokes.
 * OnCreate builds the sources and seeds the random picks, so it has to run before a sound is asked
 * for. Most requests go through PlayOneOf, while footsteps take their clips from the ground that
 * is stepped on and jumps have one fixed clip each.
 */
#include "game/characters/controllers/character_audio_controller.h"

#include "engine/audio/audio_source.h"

namespace {

/// Gives each controller a stream of its own.
struct ClipPickSeeds : RandomStream {};

}  // namespace

void CharacterAudioController::Describe(Type<CharacterAudioController>& type) {
    type.Field("attackClips", &CharacterAudioController::attackClips);
    type.Field("receivedHitClips", &CharacterAudioController::receivedHitClips);
    type.Field("defenseClips", &CharacterAudioController::defenseClips);
    type.Field("parryClips", &CharacterAudioController::parryClips);
    type.Field("deathClips", &CharacterAudioController::deathClips);
    type.Field("swimStepClips", &CharacterAudioController::swimStepClips);
    type.Field("jumpHigh", &CharacterAudioController::jumpHigh);
    type.Field("jumpLow", &CharacterAudioController::jumpLow);
    type.Field("footstepVolume", &CharacterAudioController::footstepVolume);
    type.Operation("PlayAttackSound", &CharacterAudioController::PlayAttackSound);
    type.Operation("PlayReceivedHitSound", &CharacterAudioController::PlayReceivedHitSound);
    type.Operation("PlayDefenseSound", &CharacterAudioController::PlayDefenseSound);
    type.Operation("PlayParrySound", &CharacterAudioController::PlayParrySound);
    type.Operation("death", &CharacterAudioController::death);
    type.Operation("arrow", &CharacterAudioController::arrow);
    type.Operation("PlaySwimStep", &CharacterAudioController::PlaySwimStep);
    type.Operation("JumpHigh", &CharacterAudioController::JumpHigh);
    type.Operation("JumpLow", &CharacterAudioController::JumpLow);
}

void CharacterAudioController::OnCreate() {
    // One draw from the shared seeds starts this controller's stream, so the controllers do not
    // all pick in step.
    picks = RandomStream(Service<ClipPickSeeds>().NextBits());
    // A source already on the object is reused with its settings; only looping is forced off.
    audioSource = GetObject().GetOrAddComponent<AudioSource>();
    audioSource->loop = false;
    footstepsAudioSource = AddStepSource("FootstepAudioSource");
    // Copied once: a later change to footstepVolume does not reach the source.
    footstepsAudioSource->volume = footstepVolume;
    swimstepsAudioSource = AddStepSource("SwimStepsAudioSource");
}

Ref<AudioSource> CharacterAudioController::AddStepSource(std::string name) {
    const Ref<SceneObject> holder = SceneObject::Create(std::move(name), GetObject());
    // At the parent's origin, so the steps sound from where the character stands and move along
    // with it.
    holder->GetTransform().SetLocalPosition({});
    const Ref<AudioSource> source = holder->AddComponent<AudioSource>();
    source->spatialBlend = 1;
    source->playOnEnable = false;
    return source;
}

void CharacterAudioController::PlayOneOf(const Clips& clips, std::string_view warning, Ref<AudioSource> source,
                                         float delay) {
    // Must come before OneOf, which indexes the list and has nothing to return from an empty one.
    if (clips.empty()) {
        Log::Warning("{}{}", warning, GetName());
        return;
    }
    source->SetClip(OneOf(clips));
    source->PlayDelayed(delay);
}

void CharacterAudioController::PlayFootstep(const GroundMaterialManager::GroundMaterialData& groundMaterialData) {
    const Clips& clips = groundMaterialData.footstepClips;
    if (clips.empty()) {
        const Resource<PhysicsMaterial>& material = groundMaterialData.physicsMaterial;
        Log::Warning("[GroundMaterialManager] No Footstep Clips set for Physics Material: {}",
                     material ? material.Name() : "none");
        return;
    }
    // The list may hold an empty slot, hence the check on the clip that was picked.
    const Resource<AudioClip>& clip = OneOf(clips);
    if (!clip) {
        Log::Warning("[CharacterAudioController] footstepClip is null!");
        return;
    }
    footstepsAudioSource->SetClip(clip);
    footstepsAudioSource->Play();
}

void CharacterAudioController::JumpHigh() {
    audioSource->SetClip(jumpHigh);
    audioSource->Play();
}

void CharacterAudioController::JumpLow() {
    audioSource->SetClip(jumpLow);
    audioSource->Play();
}
