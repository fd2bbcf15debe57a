/*
 * Carries a power from its template data to a hit. Setup fixes the level, AttachOwner finds the
 * owner's components, and Execute starts the subclass's routine. A hit trigger that is switched on
 * reports the enemies entering it to OnHitTriggerEnter, and Strike passes a hit on to the combat
 * controller. Setup should come before the calls that read a table by level, since until then the
 * level is 1.
 */
#include "game/characters/ki_powers/ki_power_base.h"

#include "engine/physics/collider.h"
#include "game/characters/character_component.h"
#include "game/characters/combat/combat_animation_controller.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/ki_powers/ki_power_hit_trigger.h"
#include "game/characters/powers_holder.h"
#include "game/input_camera/effects/tween_alpha_component.h"
#include "game/ui/framework/hud/hud_manager.h"

namespace KiPowers {

void KiPowerBase::KiPowerDependence::Describe(Type<KiPowerDependence>& type) {
    type.Field("id", &KiPowerDependence::id);
    type.Field("level", &KiPowerDependence::level);
}

void KiPowerBase::Describe(Type<KiPowerBase>& type) {
    type.Field("id", &KiPowerBase::id);
    type.Field("name", &KiPowerBase::name);
    type.Field("description", &KiPowerBase::description);
    type.Field("levelDescription", &KiPowerBase::levelDescription);
    type.Field("activeSpriteName", &KiPowerBase::activeSpriteName);
    type.Field("inactiveSpriteName", &KiPowerBase::inactiveSpriteName);
    type.Field("price", &KiPowerBase::price);
    type.Field("kiPowersDependence", &KiPowerBase::kiPowersDependence);
    type.Field("isSingleDependency", &KiPowerBase::isSingleDependency);
    type.Field("upgradePrice", &KiPowerBase::upgradePrice);
    type.Field("kiCost", &KiPowerBase::kiCost);
    type.Field("damage", &KiPowerBase::damage);
    type.Field("hitTriggers", &KiPowerBase::hitTriggers);
    type.Field("invokationTime", &KiPowerBase::invokationTime);
    type.Operation("Execute", &KiPowerBase::Execute);
}

// Meant for one call per instance: the triggers of other levels are destroyed, so a later call for
// another level would find its slot empty.
void KiPowerBase::Setup(int powerLevel) {
    level = powerLevel;
    for (int index = 0; index < Count(hitTriggers); ++index) {
        Ref<KiPowerHitTrigger>& trigger = hitTriggers[index];
        if (!trigger) continue;
        trigger->GetObject().SetActive(false);
        if (index == level - 1) continue;
        Destroy(trigger->GetObject());
        // The slot is emptied, not erased, so level - 1 still finds the kept trigger: at level 3
        // of five, index 2 survives.
        trigger = nullptr;
    }
}

void KiPowerBase::AttachOwner(Ref<SceneObject> newOwner) {
    // The new owner must not be empty, as it is dereferenced on the next line. Either component
    // may be missing on him, which leaves its reference empty.
    owner = newOwner;
    ownerCharacter = owner->GetComponent<CharacterComponent>();
    ownerController = owner->GetComponent<AbstractCharacterController>();
    HangOnPowersHolder(GetObject(), *owner, ownerController.Get(),
                       "[KiPowerBase] SpecialAttacksAndKiPowersHolder is not assigned at character ");
}

void KiPowerBase::Execute() {
    if (owner) StartRoutine(RoutineExecute());
}

float KiPowerBase::GetDamage(AttackResult /*attackResult*/) const {
    return DamageAtLevel();
}

void KiPowerBase::TurnOnHitTrigger() const {
    // An empty table makes at() throw, so a power without triggers must not call this; an
    // unassigned slot is merely skipped.
    const Ref<KiPowerHitTrigger> trigger = hitTriggers.at(level - 1);
    if (trigger) trigger->GetObject().SetActive(true);
}

void KiPowerBase::TurnOffHitTrigger() const {
    const Ref<KiPowerHitTrigger> trigger = hitTriggers.at(level - 1);
    if (trigger) trigger->GetObject().SetActive(false);
}

void KiPowerBase::PlayEffect(const Ref<TweenAlphaComponent>& effect, bool forward) {
    if (!effect) return;
    for (const Ref<TweenAlphaComponent>& fade : effect->GetObject().GetComponentsInChildren<TweenAlphaComponent>())
        forward ? fade->PlayForward() : fade->PlayReverse();
}

// The list is taken by value because the routine resumes long after the caller's temporary list
// has gone.
Routine KiPowerBase::StopKiFxRoutine(std::vector<Ref<TweenAlphaComponent>> effects) {
    co_await Seconds(KI_FX_FADE_OUT_DELAY);
    for (const Ref<TweenAlphaComponent>& effect : effects) PlayEffect(effect, false);
}

void KiPowerBase::Strike(const Ref<CharacterComponent>& target, float stunDuration) {
    const Ref<AbstractCharacterController> targetController = target->characterController;
    // The target itself must not be empty. If the combat controller or either side's controller is
    // missing, the hit is dropped silently.
    if (!CombatAnimationController::instance || !ownerController || !targetController) return;
    CombatAnimationController::instance->ApplyAttackHitEffects(ownerController, targetController, this, stunDuration, 0,
                                                               {});
}

void KiPowerBase::ShowOnHud(float time) const {
    if (HudManager::instance) HudManager::instance->CreateUiKipowerEffectActivated(activeSpriteName, time);
}

// The hit trigger.

void KiPowerHitTrigger::Describe(Type<KiPowerHitTrigger>& type) {
    type.Field("kiPower", &KiPowerHitTrigger::kiPower);
}

void KiPowerHitTrigger::OnCreate() {
    if (kiPower) return;
    Log::Warning("[KiPowerHitTrigger] kiPower not assigned!");
    // The search up the parents may also find nothing, which is why OnTriggerEnter tests kiPower
    // again.
    kiPower = GetComponentInParents<KiPowerBase>();
}

void KiPowerHitTrigger::OnTriggerEnter(Collider& other) {
    const Ref<CharacterComponent> character = other.GetObject().GetComponent<CharacterComponent>();
    // Characters that are not enemies are ignored, so a power's trigger does not strike the hero
    // who invoked it.
    if (!character || character->IsDead() || !character.As<EnemyComponent>() || !kiPower) return;
    kiPower->OnHitTriggerEnter(character);
}

}  // namespace KiPowers
