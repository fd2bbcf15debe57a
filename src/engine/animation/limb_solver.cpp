/*
 * Bends two-bone limbs towards a goal. SolveLimb works on bare points: it places the middle joint
 * by the law of cosines, then finds the turn that takes each bone and the hinge from old to new.
 * ReachFor feeds it world positions and applies the turns to the scene.
 */
#include "engine/animation/limb_solver.h"

#include "engine/core.h"

namespace {

/// A limb never quite locks, so that it always has a side to fold to.
constexpr float MOST_STRETCH = 0.9995f;

/// The unit vector across `line` that is nearest to `wanted`.
Vec3 Across(Vec3 line, Vec3 wanted) {
    // A wanted direction that runs along the line leaves nothing across it, so the next candidate
    // is tried.
    for (const Vec3 candidate : {wanted, WORLD_FORWARD, WORLD_UP}) {
        const Vec3 across = Normalized(ProjectOnPlane(candidate, line));
        if (across != Vec3{}) return across;
    }
    return WORLD_RIGHT;
}

Quat Reorient(Vec3 bone, Vec3 hinge, Vec3 newBone, Vec3 newHinge) {
    return LookRotation(newBone, newHinge) * Inverse(LookRotation(bone, hinge));
}

}  // namespace

LimbTurns SolveLimb(const LimbJoints& limb, Vec3 goal, Vec3 bend) {
    const Vec3 upperBone = limb.middle - limb.root;
    const Vec3 lowerBone = limb.end - limb.middle;
    const float upper = Length(upperBone);
    const float lower = Length(lowerBone);
    const Vec3 line = Normalized(goal - limb.root);
    if (upper == 0 || lower == 0 || line == Vec3{}) return {};

    // Bones of 3 and 2 can span from 1 to just under 5; a goal beyond that is approached, not
    // reached.
    const float reach = Clamp(Distance(goal, limb.root), std::abs(upper - lower), (upper + lower) * MOST_STRETCH);
    // How far along the line the middle joint lies. Two bones of 5 with a reach of 6 give 36 / 12
    // = 3, and the joint stands 4 to the side.
    const float along = (upper * upper - lower * lower + reach * reach) / (2 * reach);
    const Vec3 side = Across(line, bend);
    // Rounding can bring the difference just below 0, where the root would be NaN.
    const Vec3 middle = line * along + side * std::sqrt(std::max(upper * upper - along * along, 0.0f));

    const Vec3 oldLine = Normalized(limb.end - limb.root);
    // Built the same way as the new hinge, so that the turns keep each bone's side towards the
    // fold.
    const Vec3 oldHinge = Cross(oldLine, Across(oldLine, upperBone));
    const Vec3 hinge = Cross(line, side);
    return {Reorient(upperBone, oldHinge, middle, hinge), Reorient(lowerBone, oldHinge, line * reach - middle, hinge)};
}

void ReachFor(Transform& end, const IkGoal& goal) {
    Transform& middle = end.GetObject().Parent()->GetTransform();
    Transform& root = middle.GetObject().Parent()->GetTransform();
    const LimbJoints limb{root.Position(), middle.Position(), end.Position()};
    // Read before the root turns, since that carries the joints below it along.
    const Quat lowerRotation = middle.Rotation();
    const Quat endRotation = end.Rotation();

    const Vec3 line = Normalized(limb.end - limb.root);
    const Vec3 bend = Lerp(Across(line, limb.middle - limb.root), Normalized(goal.hint - limb.root), goal.hintWeight);
    const LimbTurns turns = SolveLimb(limb, Lerp(limb.end, goal.position, goal.positionWeight), bend);
    root.SetRotation(turns.upper * root.Rotation());
    middle.SetRotation(turns.lower * lowerRotation);
    // Set last, from the rotation saved above: at weight 0 the hand or foot keeps its animated
    // world rotation although the limb has moved.
    end.SetRotation(Slerp(endRotation, goal.rotation, goal.rotationWeight));
}
