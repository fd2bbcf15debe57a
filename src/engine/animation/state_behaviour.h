#pragma once

#include "engine/base/ref.h"

class Animator;

/// What one layer of an animator is playing. An empty one matches no path and no tag.
struct AnimatorStateInfo {
    int pathHash = 0;          // HashName("Base Layer.Combat.Dodge")
    int tagHash = 0;           // HashName("Attack"); 0 without a tag
    float length = 0;          // seconds, at the state's present speed
    float normalizedTime = 0;  // runs past 1
};

/// Game code that a graph attaches to a state, or to a group of them, by naming its class as an element there.
/// Register the class like a component; its `Describe` gives it fields. Every animator gets its own copy.
class StateBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    /// Before the next state is entered.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};
