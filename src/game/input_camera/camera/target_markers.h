#pragma once

#include "engine/core.h"

class SpriteRenderer;
class Texture;

/// The marker over a locked enemy, in one look within the hero's reach and another beyond it.
class LockTargetComponent : public Component {
public:
    static void Describe(Type<LockTargetComponent>& type);

    /// Changes nothing unless both markers are set.
    void ChangeState(bool isOnPlayerRange);

    Ref<SceneObject> lockOnInRange;
    Ref<SceneObject> lockOnOutRange;
};

/// The sign over an attacker that tells which parry its blow calls for.
class SwitchParrySignalVisual : public Component {
public:
    static void Describe(Type<SwitchParrySignalVisual>& type);

    void SetNormalSignal();
    void SetSimultaneousSignal();
    void SetSpecialSignal();

    Resource<Texture> normalParrySignal;
    Resource<Texture> simultaneousParrySignal;
    Resource<Texture> specialSignalSprite;
    Ref<SpriteRenderer> spriteRenderer;

private:
    void OnCreate() override;
    void Show(const Resource<Texture>& sprite);
};
