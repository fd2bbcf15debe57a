#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

/// How far a joint is from its rest pose, which is its local pose before anything animates it.
struct JointPose {
    Quat turn;
    Vec3 move;
    Vec3 scale{1};
};

/// One entry for each joint of a clip set.
using Pose = std::vector<JointPose>;

/// A transform that clips drive, and which parts of it. The other parts stay free for game code.
struct AnimatedJoint {
    static constexpr std::string_view SELF = "Self";  // the animated object itself

    std::string name;
    bool turns = false;
    bool moves = false;
    bool scales = false;
    std::optional<JointPose> rest;  // a rig knows it, so that a copy of a posed object does not rest in that pose
};

inline JointPose Mix(const JointPose& from, const JointPose& to, float share) {
    const float kept = 1 - share;
    const float sameSide = glm::dot(from.turn, to.turn) < 0 ? -share : share;
    return {glm::normalize(from.turn * kept + to.turn * sameSide), from.move + (to.move - from.move) * share,
            from.scale + (to.scale - from.scale) * share};
}

inline void MixInto(Pose& pose, const Pose& other, float share) {
    for (std::size_t joint = 0; joint < pose.size(); ++joint) pose[joint] = Mix(pose[joint], other[joint], share);
}

/// The passage from one picture to the next. It starts briskly, since the picture it leaves stands still.
struct Fade {
    void Start(float seconds) { *this = {0, seconds}; }
    bool IsRunning() const { return elapsed < duration; }
    /// How much of the old picture still shows.
    float Remainder() const {
        const float left = IsRunning() ? 1 - elapsed / duration : 0;
        return left * left;
    }

    float elapsed = 0;   // seconds
    float duration = 0;  // seconds
};
