#pragma once

#include "game/ui/framework/tutorial/tutorial_gesture.h"

class ImageWidget;
class Sprite;
class UIFollowTarget;

/// What every hand shares: the widget on its root that fades it in and out, the hold after the gesture, and the
/// close. The hold ends in a fade-out and then `OnFinishedPlay`.
class FadingGesture : public TutorialGesture {
public:
    static void Describe(Type<FadingGesture>& type);

    /// From full alpha back to the alpha it started with; a second close during the fade starts no new one.
    void CloseGesture(bool destroy) override;

    float fadeDuration = 1;    // seconds
    float delayToFadeOut = 1;  // seconds held after the gesture

    Ref<Widget> container;          // the widget on the hint's root
    float containerStartAlpha = 0;  // until it is recorded, a fade-in starts from nothing
    bool delay = false;             // holding
    float delayTime = 0;            // seconds held
    bool destroyOnFadeOut = false;

protected:
    void OnCreate() override;
    /// The four tween lists, the kind's own step, then the hold.
    void OnFrame() override;

    virtual void AdvanceGesture() {}
    /// Parry and lock also take the hand away as it fades.
    virtual void OnFadeOutStarted() {}
    void FadeIn(Callback<void()> onFinish);
    void OnFadeOutFinish();

private:
    void Hold();
};

/// A stroke across the screen: the hand slides from where it stands to `handEndPosition`, and its trail fills behind
/// it.
class SwipeGestureComponent : public FadingGesture {
public:
    static void Describe(Type<SwipeGestureComponent>& type);

    SwipeGestureComponent() { delayToFadeOut = 0.5f; }

    void ShowGesture(Ref<Transform> target) override;
    void PlayGesture() override;
    void ResetGesture() override;

    Ref<Widget> hand;
    Ref<Transform> handEndPosition;
    float handMovementDuration = 0.6f;  // seconds
    Ref<ImageWidget> handTrail;         // drawn as far as the hand has come

    Vec3 handStartPosition;  // in the world, taken on the first frame
    bool moveHand = false;
    float moveHandTime = 0;

private:
    void OnStart() override;
    void AdvanceGesture() override;
    void OnFadeInFinish() { PlayGesture(); }
};

/// A tap on something in the scene: the hand flies to the point of the screen over the target and presses.
class LockGestureComponent : public FadingGesture {
public:
    static void Describe(Type<LockGestureComponent>& type);

    /// The follower takes the target; a hint without one goes to where the follower stands.
    void ShowGesture(Ref<Transform> target) override;
    void PlayGesture() override;
    void ResetGesture() override;

    Ref<Widget> handTexture;
    Vec2 handEndSize;                           // pressed
    float handMovementSpeed = 3;                // world units per second
    Ref<UIFollowTarget> handMoveInEndPosition;  // kept over the target
    Ref<Transform> handMoveOutEndPosition;      // where the hand leaves to as it fades
    float handAnimationDuration = 0.25f;        // of a press, and of a release

    Vec2 handStartSize;
    Vec3 handStartPosition;  // local

protected:
    void OnCreate() override;
    virtual void OnHandScaleDownFinish();

private:
    void OnFadeOutStarted() override;
    void OnMoveHandFinish() { PlayGesture(); }
    void OnHandScaleUpFinish() { delay = true; }
};

/// The lock's tap, on the parry icon, which turns to its success as the hand presses.
class ParryGestureComponent : public LockGestureComponent {
public:
    static void Describe(Type<ParryGestureComponent>& type);

    void ResetGesture() override;

    Ref<Sprite> parrySprite;
    std::string parrySucessSpriteName;
    std::string parryStartSpriteName;

private:
    void OnCreate() override;
    void OnHandScaleDownFinish() override;
};

/// A hand held down on the hero while rings spread from under it. It stays pressed until it has faded.
class BlockGestureComponent : public FadingGesture {
public:
    static void Describe(Type<BlockGestureComponent>& type);

    void ShowGesture(Ref<Transform> target) override;
    void PlayGesture() override;
    void ResetGesture() override;

    Ref<Widget> handTexture;
    Vec2 handEndSize;
    float handAnimationDuration = 0.25f;
    std::vector<Ref<Widget>> touchMarkTexture;  // without one, the hold never begins
    Vec2 touchMarkEndSize;
    float touchMarkAnimationDuration = 0.8f;

    Vec2 handStartSize;
    Vec2 touchMarkStartSize;  // of the first mark

private:
    void OnStart() override;
    void OnFadeInFinish() { PlayGesture(); }
    void OnScaleTouchMarkFinish() { delay = true; }
};

/// A double tap: the hand comes to its place and taps twice, a ring growing and fading under each tap.
class DodgeGestureComponent : public FadingGesture {
public:
    static void Describe(Type<DodgeGestureComponent>& type);

    void ShowGesture(Ref<Transform> target) override;
    void PlayGesture() override;
    void ResetGesture() override;

    Ref<Widget> handTexture;
    Vec2 handEndSize;
    float handMovementDuration = 0.4f;
    Ref<Transform> handEndPosition;
    float handAnimationDuration = 0.15f;        // the first press
    float secondHandAnimationDuration = 0.12f;  // both lifts and the second press
    Ref<Widget> touchMarkTexture;
    Vec2 touchMarkEndSize;
    float touchMarkAnimationDuration = 0.15f;
    float secondTouchMarkAnimationDuration = 0.12f;

    Vec2 handStartSize;
    Vec3 handStartPosition;  // local
    Vec2 touchMarkStartSize;
    int touchCounter = 0;

private:
    void OnStart() override;
    void OnFadeInFinish() { PlayGesture(); }
    void OnMoveHandFinish();
    void OnHandScaleDownFinish();
    void OnHandScaleUpFinish();
    void OnFadeOutTouchMarkFinish();
};
