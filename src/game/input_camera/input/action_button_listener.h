#pragma once

#include "game/core/core_behaviour.h"

class PlayerController;
class ScreenButton;

/// Turns the on-screen buttons, by their names, into the hero's actions.
class ActionButtonListener : public CoreBehaviour {
public:
    static void Describe(Type<ActionButtonListener>& type);

    /// Nothing while the hero is dead.
    void On_ButtonDown(const std::string& buttonName);
    void On_ButtonPress(const std::string& /*buttonName*/) {}
    void On_ButtonUp(const std::string& buttonName);

    std::vector<Ref<ScreenButton>> buttons;  // each reports its object's name
    Ref<PlayerController> playerController;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};
