#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/authoring/rig.h"

/// How the motion arrives at a key. A smooth one flows through its keys, rests at turning points and never overshoots.
enum class KeyEase { Smooth, Linear, In, Out };

/// A clip as it is written.
struct KeyedClip {
    struct Key {
        float time = 0;  // seconds
        KeyEase ease = KeyEase::Smooth;
        Rig::Settings settings;
        Vec3 travel;
    };

    std::string name;
    bool loops = false;
    float length = 0;  // seconds; after its last key a loop returns to the first, and any other clip holds
    Vec3 velocity;     // steady root motion, on top of the keys' travel
    std::vector<Key> keys;
    std::vector<ClipEvent> events;
};

/// Interpolates what the author set and solves the limbs for every frame, so that a planted foot stays planted and
/// both hands stay on the hilt between the keys too.
AnimationClip BakeClip(const KeyedClip& source, const Rig& rig);
