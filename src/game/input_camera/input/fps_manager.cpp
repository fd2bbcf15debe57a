/*
 * Applies the stored frame limit at start, and stores each new limit as it is set.
 */
#include "game/input_camera/input/fps_manager.h"

#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"

void FPSManager::Describe(Type<FPSManager>& type) {
    type.Operation("SetSpeedFrameLimit", &FPSManager::SetSpeedFrameLimit);
    type.Operation("SetEconomyFrameLimit", &FPSManager::SetEconomyFrameLimit);
    type.Operation("SetCustomFrameLimit", &FPSManager::SetCustomFrameLimit);
}

void FPSManager::LoadAndSetFrameLimit() {
    if (!Preferences::HasKey(FPS_LIMIT_PREF_KEY)) {
        // This also stores 0, so from the next start on the key exists.
        SetCustomFrameLimit(0);
        return;
    }
    currentLimit = Preferences::GetInt(FPS_LIMIT_PREF_KEY);
    SetCustomFrameLimit(currentLimit);
}

void FPSManager::SetCustomFrameLimit(int value) {
    // The 0 itself is stored, not the rate found for it, so each load asks the display again. A
    // value of 29 is passed on as it is.
    Screen::SetTargetFrameRate(value != 0 ? value : Screen::RefreshRate());
    SaveFrameLimit(value);
    hasLimit = value != 0;
}

void FPSManager::SaveFrameLimit(int value) {
    Preferences::SetInt(FPS_LIMIT_PREF_KEY, value);
    currentLimit = value;
}
