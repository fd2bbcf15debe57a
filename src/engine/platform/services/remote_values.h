#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "engine/platform/services/service_replies.h"

/// Where the values in use came from.
enum class RemoteOrigin { Default, Cached, Remote };
enum class RemoteStatus { None, Failed, Success, Pending };

/// Settings that the game's makers change from afar. Until a fetch succeeds, every key is absent.
class RemoteValues : public Object {
public:
    virtual std::string Notice() const = 0;

    /// The status turns Pending, and on a later frame Success or Failed, as `OnFetchCompleted` is raised.
    virtual void Fetch() = 0;
    virtual RemoteStatus Status() const = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    /// `fallback` for an absent key, and for a value that is not of the kind asked.
    virtual bool GetBool(std::string_view key, bool fallback) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;

    Event<RemoteOrigin> OnFetchCompleted;
};

/// Remote values read from a file: the setting "remoteValues", or the content's "services/remote_values.xml" when that
/// is empty. A fetch fails when the service is set to fail or the file cannot be read, and then leaves the values as
/// they were.
///     <RemoteValues><Value key="showOffer" value="true"/></RemoteValues>
class LocalRemoteValues : public RemoteValues, public LocalForm {
public:
    static constexpr std::string_view NOTICE = "Local remote values: they are read from a file on this computer.";
    static constexpr std::string_view DEFAULT_FILE = "services/remote_values.xml";

    LocalRemoteValues() : LocalForm("remote") {}

    std::string Notice() const override { return std::string(NOTICE); }
    void Fetch() override;
    RemoteStatus Status() const override { return status; }
    bool HasKey(std::string_view key) const override { return values.Contains(key); }
    bool GetBool(std::string_view key, bool fallback) const override;
    std::string GetString(std::string_view key, std::string_view fallback) const override;

private:
    /// Throws with the file's fault.
    static OrderedMap<std::string, std::string> ReadValues();

    OrderedMap<std::string, std::string> values;
    RemoteStatus status = RemoteStatus::None;
};
