#pragma once

#include "engine/core.h"

/// A trigger on a walking character, which tells its task that the hero stands in the way.
class PlayerDetectionComponent : public Component {
public:
    Event<Ref<Transform>> onFoundPlayer;  // in every physics step while he is inside
    Event<> onPlayerExit;

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
