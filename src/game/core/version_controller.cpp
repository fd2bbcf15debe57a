/*
 * Holds the build's version data, taking from the settings whatever the scene leaves empty.
 */
#include "game/core/version_controller.h"

#include "engine/platform/settings.h"

void VersionController::Describe(Type<VersionController>& type) {
    type.Field("bundleVersion", &VersionController::bundleVersion);
    type.Field("bundleIdentifier", &VersionController::bundleIdentifier);
    type.Field("date", &VersionController::date);
    type.Field("useExpansionFiles", &VersionController::useExpansionFiles);
}

bool VersionController::BundleIdentifierIsBeta() const {
    return bundleIdentifier == AppSettings::Get("betaBundleIdentifier");
}

void VersionController::OnCreate() {
    ClaimInstance(Log::Level::Error);
    // Text set in the scene wins over the setting. useExpansionFiles has no such fallback, since
    // false cannot be told from unset.
    if (bundleVersion.empty()) bundleVersion = AppSettings::Get("version");
    if (bundleIdentifier.empty()) bundleIdentifier = AppSettings::Get("bundleIdentifier");
    if (date.empty()) date = AppSettings::Get("buildDate");
}
