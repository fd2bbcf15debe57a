#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "engine/platform/services/service_replies.h"

struct SocialLoginResult {
    bool cancelled = false;
    std::string error;  // empty when there was none
};

/// What the network says of someone: named texts, and named groups of them ("age_range" holds "min" and "max").
/// Numbers come as their text.
struct SocialGraph {
    OrderedMap<std::string, std::string> values;
    OrderedMap<std::string, OrderedMap<std::string, std::string>> groups;
};

struct SocialGraphResult {
    std::string error;  // empty when there was none
    std::optional<SocialGraph> graph;
};

/// The social network that the player may log in to. Every answer comes on a later frame.
class SocialNetwork : public Object {
public:
    virtual std::string Notice() const = 0;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(Callback<void()> done) = 0;
    /// Tells the network that the game has been opened.
    virtual void ActivateApp() = 0;

    virtual bool IsLoggedIn() const = 0;
    virtual void LogIn(std::vector<std::string> readPermissions, Callback<void(const SocialLoginResult&)> done) = 0;
    /// At once.
    virtual void LogOut() = 0;

    /// A read of the graph by path, as "/me?fields=first_name,last_name".
    virtual void Get(std::string_view path, Callback<void(const SocialGraphResult&)> done) = 0;
};

/// A social network of one person, read from a file. Logging in asks nothing and succeeds, unless the service is set
/// to fail, when it ends cancelled. Only "/me" can be read; its fields are those the file gives, less those the path
/// leaves out.
///
/// The file is the setting "socialProfile", or the content's "services/social_profile.xml" when that is empty:
///     <Profile first_name="Renzo" last_name="Aoki" gender="male"><age_range min="21" max="30"/></Profile>
class LocalSocialNetwork : public SocialNetwork, public LocalForm {
public:
    static constexpr std::string_view NOTICE = "A local social network: the profile is a file, and nothing is shared.";
    static constexpr std::string_view DEFAULT_PROFILE = "services/social_profile.xml";

    LocalSocialNetwork() : LocalForm("social") {}

    std::string Notice() const override { return std::string(NOTICE); }
    bool IsInitialized() const override { return isInitialized; }
    void Initialize(Callback<void()> done) override;
    void ActivateApp() override { ++activations; }
    bool IsLoggedIn() const override { return isLoggedIn; }
    void LogIn(std::vector<std::string> readPermissions, Callback<void(const SocialLoginResult&)> done) override;
    void LogOut() override { isLoggedIn = false; }
    void Get(std::string_view path, Callback<void(const SocialGraphResult&)> done) override;

    int activations = 0;
    std::vector<std::string> grantedPermissions;  // those of the last login

private:
    /// Throws with the file's fault.
    static SocialGraph ReadProfile();

    bool isInitialized = false;
    bool isLoggedIn = false;
};
