#pragma once

#include <string>

#include "engine/core.h"

class PlayerController;
class TapReceiver;
class UISmartObjectIcon;

namespace SmartObjects {

class SmartObjectsInteractor;

/// Something the hero walks up to and uses. It holds the point he walks to and the rule that says he has arrived, an
/// optional icon over it in the HUD, and the events of an interaction. What the object does is a second component
/// beside it (a kind), which listens to those events and ends the interaction when its work is done.
class SmartObject : public Component {
public:
    static constexpr std::string_view ICON_NOT_USED_WARNING =
        "[SmartObject] Can't set icon sprite because it's not used on this smart object.";
    static constexpr std::string_view ICON_MISSING_ERROR =
        "[SmartObject] uiSmartObjectIcon is null when it's needed to be used.";

    static void Describe(Type<SmartObject>& type);

    /// Active, enabled, and allowed by the kind's test when there is one.
    bool IsInteractionEnabled() const;
    void SetInteractor(Ref<SmartObjectsInteractor> newInteractor);
    /// Only the current interactor can release the object.
    void CleanInteractor(Ref<SmartObjectsInteractor> reference);
    Ref<SmartObjectsInteractor> GetInteractor() const { return interactor; }
    Ref<Transform> GetApproachTransform() const { return approachingTransform; }
    bool NeedOrientationOnApproaching() const { return needOrientationOnApproaching; }
    bool IsInteracting() const { return isInteracting; }
    bool IsInteractionFree() const { return isInteractionFree; }
    /// Near enough to the approach point and facing its way. The facing counts even without
    /// `needOrientationOnApproaching`.
    bool IsApproachingRuleSatisfied() const;
    /// Refused while disabled or already interacting.
    void PlayInteraction();
    void FreeInteraction();
    void EndInteraction();
    Vec3 GetCameraLookAtPoint() const;
    void SetInteractionIconSprite(std::string_view sprite);
    void SetActionButtonInteractionIconSprite(std::string_view sprite) { SetInteractionIconSprite(sprite); }

    Event<> OnPlayInteraction;
    Event<> OnFreeInteraction;
    Event<> OnEndInteraction;
    Event<> OnInteractorSet;
    Event<> OnInteractorCleaned;
    Callback<bool()> IsInteractionEnabledTest;  // the kind's; a new one replaces the last

    Ref<Transform> approachingTransform;  // its own when the scene gives none
    Ref<TapReceiver> tapReceiver;         // the first on it or below it when the scene gives none
    bool needOrientationOnApproaching = false;
    bool orientateApproachTransfTowardsInteractor = false;
    float directionAngleThreshold = 0;  // degrees
    float sqrDistanceThreshold = 0;     // squared units
    float cameraLookAtHeightOffset = 1.3f;
    bool disableAfterOneInteraction = false;
    bool useInteractionIcon = false;
    std::string spriteName;
    std::string spriteActionButton;  // laid over spriteName when an atlas holds it
    Ref<Transform> iconPivot;
    int distanceToAllowIconShow = 12;  // units

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OrientateApproachTowardsInteractor() const;
    bool MustHideIcon() const;
    void RefreshIcon();

    Ref<SmartObjectsInteractor> interactor;
    bool isInteracting = false;
    bool isInteractionFree = false;
    Ref<UISmartObjectIcon> uiSmartObjectIcon;
    bool reachedSqrDistanceToShowIcon = false;
    float distFromApproachTransform = 0;  // measured at creation
    Ref<PlayerController> playerController;
    int sqrDistanceToAllowIconShow = 0;
};

}  // namespace SmartObjects
