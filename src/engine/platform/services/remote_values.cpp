/*
 * Loads key and value texts from an XML file and answers lookups from the map in memory. Fetch
 * marks the status Pending at once and reads the file in a later reply; until that succeeds,
 * lookups go on using the map of the last successful fetch.
 */
#include "engine/platform/services/remote_values.h"

#include <pugixml.hpp>

#include "engine/core.h"
#include "engine/platform/services/local_files.h"

void LocalRemoteValues::Fetch() {
    status = RemoteStatus::Pending;
    Later(*this, [this] {
        try {
            if (IsFailing()) throw std::runtime_error("the local remote values are set to fail");
            // ReadValues builds a separate map and throws before this assignment, so a damaged
            // file cannot leave half of its values here.
            values = ReadValues();
            // Set before the event is raised, so that a listener asking Status() sees the result.
            status = RemoteStatus::Success;
            OnFetchCompleted(RemoteOrigin::Remote);
        } catch (const std::exception& error) {
            Log::Warning("[LocalRemoteValues] {}", error.what());
            status = RemoteStatus::Failed;
            OnFetchCompleted(RemoteOrigin::Default);
        }
    });
}

bool LocalRemoteValues::GetBool(std::string_view key, bool fallback) const {
    const std::string* value = values.Find(key);
    // The fallback serves twice: for an absent key, and for a text that ParseBool cannot read.
    return value ? ParseBool(*value).value_or(fallback) : fallback;
}

std::string LocalRemoteValues::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = values.Find(key);
    return value ? *value : std::string(fallback);
}

OrderedMap<std::string, std::string> LocalRemoteValues::ReadValues() {
    const std::string text = ReadSettingFile("remoteValues", DEFAULT_FILE);
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) throw std::runtime_error("the remote values are damaged");
    const pugi::xml_node root = document.child("RemoteValues");
    if (!root) throw std::runtime_error("the file holds no <RemoteValues>");
    OrderedMap<std::string, std::string> read;
    for (const pugi::xml_node value : root.children("Value")) {
        // A repeated key keeps its last value. A missing attribute reads as an empty text, not as
        // an error.
        read[value.attribute("key").value()] = value.attribute("value").value();
    }
    return read;
}
