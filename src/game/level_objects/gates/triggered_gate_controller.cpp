/*
 * Waits for plates and guards, then opens the gate on its own object. Each press and each death
 * runs UnlockGate, which checks all the conditions afresh, so their order does not matter.
 */
#include "game/level_objects/gates/triggered_gate_controller.h"

#include "game/characters/enemy_component.h"
#include "game/level_objects/gates/gate_component.h"
#include "game/level_objects/gates/pressure_plate_component.h"

void TriggeredGateController::Describe(Type<TriggeredGateController>& type) {
    type.Field("delay", &TriggeredGateController::delay);
    type.Field("pressurePlates", &TriggeredGateController::pressurePlates);
    type.Field("enemies", &TriggeredGateController::enemies);
    type.Operation("UnlockGate", &TriggeredGateController::UnlockGate);
}

void TriggeredGateController::OnCreate() {
    gate = GetComponent<GateComponent>();
    for (const Ref<PressurePlateComponent>& plate : pressurePlates) {
        if (plate) plate->OnPressed.Add(this, &TriggeredGateController::UnlockGate);
    }
    for (const Ref<EnemyComponent>& enemy : enemies) {
        if (enemy) enemy->OnDeathAction.Add(this, &TriggeredGateController::UnlockGate);
    }
}

bool TriggeredGateController::IsUnlocked() const {
    // A plate sets isActivate before it raises OnPressed, so the one just stepped on already
    // counts. An empty plate entry keeps the gate locked.
    const auto isPressed = [](const Ref<PressurePlateComponent>& plate) { return plate && plate->isActivate; };
    const auto isDead = [](const Ref<EnemyComponent>& enemy) { return !enemy || enemy->IsDead(); };
    // An empty list passes: without plates, the guards alone decide.
    return std::ranges::all_of(pressurePlates, isPressed) && std::ranges::all_of(enemies, isDead);
}

void TriggeredGateController::UnlockGate() {
    if (IsUnlocked()) StartRoutine(OpenGate());
}

Routine TriggeredGateController::OpenGate() {
    // The conditions are not checked again after the wait, so a plate that rises meanwhile does
    // not stop the opening.
    co_await Seconds(delay);
    gate->Open();
}
