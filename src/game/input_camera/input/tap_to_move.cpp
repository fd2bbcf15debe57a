// What a single tap of the touch listener makes the hero do.

#include "engine/physics/physics.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/core/kavrel_collision.h"
#include "game/core/tags.h"
#include "game/input_camera/camera/camera_controller.h"
#include "game/input_camera/input/input_manager.h"
#include "game/input_camera/input/tap_receiver.h"
#include "game/input_camera/input/tap_target_indicator.h"
#include "game/input_camera/input/touch_move_listener.h"
#include "game/items/items_collector.h"
#include "game/level_objects/pickups/dumb_collectable_item_component.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/level_objects/smart_objects/smart_objects_interactor.h"
#include "game/ui/framework/hud/hud_manager.h"

// Casts one ray and sorts what it hits by tag. The first matching branch wins, so the order of the
// tests decides what an object with several tags does. A tap that hits nothing has no effect.
void TouchMoveListener::VerifySingleTapToWalkOrInteract(const Gesture& gesture) {
    LayerMask layers = KavrelCollision::TappableLayers;
    // In a combat animation the hero's own layer is left out, so a tap on him goes through to what
    // stands behind, such as an enemy.
    if (!IsHeroInCombatAnimation()) layers = layers | KavrelCollision::PlayerLayer;
    const std::optional<CastHit> hit = CastRaycast(gesture, layers);
    if (!hit) return;
    const SceneObject& object = hit->GetObject();

    if (HasTag(object, Tags::Ground)) {
        if (InputManager::instance && InputManager::instance->touchForMovementOn && CanPlayerReponseToInput()) {
            WalkTo(hit->point, {}, {});
        }
    } else if (HasTag(object, Tags::Enemy) || HasTag(object, Tags::HardObject)) {
        LockAndParry(gesture, *hit);
    } else if (HasTag(object, Tags::Player)) {
        std::optional<CastHit> smartObjectHit;
        // The hero may cover a smart object, so a second cast looks through him. The first hit
        // tagged as a smart object is taken and the rest are ignored.
        for (const CastHit& under : CastRaycastAll(gesture, KavrelCollision::ClickableInvisibleLayer)) {
            if (HasTag(under.GetObject(), Tags::SmartObject)) {
                smartObjectHit = under;
                break;
            }
        }
        if (!smartObjectHit) {
            if (CanPlayerReponseToInput() && playerController->HasLongRangeWeaponAvailable() &&
                touchMovementState != TouchMovementState::AimingBow && !IsHeroInCombatAnimation()) {
                // The finger is already up here, so the state stays at AimingBow until a later
                // touch: holding that touch aims, and its release shoots or puts the bow away.
                SetState(TouchMovementState::AimingBow);
                playerController->StartLongRangePreparation();
            }
        } else if (CanPlayerReponseToInput()) {
            WalkTo(hit->point, {},
                   ValidateSmartObjectToHappenOnTap(smartObjectHit->GetObject().GetComponent<TapReceiver>()));
        }
    } else if (HasTag(object, Tags::SmartObject)) {
        if (CanPlayerReponseToInput()) {
            // An object that fails the validation comes back empty, and the tap then turns into a
            // plain walk to the hit point.
            WalkTo(hit->point, {}, ValidateSmartObjectToHappenOnTap(object.GetComponent<TapReceiver>()));
        }
    } else if (const Ref<DumbCollectableItemComponent> item = object.GetComponent<DumbCollectableItemComponent>();
               item && HasTag(object, Tags::DumbCollectableItem)) {
        // Both the component and the tag are needed. An item without the tag falls through to the
        // last branch and is only walked to.
        if (CanPlayerReponseToInput()) WalkTo(hit->point, item, {});
    } else if (CanPlayerReponseToInput()) {
        WalkTo(hit->point, {}, {});
    }
}

void TouchMoveListener::WalkTo(Vec3 point, Ref<DumbCollectableItemComponent> item,
                               Ref<SmartObjects::SmartObject> smartObject) {
    // The gate is asked again here because this is the one place that enters MovingToTapTarget. In
    // Restricted the tap is dropped before the state is touched.
    if (touchMovementState == TouchMovementState::Restricted || !CanPlayerReponseToInput()) return;
    SetState(TouchMovementState::MovingToTapTarget);
    ExecuteMoveOnTap(point, item, smartObject);
}

void TouchMoveListener::LockAndParry(const Gesture& gesture, const CastHit& hit) {
    // The distance limit holds only on the third-person camera. On another camera, or without a
    // camera controller, a distant enemy can still be tapped.
    if (hit.distance >= maxDistanceCamEnemyToLockTarget && cameraController &&
        cameraController->IsOnThirdPersonCamera()) {
        return;
    }
    const Ref<TapReceiver> receiver = DeduceCharacterTapped(gesture, hit);
    const Ref<PlayerComponent> hero = playerController->getPlayerComponent();
    if (!hero) {
        Log::Error("[TouchMoveListener] PlayerController given does not have PlayerComponent attached to it.");
        return;
    }
    if (!receiver) {
        Log::Error("[TouchMoveListener] Could not find CharacterInputReceiver on {}", hit.GetObject().name);
        return;
    }
    const Ref<CharacterComponent> character = receiver->characterComponent;
    if (!character) {
        Log::Error(
            "[TouchMoveListener] Can't interact with {} because there is no CharacterComponentOwner assigned on "
            "its InputReceiver.",
            hit.GetObject().name);
        return;
    }

    // Locking and parrying are separate steps of the same tap. An enemy who is already the lock
    // target skips this block and goes straight to the parry test below.
    if (!hero->HasLockTargetOf(character) && !character->IsDead()) {
        // Only height counts here, not the distance along the ground: a hero at y 2 and a receiver
        // at y 5 differ by 3, and that number must be under the limit.
        const float heightDifference =
            std::abs(hero->GetTransform().Position().y - receiver->GetTransform().Position().y);
        if (heightDifference < LOCK_HEIGHT_LIMIT) {
            if (CanLockEnemyInCinematic() || CanPlayerReponseToInput()) {
                hero->SetLockTarget(character);
                OnEnemyTapped(character);
            }
        } else if (CanPlayerReponseToInput()) {
            if (HudManager::instance) {
                HudManager::instance->CreateFloatingText(character->GetObject(),
                                                         TouchMoveListener::DIFFERENT_HEIGHT_TEXT,
                                                         HudManager::FloatingTextType::NONE, 0, true);
            }
        }
    }

    const bool duel = cameraController && cameraController->IsOnDuelCamera();
    // A parry is not tried on the duel camera. Elsewhere it needs an attack that can be parried
    // now, and either the general gate or the parry permission for cinematics.
    if (!duel && character->CanReceiveAnyParryFromAttack() &&
        (CanResponseParryInputInCinematic() || CanPlayerReponseToInput())) {
        hero->SetParryTo(character,
                         character->GetAttackState() == CharacterComponent::AttackState::CAN_RECEIVE_PERFECT_PARRY);
    }
}

// Picks whom a tap on overlapping characters means. If the tapped one is targeted and can't be
// parried, and B (untargeted) and C (open to a parry) lie under the same finger, C is returned;
// without C it is B.
Ref<TapReceiver> TouchMoveListener::DeduceCharacterTapped(const Gesture& gesture, const CastHit& hit) const {
    const std::vector<CastHit> hits = CastRaycastAll(gesture, KavrelCollision::ClickableInvisibleLayer);
    // The tap's own hit comes first, whatever layer it is on.
    const Ref<TapReceiver> first = hit.GetObject().GetComponent<TapReceiver>();
    if (hits.empty()) return first;
    const auto canBeParried = [](const Ref<TapReceiver>& receiver) {
        return receiver->characterComponent && receiver->characterComponent->CanReceiveAnyParryFromAttack();
    };
    // The tapped character is kept when there is nobody to choose from, when it has no character
    // to compare, or when it can be parried itself. Past this line, first and its character are
    // known to exist.
    if (hits.size() == 1 || !first || !first->characterComponent || canBeParried(first)) return first;

    Ref<TapReceiver> candidate = first;
    for (const CastHit& other : hits) {
        if (!HasTag(other.GetObject(), Tags::Enemy)) continue;
        const Ref<TapReceiver> receiver = other.GetObject().GetComponent<TapReceiver>();
        if (!receiver || receiver == first) continue;
        // A parry returns at once, while the weaker reason below only stores a candidate, so a
        // character open to a parry wins even if it comes later in the list.
        if (canBeParried(receiver)) return receiver;
        if (receiver->characterComponent && !receiver->characterComponent->IsBeingTargeted() &&
            first->characterComponent->IsBeingTargeted()) {
            candidate = receiver;
        }
    }
    return candidate;
}

Ref<SmartObjects::SmartObject> TouchMoveListener::ValidateSmartObjectToHappenOnTap(Ref<TapReceiver> receiver) const {
    if (!receiver || !receiver->smartObject || !receiver->smartObject->IsInteractionEnabled()) return {};
    return receiver->smartObject;
}

void TouchMoveListener::ExecuteMoveOnTap(Vec3 toPosition, Ref<DumbCollectableItemComponent> item,
                                         Ref<SmartObjects::SmartObject> smartObject) {
    if (!playerController) return;
    // The item is handed over even when it is empty, so that a walk elsewhere does not keep the
    // item of an earlier tap.
    if (itemsCollector) itemsCollector->SetDumbItemToCollect(item);
    if (smartObject && smartObjectsInteractor) {
        smartObjectsInteractor->SetSmartObjectToInteract(smartObject);
        // The object's own approach transform replaces the tapped point. This path returns before
        // the movement and joystick checks below and shows no marker.
        playerController->AutoMove(smartObject->GetApproachTransform(), smartObject->NeedOrientationOnApproaching());
        return;
    }
    // A plain walk drops the object chosen by an earlier tap, and does so before the checks below
    // that may refuse the walk.
    if (smartObjectsInteractor) smartObjectsInteractor->CleanSmartObjectToInteract();
    if (!playerController->CanMove() || playerController->JoystickMode()) return;
    playerController->AutoMove(toPosition);
    if (tapTargetIndicator) {
        // The marker is raised a little along the world's up axis from the tapped point. The
        // colour is set back as well, because a dodge may have changed it.
        tapTargetIndicator->GetTransform().SetPosition(toPosition + WORLD_UP * MOVEMENTTARGET_OFFSET);
        tapTargetIndicator->PlayStartAnimation();
        tapTargetIndicator->SetNormalColor(true);
    } else {
        Log::Error("[TouchMoveListener] tapTargetIndicator is null!");
    }
}
