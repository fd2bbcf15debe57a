#pragma once

#include "engine/core.h"

/// The level's shared visual effects, one template for each type, made on request.
class ParticlesController : public Component, public Singleton<ParticlesController> {
public:
    enum class ParticleType {
        NONE,
        ATTACK_HORIZONTAL,
        ATTACK_VERTICAL,
        BOW_SHOT,
        BLOOD,
        KI_POWER,
        CHARGE_DAMAGE,
        TIGER_SLICE,
        WAR_SHOUT,
        STRIKE_DOWN,
        CARP_STRENGTH,
        FOX_WITS,
        EXECUTIONER,
        FALLING_LEAFS,
        HUNDRED_SWORDS,
        SWIPE_TRAIL,
        BLOCK_HIT,
        DAMAGE_HIT,
        EXCLAMATION_MARK,
        ATTACK_WARNING,
        DEFENSIVE_SIGNAL,
        STUN_SIGNAL,
        ATTACK_DIAGONAL,
        LEVELUP,
        KIORBFX,
        MONFX,
    };

    struct ParticleData {
        static void Describe(Type<ParticleData>& type);

        ParticleType particleType = ParticleType::NONE;
        Ref<SceneObject> particleTemplate;
    };

    static void Describe(Type<ParticlesController>& type);

    /// Empty, with the reason logged, when the type has no template. The effect ends itself.
    Ref<SceneObject> CreateParticle(ParticleType particleTypeParam, bool parentIt);
    Ref<SceneObject> CreateParticle(ParticleType particleTypeParam, bool parentIt, Vec3 position);
    Ref<SceneObject> CreateParticle(ParticleType particleTypeParam, bool parentIt, Vec3 position, Quat rotation);

    std::vector<ParticleData> particleDataList;
    Ref<Transform> particlesHolder;  // where effects that are parented go

private:
    void OnCreate() override;

    OrderedMap<ParticleType, Ref<SceneObject>> dictionaryOfParticles;
};
