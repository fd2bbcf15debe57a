/*
 * Builds a lookup from effect type to template at creation, then makes copies from it on request.
 * The two overloads that place an effect go through the plain one, so its checks and log messages
 * serve all three. CreateParticle finds nothing until OnCreate has filled the lookup.
 */
#include "game/input_camera/effects/particles_controller.h"

void ParticlesController::ParticleData::Describe(Type<ParticleData>& type) {
    type.Field("particleType", &ParticleData::particleType);
    type.Field("particleTemplate", &ParticleData::particleTemplate);
}

void ParticlesController::Describe(Type<ParticlesController>& type) {
    type.Field("particleDataList", &ParticlesController::particleDataList);
    type.Field("particlesHolder", &ParticlesController::particlesHolder);
}

void ParticlesController::OnCreate() {
    ClaimInstance();
    for (const ParticleData& data : particleDataList) {
        // NONE marks an entry without a type, so it is skipped silently; a type that is listed
        // twice is logged and the loop goes on.
        if (data.particleType == ParticleType::NONE) continue;
        if (!dictionaryOfParticles.TryAdd(data.particleType, data.particleTemplate)) {
            Log::Error("[ParticlesController] There is more than one particle type of {} on the list!",
                       EnumName(data.particleType));
        }
    }
}

Ref<SceneObject> ParticlesController::CreateParticle(ParticleType particleTypeParam, bool parentIt) {
    if (particleTypeParam == ParticleType::NONE) {
        Log::Error("[ParticlesController] The particle given is null (NONE) and cannot be instantiated.");
        return {};
    }
    const Ref<SceneObject>* particleTemplate = dictionaryOfParticles.Find(particleTypeParam);
    if (!particleTemplate) {
        Log::Error("[ParticlesController] Particle Type given ({}) is not on dictionary and cannot be instantiated.",
                   EnumName(particleTypeParam));
        return {};
    }
    // A listed type can still have an empty template: OnCreate stores it unchecked, and the gap is
    // reported here when the effect is asked for.
    if (!*particleTemplate) {
        Log::Error("[ParticlesController] The template of particle type {} is null on the dictionary.",
                   EnumName(particleTypeParam));
        return {};
    }
    // The parent stays empty when parenting is not wanted or no holder is assigned; a missing
    // holder does not stop the effect from being made.
    Ref<SceneObject> parent;
    if (parentIt && particlesHolder) parent = &particlesHolder->GetObject();
    return Instantiate(**particleTemplate, parent);
}

Ref<SceneObject> ParticlesController::CreateParticle(ParticleType particleTypeParam, bool parentIt, Vec3 position) {
    // The result is empty when the type could not be made, so it is checked before it is placed
    // and handed on as it is.
    const Ref<SceneObject> particle = CreateParticle(particleTypeParam, parentIt);
    if (particle) particle->GetTransform().SetPosition(position);
    return particle;
}

Ref<SceneObject> ParticlesController::CreateParticle(ParticleType particleTypeParam, bool parentIt, Vec3 position,
                                                     Quat rotation) {
    const Ref<SceneObject> particle = CreateParticle(particleTypeParam, parentIt);
    if (particle) particle->GetTransform().SetPose(position, rotation);
    return particle;
}
