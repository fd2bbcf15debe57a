/*
 * Runs the life of an interaction and keeps the HUD icon in step with it. An interactor is set,
 * the approach rule is tested against it, and then play, free and end each change the state and
 * raise their event for the listeners beside this component. Ending also releases the interactor.
 * The icon is worked out afresh each frame from the player's distance and the object's state, so
 * no event has to show or hide it.
 */
#include "game/level_objects/smart_objects/smart_object.h"

#include "game/characters/controllers/player_controller.h"
#include "game/core/game_manager.h"
#include "game/input_camera/camera/camera_controller.h"
#include "game/input_camera/input/tap_receiver.h"
#include "game/level_objects/smart_objects/smart_objects_interactor.h"
#include "game/ui/framework/hud/hud_icons.h"
#include "game/ui/framework/hud/hud_manager.h"

namespace SmartObjects {

void SmartObject::Describe(Type<SmartObject>& type) {
    type.Field("approachingTransform", &SmartObject::approachingTransform);
    type.Field("tapReceiver", &SmartObject::tapReceiver);
    type.Field("needOrientationOnApproaching", &SmartObject::needOrientationOnApproaching);
    type.Field("orientateApproachTransfTowardsInteractor", &SmartObject::orientateApproachTransfTowardsInteractor);
    type.Field("directionAngleThreshold", &SmartObject::directionAngleThreshold);
    type.Field("sqrDistanceThreshold", &SmartObject::sqrDistanceThreshold);
    type.Field("cameraLookAtHeightOffset", &SmartObject::cameraLookAtHeightOffset);
    type.Field("disableAfterOneInteraction", &SmartObject::disableAfterOneInteraction);
    type.Field("useInteractionIcon", &SmartObject::useInteractionIcon);
    type.Field("spriteName", &SmartObject::spriteName);
    type.Field("spriteActionButton", &SmartObject::spriteActionButton);
    type.Field("iconPivot", &SmartObject::iconPivot);
    type.Field("distanceToAllowIconShow", &SmartObject::distanceToAllowIconShow);
    type.Operation("PlayInteraction", &SmartObject::PlayInteraction);
    type.Operation("FreeInteraction", &SmartObject::FreeInteraction);
    type.Operation("EndInteraction", &SmartObject::EndInteraction);
    type.Operation("SetInteractionIconSprite", &SmartObject::SetInteractionIconSprite);
    type.Operation("SetActionButtonInteractionIconSprite", &SmartObject::SetActionButtonInteractionIconSprite);
}

void SmartObject::OnCreate() {
    if (!approachingTransform) approachingTransform = GetTransform();
    if (!tapReceiver) tapReceiver = GetComponentInChildren<TapReceiver>(Search::IncludeInactive);
    // Measured once, so later turns of the approach point keep this radius. It is 0 when the
    // object serves as its own approach point.
    distFromApproachTransform = Distance(GetTransform().Position(), approachingTransform->Position());
    if (!useInteractionIcon) return;
    if (const Ref<HudManager> hud = HudManager::instance) uiSmartObjectIcon = hud->CreateUiSmartObjectIcon();
    if (uiSmartObjectIcon) {
        uiSmartObjectIcon->SetSprite(spriteName);
        Log::Info("[SmartObject] Icon sprite {} on {}", spriteName, GetName());
        uiSmartObjectIcon->SetSprite(spriteActionButton);
        uiSmartObjectIcon->SetTargetToFollow(iconPivot ? iconPivot : Ref<Transform>(GetTransform()));
        uiSmartObjectIcon->ChangeToNormal();
        uiSmartObjectIcon->Hide();
    }
    // Squared once so that the frame can compare squared distances: 12 units become 144.
    sqrDistanceToAllowIconShow = distanceToAllowIconShow * distanceToAllowIconShow;
}

void SmartObject::OnStart() {
    playerController = PlayerController::instance;
}

void SmartObject::OnFrame() {
    // Comes before the icon check, because objects without an icon need their approach point
    // turned too.
    if (interactor && orientateApproachTransfTowardsInteractor) OrientateApproachTowardsInteractor();
    if (!useInteractionIcon) return;
    if (playerController) {
        reachedSqrDistanceToShowIcon =
            SqrDistance(playerController->GetTransform().Position(), GetTransform().Position()) <
            static_cast<float>(sqrDistanceToAllowIconShow);
    }
    RefreshIcon();
}

void SmartObject::OnDisable() {
    // The frame no longer runs, so the icon is put away here.
    RefreshIcon();
}

void SmartObject::OnDestroy() {
    // The icon was created through the HUD manager, so it has to be destroyed along with the
    // object it follows.
    if (uiSmartObjectIcon) Destroy(uiSmartObjectIcon->GetObject());
}

// Puts the approach point on the interactor's side, facing the object. With a radius of 2 and the
// interactor 5 units away along +x, the point lands at center + (2, 0, 0) and looks along -x.
// Height is dropped, so the point stays level with the object's center.
void SmartObject::OrientateApproachTowardsInteractor() const {
    const Vec3 center = GetTransform().Position();
    Vec3 toInteractor = interactor->GetTransform().Position() - center;
    toInteractor.y = 0;
    toInteractor = Normalized(toInteractor);
    // An interactor straight above or below gives no direction, so the last pose is kept.
    if (SqrLength(toInteractor) == 0) return;
    approachingTransform->SetPose(center + toInteractor * distFromApproachTransform, LookRotation(-toInteractor));
}

bool SmartObject::MustHideIcon() const {
    return GameManager::GetGameplayState() != GameplayState::NORMAL || !reachedSqrDistanceToShowIcon || isInteracting ||
           !IsInteractionEnabled() || !GetObject().IsActiveInHierarchy() || !IsEnabled() || !tapReceiver ||
           !tapReceiver->smartObject;
}

void SmartObject::RefreshIcon() {
    if (!uiSmartObjectIcon) return;
    const bool hide = MustHideIcon();
    if (uiSmartObjectIcon->IsShowing() && hide) {
        uiSmartObjectIcon->Hide();
    } else if (!uiSmartObjectIcon->IsShowing() && !hide) {
        uiSmartObjectIcon->Show();
    }
}

bool SmartObject::IsInteractionEnabled() const {
    return IsActiveAndEnabled() && (!IsInteractionEnabledTest || IsInteractionEnabledTest());
}

// The interactor is stored before the event, so listeners can already read it.
void SmartObject::SetInteractor(Ref<SmartObjectsInteractor> newInteractor) {
    interactor = newInteractor;
    OnInteractorSet();
    if (uiSmartObjectIcon) uiSmartObjectIcon->ChangeToActive();
}

void SmartObject::CleanInteractor(Ref<SmartObjectsInteractor> reference) {
    if (!interactor || reference != interactor) return;
    interactor = {};
    OnInteractorCleaned();
    if (uiSmartObjectIcon) uiSmartObjectIcon->ChangeToNormal();
}

// Both limits are strict, so a threshold of 0 can never be met. The distance limit is squared:
// 0.25 means within half a unit.
bool SmartObject::IsApproachingRuleSatisfied() const {
    if (!interactor) return false;
    const Transform& hero = interactor->GetTransform();
    if (SqrDistance(hero.Position(), approachingTransform->Position()) >= sqrDistanceThreshold) return false;
    return Angle(hero.Forward(), approachingTransform->Forward()) < directionAngleThreshold;
}

void SmartObject::PlayInteraction() {
    if (!IsInteractionEnabled() || isInteracting) return;
    // The flags change before the event, so a listener that plays again is refused, and one that
    // ends at once leaves the final state in place.
    isInteracting = true;
    isInteractionFree = false;
    if (const Ref<CameraController> camera = CameraController::instance) camera->OnPlayerInteraction();
    OnPlayInteraction();
}

// Leaves `isInteracting` set, so the object refuses another play until the interaction ends.
void SmartObject::FreeInteraction() {
    isInteractionFree = true;
    OnFreeInteraction();
}

void SmartObject::EndInteraction() {
    isInteracting = false;
    if (uiSmartObjectIcon) uiSmartObjectIcon->ChangeToNormal();
    OnEndInteraction();
    // Released only after the end event, so its listeners can still ask who was interacting. If
    // the interactor has already gone, this does nothing, which is why the icon is reset
    // separately above.
    CleanInteractor(interactor);
    // Comes last, once the listeners have run and the interactor is released; from then on
    // `IsInteractionEnabled` refuses further plays until the component is enabled again.
    if (disableAfterOneInteraction) SetEnabled(false);
}

Vec3 SmartObject::GetCameraLookAtPoint() const {
    return GetTransform().Position() + WORLD_UP * cameraLookAtHeightOffset;
}

void SmartObject::SetInteractionIconSprite(std::string_view sprite) {
    if (!useInteractionIcon) {
        Log::Warning("{}", ICON_NOT_USED_WARNING);
        return;
    }
    if (!uiSmartObjectIcon) {
        Log::Error("{}", ICON_MISSING_ERROR);
        return;
    }
    uiSmartObjectIcon->SetSprite(sprite);
}

}  // namespace SmartObjects
