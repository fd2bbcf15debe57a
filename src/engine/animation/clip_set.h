#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/data/content.h"

class DataNode;

/// The clips of one file, which all drive the same joints.
class ClipSet {
public:
    static constexpr ResourceKind KIND{"animation", ".clips.xml"};

    explicit ClipSet(const std::string& file);

    /// Null for an unknown name.
    const AnimationClip* Find(std::string_view name) const;

    std::vector<AnimatedJoint> joints;
    std::vector<AnimationClip> clips;
};

/// A field that names one clip: `openning="props/chest:Open"`.
struct ClipRef {
    explicit operator bool() const { return clip != nullptr; }
    /// Throws when it is empty.
    const std::string& Name() const;

    Resource<ClipSet> set;
    const AnimationClip* clip = nullptr;
};

void ReadValue(ClipRef& value, const DataNode& node);
