#pragma once

#include <vector>

#include "engine/core.h"

struct ClipEvent;

/// Base of the components that the animation system moves on while they are enabled.
class AnimationSource : public Component {
public:
    bool useUnscaledTime = false;

protected:
    void OnEnable() override;
    /// Sends the event to the object's components. False when that has switched this one off or destroyed it.
    bool Send(const ClipEvent& event);

private:
    friend class AnimationSystem;

    virtual void Advance(float seconds) = 0;

    bool isListed = false;
};

/// Runs animators and clip players. Add it before navigation, which must see this frame's root motion.
class AnimationSystem : public System {
public:
    void Animate() override;

private:
    friend class AnimationSource;

    std::vector<Ref<AnimationSource>> sources;
};
