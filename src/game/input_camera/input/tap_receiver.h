#pragma once

#include "engine/core.h"

class CharacterComponent;
class Collider;

namespace SmartObjects {
class SmartObject;
}

/// The collider that a finger hits to reach a character or a smart object. It is off while its character is dead.
class TapReceiver : public Component {
public:
    static void Describe(Type<TapReceiver>& type);

    Ref<CharacterComponent> CharacterComponentOwner() const { return characterComponent; }

    void OnCharacterDeath();
    void OnCharacterRessurect();

    Ref<CharacterComponent> characterComponent;  // an enemy's, taken from the parent when the scene gives none
    Ref<SmartObjects::SmartObject> smartObject;  // a friend's or a thing's, taken from itself or the parent
    Ref<Collider> tapCollider;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
};
