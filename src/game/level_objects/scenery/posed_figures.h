#pragma once

#include "engine/core.h"

class Animator;
class Collider;

/// A body left lying where a fight was, in one of the four poses of the dead.
class DeadEnemySetAnimationComponent : public Component {
public:
    enum class AnimationName { None, LyingDeadA, LyingDeadB, LyingDeadC, LyingDeadD };

    static constexpr std::string_view ANIMATION_INDEX = "AnimationIndex";  // 0 to 3 for the four poses

    static void Describe(Type<DeadEnemySetAnimationComponent>& type);

    AnimationName animationEnum = AnimationName::None;

private:
    void OnCreate() override;

    Ref<Animator> animator;
};

/// A hostage who shows his relief once the hero reaches him, and keeps showing it.
class HostageNpcAnimation : public Component {
public:
    static constexpr std::string_view IS_SAVED = "isSaved";

    static void Describe(Type<HostageNpcAnimation>& type);

    Ref<SceneObject> animationTarget;  // whose animator plays it

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Animator> animController;
};
