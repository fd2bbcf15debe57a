/*
 * Feeds a character's health and Ki to the ring's materials as fractions. OnStart finds the
 * character and sets the first values, OnFrame writes the current fraction and its trailing band,
 * and OnLateFrame restores the ring's rotation. Without a character the values are left alone, and
 * a bar whose material indexes do not fit the renderer is skipped.
 */
#include "game/ui/framework/health_circle_component.h"

#include "engine/render/renderer.h"
#include "game/characters/character_component.h"
#include "game/characters/player_component.h"

void HealthCircleComponent::Describe(Type<HealthCircleComponent>& type) {
    type.Field("observed", &HealthCircleComponent::observed);
    type.Field("meshRenderer", &HealthCircleComponent::meshRenderer);
    type.Field("healthMaterialIndex", &HealthCircleComponent::healthMaterialIndex);
    type.Field("healthBgMaterialIndex", &HealthCircleComponent::healthBgMaterialIndex);
    type.Field("kiMaterialIndex", &HealthCircleComponent::kiMaterialIndex);
    type.Field("kiBgMaterialIndex", &HealthCircleComponent::kiBgMaterialIndex);
    type.Field("showKiUi", &HealthCircleComponent::showKiUi);
    type.Field("smoothFactor", &HealthCircleComponent::smoothFactor);
}

namespace {

constexpr std::string_view CUTOFF = "_Cutoff";
constexpr std::string_view CUTOFF_BAND = "_Cutoff2";

// A total of zero gives an empty bar instead of a division by zero.
float Fraction(float value, float total) {
    return total > 0 ? value / total : 0;
}

}  // namespace

void HealthCircleComponent::OnCreate() {
    // A fixed turn of 45 degrees about y, whatever rotation the object was created with.
    startRotation = Euler(0, 45, 0);
}

// Both indexes of a pair must be in range, although only the first material is written.
bool HealthCircleComponent::HasMaterials(int first, int second) const {
    if (!meshRenderer) return false;
    const int count = static_cast<int>(meshRenderer->materials.size());
    return first >= 0 && first < count && second >= 0 && second < count;
}

void HealthCircleComponent::OnStart() {
    // An observed object without a character leaves the ring idle; it does not fall back to the
    // hero.
    if (observed) {
        character = observed->GetComponent<CharacterComponent>();
    } else if (PlayerComponent::instance) {
        character = PlayerComponent::instance;
    }
    if (!character) return;
    if (HasMaterials(healthMaterialIndex, healthBgMaterialIndex)) {
        // Starting the band at the current fraction keeps a character that begins hurt from
        // showing a fall from full.
        healthBgValue = Fraction(character->GetHealth(), character->totalHealth);
        meshRenderer->materials[healthMaterialIndex].SetFloat(CUTOFF, healthBgValue);
    }
    if (showKiUi && HasMaterials(kiMaterialIndex, kiBgMaterialIndex)) {
        kiBgValue = Fraction(character->GetKi(), character->totalKi);
        meshRenderer->materials[kiMaterialIndex].SetFloat(CUTOFF, kiBgValue);
    }
}

float HealthCircleComponent::FollowBand(float band, float fraction, float frameTime, float smoothFactor) {
    // With smoothFactor 5 and 0.02 s frames, a drop from 0.8 to 0.5 moves the band to 0.694, then
    // about 0.59, then 0.5. The added constant lets it arrive instead of only creeping closer, and
    // the lower bound stops it there.
    return std::clamp(band - (band - fraction + smoothFactor) * frameTime, fraction, 1.0f);
}

void HealthCircleComponent::OnFrame() {
    if (!character) return;
    const float frameTime = Time::Delta();
    const auto show = [&](int index, float fraction, float& band) {
        Material& material = meshRenderer->materials[index];
        material.SetFloat(CUTOFF, fraction);
        band = FollowBand(band, fraction, frameTime, smoothFactor);
        material.SetFloat(CUTOFF_BAND, band);
    };
    // Asked again each frame, since `show` indexes the materials without a check of its own.
    if (HasMaterials(healthMaterialIndex, healthBgMaterialIndex))
        show(healthMaterialIndex, Fraction(character->GetHealth(), character->totalHealth), healthBgValue);
    if (showKiUi && HasMaterials(kiMaterialIndex, kiBgMaterialIndex))
        show(kiMaterialIndex, Fraction(character->GetKi(), character->totalKi), kiBgValue);
}

void HealthCircleComponent::OnLateFrame() {
    // Done in the late frame, so that a turn the character made in OnFrame does not carry the ring
    // along.
    GetTransform().SetRotation(startRotation);
}
