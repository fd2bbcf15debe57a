#pragma once

#include "engine/core.h"

class Animator;

/// The marker of where the hero walks to. It fades when he arrives.
class TapTargetIndicator : public Component {
public:
    static constexpr std::string_view FADE_OUT_PARAMETER = "cursor_fadeout";
    static constexpr std::string_view DODGE_PARAMETER = "cursor_dodge";

    static void Describe(Type<TapTargetIndicator>& type);

    void PlayStartAnimation();
    void PlayEndAnimation();
    /// The other colour is that of a dodge.
    void SetNormalColor(bool normal);

    Ref<Animator> animator;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
};
