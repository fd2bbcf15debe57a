// Both sides of one blow: the attacker's phases and markers, the defender's parry and pre-computed result, and the
// counters of hits that landed.

#include "game/characters/character_component.h"
#include "game/characters/combat/combat_animation_controller.h"
#include "game/characters/combat/combat_service.h"
#include "game/characters/combat/weapon_base.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/controllers/character_base_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/core/time_scale_manager.h"
#include "game/input_camera/camera/target_markers.h"
#include "game/input_camera/effects/particles_controller.h"
#include "game/ui/framework/hud/hud_manager.h"

namespace {

constexpr float SLOW_MOTION_KILL_SQR_RADIUS = 110;     // no other foe of the hero may stand this near him
constexpr float SLOW_MOTION_KILL_LOCKED_DURATION = 2;  // seconds, when the victim had a lock target
constexpr float SLOW_MOTION_KILL_DURATION = 0.4f;      // seconds, otherwise
constexpr float SLOW_MOTION_KILL_SCALE = 0.15f;

/// One of the level's shared effects, hung on the head: at its origin, or where it was made.
Ref<SceneObject> HangOnHead(ParticlesController::ParticleType type, Transform& head, bool atOrigin) {
    // Without a particle controller, or when it hands out no effect, the result is empty, so
    // callers must cope with having no marker.
    if (!ParticlesController::instance) return {};
    const Ref<SceneObject> signal = ParticlesController::instance->CreateParticle(type, false, head.Position());
    if (!signal) return {};
    signal->SetParent(head.GetObject());
    // This has to come after SetParent: a local position is measured from the parent, so zero
    // means the head's origin only once the effect hangs there.
    if (atOrigin) signal->GetTransform().SetLocalPosition({});
    return signal;
}

// NOT_ATTACKING and CONTINUE_ATTACK_WITH_COMBO are the two phases left out. ChangeAttackState asks
// this about the phase being left, to know whether there may be markers to take down.
bool AnnouncesAttack(CharacterComponent::AttackState state) {
    using enum CharacterComponent::AttackState;
    return state == CAN_RECEIVE_PARRY || state == CAN_RECEIVE_PERFECT_PARRY || state == CANNOT_RECEIVE_PARRY;
}

}  // namespace

// The attacker's side.

void CharacterComponent::ChangeAttackState(AttackState newAttackState) {
    const AttackState old = attackState;
    // Repeating the current phase does nothing, so an attack announced twice does not ask the HUD
    // for a second icon.
    if (newAttackState == old) return;
    // The player's phases change without any markers; only the stored state moves.
    if (!isPlayer) {
        switch (newAttackState) {
            case AttackState::CANNOT_RECEIVE_PARRY: CreateAttackSignalUI(); break;
            // This only alters what CAN_RECEIVE_PARRY has already put up. Entered without that
            // phase before it, it finds no attack marker and shows nothing.
            case AttackState::CAN_RECEIVE_PERFECT_PARRY: ChangeParryUiState(true); break;
            case AttackState::CAN_RECEIVE_PARRY:
                CreateAttackSignalUI();
                CreateParrySignalUI();
                break;
            case AttackState::NOT_ATTACKING:
            case AttackState::CONTINUE_ATTACK_WITH_COMBO:
                // Going from CAN_RECEIVE_PERFECT_PARRY to CONTINUE_ATTACK_WITH_COMBO clears the
                // markers; the later step from there to NOT_ATTACKING finds nothing announced and
                // leaves the HUD alone.
                if (AnnouncesAttack(old)) ClearAttackSignalAndParryUi();
                break;
        }
    }
    // Stored last, so while the markers are made or cleared GetAttackState still gives the old
    // phase.
    attackState = newAttackState;
}

bool CharacterComponent::CanReceiveAnyParryFromAttack() const {
    return attackState == AttackState::CAN_RECEIVE_PARRY || attackState == AttackState::CAN_RECEIVE_PERFECT_PARRY;
}

// Narrower than CanReceiveAnyParryFromAttack: it is false in the perfect-parry phase, and for the
// player in every phase.
bool CharacterComponent::isCharacterAttacker(bool /*unused*/) const {
    return !isPlayer && attackState == AttackState::CAN_RECEIVE_PARRY;
}

Ref<EnemyComponent> CharacterComponent::returnEnemyComponent() {
    // The component is looked up only in the ordinary parry phase. At other times the last one
    // found is returned, which is empty if there has been none yet.
    if (isCharacterAttacker(true)) attackerEnemyComponent = GetComponent<EnemyComponent>();
    return attackerEnemyComponent;
}

void CharacterComponent::InformEnemyOfImminentAttack(bool isAttackingNow) {
    if (isAttackingNow) {
        if (!lockTarget) return;
        // Remembered apart from lockTarget, since the lock can change before the call that ends
        // the blow.
        warnedOfAttack = lockTarget;
        lockTarget->IsBeingAttackedNow(this, true);
        return;
    }
    // The lock may have moved on in mid-swing: the one that was warned must hear that the blow is over, or it keeps
    // its guard up for good.
    const Ref<CharacterComponent> warned = std::exchange(warnedOfAttack, {});
    if (lockTarget) lockTarget->IsBeingAttackedNow(this, false);
    // The comparison keeps an unchanged target from hearing the same news twice. If A was warned
    // and the lock has moved to B, both are told; B, never warned, has nothing to remove.
    if (warned && warned != lockTarget) warned->IsBeingAttackedNow(this, false);
}

void CharacterComponent::SendParryMessage() {
    const std::array<Argument, 1> arguments{true};
    GetObject().Send("CheckIfParryIsPossible", arguments);
}

// The markers over an attacker's head.

void CharacterComponent::CreateAttackSignalUI() {
    // Both CAN_RECEIVE_PARRY and CANNOT_RECEIVE_PARRY come here, so a marker that is still up is
    // kept, along with the look it was given when made.
    if (attackWarning) return;
    attackWarning = HangOnHead(ParticlesController::ParticleType::ATTACK_WARNING, *headPivot, false);
    if (!attackWarning) return;
    const Ref<SwitchParrySignalVisual> visual = attackWarning->GetComponentInChildren<SwitchParrySignalVisual>();
    if (!visual) return;
    const Ref<CharacterBaseController> enemyController = characterController.As<CharacterBaseController>();
    // A special attack takes precedence: a blow that is both special and part of a simultaneous
    // attack shows the special sign.
    if (enemyController && enemyController->HasSpecialAttackSet()) {
        visual->SetSpecialSignal();
    } else if (isPartOfASimultaneousAttack) {
        visual->SetSimultaneousSignal();
    } else {
        visual->SetNormalSignal();
    }
}

void CharacterComponent::CreateParrySignalUI() {
    if (!useUiParryIcon) return;
    // The pivot is placed before the HUD receives it, so the icon does not start from an outdated
    // position.
    SetParryUiPivotPosition();
    if (HudManager::instance) HudManager::instance->CreateParryIcon(GetObject(), uiParryIconPivot, true);
}

void CharacterComponent::ChangeParryUiState(bool /*toPerfect*/) {
    if (!attackWarning || !useUiParryIcon) return;
    if (HudManager::instance) HudManager::instance->ChangeParryIconToPerfect(GetObject());
}

void CharacterComponent::SetParryUiToConfirmed() {
    if (!useUiParryIcon) return;
    if (HudManager::instance) HudManager::instance->ConfirmParryIcon(GetObject());
}

void CharacterComponent::ClearAttackSignalAndParryUi() {
    // The field is emptied as the marker is destroyed; otherwise CreateAttackSignalUI could take
    // the old reference for a marker still showing.
    if (attackWarning) Destroy(std::exchange(attackWarning, {}));
    // Not tied to useUiParryIcon, because SetUseUiParryIcon turns that flag off first and then
    // relies on this call to remove the icon.
    if (HudManager::instance) HudManager::instance->DestroyParryIconOf(GetObject());
}

void CharacterComponent::SetParryUiPivotPosition() {
    // The offset follows the character's own up axis, so the pivot stays on the body when it
    // tilts.
    uiParryIconPivot->SetPosition(GetTransform().Position() + GetTransform().Up() * halfHeadPivotHeight);
}

Ref<Transform> CharacterComponent::UiParryIconPivot() {
    // The position is worked out anew on each request, so whoever tracks the icon should ask again
    // rather than keep an old position.
    SetParryUiPivotPosition();
    return uiParryIconPivot;
}

void CharacterComponent::SetUseUiParryIcon(bool use) {
    useUiParryIcon = use;
    // Switching the icon off also removes the attack marker over the head, not just the HUD's
    // part.
    if (!use) ClearAttackSignalAndParryUi();
}

void CharacterComponent::CreateStunSignalUi() {
    if (!stunSignal) stunSignal = HangOnHead(ParticlesController::ParticleType::STUN_SIGNAL, *headPivot, true);
}

void CharacterComponent::CreateDefensiveUi() {
    if (!defensiveSignal) {
        defensiveSignal = HangOnHead(ParticlesController::ParticleType::DEFENSIVE_SIGNAL, *headPivot, false);
    }
}

// The defender's side.

void CharacterComponent::IsBeingAttackedNow(Ref<CharacterComponent> attacker, bool isBeingAttackedNow) {
    if (isBeingAttackedNow) {
        // Each attacker is listed once however often it warns. SetParryTo reads this list to tell
        // whether a blow is already on its way.
        if (std::ranges::find(attackersAttackingMeNow, attacker) == attackersAttackingMeNow.end()) {
            attackersAttackingMeNow.push_back(attacker);
        }
        return;
    }
    // Does nothing for an attacker that is not listed, so an end without a warning before it is
    // harmless.
    std::erase(attackersAttackingMeNow, attacker);
    // The guard drops only if it was raised against this attacker. When one of two attackers
    // finishes, a parry prepared for the other stays ready.
    if (attacker && isReadyToParryAttackFrom == Ref<SceneObject>(attacker->GetObject())) SetParryTo({}, false);
}

void CharacterComponent::SetParryTo(Ref<CharacterComponent> attacker, bool isPerfectParry) {
    if (!attacker) {
        isReadyToParryAttackFrom = {};
        isReadyToPerfectParryAttackFrom = {};
        return;
    }
    // The attacker must be in one of its two parry phases. A refusal here, or for lack of Ki
    // below, leaves any readiness set earlier as it was.
    if (!attacker->CanReceiveAnyParryFromAttack()) {
        const std::string& name = attacker->GetObject().name;
        Log::Warning(
            "[CharacterComponent] SetParryTo function called with {} as attacker, but {} is not set to "
            "receive parry!",
            name, name);
        return;
    }
    // The cost is what the combat rules charge for a PARRY result; without that controller
    // parrying costs nothing.
    const float parryCost =
        CombatAnimationController::instance
            ? CombatAnimationController::instance->DefineCombatDamage(attacker, this, AttackResult::PARRY, 0)
            : 0;
    // Exactly enough Ki will do: at a cost of 10, 10 passes and 9.9 fails. Nothing is subtracted
    // here.
    if (ki < parryCost) {
        CombatAnimationController::DrawWarningText(GetObject(), "Defense failed!");
        return;
    }
    SceneObject& attackerObject = attacker->GetObject();
    isReadyToParryAttackFrom = attackerObject;
    // A perfect parry also counts as an ordinary one, so both fields name the same attacker. An
    // ordinary parry empties this one, so no perfect readiness lingers from before.
    isReadyToPerfectParryAttackFrom = isPerfectParry ? Ref<SceneObject>(attackerObject) : Ref<SceneObject>();
    attacker->SetParryUiToConfirmed();
    const bool blowUnderWay = std::ranges::find(attackersAttackingMeNow, attacker) != attackersAttackingMeNow.end();
    // If the attacker has not yet reported its blow as under way, only the readiness is recorded
    // and no animation starts.
    if (blowUnderWay && characterController) characterController->PlayParryAnimation();
}

void CharacterComponent::StartDefense() {
    Log::Warning("[CharacterComponent] Function StartDefense not implmented on this level of class.");
}

void CharacterComponent::FinishDefense() {
    Log::Warning("[CharacterComponent] Function FinishDefense not implmented on this level of class.");
}

void CharacterComponent::DefineAttackResult(Ref<CharacterComponent> attacker, bool isProjectile,
                                            float projectileDamage) {
    // There is one slot per attacker, so blows from several do not mix, while a new blow from the
    // same one overwrites its last answer.
    AttackResult& result = preDefinedAttackedResult[attacker];
    float& damage = preDefinedDamage[attacker];
    // The cinematic flag outranks the combat rules, for projectiles as well as melee.
    if (parryAllAttacksOnCinematic) {
        result = AttackResult::PARRY;
    } else if (CombatService::instance) {
        result = CombatService::instance->DefineAttackResult(attacker, this, isProjectile);
    } else {
        result = AttackResult::NONE;  // the hit then takes it for a plain one
    }
    // The melee figure depends on the result, so the result has to be settled first.
    const float weaponDamage = isProjectile ? projectileDamage : attacker->GetCurrentMeleeWeaponDamage(result);
    if (!attacker->isPlayer) {
        damage = 0;  // an enemy's blow is weighed when it lands
        return;
    }
    if (CombatService::instance) {
        damage = CombatService::instance->DamageOfBlow(*attacker, *this, result, weaponDamage);
    } else {
        damage = CombatService::StrikesDown(*attacker, *this) ? UNLIMITED : weaponDamage;
    }
    // Only the player's blows get this far. A strike-down carries UNLIMITED damage and so passes
    // whatever the health.
    if (health - damage < 0) TryToStartSlowMotionKill(*attacker, isProjectile);
}

void CharacterComponent::TryToStartSlowMotionKill(CharacterComponent& attacker, bool isProjectile) {
    const Ref<PlayerComponent> player = Ref<CharacterComponent>(attacker).As<PlayerComponent>();
    if (!player || player->IsBeingTargetedByMultiple() || !player->HasLostConsiderableHealthForSlowMotionKill()) {
        return;
    }
    // A melee blow must also be able to reach this victim with the weapon in hand; a projectile
    // skips that test.
    if (!isProjectile) {
        const Ref<WeaponBase> weapon = player->GetCurrentMeleeWeapon();
        if (!weapon) {
            Log::Error("[CharacterComponent] On DefineAttackResult but attacker has no weapon!");
            return;
        }
        if (!weapon->CanHit(GetTransform())) return;
    }
    // The victim is passed as the exception, or its own presence would rule out the effect.
    if (player->HasHostileCharacterWithinRadius(SLOW_MOTION_KILL_SQR_RADIUS, false, this)) return;
    if (TimeScaleManager::instance) {
        TimeScaleManager::instance->StartAlternateTimeScale(
            HasLockTarget() ? SLOW_MOTION_KILL_LOCKED_DURATION : SLOW_MOTION_KILL_DURATION, SLOW_MOTION_KILL_SCALE,
            true, false);
    }
    player->OnSlowMotionKillPlay();
}

// Counters of the hits that landed.

void CharacterComponent::RegisterAttackHit() {
    if (isPlayer) {
        ++strikeCounterValue;
        // Each hit restarts the countdown, so the streak lasts as long as no pause exceeds five
        // seconds.
        strikeCounterTime = 0;
        strikeCounterActive = true;
        if (HudManager::instance) {
            HudManager::instance->ShowStrikeCounter(strikeCounterValue);
            HudManager::instance->ShowStrikeCounterText(strikeCounterValue);
        }
    }
    const float now = Time::Now();
    // Hits at 0, 1, 2 and 3 seconds count 1, 2, 3 and then 1 again. A gap of 1.25 seconds or more
    // also starts over at 1, as does the very first hit, since the last time begins at -UNLIMITED.
    if (now - lastAttackHitTime < INTERVAL_TIME_TO_BE_COMBO) {
        if (++comboHitsCounter > MAX_HITS_COMBO) comboHitsCounter = 1;
    } else {
        comboHitsCounter = 1;
    }
    lastAttackHitTime = now;
}

void CharacterComponent::ClearStrikeCounter() {
    if (!isPlayer || !strikeCounterActive) return;
    strikeCounterValue = 0;
    strikeCounterTime = 0;
    strikeCounterActive = false;
    if (HudManager::instance) HudManager::instance->HideStrikeCounter();
}

void CharacterComponent::UpdateStrikeCounter() {
    if (!strikeCounterActive) return;
    strikeCounterTime += Time::Delta();
    // The value does not tick down: once the time is up it falls to zero in one step and the HUD
    // counter goes with it.
    if (strikeCounterTime > STRIKE_COUNTER_DECREASING_START_TIME) {
        strikeCounterActive = false;
        strikeCounterValue = 0;
        if (HudManager::instance) HudManager::instance->HideStrikeCounter();
    }
}
