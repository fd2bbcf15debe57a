#pragma once

#include "engine/ui/panel.h"

/// Eases the content of the panel on its object to a local position, in real time. It is enabled while it moves.
class PanelSpring : public Component {
public:
    static void Describe(Type<PanelSpring>& type);

    /// Adds the component if need be, and forgets who listened to the last spring.
    static PanelSpring& Begin(SceneObject& panelObject, Vec3 target, float strength);

    Event<> OnFinished;
    Vec3 target;
    float strength = 10;  // per second: the rate at which the distance decays

private:
    void OnFrame() override;
};
