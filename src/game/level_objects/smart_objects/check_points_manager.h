#pragma once

#include "engine/core.h"

namespace SmartObjects {
class CheckPoint;
}

/// The level's current checkpoint, where the hero is revived after a defeat. It only moves forward, and it is not
/// saved.
class CheckPointsManager : public Component, public Singleton<CheckPointsManager> {
public:
    static constexpr std::string_view CHECKPOINT_REACHED_TEXT = "Checkpoint reached";

    static void Describe(Type<CheckPointsManager>& type);

    /// Tells the player with a toast.
    void SetCurrentCheckPoint(Ref<SmartObjects::CheckPoint> checkPoint);
    /// None before the first one is reached.
    Ref<SmartObjects::CheckPoint> GetCurrentCheckPoint() const;

private:
    void OnCreate() override;

    Ref<SmartObjects::CheckPoint> currentCheckPoint;
};
