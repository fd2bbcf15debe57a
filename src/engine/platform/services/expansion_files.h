#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/platform/services/service_replies.h"

enum class DevicePermission { WriteExternalStorage };

/// The build's content that comes as a separate download, and the device permissions that fetching it needs. Every
/// answer comes on a later frame.
class ExpansionFiles : public Object {
public:
    virtual std::string Notice() const = 0;

    /// Where the main expansion file lies, once it is on the device.
    virtual std::optional<std::string> MainFilePath() const = 0;
    /// Starts the download. `done` hears an empty text once the file is in place, else the reason.
    virtual void Fetch(Callback<void(const std::string&)> done = {}) = 0;
    /// Loads the file at a "file://" address as the build will read it; `done` hears an empty text, or the reason it
    /// cannot.
    virtual void Check(std::string address, Callback<void(const std::string&)> done) = 0;

    virtual bool HasPermission(DevicePermission permission) const = 0;
    /// One of the two is called.
    virtual void RequestPermission(DevicePermission permission, Callback<void()> granted, Callback<void()> denied) = 0;
};

/// A download that copies the main expansion file ("main.expansion") from the folder of the setting
/// "expansionSource" into the save folder. It fails when that folder has no such file or the service is set to fail.
/// The computer grants every permission when asked, unless `refusesPermissions` is set.
class LocalExpansionFiles : public ExpansionFiles, public LocalForm {
public:
    static constexpr std::string_view NOTICE =
        "A local download: the expansion file is copied from a folder on this computer.";
    static constexpr std::string_view FILE_NAME = "main.expansion";

    LocalExpansionFiles() : LocalForm("download") {}

    std::string Notice() const override { return std::string(NOTICE); }
    std::optional<std::string> MainFilePath() const override;
    void Fetch(Callback<void(const std::string&)> done = {}) override;
    void Check(std::string address, Callback<void(const std::string&)> done) override;
    bool HasPermission(DevicePermission permission) const override;
    void RequestPermission(DevicePermission permission, Callback<void()> granted, Callback<void()> denied) override;

    /// Where the copy goes: "expansion/main.expansion" in the save folder.
    static std::string Destination();

    bool refusesPermissions = false;
    int fetches = 0;  // started

private:
    unsigned grantedPermissions = 0;
};
