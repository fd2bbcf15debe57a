/*
 * Plays a social network whose single profile is an XML file. Initialize, LogIn and Get check and
 * change the state inside their queued replies, which run in the order they were posted when due
 * on the same frame. A LogIn called right after Initialize therefore finds the network
 * initialized, and a Get right after that finds the player logged in. LogOut acts at once, so it
 * also fails a Get that still waits for its reply.
 */
#include "engine/platform/services/social_network.h"

#include <pugixml.hpp>

#include "engine/core.h"
#include "engine/platform/services/local_files.h"

void LocalSocialNetwork::Initialize(Callback<void()> done) {
    Later(*this, [this, done = std::move(done)] {
        isInitialized = true;
        done();
    });
}

void LocalSocialNetwork::LogIn(std::vector<std::string> readPermissions,
                               Callback<void(const SocialLoginResult&)> done) {
    Later(*this, [this, readPermissions = std::move(readPermissions), done = std::move(done)] {
        // A login without Initialize ends the same way as one that is set to fail.
        if (!isInitialized || IsFailing()) {
            return done({.cancelled = true, .error = "The local social network is set to fail."});
        }
        isLoggedIn = true;
        // Replaces the permissions of an earlier login instead of adding to them.
        grantedPermissions = readPermissions;
        done({});
    });
}

void LocalSocialNetwork::Get(std::string_view path, Callback<void(const SocialGraphResult&)> done) {
    Later(*this, [this, path = std::string(path), done = std::move(done)] {
        if (!isLoggedIn) return done({.error = "Nobody is logged in."});
        const std::size_t question = path.find('?');
        // Without a question mark, `question` is npos and the whole path is compared.
        if (path.substr(0, question) != "/me") return done({.error = fmt::format("\"{}\" cannot be read", path)});
        SocialGraph profile;
        try {
            profile = ReadProfile();
        } catch (const std::exception& error) {
            return done({.error = error.what()});
        }
        if (question == path.npos) return done({.graph = std::move(profile)});

        // Only the fields that the path asks for.
        std::string_view query = std::string_view(path).substr(question + 1);
        // Any other query is ignored and the whole profile returned.
        if (!query.starts_with("fields=")) return done({.graph = std::move(profile)});
        // For "/me?fields=first_name,last_name", `question` is 3, the query starts at 4, and
        // skipping the 7 characters of "fields=" leaves the names. The views point into `path`,
        // which must outlive them.
        const std::vector<std::string_view> fields = SplitList(query.substr(7));
        SocialGraph asked;
        for (const auto& [key, value] : profile.values) {
            // A field that the profile lacks is left out without an error, so the answer may be
            // empty.
            if (Contains(fields, std::string_view(key))) asked.values[key] = value;
        }
        for (const auto& [key, group] : profile.groups) {
            if (Contains(fields, std::string_view(key))) asked.groups[key] = group;
        }
        done({.graph = std::move(asked)});
    });
}

// Runs anew for each Get, so an edited file shows at the next read. Attributes of the root become
// values, and each child element becomes a group of its own attributes.
SocialGraph LocalSocialNetwork::ReadProfile() {
    const std::string text = ReadSettingFile("socialProfile", DEFAULT_PROFILE);
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) throw std::runtime_error("the profile is damaged");
    const pugi::xml_node root = document.child("Profile");
    if (!root) throw std::runtime_error("the file holds no <Profile>");
    SocialGraph profile;
    for (const pugi::xml_attribute attribute : root.attributes()) profile.values[attribute.name()] = attribute.value();
    for (const pugi::xml_node group : root.children()) {
        // Text between the elements is a node too, and would otherwise make a group with an empty
        // name.
        if (group.type() != pugi::node_element) continue;
        // Two elements of the same name share one group, where the later attribute wins.
        OrderedMap<std::string, std::string>& values = profile.groups[group.name()];
        for (const pugi::xml_attribute attribute : group.attributes()) values[attribute.name()] = attribute.value();
    }
    return profile;
}
