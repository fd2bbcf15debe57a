/*
 * Splits an amount of Ki into orbs and spawns them scattered about a point. CreateOrbs works out
 * how many of each size are needed, and InstantiateOrb makes them one by one from the matching
 * template.
 */
#include "game/level_objects/pickups/ki_orbs_controller.h"

namespace {

constexpr int KI_OF_BIG_ORB = 20;
constexpr int KI_OF_MIDDLE_ORB = 10;
constexpr int KI_OF_SMALL_ORB = 5;

}  // namespace

void KiOrbsController::Describe(Type<KiOrbsController>& type) {
    type.Field("positionVariance", &KiOrbsController::positionVariance);
    type.Field("kiOrbs20", &KiOrbsController::kiOrbs20);
    type.Field("kiOrbs10", &KiOrbsController::kiOrbs10);
    type.Field("kiOrbs5", &KiOrbsController::kiOrbs5);
}

// For 37 it makes one orb of 20, one of 10 and one of 5, and the last 2 are dropped. Zero or a
// negative quantity makes none.
void KiOrbsController::CreateOrbs(Vec3 position, int quantity) const {
    const int twenties = quantity / KI_OF_BIG_ORB;
    int rest = quantity % KI_OF_BIG_ORB;
    const int tens = rest / KI_OF_MIDDLE_ORB;
    rest %= KI_OF_MIDDLE_ORB;
    // The rest is below 10 here, so at most one small orb fits.
    const int fives = rest >= KI_OF_SMALL_ORB ? 1 : 0;
    InstantiateOrb(position, twenties, Orb::ki20);
    InstantiateOrb(position, tens, Orb::ki10);
    InstantiateOrb(position, fives, Orb::ki5);
}

void KiOrbsController::InstantiateOrb(Vec3 position, int quantity, Orb orbType) const {
    for (int made = 0; made < quantity; ++made) {
        // Both offsets are drawn before the template is checked, so a missing template uses up as
        // many random numbers as a present one.
        const float dx = Random::Range(-positionVariance, positionVariance);
        const float dz = Random::Range(-positionVariance, positionVariance);
        const Ref<SceneObject>& orbTemplate = orbType == Orb::ki20   ? kiOrbs20
                                              : orbType == Orb::ki10 ? kiOrbs10
                                                                     : kiOrbs5;
        if (!orbTemplate) continue;
        Instantiate(*orbTemplate, position + Vec3{dx, positionVariance, dz}, Quat{1, 0, 0, 0});
    }
}
