/*
 * Turns a phase into a spot between two neighbouring frames and blends them there. Poses and root
 * motion find that spot through the same lookup, which also wraps loops, so the two agree.
 * Retiming changes a copy.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

void AnimationClip::Sample(double phase, Pose& pose) const {
    const auto [before, after, share] = Locate(phase);
    for (std::size_t joint = 0; joint < pose.size(); ++joint) {
        pose[joint] = Mix(before.pose[joint], after.pose[joint], share);
    }
}

Vec3 AnimationClip::Travel(double from, double to) const {
    // A loop from 0.75 to 1.25 crosses one round: the travel of the whole clip, plus that at 0.25,
    // minus that at 0.75.
    const auto rounds = static_cast<float>(loops ? std::floor(to) - std::floor(from) : 0);
    return frames.back().travel * rounds + TravelWithinRound(to) - TravelWithinRound(from);
}

AnimationClip AnimationClip::Retimed(std::span<const float> from, std::span<const float> to) const {
    const auto retime = [&](float time) {
        float lastFrom = 0;
        float lastTo = 0;
        for (std::size_t i = 0; i < from.size(); ++i) {
            if (time <= from[i]) return Lerp(lastTo, to[i], InverseLerp(lastFrom, from[i], time));
            lastFrom = from[i];
            lastTo = to[i];
        }
        // Times past the last pair are shifted, not stretched: with 1 mapped to 2, 0.5 becomes 1
        // but 1.5 becomes 2.5.
        return lastTo + time - lastFrom;
    };
    AnimationClip copy = *this;
    for (Frame& frame : copy.frames) frame.time = retime(frame.time);
    for (ClipEvent& event : copy.events) event.time = retime(event.time);
    return copy;
}

AnimationClip::Between AnimationClip::Locate(double phase) const {
    const float time = Length() * static_cast<float>(loops ? phase - std::floor(phase) : phase);
    // Leaving both end frames out of the search means that the result has a frame before it and
    // can be dereferenced, even at the very end.
    const auto after = std::ranges::lower_bound(frames.begin() + 1, frames.end() - 1, time, {}, &Frame::time);
    const Frame& before = *(after - 1);
    return {before, *after, InverseLerp(before.time, after->time, time)};
}

Vec3 AnimationClip::TravelWithinRound(double phase) const {
    const auto [before, after, share] = Locate(phase);
    return Lerp(before.travel, after.travel, share);
}
