#pragma once

#include "engine/core.h"

class Widget;

/// Base of the animated hands that show a touch gesture over the screen. A hand never appears by itself: the tutorial
/// manager shows it, and each `ShowGesture` plays one cycle (fade in, the gesture, a hold, fade out) after which it
/// waits, faded, to be reset and shown again or destroyed.
///
/// The base is a small tween engine of four lists (a widget's size, its alpha, a local position over a time, a world
/// position after a moving target at a speed), which the kinds chain by completion callbacks. The lists are walked by
/// index while callbacks add and remove records: every record there as a walk begins is advanced once in it.
class TutorialGesture : public Component {
public:
    struct ScaleTextureData {
        Ref<Widget> widget;
        Vec2 startSize;  // widget units
        Vec2 endSize;
        float currentTime = 0;  // seconds
        float duration = 0;
        Callback<void()> onFinishDelegate;
    };
    struct FadeWidgetData {
        Ref<Widget> widget;
        float startAlpha = 0;
        float endAlpha = 0;
        float currentTime = 0;
        float duration = 0;
        Callback<void()> onFinishDelegate;
    };
    struct MoveTransfomData {
        Ref<Transform> moveTransform;
        Vec3 startPosition;  // local, in the parent of the moved transform
        Vec3 endPosition;
        float currentTime = 0;
        float duration = 0;
        Callback<void()> onFinishDelegate;
    };
    struct MoveTransfomToTransformData {
        Ref<Transform> moveTransform;
        Ref<Transform> target;  // followed in the world as it moves
        float speed = 0;        // world units per second
        Callback<void()> onFinishDelegate;
    };

    /// Begins a cycle. Only the parry and lock hands use the target.
    virtual void ShowGesture(Ref<Transform> target) = 0;
    /// The gesture itself, once the hand is visible; only the hand calls it.
    virtual void PlayGesture() = 0;
    /// Fades the hand out, unless it is already fading; `destroy` takes the object away when the fade ends, or at once
    /// for a hand at rest.
    virtual void CloseGesture(bool destroy) = 0;
    /// Every element back to the state it started in, ready for the next `ShowGesture`.
    virtual void ResetGesture() = 0;

    /// A second tween of one kind on an element restarts its record in place; the first's callback never runs.
    void ScaleWidget(Ref<Widget> widget, Vec2 startSize, Vec2 endSize, float duration,
                     Callback<void()> onFinishDelegate);
    /// Takes the record out without calling its callback.
    void StopScaleWidget(Ref<Widget> widget);
    int IndexOnScaleList(Ref<Widget> widget) const;
    void FadeWidget(Ref<Widget> widget, float startAlpha, float endAlpha, float duration,
                    Callback<void()> onFinishDelegate);
    void StopFadeWidget(Ref<Widget> widget);
    int IndexOnFadeList(Ref<Widget> widget) const;
    void MoveTransform(Ref<Transform> moveTransform, Vec3 startPosition, Vec3 endPosition, float duration,
                       Callback<void()> onFinishDelegate);
    void StopMoveTransform(Ref<Transform> moveTransform);
    int IndexOnMoveList(Ref<Transform> moveTransform) const;
    /// Only the target, speed and callback change on a record that exists.
    void MoveTransformToTransform(Ref<Transform> moveTransform, Ref<Transform> target, float speed,
                                  Callback<void()> onFinishDelegate);
    void StopMoveTransformToTransform(Ref<Transform> moveTransform);
    int IndexOnMoveToTransformList(Ref<Transform> moveTransform) const;

    bool isOnScreen = false;           // from `ShowGesture` to the end of the fade-out
    bool isOnFadeOut = false;          // during the fade-out
    Event<> OnFinishedPlay;            // once a cycle, as its fade-out begins
    Event<> OutsideOnFadeOutFinished;  // before a destruction that follows it

    std::vector<ScaleTextureData> ScaleList;
    std::vector<FadeWidgetData> FadeList;
    std::vector<MoveTransfomData> MoveList;
    std::vector<MoveTransfomToTransformData> MoveToTransformList;

protected:
    /// Each kind's per-frame step calls this first: the four lists, in scaled time, so the hands stand while the game
    /// is paused.
    void OnFrame() override;

private:
    void UpdateScaleWidget();
    void UpdateFadeWidget();
    void UpdateMoveObject();
    void UpdateMoveObjectToTransform();

    // The record that each list's walk is at, or -1 between walks. A record taken out before it moves back by one, so
    // that the walk neither skips one nor advances one twice.
    int scaleCursor = -1;
    int fadeCursor = -1;
    int moveCursor = -1;
    int moveToTransformCursor = -1;
};
