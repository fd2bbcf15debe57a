/*
 * Plays the states of one layer. Advancing moves the phase on and reports the travel and the clip
 * whose events are due; showing then samples the motions at that phase, fades them in from the
 * picture kept at the last jump and lays the result over the pose. The motions of a blend share
 * one phase, and the same shares weigh their length, travel and pose, which keeps them in step.
 */
#include "engine/animation/animator_layer.h"

#include "engine/core.h"

namespace {

constexpr float EMPTY_STATE_LENGTH = 1;  // seconds
constexpr float HIDING_TIME = 0.05f;     // seconds
constexpr float REAPPEARING_TIME = 0.15f;

}  // namespace

AnimatorLayer::AnimatorLayer(const AnimatorGraph::Layer& definition, std::vector<int> joints, std::size_t jointCount)
    : definition(&definition), joints(std::move(joints)), picture(jointCount), fadingPicture(jointCount) {}

int AnimatorLayer::FindState(int pathHash) const {
    const auto& states = definition->states;
    const auto found = std::ranges::find(states, pathHash, &AnimatorGraph::State::pathHash);
    return found == states.end() ? AnimatorGraph::NONE : static_cast<int>(found - states.begin());
}

AnimatorStateInfo AnimatorLayer::Info(Parameters parameters) const {
    const float speed = Speed(parameters);
    // A clip of 2 seconds at speed 0.5 lasts 4. Speed 0 must not reach the division.
    const float length = speed > 0 ? ClipLength(parameters) / speed : UNLIMITED;
    return {State().pathHash, State().tagHash, length, static_cast<float>(phase)};
}

const AnimatorGraph::Transition* AnimatorLayer::DueTransition(Parameters parameters) const {
    const auto holds = [&](const AnimatorGraph::Condition& each) { return each.Holds(parameters[each.parameter]); };
    for (const AnimatorGraph::Transition& transition : State().transitions) {
        // The phase is not wrapped in a loop, so a transition after 2.5 waits for two and a half
        // rounds.
        if (phase >= transition.after && std::ranges::all_of(transition.conditions, holds)) return &transition;
    }
    return nullptr;
}

void AnimatorLayer::JumpTo(int newState, double newPhase, float fadeSeconds) {
    state = newState;
    phase = newPhase;
    // A jump into the middle of a state does not count as fresh, so an event exactly at that phase
    // is not sent.
    isFresh = newPhase == 0;
    ++jumpCount;
    // The picture kept may itself be half faded, so interrupting a fade causes no visible jump.
    fadingPicture = picture;
    fadingCoverage = coverage;
    fade.Start(fadeSeconds);
}

AnimatorLayer::Played AnimatorLayer::Advance(float seconds, Parameters parameters) {
    const double start = phase;
    // Measured in clip lengths: half a second of a 2 second clip at speed 1 adds 0.25.
    phase += static_cast<double>(seconds) * Speed(parameters) / ClipLength(parameters);
    fade.elapsed += seconds;

    // Events at the starting phase itself are left out, so a fresh state starts from -1 to include
    // those at 0.
    Played played{.from = std::exchange(isFresh, false) ? -1 : start, .to = phase};
    float total = 0;
    float largest = 0;
    for (const AnimatorGraph::Motion& motion : State().motions) {
        const float share = ShareOf(motion, parameters);
        if (share <= 0) continue;
        total += share;
        played.travel += motion.clip->Travel(start, phase) * share;
        // Only the clip with the largest share sends events, or a blend of two walks would step
        // twice. On a tie the earlier motion leads.
        if (share > largest) played.clip = motion.clip;
        largest = std::max(largest, share);
    }
    if (total > 0) played.travel /= total;
    return played;
}

void AnimatorLayer::Show(Pose& pose, Pose& scratch, Parameters parameters, int baseState, float seconds) {
    const bool isEmpty = State().motions.empty();
    const float remainder = fade.Remainder();
    // Coming from an empty state, a remainder of 0.25 gives a coverage of 0.75.
    coverage = Lerp(isEmpty ? 0.0f : 1.0f, fadingCoverage, remainder);
    // An empty state keeps the last picture, which then fades away.
    if (!isEmpty) {
        SampleMotions(scratch, parameters);
        // The old picture weighs as much as its part of the coverage. With an old coverage of 0.5
        // and a remainder of 0.5, the coverage is 0.75 and the old part 0.25, so a third is mixed
        // in.
        if (remainder > 0 && coverage > 0) MixInto(picture, fadingPicture, remainder * fadingCoverage / coverage);
    }

    const bool isSeen = definition->showsOver.empty() || Contains(definition->showsOver, baseState);
    visibility = MoveTowards(visibility, isSeen ? 1.0f : 0.0f, seconds / (isSeen ? REAPPEARING_TIME : HIDING_TIME));
    const float share = weight * coverage * visibility;
    // Leaving only now keeps the picture and the visibility up to date while the layer is hidden.
    if (share <= 0) return;
    for (const int joint : joints) pose[joint] = share < 1 ? Mix(pose[joint], picture[joint], share) : picture[joint];
}

void AnimatorLayer::SampleMotions(Pose& scratch, Parameters parameters) {
    float total = 0;
    for (const AnimatorGraph::Motion& motion : State().motions) {
        const float share = ShareOf(motion, parameters);
        if (share <= 0) continue;
        motion.clip->Sample(phase, total > 0 ? scratch : picture);
        // A running mean: shares of 0.5, 0.25 and 0.25 write the first motion directly, then mix
        // in the second by a third and the last by a quarter.
        if (total > 0) MixInto(picture, scratch, share / (total + share));
        total += share;
    }
}

/// A motion fades out on the way to each of the others. Along one axis that is a plain blend of two neighbours.
float AnimatorLayer::ShareOf(const AnimatorGraph::Motion& motion, Parameters parameters) const {
    const AnimatorGraph::State& current = State();
    if (current.blendX == AnimatorGraph::NONE) return 1;
    const Vec2 point(parameters[current.blendX],
                     current.blendY == AnimatorGraph::NONE ? 0 : parameters[current.blendY]);
    float share = 1;
    for (const AnimatorGraph::Motion& other : current.motions) {
        const Vec2 way = other.place - motion.place;
        // Measures how far the point has gone towards the other motion. With motions at 0 and 4
        // and the point at 1, the first gets 0.75 and the second 0.25.
        if (&other != &motion) share = std::min(share, 1 - Dot(point - motion.place, way) / SqrLength(way));
    }
    return std::max(share, 0.0f);
}

float AnimatorLayer::ClipLength(Parameters parameters) const {
    float total = 0;
    float length = 0;
    for (const AnimatorGraph::Motion& motion : State().motions) {
        const float share = ShareOf(motion, parameters);
        total += share;
        length += motion.clip->Length() * share;
    }
    // An empty state has no clip to measure, yet needs a length for its phase to advance.
    return total > 0 ? length / total : EMPTY_STATE_LENGTH;
}

float AnimatorLayer::Speed(Parameters parameters) const {
    const int parameter = State().speedParameter;
    return parameter == AnimatorGraph::NONE ? 1 : std::max(0.0f, parameters[parameter]);
}
