/*
 * Answers for the extra content download out of local files and a bit mask of permissions. Fetch,
 * Check and RequestPermission do their work inside a reply queued with Later, so files are touched
 * and callbacks called on a later frame, while MainFilePath and HasPermission answer at once.
 * Fetch writes to Destination(), and MainFilePath looks at the same path, which is what links the
 * two.
 */
#include "engine/platform/services/expansion_files.h"

#include "engine/core.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"

std::string LocalExpansionFiles::Destination() {
    return Files::InSaveFolder(fmt::format("expansion/{}", FILE_NAME));
}

// Asks the disk on each call instead of remembering a Fetch, so a file that already lies there
// counts without one.
std::optional<std::string> LocalExpansionFiles::MainFilePath() const {
    std::string path = Destination();
    if (!Files::Exists(path)) return std::nullopt;
    return path;
}

void LocalExpansionFiles::Fetch(Callback<void(const std::string&)> done) {
    // Counted at the call, so a fetch that later fails is included.
    ++fetches;
    Later(*this, [this, done = std::move(done)] {
        std::string failure;
        try {
            const std::string& source = AppSettings::Get("expansionSource");
            if (IsFailing()) throw std::runtime_error("the local download is set to fail");
            if (source.empty()) throw std::runtime_error("no folder is set to copy the expansion file from");
            Files::Write(Destination(), Files::ReadBytes(fmt::format("{}/{}", source, FILE_NAME)));
        } catch (const std::exception& error) {
            failure = error.what();
            Log::Warning("[LocalExpansionFiles] {}", failure);
        }
        // Called outside the try, so an exception from the callback is not taken for a failed
        // copy.
        done(failure);
    });
}

void LocalExpansionFiles::Check(std::string address, Callback<void(const std::string&)> done) {
    Later(*this, [address = std::move(address), done = std::move(done)] {
        try {
            constexpr std::string_view SCHEME = "file://";
            if (!address.starts_with(SCHEME)) {
                throw std::runtime_error(fmt::format("only a \"{}\" address loads here, not \"{}\"", SCHEME, address));
            }
            Files::ReadBytes(address.substr(SCHEME.size()));
            done({});
        } catch (const std::exception& error) {
            done(error.what());
        }
    });
}

bool LocalExpansionFiles::HasPermission(DevicePermission permission) const {
    // One bit for each permission, at the enumerator's value: WriteExternalStorage is 0, so its
    // mask is 1.
    return grantedPermissions & (1u << static_cast<unsigned>(permission));
}

void LocalExpansionFiles::RequestPermission(DevicePermission permission, Callback<void()> granted,
                                            Callback<void()> denied) {
    Later(*this, [this, permission, granted = std::move(granted), denied = std::move(denied)] {
        // Read when the reply runs, so a change made after the request still counts. A refusal
        // leaves bits granted earlier as they are.
        if (refusesPermissions) return denied();
        grantedPermissions |= 1u << static_cast<unsigned>(permission);
        granted();
    });
}
