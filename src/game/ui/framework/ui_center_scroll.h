#pragma once

#include "engine/core.h"

class ScrollView;

/// Snaps a scroll view so that one child of its object stands at the centre: the nearest, or the next one for a
/// short flick on the centred child, or the one asked for.
class UICenterScroll : public Component {
public:
    static void Describe(Type<UICenterScroll>& type);

    void Recenter();
    /// Needs the scroll view found already, by an earlier `Recenter`.
    void CenterOn(Ref<Transform> target);
    void OnDragFinished();
    Ref<SceneObject> centeredObject() const { return mCenteredObject; }

    float springStrength = 8;
    float nextPageThreshold = 0;  // touch units of drag; 0 switches the flip off
    Callback<void()> onFinished;  // when the spring has settled

private:
    void OnEnable() override { Recenter(); }

    void CenterOn(Ref<Transform> target, Vec3 panelCenter);

    Ref<ScrollView> mScrollView;
    Ref<SceneObject> mCenteredObject;
};
