/*
 * Answers which footstep clips belong to a physics material. On creation the described list is
 * sorted into a default record and a map keyed by material, and lookups then read only those two,
 * so later changes to the list have no effect on them.
 */
#include "game/input_camera/audio/ground_material_manager.h"

void GroundMaterialManager::GroundMaterialData::Describe(Type<GroundMaterialData>& type) {
    type.Field("physicsMaterial", &GroundMaterialData::physicsMaterial);
    type.Field("footstepClips", &GroundMaterialData::footstepClips);
}

void GroundMaterialManager::Describe(Type<GroundMaterialManager>& type) {
    type.Field("groundMaterialData", &GroundMaterialManager::groundMaterialData);
}

void GroundMaterialManager::OnCreate() {
    ClaimInstance();
    for (const GroundMaterialData& data : groundMaterialData) {
        // A record without a material becomes the default, and the last such record wins without a
        // warning. For a repeated material the first wins: of two records for one material, the
        // second is logged and dropped.
        if (!data.physicsMaterial) {
            defaultGroundMaterialData = data;
        } else if (!dictionaryGroundMaterialData.try_emplace(data.physicsMaterial.Get(), data).second) {
            Log::Warning("[GroundMaterialManager] Multiple GroudMaterialData for PhysicMaterial: {}",
                         data.physicsMaterial.Name());
        }
    }
}

GroundMaterialManager::GroundMaterialData GroundMaterialManager::GetGroundMaterialData(
    const Resource<PhysicsMaterial>& physicMaterial) const {
    if (!physicMaterial) return defaultGroundMaterialData;
    const auto found = dictionaryGroundMaterialData.find(physicMaterial.Get());
    if (found != dictionaryGroundMaterialData.end()) return found->second;
    Log::Warning("[GroundMaterialManager] There is no GroundMaterialData for PhysicMaterial: {}",
                 physicMaterial.Name());
    return {};
}
