/*
 * Turns the named events that animation clips fire into combat effects, so that damage, parry
 * windows, sounds and weapon trails keep time with the picture. onAnimationEvent is the entry: it
 * matches the name and either acts at once or hands over to a helper. Equipping events are checked
 * against equippingWeaponState and the perfect parry against the attack state, so a late event
 * from an interrupted clip changes nothing there. Ordinary blows go through OnImpact and special
 * ones through OnSpecialAttackImpact, which asks the current move how it hits.
 */
#include "engine/platform/application.h"
#include "game/characters/character_component.h"
#include "game/characters/combat/melee_weapon.h"
#include "game/characters/combat/weapon_graphic_controller.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/controllers/character_audio_controller.h"
#include "game/characters/special_attacks/special_attack_base.h"
#include "game/characters/special_attacks/special_attack_controller.h"
#include "game/ui/framework/hud/hud_manager.h"

// Without a characterComponent the event is dropped here, and PutMeleeWeaponAway, OnImpact and
// OnSpecialAttackImpact rely on that, as they use the component unchecked. The weapon may be
// empty, so the branches that need one test it themselves.
void AbstractCharacterController::onAnimationEvent(const std::string& eventName) {
    if (!characterComponent) return;
    const Ref<WeaponBase> weapon = characterComponent->GetCurrentMeleeWeapon();
    using State = CharacterComponent::AttackState;
    if (eventName == ANIM_EVENT_SWORD_DRAWN) {
        if (equippingWeaponState != EquippingWeaponState::DRAWING) return;
        // The long range weapon is cleared before the melee weapon is wielded, so the two are not
        // in use together.
        if (longRangeWeaponInUse) ClearLongRangeWeaponInUse();
        if (weapon) characterComponent->Wield(weapon);  // it may have been unequipped while the clip played
    } else if (eventName == ANIM_EVENT_SWORD_SHEATED) {
        if (equippingWeaponState == EquippingWeaponState::SHEATHING) PutMeleeWeaponAway();
    } else if (eventName == ANIM_EVENT_EFFECTIVE_ATTACK_START) {
        if (!weapon) return;
        characterComponent->InformEnemyOfImminentAttack(true);
        if (characterAudioController) characterAudioController->PlayAttackSound();
    } else if (eventName == ANIM_EVENT_SHOOT_ARROW) {
        if (weapon && characterAudioController) characterAudioController->PlayAttackSound();
    } else if (eventName == ANIM_EVENT_PERFECT_PARRY_START) {
        // Only an open parry window can be raised to a perfect one. In another state the event is
        // ignored, so it cannot reopen a window that has closed.
        if (characterComponent->GetAttackState() == State::CAN_RECEIVE_PARRY) {
            characterComponent->ChangeAttackState(State::CAN_RECEIVE_PERFECT_PARRY);
        }
    } else if (eventName == ANIM_EVENT_PARRY_END) {
        // The end of the parry window is also the moment the ordinary blow lands.
        OnImpact();
    } else if (eventName == ANIM_EVENT_SPECIAL_ATTACK_HIT) {
        OnSpecialAttackImpact();
    } else if (eventName == ANIM_EVENT_EVASION_TIME_START) {
        onEvasionTime = true;
    } else if (eventName == ANIM_EVENT_EVASION_TIME_END) {
        onEvasionTime = false;
        // The flag is cleared first, so a listener that reads onEvasionTime already sees the dodge
        // as over.
        if (OnDodgeEnd) OnDodgeEnd();
    } else if (eventName == ANIM_EVENT_WEAPON_FX_START) {
        SetWeaponTrail(true);
    } else if (eventName == ANIM_EVENT_WEAPON_FX_END) {
        SetWeaponTrail(false);
    } else {
        ReportUnknownEvent(eventName);
    }
}

void AbstractCharacterController::PutMeleeWeaponAway() {
    // Hiding must come before the slot is emptied, since the weapon is reached through that slot.
    if (const Ref<WeaponBase> weapon = characterComponent->GetCurrentMeleeWeapon()) weapon->HideGraphicObject();
    characterComponent->SetCurrentMeleeWeapon({});
}

// Closes the parry chance, deals the damage, then opens the combo. The state moves on even when no
// melee weapon is found, so the attack does not stay stuck in its parry state.
void AbstractCharacterController::OnImpact() {
    if (OnParryChanceOver) OnParryChanceOver();
    if (const Ref<MeleeWeapon> weapon = characterComponent->GetCurrentMeleeWeapon().As<MeleeWeapon>()) {
        // The empty argument marks an ordinary blow; OnSpecialAttackImpact passes its move in the
        // same place.
        weapon->CheckAttackRangeToCauseDamage({});
    } else {
        Log::Warning("[AbstractCharacterController] No WeaponComponent found on weapon given!");
    }
    characterComponent->ChangeAttackState(CharacterComponent::AttackState::CONTINUE_ATTACK_WITH_COMBO);
}

void AbstractCharacterController::OnSpecialAttackImpact() {
    const Ref<MeleeWeapon> melee = characterComponent->GetCurrentMeleeWeapon().As<MeleeWeapon>();
    // A melee weapon is required for area moves too, although only MELEE_STRIKE uses it below.
    if (!melee) {
        Log::Warning("[AbstractCharacterController] No WeaponComponent found on weapon given!");
        return;
    }
    if (!specialAttackController) {
        Log::Error(
            "[AbstractCharacterController] There is no SpecialAttackController on {} so why is he running an "
            "animation with SPECIAL ATTACK EVENT?",
            GetName());
        return;
    }
    // The blows of a clip that outlived its move are not dealt, nor lent to a move started since.
    if (playsAnEndedSpecialAttack) return;
    const Ref<SpecialAttack::SpecialAttackBase> move = specialAttackController->GetMostRecentSpecialAttack();
    if (!move) {
        Log::Error(
            "[AbstractCharacterController] On ANIM_EVENT_SPECIAL_ATTACK_HIT but no SpecialAttack exists anymore!");
        return;
    }
    switch (const SpecialAttack::SpecialAttackHitDetection detection = move->GetHitDetectitionType()) {
        case SpecialAttack::SpecialAttackHitDetection::AREA_DAMAGE: move->CauseHitOnAllWithinHitTrigger(); break;
        case SpecialAttack::SpecialAttackHitDetection::MELEE_STRIKE:
            OnAttackStart();
            melee->CheckAttackRangeToCauseDamage(move);
            break;
        // Other kinds of detection cause no hit from a clip event; they only leave a warning.
        default:
            Log::Warning(
                "[AbstractCharacterController] Hit Detection {} is invalid to be called on onAnimationEvent. It should "
                "be dealt somewhere else.",
                EnumName(detection));
    }
}

void AbstractCharacterController::SetWeaponTrail(bool on) {
    if (!characterComponent) return;
    const Ref<WeaponBase> weapon = characterComponent->GetCurrentMeleeWeapon();
    if (!weapon) return;
    const Ref<WeaponGraphicController> graphic = weapon->GetGraphicController();
    if (!graphic) return;
    if (on) {
        graphic->OnFxStart();
    } else {
        graphic->OnFxEnd();
    }
}

// Silent outside debug builds. The log is written first, so the name is still reported when there
// is no HUD to show it on.
void AbstractCharacterController::ReportUnknownEvent(const std::string& eventName) {
    if (!Application::IsDebugBuild()) return;
    Log::Warning("[AbstractCharacterController] UnknownEvent:{} on character {}", eventName, GetName());
    if (HudManager::instance) {
        HudManager::instance->CreateFloatingText(GetObject(), "UnknownEvent:" + eventName, FloatingTextType::DamegeText,
                                                 0, false);
    }
}
