#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core.h"
#include "engine/physics/physics_material.h"

/// Tells how footsteps sound on each kind of ground.
class GroundMaterialManager : public Component, public Singleton<GroundMaterialManager> {
public:
    struct GroundMaterialData {
        static void Describe(Type<GroundMaterialData>& type);

        Resource<PhysicsMaterial> physicsMaterial;  // empty in the default record
        std::vector<Resource<AudioClip>> footstepClips;
    };

    static void Describe(Type<GroundMaterialManager>& type);

    /// The default record for no material, and an empty one for a material that the table lacks.
    GroundMaterialData GetGroundMaterialData(const Resource<PhysicsMaterial>& physicMaterial) const;

    std::vector<GroundMaterialData> groundMaterialData;

private:
    void OnCreate() override;

    GroundMaterialData defaultGroundMaterialData;
    std::unordered_map<const PhysicsMaterial*, GroundMaterialData> dictionaryGroundMaterialData;
};
