#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/authoring/clip_baker.h"
#include "engine/data/xml_file.h"

/// Reads a `<Clips>` file and those it includes (docs/content.md has the format).
class ClipReader {
public:
    explicit ClipReader(const std::string& file) { ReadFile(file); }

    Rig rig;
    std::vector<KeyedClip> clips;

private:
    void ReadFile(const std::string& file);
    void ReadPose(const DataNode& element);
    void ReadClip(const DataNode& element);
    void ReadKey(const DataNode& element, std::string_view with, KeyedClip& clip);
    void ReadEvents(const DataNode& key, KeyedClip& clip) const;
    Rig::Settings Compose(const DataNode& poseNames);
    void SetJoints(Rig::Settings& settings, const DataNode& element, std::string_view otherAttributes);

    std::list<XmlFile> files;
    std::string receiver;  // the operation that a key's "event" names are handed to
    std::map<std::string, Rig::Settings, std::less<>> poses;
    std::map<std::string, DataNode, std::less<>> clipElements;
};
