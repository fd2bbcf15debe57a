/*
 * Updates the devices, settles the claims and then feeds the recognizer, in that order because the
 * recognizer skips claimed touches.
 */
#include "engine/input/input_system.h"

#include "engine/platform/screen.h"
#include "engine/scene/time.h"

void InputSystem::BeginFrame() {
    devices.Advance(Time::UnscaledDelta(), Screen::Size(), Screen::PixelDensity());

    // The search stops at the first taker, so claimants further down are not asked.
    const auto isClaimed = [this](auto claims) { return std::any_of(claimants.rbegin(), claimants.rend(), claims); };
    for (Touch& touch : devices.touches) {
        if (touch.phase != TouchPhase::Began) continue;
        touch.claimed = isClaimed([&](TouchClaimant* claimant) { return claimant->ClaimTouch(touch); });
    }
    const bool wheelPinches = devices.wheelNotches != 0 && !isClaimed([&](TouchClaimant* claimant) {
                                  return claimant->ClaimWheel(devices.mousePosition, devices.wheelNotches);
                              });

    recognizer.Update(devices.touches, Time::UnscaledDelta(), Screen::PixelDensity());
    // A claimed turn is passed as 0, which also ends a wheel pinch under way.
    recognizer.UpdateWheel(devices.mousePosition, wheelPinches ? devices.wheelNotches : 0);
}
