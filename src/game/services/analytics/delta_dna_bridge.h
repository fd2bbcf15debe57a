#pragma once

#include "engine/core.h"

/// The game's link to an analytics and engagement service. Here it carries the designers' two switches: the gate of
/// the analytics sets, and that of the engagement side (the daily reward's scene hook reads it).
class DeltaDnaBridge : public Component, public Singleton<DeltaDnaBridge> {
public:
    static constexpr std::string_view PLATFORM_PC_CLIENT = "PC_CLIENT";
    static constexpr std::string_view PLATFORM_MAC_CLIENT = "MAC_CLIENT";

    static void Describe(Type<DeltaDnaBridge>& type);

    bool IsAnalyticsBridgeWorking() const { return isAnalyticsBridgeWorking; }
    bool IsEngagementBridgeWorking() const { return isEngagementBridgeWorking; }
    /// No platform that this build runs on satisfies them.
    static bool IsPlatformRequirementsToWorkSatisfied() { return false; }

    void OnDidRegisterForPushNotifications(std::string_view /*registrationId*/) {}
    void OnDidFailToRegisterForPushNotifications(std::string_view /*registrationId*/) {}

    bool workOnPc = false;  // read by nothing
    bool debugMode = false;
    bool isAnalyticsBridgeWorking = false;
    bool isEngagementBridgeWorking = false;

private:
    void OnCreate() override;
};
