/*
 * Carries out the use of an item. `GeneralUse` makes the checks, which refuse before anything is
 * spent; once they pass, a routine takes one unit, runs the effect, wears the item and tries the
 * lock. `targetKeyToActivateLogic` carries the lock from `FindLock` over to that routine. The
 * owner's animation is a separate routine, and the item's own does not wait for it.
 */
#include "game/characters/character_component.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/core/game_manager.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/items/item_effects.h"
#include "game/level_objects/pickups/key_to_activate_logic.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/notify_manager.h"

namespace {

using InteractionType = AbstractCharacterController::InteractionType;

struct UseAnimation {
    InteractionType type;
    float wait;  // seconds
};

UseAnimation UseAnimationOf(ItemData::SubtypeEnum subtype) {
    switch (subtype) {
        case ItemData::SubtypeEnum::Tool: return {InteractionType::PickLock, 5};
        case ItemData::SubtypeEnum::Key: return {InteractionType::PickLock, 2};
        default: return {InteractionType::PullAndPushObjects, 1};
    }
}

/// Runs on the owner's controller: the last unit of an item is destroyed before the wait is over, and the owner must
/// not stay in the animation, and the game in the interaction, when it is.
Routine RoutineOwnerInteractionAnimation(Ref<AbstractCharacterController> controller, UseAnimation animation) {
    controller->PlayInteractionAnimation(animation.type);
    co_await Seconds(animation.wait);
    controller->StopInteractionAnimation();
}

// The text "None" counts as no effect. An id that the table lacks is turned down too, so that the
// HUD gets no countdown for an effect that would not start.
bool HasUsableEffect(const Ref<EffectData>& effect) {
    return effect && !effect->effectId.empty() && effect->effectId != "None" &&
           ItemEffects::EffectsDoFunc().Contains(effect->effectId);
}

}  // namespace

// `OnUse` runs even when `GeneralUse` refuses. Without `generaUse` the checks are skipped and the
// answer is true.
bool Item::Use() {
    const bool isUsed = !generaUse || GeneralUse();
    OnUse();
    return isUsed;
}

bool Item::GeneralUse() {
    // A lock from an earlier use must not be activated by this one, and `FindLock` relies on the
    // empty handle when it cannot search.
    targetKeyToActivateLogic = {};
    if (itemData->useQuantity && itemData->quantity <= 0) return false;
    if (ownerCharacterComponent && ownerCharacterComponent->InCombatMode() && !itemData->canBeUsedInCombat) {
        Log::Info("[Item]This item cant be used in combate mode.");
        return false;
    }
    if (IsBroken()) return false;
    if (keyLogicActivationData && !FindLock()) return false;
    // Comes after the other checks because using the dependence may spend it: a broken bow costs
    // no arrow.
    if (dependenceData) {
        const Ref<Item> dependence =
            ownerEquipment ? ownerEquipment->TryGetItemById(dependenceData->dependenceItemId) : Ref<Item>();
        if (!dependence) return false;
        dependence->Use();
    }
    if (itemData->playAnimationWhenUsing && ownerController) {
        ownerController->StartRoutine(
            RoutineOwnerInteractionAnimation(ownerController, UseAnimationOf(itemData->subtype)));
    }
    StartRoutine(RoutineGeneralUse());
    // True means that the use has begun; the lock's own test is still to come in the routine.
    return true;
}

bool Item::FindLock() {
    const Ref<GameManager> gameManager = GameManager::instance;
    if (gameManager && owner) {
        targetKeyToActivateLogic = gameManager->FindKeyToActivateLogicObject(
            owner->GetTransform(), keyLogicActivationData->activationRadius, keyLogicActivationData->key);
    }
    if (targetKeyToActivateLogic) return true;
    Log::Info("CANT BE USED. There is no expected ActivatedBy object around!");
    if (NotifyManager::instance)
        NotifyManager::instance->ShowTopNotification("No matching LOCK found in your reach", 2.5f);
    return false;
}

Routine Item::RoutineGeneralUse() {
    bool isUsedUp = false;
    // A quantity of 3 becomes 2 and the item stays where it is. A quantity of 1 becomes 0 and the
    // item leaves its slot here, but its object is kept until the end, since the steps below still
    // read its records.
    if (itemData->useQuantity) {
        --itemData->quantity;
        if (itemData->quantity <= 0) {
            if (isInsideEquipment && ownerEquipment) {
                ownerEquipment->Unequip(this);
            } else if (isInsideBackpack && ownerBackpack) {
                ownerBackpack->Unpack(this);
            }
            isUsedUp = true;
        }
    }
    if (HasUsableEffect(effectData)) {
        if (HudManager::instance && effectData->duration > 0) {
            HudManager::instance->CreateUiItemEffectActivated(itemData->spriteIconName,
                                                              static_cast<float>(effectData->duration));
        }
        co_await StartUseEffect();
    }
    if (attritionData) Wear(1);
    if (keyLogicActivationData && targetKeyToActivateLogic &&
        targetKeyToActivateLogic->IsLogicActivationTestSuccessfull(this)) {
        targetKeyToActivateLogic->Activate();
    }
    if (isUsedUp) Destroy(GetObject());
    co_await NextFrame();
}

RoutineHandle Item::StartUseEffect() {
    return ItemEffects::Start(ItemEffects::EffectsDoFunc(), effectData, owner, *this);
}

// Needs `attritionData`, which the routine tests first. With 10 left of 40 and a break point of
// 0.25, 0.25 >= 0.25 holds, so the item breaks although some durability remains.
void Item::Wear(float amount) {
    LoseDurability(amount);
    // A used item breaks outright at its break point.
    if (attritionData->IsWeakAt(attritionData->GetCurrentDurability())) Break();
}
