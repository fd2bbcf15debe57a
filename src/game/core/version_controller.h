#pragma once

#include "engine/core.h"

/// The record of this build. A field that the scene leaves empty comes from content/settings.xml.
class VersionController : public Component, public Singleton<VersionController> {
public:
    static void Describe(Type<VersionController>& type);

    /// Compares with the setting "betaBundleIdentifier".
    bool BundleIdentifierIsBeta() const;

    std::string bundleVersion;     // dotted numbers
    std::string bundleIdentifier;  // the name by which a store knows the game
    std::string date;
    bool useExpansionFiles = false;

private:
    void OnCreate() override;
};
