#pragma once

#include "engine/core.h"

/// Where the game reports its moments. Nothing leaves the device.
class AnalyticsManager : public Component, public Singleton<AnalyticsManager> {
public:
    /// Logs one numbered step of the road from launch to play. It needs no manager in the scene.
    static void TrackInitialCodeFlow(int id, std::string_view msg);

private:
    void OnCreate() override;
    void OnStart() override;
};
