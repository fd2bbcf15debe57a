/*
 * Aims and fires a character's long range weapon, from raising it to putting it away.
 * StartLongRangePreparation raises the animator's preparing bool, OnLongRangePreparation puts the
 * weapon in hand, and repeated AimLongRangeWeapon calls turn the character and hand a full enough
 * draw to AimDrawnWeapon. That step stores the two ends of the aim line, longRangeAimLinePos1 and
 * longRangeAimLinePos2, which ShootLongRangeWeapon later turns into the shot, so aiming has to
 * come before shooting. longRangeWeaponInUse holds the weapon meanwhile, and
 * ClearLongRangeWeaponInUse gives it up.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "game/characters/character_component.h"
#include "game/characters/combat/long_range_weapon.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/controllers/action_state_manager.h"
#include "game/characters/controllers/anim_hashes.h"
#include "game/characters/enemy_component.h"
#include "game/core/kavrel_collision.h"
#include "game/core/tags.h"

namespace {

// The length of a drag is multiplied by this before it meets the two thresholds: a length below
// 0.4 cancels, one of 2 or more can shoot.
constexpr float DRAW_PER_UNIT = 0.25f;  // of the drag
constexpr float DRAW_TO_CANCEL = 0.1f;
constexpr float DRAW_TO_SHOOT = 0.5f;
constexpr float AIM_FADE = 0.05f;
constexpr float AIM_REACH = 20;
constexpr float AIM_TURN = 15;
constexpr float AIM_SMOOTHING = 0.1f;       // seconds
constexpr float READY_SHARE = 0.65f;        // of the preparing state
constexpr float TARGET_HEIGHT = 0.675f;     // of the shooter's own height, without a target point
constexpr float SIGHT_CAPSULE_HEIGHT = 10;  // up and down
constexpr Color DRAWING_COLOR{1, 0, 0, 1};

std::optional<float> LongRangeTypeOf(WeaponData::ClassEnum weaponClass) {
    using Class = WeaponData::ClassEnum;
    switch (weaponClass) {
        case Class::LongBow: return AbstractCharacterController::LONG_BOW_ANIM_PARAM;
        case Class::ShortBow: return AbstractCharacterController::SHORT_BOW_ANIM_PARAM;
        case Class::Hurl: return AbstractCharacterController::HURL_ANIM_PARAM;
        case Class::Throw: return AbstractCharacterController::THROW_ANIM_PARAM;
        default: return std::nullopt;
    }
}

void SetColor(LineRenderer& line, Color color) {
    line.startColor = color;
    line.endColor = color;
}

}  // namespace

bool AbstractCharacterController::HasLongRangeWeaponAvailable() const {
    return characterComponent && characterComponent->GetLongRangeWeaponAvailable();
}

bool AbstractCharacterController::IsSetToPrepareLongRangeWeapon() const {
    return animator->GetBool(AnimHashes::BowLongPreparing);
}

bool AbstractCharacterController::IsLongRangeWeaponReady() const {
    // All three must hold: the aiming calls have left the input flag raised, the character is
    // aiming, and the animation has run past 65% of its length. A fast, long drag alone is thus
    // not enough.
    return longRangeInputReady && IsAimingLongRangeWeapon() && GetNormalizedTimeFromCurrentAnim() > READY_SHARE;
}

void AbstractCharacterController::StartLongRangePreparation() {
    animator->SetBool(AnimHashes::BowLongPreparing, true);
    longRangeWeaponInUse = characterComponent ? characterComponent->GetLongRangeWeaponAvailable() : nullptr;
    if (longRangeWeaponInUse) {
        const std::optional<float> type = LongRangeTypeOf(longRangeWeaponInUse->GetWeaponData().weaponClass);
        if (!type)
            Log::Error("[AbstractCharacterController] Long Range weapon type not set on animator blend tree yet.");
        animator->SetFloat(AnimHashes::LongRangeType, type.value_or(LONG_BOW_ANIM_PARAM));
    } else {
        Log::Error("[AbstractCharacterController] No long range weapon available during long range preparation!");
    }
    // BowPreparingAnimatorState calls OnLongRangePreparation when its state is entered. A
    // character that already counts as aiming is prepared here instead of waiting for that entry.
    if (IsAimingLongRangeWeapon()) OnLongRangePreparation();
}

void AbstractCharacterController::OnLongRangePreparation() {
    // Looked up again because the animator state can call this without StartLongRangePreparation.
    // A null characterComponent gives a null weapon and returns below, so the later lines can use
    // characterComponent without a check.
    longRangeWeaponInUse = characterComponent ? characterComponent->GetLongRangeWeaponAvailable() : nullptr;
    if (!longRangeWeaponInUse) {
        Log::Error("[AbstractCharacterController] No long range weapon available on OnLongRangePreparation.");
        return;
    }
    longRangeWeaponInUse->SetWielder(characterComponent);
    characterComponent->Wield(longRangeWeaponInUse);
    longRangeWeaponInUse->OnPreparation();
    if (OnLongRangePreparationAction) OnLongRangePreparationAction();
}

void AbstractCharacterController::AimLongRangeWeapon(Vec3 aimingDirection, bool useAimingDirectionRadius) {
    // Without the radius the vector is only a direction, and the draw counts as full whatever its
    // length.
    const float draw = useAimingDirectionRadius ? Length(aimingDirection) * DRAW_PER_UNIT : 1;
    const float length = animator->CurrentState(0).length;
    if (longRangeInputLineRender) {
        const Vec3 hand = characterComponent && characterComponent->leftHand
                              ? characterComponent->leftHand->GetTransform().Position()
                              : GetTransform().Position();
        longRangeInputLineRender->SetEnabled(false);
        longRangeInputLineRender->points = {hand, hand - aimingDirection};
    }
    // The bool is lowered and the call ends before the turn, so a slack drag leaves the facing and
    // movementDirection as they were.
    if (draw < DRAW_TO_CANCEL) {
        animator->SetBool(AnimHashes::BowLongPreparing, false);
        return;
    }
    if (draw < DRAW_TO_SHOOT) {
        // Maps the draw between the two thresholds onto the length of the current state, so that
        // the pose follows the pull. A drag of 1.2 gives a draw of 0.3, and (0.3 - 0.1) / 0.4
        // gives half of that length.
        const float drawn = (draw - DRAW_TO_CANCEL) * length / (DRAW_TO_SHOOT - DRAW_TO_CANCEL);
        animator->CrossFade(ActionStateManager::BowLongPreparing, AIM_FADE, drawn);
        longRangeInputReady = false;
        if (longRangeInputLineRender) SetColor(*longRangeInputLineRender, DRAWING_COLOR);
        if (longRangeAimForwardLineRender) longRangeAimForwardLineRender->SetEnabled(false);
    } else {
        AimDrawnWeapon();
    }
    animator->SetBool(AnimHashes::BowLongPreparing, true);
    const Vec3 level{aimingDirection.x, 0, aimingDirection.z};
    movementDirection = level;
    RotateTo(level, AIM_TURN);
}

void AbstractCharacterController::AimDrawnWeapon() {
    longRangeInputReady = true;
    if (longRangeInputLineRender) SetColor(*longRangeInputLineRender, Color::WHITE);
    const Transform& transform = GetTransform();
    longRangeAimLinePos1 = characterComponent && characterComponent->leftHand
                               ? characterComponent->leftHand->GetTransform().Position()
                               : transform.Position();
    Vec3 end = transform.Position() + transform.Forward() * AIM_REACH;
    // Both ends share the hand's height, which keeps the cast level: with the hand at 1.4, the end
    // is at 1.4 too. longRangeAimLinePos1 has to be set before this, as FindOnLineOfSight also
    // casts from it.
    end.y = longRangeAimLinePos1.y;

    const std::optional<CastHit> hit = FindOnLineOfSight(end);
    longRangeTargetOnSight = hit ? Ref<SceneObject>(hit->GetObject()) : nullptr;
    const Vec3 aimPoint = hit ? AimPointOn(*hit) : end;
    if (longRangeAimForwardLineRender) {
        longRangeAimForwardLineRender->GetMaterial().SetTexture(hit ? longRangeAimTextureEnemyOnSight
                                                                    : longRangeAimTextureNormal);
    }
    // The end glides towards the aim point and carries its velocity over to the next call. The
    // weapon and the shot use this smoothed end, so the projectile is sent along the line that is
    // shown rather than straight at the raw target.
    longRangeAimLinePos2 =
        SmoothDamp(longRangeAimLinePos2, aimPoint, longRangePointSmoothDampVel, AIM_SMOOTHING, Time::Delta());
    if (longRangeWeaponInUse) longRangeWeaponInUse->UpdateAiming(longRangeAimLinePos2 - longRangeAimLinePos1);
    if (longRangeAimForwardLineRender) {
        const bool ready = IsLongRangeWeaponReady();
        longRangeAimForwardLineRender->SetEnabled(ready);
        if (ready) longRangeAimForwardLineRender->points = {longRangeAimLinePos1, longRangeAimLinePos2};
    }
}

std::optional<CastHit> AbstractCharacterController::FindOnLineOfSight(Vec3 end) const {
    const LayerMask layers = KavrelCollision::AllCharactersLayer;
    // The exact line goes first, so a character right on it wins over one beside it.
    if (std::optional<CastHit> hit = Physics::Linecast(longRangeAimLinePos1, end, layers)) return hit;
    const Vec3 position = GetTransform().Position();
    const Vec3 along = end - longRangeAimLinePos1;
    const float radius = (navMeshAgent ? navMeshAgent->radius : 0) * 1.1f;
    // A second, wider try forgives a near miss: the capsule reaches 10 units up and down and 1.1
    // times the agent's radius sideways, 0.55 for a radius of 0.5. Other layers are left out of
    // both casts, so what lies on them neither blocks nor counts.
    return Physics::CapsuleCast(position - WORLD_UP * SIGHT_CAPSULE_HEIGHT, position + WORLD_UP * SIGHT_CAPSULE_HEIGHT,
                                radius, along, Length(along), layers);
}

Vec3 AbstractCharacterController::AimPointOn(const CastHit& hit) const {
    const Ref<AbstractCharacterController> target = hit.GetObject().GetComponent<AbstractCharacterController>();
    if (!target) {
        Log::Warning("[AbstractCharacterController] Could not get AbstractCharacterController from character hit.");
        return hit.point;
    }
    if (target->targetPointForProjectile) return target->targetPointForProjectile->Position();
    Log::Warning(
        "[AbstractCharacterController] targetPointForProjectile is not set on {}. Set it for proper aiming "
        "line rendering!",
        target->GetName());
    // The shooter's height stands in for the target's: an agent 2 high gives a point 2 * 0.675 =
    // 1.35 above the target's position.
    const float height = navMeshAgent ? navMeshAgent->height : 0;
    return target->GetTransform().Position() + WORLD_UP * (height * TARGET_HEIGHT);
}

bool AbstractCharacterController::IsLongRangeTargetOnSightAnEnemy() const {
    if (!longRangeTargetOnSight) return false;
    // The player's targets need the Enemy tag and must also be hostile to the player. For anyone
    // else, or without a characterComponent, the Player tag alone decides.
    if (characterComponent && characterComponent->isPlayer) {
        if (!HasTag(*longRangeTargetOnSight, Tags::Enemy)) return false;
        const Ref<EnemyComponent> enemy = longRangeTargetOnSight->GetComponent<EnemyComponent>();
        if (!enemy) {
            Log::Error("[AbstractCharacterController] No EnemyComponent found on a gameObject tagged Character.");
            return false;
        }
        return enemy->IsCharacterHostile(characterComponent);
    }
    return HasTag(*longRangeTargetOnSight, Tags::Player);
}

void AbstractCharacterController::ShootLongRangeWeapon() {
    HideAimLines();
    // The animation and OnAttackCommand go ahead before the weapon is checked, so a broken or
    // empty weapon still gets the shooting gesture, though Shoot is not reached.
    animator->SetBool(AnimHashes::BowLongPreparing, false);
    animator->SetTrigger(AnimHashes::BowLongShooting);
    if (OnAttackCommand) OnAttackCommand();
    if (!longRangeWeaponInUse) {
        Log::Error("[AbstractCharacterController] longRangeWeaponInUse is null on the Shoot Long Range function!");
        return;
    }
    if (longRangeWeaponInUse->IsBroken() || !longRangeWeaponInUse->HasAmmunition()) {
        Log::Info(
            "[AbstractCharacterController] Cant attack with long range weapon, is broken or there is no "
            "ammunition.");
        return;
    }
    if (characterComponent) {
        characterComponent->alreadyAttackedWithRangedWeapon = true;
        characterComponent->alreadyAttackedWithNoBladeMeleeWeapon = true;
        characterComponent->alreadyAttackedWithNoBluntMeleeWeapon = true;
        characterComponent->alreadyAttackedWithNoPoleMeleeWeapon = true;
    }
    // Only the direction is passed, at unit length. The weapon stays in use after the shot, until
    // BowShootingAnimatorState leaves its state.
    longRangeWeaponInUse->Shoot(longRangeAimLinePos1, Normalized(longRangeAimLinePos2 - longRangeAimLinePos1));
}

void AbstractCharacterController::UnprepareLongRangeWeapon() {
    animator->SetBool(AnimHashes::BowLongPreparing, false);
    HideAimLines();
    ClearLongRangeWeaponInUse();
}

void AbstractCharacterController::ClearLongRangeWeaponInUse() {
    if (!longRangeWeaponInUse) return;
    longRangeWeaponInUse->OnUnpreparation();
    longRangeWeaponInUse->HideGraphicObject();
    // Emptied before the event, so a listener already finds no weapon in use.
    longRangeWeaponInUse = {};
    if (OnClearLongRangeWeapon) OnClearLongRangeWeapon();
}

void AbstractCharacterController::HideAimLines() {
    if (longRangeAimForwardLineRender) longRangeAimForwardLineRender->SetEnabled(false);
    if (longRangeInputLineRender) longRangeInputLineRender->SetEnabled(false);
}
