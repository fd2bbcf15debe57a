/*
 * Plays the hand hints of the tutorial as chains of tweens, each step starting the next through
 * its completion callback. ShowGesture starts the fade-in, PlayGesture the movement, and the last
 * step of a kind sets delay, which is the signal for the shared hold to count down, close the hand
 * and report the end. The kinds record their starting sizes and places once, and ResetGesture puts
 * these back. A cycle should start from a reset hand, because some counters and sprites are
 * restored only there.
 */
#include "game/ui/framework/tutorial/gesture_components.h"

#include "engine/ui/image_widget.h"
#include "engine/ui/sprite.h"
#include "game/ui/framework/screen_followers.h"

// What every hand shares.

void FadingGesture::Describe(Type<FadingGesture>& type) {
    type.Field("fadeDuration", &FadingGesture::fadeDuration);
    type.Field("delayToFadeOut", &FadingGesture::delayToFadeOut);
}

// Runs before the kinds record their start alpha, which they read through container.
void FadingGesture::OnCreate() {
    container = GetComponent<Widget>();
}

// Hold comes last, so a gesture that ends in this frame has the frame's time counted towards its
// hold already.
void FadingGesture::OnFrame() {
    TutorialGesture::OnFrame();
    AdvanceGesture();
    Hold();
}

// With onFinish empty the fade-in triggers nothing; the lock uses that, as its press waits for the
// flight instead.
void FadingGesture::FadeIn(Callback<void()> onFinish) {
    FadeWidget(container, containerStartAlpha, 1, fadeDuration, std::move(onFinish));
}

void FadingGesture::Hold() {
    if (!delay) return;
    delayTime += Time::Delta();
    if (delayTime < delayToFadeOut) return;
    // Both are cleared before the close, so the hold fires once and the next one counts from zero.
    delayTime = 0;
    delay = false;
    // The fade-out is already running when listeners hear OnFinishedPlay. One that answers with
    // CloseGesture(true) therefore starts no second fade and only asks for the destruction at its
    // end.
    CloseGesture(false);
    OnFinishedPlay();
}

void FadingGesture::CloseGesture(bool destroy) {
    if (isOnScreen && !isOnFadeOut) {
        // It replaces a fade-in that is still running, whose completion is then never heard.
        FadeWidget(container, 1, containerStartAlpha, fadeDuration, {this, &FadingGesture::OnFadeOutFinish});
        // Set before the hook runs, so a close made from inside it would not start the fade again.
        isOnFadeOut = true;
        OnFadeOutStarted();
    }
    // Stands outside the test above, so a close during the fade can still change what happens at
    // its end: the last call decides.
    destroyOnFadeOut = destroy;
    if (!isOnScreen && destroy) Destroy(GetObject());
}

void FadingGesture::OnFadeOutFinish() {
    // The flags are cleared before the event, so its listeners find the hand at rest.
    // destroyOnFadeOut is read only after they have run.
    isOnScreen = false;
    isOnFadeOut = false;
    OutsideOnFadeOutFinished();
    if (destroyOnFadeOut) Destroy(GetObject());
}

// Swipe.

void SwipeGestureComponent::Describe(Type<SwipeGestureComponent>& type) {
    type.Base<FadingGesture>();
    type.Field("hand", &SwipeGestureComponent::hand).Required();
    type.Field("handEndPosition", &SwipeGestureComponent::handEndPosition).Required();
    type.Field("handMovementDuration", &SwipeGestureComponent::handMovementDuration);
    type.Field("handTrail", &SwipeGestureComponent::handTrail).Required();
}

void SwipeGestureComponent::OnStart() {
    containerStartAlpha = container->Alpha();
    handStartPosition = hand->GetTransform().Position();
}

void SwipeGestureComponent::ShowGesture(Ref<Transform> /*target*/) {
    // This only queues the fade; its completion comes from a later walk of the fade list, by which
    // time isOnScreen is set.
    FadeIn({this, &SwipeGestureComponent::OnFadeInFinish});
    isOnScreen = true;
}

void SwipeGestureComponent::PlayGesture() {
    moveHand = true;
}

// Moves the hand by its own timer instead of a tween, so that hand and trail share one ratio. The
// end position is read at each step, so an end that moves is followed, while the start stays as
// recorded.
void SwipeGestureComponent::AdvanceGesture() {
    if (!moveHand) return;
    moveHandTime += Time::Delta();
    // A duration of zero gives 1 without dividing, and the stroke then ends on its first step.
    const float ratio = handMovementDuration > 0 ? moveHandTime / handMovementDuration : 1.0f;
    hand->GetTransform().SetPosition(Lerp(handStartPosition, handEndPosition->Position(), ratio));
    // The last step usually overshoots: 0.66 s of 0.6 s is a ratio of 1.1, and the fill is held at
    // 1.
    handTrail->fillAmount = Clamp01(ratio);
    if (moveHandTime < handMovementDuration) return;
    moveHand = false;
    moveHandTime = 0;
    delay = true;
}

void SwipeGestureComponent::ResetGesture() {
    hand->GetTransform().SetPosition(handStartPosition);
    handTrail->fillAmount = 0;
    container->SetAlpha(0);
    // A fade-in stopped here never calls OnFadeInFinish, so it cannot start the stroke after the
    // reset.
    StopFadeWidget(container);
}

// Lock, and parry after it.

void LockGestureComponent::Describe(Type<LockGestureComponent>& type) {
    type.Base<FadingGesture>();
    type.Field("handTexture", &LockGestureComponent::handTexture).Required();
    type.Field("handEndSize", &LockGestureComponent::handEndSize);
    type.Field("handMovementSpeed", &LockGestureComponent::handMovementSpeed);
    type.Field("handMoveInEndPosition", &LockGestureComponent::handMoveInEndPosition).Required();
    type.Field("handMoveOutEndPosition", &LockGestureComponent::handMoveOutEndPosition).Required();
    type.Field("handAnimationDuration", &LockGestureComponent::handAnimationDuration);
}

void LockGestureComponent::OnCreate() {
    // The base goes first: it fills container, which the next line reads.
    FadingGesture::OnCreate();
    containerStartAlpha = container->Alpha();
    handStartSize = handTexture->Size();
    handStartPosition = handTexture->GetTransform().LocalPosition();
}

void LockGestureComponent::ShowGesture(Ref<Transform> target) {
    handMoveInEndPosition->SetTarget(target);
    isOnScreen = true;
    // Fade and flight run side by side, and only the arrival leads to the press. With the
    // defaults, a target 6 units away and at rest takes 2 s at speed 3, while the fade takes 1 s.
    FadeIn({});
    MoveTransformToTransform(handTexture->GetTransform(), handMoveInEndPosition->GetTransform(), handMovementSpeed,
                             {this, &LockGestureComponent::OnMoveHandFinish});
}

void LockGestureComponent::PlayGesture() {
    // Press and release last handAnimationDuration each, so by default the hold begins about 0.5 s
    // after the arrival. The callback names a virtual method, so on a parry hand it reaches the
    // override.
    ScaleWidget(handTexture, handStartSize, handEndSize, handAnimationDuration,
                {this, &LockGestureComponent::OnHandScaleDownFinish});
}

void LockGestureComponent::OnHandScaleDownFinish() {
    ScaleWidget(handTexture, handEndSize, handStartSize, handAnimationDuration,
                {this, &LockGestureComponent::OnHandScaleUpFinish});
}

void LockGestureComponent::OnFadeOutStarted() {
    // The flight to the target goes on: a hand that arrives after this still presses.
    Transform& hand = handTexture->GetTransform();
    // Takes as long as the fade, starting from wherever the hand is now. Both ends are local
    // positions, so the exit point has to lie in the same parent space as the hand.
    MoveTransform(hand, hand.LocalPosition(), handMoveOutEndPosition->LocalPosition(), fadeDuration, {});
}

void LockGestureComponent::ResetGesture() {
    delay = false;
    delayTime = 0;
    handTexture->GetTransform().SetLocalPosition(handStartPosition);
    handTexture->SetSize(handStartSize);
    container->SetAlpha(0);
    // Stopping drops the callback too, so a press cut short does not go on to its release.
    StopScaleWidget(handTexture);
    StopFadeWidget(container);
    StopMoveTransform(handTexture->GetTransform());
}

void ParryGestureComponent::Describe(Type<ParryGestureComponent>& type) {
    type.Base<LockGestureComponent>();
    type.Field("parrySprite", &ParryGestureComponent::parrySprite).Required();
    type.Field("parrySucessSpriteName", &ParryGestureComponent::parrySucessSpriteName);
}

void ParryGestureComponent::OnCreate() {
    LockGestureComponent::OnCreate();
    // Recorded at creation, before a press can replace the name; ResetGesture depends on it.
    parryStartSpriteName = parrySprite->spriteName;
}

// The icon changes at the deepest point of the press, and the base then starts the release.
void ParryGestureComponent::OnHandScaleDownFinish() {
    parrySprite->spriteName = parrySucessSpriteName;
    LockGestureComponent::OnHandScaleDownFinish();
}

void ParryGestureComponent::ResetGesture() {
    LockGestureComponent::ResetGesture();
    parrySprite->spriteName = parryStartSpriteName;
}

// Block.

void BlockGestureComponent::Describe(Type<BlockGestureComponent>& type) {
    type.Base<FadingGesture>();
    type.Field("handTexture", &BlockGestureComponent::handTexture).Required();
    type.Field("handEndSize", &BlockGestureComponent::handEndSize);
    type.Field("handAnimationDuration", &BlockGestureComponent::handAnimationDuration);
    type.Field("touchMarkTexture", &BlockGestureComponent::touchMarkTexture);
    type.Field("touchMarkEndSize", &BlockGestureComponent::touchMarkEndSize);
    type.Field("touchMarkAnimationDuration", &BlockGestureComponent::touchMarkAnimationDuration);
}

void BlockGestureComponent::OnStart() {
    containerStartAlpha = container->Alpha();
    handStartSize = handTexture->Size();
    // The first mark's size stands for all of them, both as the start of the spread and in the
    // reset.
    if (!touchMarkTexture.empty()) touchMarkStartSize = touchMarkTexture.front()->Size();
}

void BlockGestureComponent::ShowGesture(Ref<Transform> /*target*/) {
    FadeIn({this, &BlockGestureComponent::OnFadeInFinish});
    isOnScreen = true;
}

void BlockGestureComponent::PlayGesture() {
    // The hand has no callback, and nothing releases it. By default it is down after 0.25 s, and
    // the marks end the gesture at 0.8 s.
    ScaleWidget(handTexture, handStartSize, handEndSize, handAnimationDuration, {});
    for (const Ref<Widget>& mark : touchMarkTexture) {
        // Each mark reports its end. They start together with one duration, so they finish in the
        // same walk, and setting delay again changes nothing.
        ScaleWidget(mark, touchMarkStartSize, touchMarkEndSize, touchMarkAnimationDuration,
                    {this, &BlockGestureComponent::OnScaleTouchMarkFinish});
    }
}

void BlockGestureComponent::ResetGesture() {
    container->SetAlpha(0);
    StopFadeWidget(container);
    // No tween brings the hand back to its first size, so the reset has to.
    handTexture->SetSize(handStartSize);
    StopScaleWidget(handTexture);
    for (const Ref<Widget>& mark : touchMarkTexture) {
        mark->SetSize(touchMarkStartSize);
        StopScaleWidget(mark);
    }
}

// Dodge.

void DodgeGestureComponent::Describe(Type<DodgeGestureComponent>& type) {
    type.Base<FadingGesture>();
    type.Field("handTexture", &DodgeGestureComponent::handTexture).Required();
    type.Field("handEndSize", &DodgeGestureComponent::handEndSize);
    type.Field("handMovementDuration", &DodgeGestureComponent::handMovementDuration);
    type.Field("handEndPosition", &DodgeGestureComponent::handEndPosition).Required();
    type.Field("handAnimationDuration", &DodgeGestureComponent::handAnimationDuration);
    type.Field("secondHandAnimationDuration", &DodgeGestureComponent::secondHandAnimationDuration);
    type.Field("touchMarkTexture", &DodgeGestureComponent::touchMarkTexture).Required();
    type.Field("touchMarkEndSize", &DodgeGestureComponent::touchMarkEndSize);
    type.Field("touchMarkAnimationDuration", &DodgeGestureComponent::touchMarkAnimationDuration);
    type.Field("secondTouchMarkAnimationDuration", &DodgeGestureComponent::secondTouchMarkAnimationDuration);
}

void DodgeGestureComponent::OnStart() {
    containerStartAlpha = container->Alpha();
    handStartSize = handTexture->Size();
    handStartPosition = handTexture->GetTransform().LocalPosition();
    if (touchMarkTexture) touchMarkStartSize = touchMarkTexture->Size();
}

void DodgeGestureComponent::ShowGesture(Ref<Transform> /*target*/) {
    isOnScreen = true;
    FadeIn({this, &DodgeGestureComponent::OnFadeInFinish});
}

void DodgeGestureComponent::PlayGesture() {
    MoveTransform(handTexture->GetTransform(), handStartPosition, handEndPosition->LocalPosition(),
                  handMovementDuration, {this, &DodgeGestureComponent::OnMoveHandFinish});
}

// The hand carries the chain from here on; the ring's growth has no callback and merely runs
// beside it.
void DodgeGestureComponent::OnMoveHandFinish() {
    ScaleWidget(handTexture, handStartSize, handEndSize, handAnimationDuration,
                {this, &DodgeGestureComponent::OnHandScaleDownFinish});
    ScaleWidget(touchMarkTexture, touchMarkStartSize, touchMarkEndSize, touchMarkAnimationDuration, {});
}

void DodgeGestureComponent::OnHandScaleDownFinish() {
    // Counts taps as they land, so OnHandScaleUpFinish sees 1 after the first lift and 2 after the
    // second.
    ++touchCounter;
    ScaleWidget(handTexture, handEndSize, handStartSize, secondHandAnimationDuration,
                {this, &DodgeGestureComponent::OnHandScaleUpFinish});
    FadeWidget(touchMarkTexture, 1, 0, secondTouchMarkAnimationDuration,
               {this, &DodgeGestureComponent::OnFadeOutTouchMarkFinish});
}

void DodgeGestureComponent::OnHandScaleUpFinish() {
    // On 1 the second tap starts, on 2 the hold. By default press, lift, press and lift take 0.15
    // + 0.12 + 0.12 + 0.12 = 0.51 s.
    if (touchCounter > 1) {
        delay = true;
        return;
    }
    ScaleWidget(handTexture, handStartSize, handEndSize, secondHandAnimationDuration,
                {this, &DodgeGestureComponent::OnHandScaleDownFinish});
    ScaleWidget(touchMarkTexture, touchMarkStartSize, touchMarkEndSize, secondTouchMarkAnimationDuration, {});
}

// Makes the ring visible again at its first size for the next tap. If the second growth has
// already taken a step in this frame, the size set here lasts only until its next step, since the
// tween keeps its own time.
void DodgeGestureComponent::OnFadeOutTouchMarkFinish() {
    touchMarkTexture->SetAlpha(1);
    touchMarkTexture->SetSize(touchMarkStartSize);
}

void DodgeGestureComponent::ResetGesture() {
    delay = false;
    delayTime = 0;
    // Cleared only here: without a reset the count would go from 2 to 3 in the next cycle, which
    // would then end after a single tap.
    touchCounter = 0;
    handTexture->GetTransform().SetLocalPosition(handStartPosition);
    handTexture->SetSize(handStartSize);
    touchMarkTexture->SetSize(touchMarkStartSize);
    touchMarkTexture->SetAlpha(1);
    container->SetAlpha(0);
    StopScaleWidget(handTexture);
    StopScaleWidget(touchMarkTexture);
    StopFadeWidget(container);
    // The ring's fade is a record apart from the container's. Left running, it would go on
    // lowering the alpha just restored.
    StopFadeWidget(touchMarkTexture);
    StopMoveTransform(handTexture->GetTransform());
}
