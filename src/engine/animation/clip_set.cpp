/*
 * Loads a file's clips, baked for the joints of its rig, and turns text such as "props/chest:Open"
 * into a reference to one of them.
 */
#include "engine/animation/clip_set.h"

#include "engine/animation/authoring/clip_reader.h"
#include "engine/core.h"

ClipSet::ClipSet(const std::string& file) {
    const ClipReader reader(file);
    joints = reader.rig.joints;
    for (const KeyedClip& source : reader.clips) clips.push_back(BakeClip(source, reader.rig));
}

const AnimationClip* ClipSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

const std::string& ClipRef::Name() const {
    if (!clip) Detail::ThrowEmptyResource("clip");
    return clip->name;
}

void ReadValue(ClipRef& value, const DataNode& node) {
    // Cleared first, so that empty text or "none" leaves an empty reference.
    value = {};
    if (node.Text().empty() || node.Text() == "none") return;
    const std::vector<std::string_view> parts = Split(node.Text(), ':');
    if (parts.size() != 2) node.Fail("expected file:Clip");
    value.set = Resource<ClipSet>::Load(parts[0]);
    // Points into the set's own vector, which is why the reference keeps the set beside it.
    value.clip = value.set->Find(parts[1]);
    if (!value.clip) node.Fail("{} has no clip \"{}\"", parts[0], parts[1]);
}
