#pragma once

#include "engine/core.h"
#include "game/scripting/tutorial/tutorial_types.h"

/// A volume that shows one side tutorial the first time the hero walks into it.
class TutorialTriggerComponent : public Component {
public:
    static void Describe(Type<TutorialTriggerComponent>& type);

    TutorialID tutorialId = TutorialID::None;
    bool firstActive = true;  // cleared by the first entry

private:
    void OnTriggerEnter(Collider& other) override;
};
