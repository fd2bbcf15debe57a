#pragma once

#include "engine/core.h"
#include "engine/input/gesture.h"

class ClipPlayer;

/// A touch on its collider stops a camera animation, and the next plays it again.
class StopCAM : public Component {
public:
    static void Describe(Type<StopCAM>& type);

    /// The state it is in afterwards: true while the animation plays.
    bool Toggle();

    Ref<ClipPlayer> camAnim;
    bool myCheck = true;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnTap(const Gesture& gesture);
};
