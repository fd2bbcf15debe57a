#pragma once

#include "engine/core.h"

class KavrelTrail;

/// On the visible part of a weapon or projectile: fades its trail in and out, and marks the hero's with his colour.
class WeaponGraphicController : public Component {
public:
    static void Describe(Type<WeaponGraphicController>& type);

    void OnFxStart();
    void OnFxEnd();

    Ref<KavrelTrail> trail;   // may be empty
    float trailFadeTime = 1;  // seconds
    bool isProjectile = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    /// Turns the trail on at its own colour.
    void ShowTrail();

    Color trailColor;
    Color targetColor;
    bool trailFadeOut = false;
    float trailFadeCurrentTime = 0;
};
