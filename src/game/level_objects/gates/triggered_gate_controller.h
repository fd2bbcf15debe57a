#pragma once

#include "engine/core.h"

class EnemyComponent;
class GateComponent;
class PressurePlateComponent;

/// Opens the gate on its object a little after all its plates are held down and all its guards are dead. Nothing
/// shuts it again: a plate that rises later changes nothing.
class TriggeredGateController : public Component {
public:
    static void Describe(Type<TriggeredGateController>& type);

    /// Opens the gate after the delay if everything is in place now. Plates and guards call it; so may designers.
    void UnlockGate();

    float delay = 0;  // seconds of game time
    std::vector<Ref<PressurePlateComponent>> pressurePlates;
    /// A guard that is no longer there, killed and taken away, counts as dead.
    std::vector<Ref<EnemyComponent>> enemies;
    Ref<GateComponent> gate;

private:
    void OnCreate() override;
    bool IsUnlocked() const;
    Routine OpenGate();
};
