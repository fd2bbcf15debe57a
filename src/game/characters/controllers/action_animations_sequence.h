#pragma once

#include "engine/core.h"

class Animator;
class AnimatorController;

/// Loops a list of gestures on a figure that has no controller, such as one who trains in the background.
class ActionAnimationsSequence : public Component {
public:
    struct ActionAnimation {
        static void Describe(Type<ActionAnimation>& type);

        std::string animParamater;    // the bool or trigger to pulse
        float timeAnimParameter = 0;  // seconds it stays raised
        int attackDirection = 0;
        float animatorSpeed = 0;  // meanwhile; 0 means 1
        float duration = 0;       // seconds until the next entry
    };

    static void Describe(Type<ActionAnimationsSequence>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    void PlayCurrent();

    bool setOnCombatMode = false;
    int setOnWeaponType = -1;  // below 0 it is left alone
    std::vector<ActionAnimation> actionAnimations;

    Ref<Animator> animator;
    Ref<AnimatorController> animController;
    int currentIndex = 0;
    float currentTime = 0;  // seconds
};
