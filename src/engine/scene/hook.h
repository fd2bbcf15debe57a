#pragma once

#include <cstdint>

/// The calls that the engine makes on a component.
enum class Hook {
    Create,  // also orders OnEnable
    Start,
    PhysicsStep,
    Frame,
    LateFrame,
    Destroy,  // also orders OnDisable at destruction
    ApplicationFocus,
    ApplicationPause,
    ApplicationQuit,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    CollisionStay,
    CollisionExit,
};

inline constexpr int HOOK_COUNT = static_cast<int>(Hook::CollisionExit) + 1;

using HookSet = std::uint32_t;

constexpr HookSet HookBit(Hook hook) {
    return 1u << static_cast<int>(hook);
}
