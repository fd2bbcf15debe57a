#pragma once

#include "game/core/core_behaviour.h"

class AbstractCharacterController;
class Character;

/// Base of a scripted action of one enemy towards another.
class ActionBehavior : public CoreBehaviour {
public:
    void setTarget(Ref<SceneObject> tgt);

    Ref<Character> character;
    Ref<AbstractCharacterController> characterController;
    Ref<SceneObject> target;
    Ref<AbstractCharacterController> targetController;

protected:
    ActionBehavior() = default;
};

/// Stops the enemy that it is on.
class DeadBehavior : public ActionBehavior {
private:
    void OnStart() override;
};
