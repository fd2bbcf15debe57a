#pragma once

#include "engine/core.h"

/// The frame-rate option: the display's rate, or a cap that saves battery.
class FPSManager : public Component {
public:
    static constexpr std::string_view FPS_LIMIT_PREF_KEY = "FPS_LIMIT";
    static constexpr int ecoFpsLimit = 29;

    static void Describe(Type<FPSManager>& type);

    void LoadAndSetFrameLimit();
    /// 0 follows the display's refresh rate.
    void SetCustomFrameLimit(int value);
    void SaveFrameLimit(int value);
    void SetSpeedFrameLimit() { SetCustomFrameLimit(0); }
    void SetEconomyFrameLimit() { SetCustomFrameLimit(ecoFpsLimit); }

    static inline bool hasLimit = false;  // a cap of the player's is in force
    int currentLimit = 0;

private:
    void OnStart() override { LoadAndSetFrameLimit(); }
};
