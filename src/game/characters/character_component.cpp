/*
 * Gives a character its place among other combatants: a registry of enabled fighters, a lock
 * target tied to combat mode, searches for foes, and probes for sight and walking room. OnEnable
 * and OnDisable maintain the registry, and FindNearestFoe scans it for the public searches, which
 * differ in radius, height limit and an extra test. SetLockTarget keeps both ends of a lock in
 * step and switches combat mode along with it. The searches and probes depend on values prepared
 * earlier: the squared lock distance during awake, the capsule radius during start.
 */
#include "game/characters/character_component.h"

#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/core/game_state.h"
#include "game/core/kavrel_collision.h"
#include "game/core/tags.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/level_objects/routes/patrol_route.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/level_objects/smart_objects/smart_objects_interactor.h"
#include "game/ui/framework/health_circle_component.h"

namespace {

/// The enabled combatants of the running world, in the order they were enabled.
struct CombatantRegistry {
    std::vector<Ref<CharacterComponent>> members;
};

constexpr float SAME_PLANE_HEIGHT_FOR_LOCK = 2;       // height between two who may lock on each other
constexpr float SAME_PLANE_HEIGHT_FOR_NEARBY = 1.5f;  // and between two who count as near each other

}  // namespace

void CharacterComponent::Describe(Type<CharacterComponent>& type) {
    type.Base<Character>();
    type.Field("level", &CharacterComponent::level);
    type.Field("mon", &CharacterComponent::mon);
    type.Field("dodgeKiCostFactor", &CharacterComponent::dodgeKiCostFactor);
    type.Field("baseAttackRange", &CharacterComponent::baseAttackRange);
    type.Field("canHitMultipleEnemies", &CharacterComponent::canHitMultipleEnemies);
    type.Field("onTargetIndicator", &CharacterComponent::onTargetIndicator);
    type.Field("headPivot", &CharacterComponent::headPivot);
    type.Field("chestFrontPivot", &CharacterComponent::chestFrontPivot);
    type.Field("maxDistanceToKeepLockTarget", &CharacterComponent::maxDistanceToKeepLockTarget);
    type.Field("uiParryIconPivot", &CharacterComponent::uiParryIconPivot);
    type.Field("useUiParryIcon", &CharacterComponent::useUiParryIcon);
    type.Field("maxTimeOverParryNegativeEffect", &CharacterComponent::maxTimeOverParryNegativeEffect);
    type.Field("patrolRoute", &CharacterComponent::patrolRoute);
    type.Field("routeToGuide", &CharacterComponent::routeToGuide);
    type.Field("characterWillBeGuided", &CharacterComponent::characterWillBeGuided);
    type.Field("maxDistanceToGuide", &CharacterComponent::maxDistanceToGuide);
    type.Field("isGuiding", &CharacterComponent::isGuiding);
    type.Field("myKiPowersSetup", &CharacterComponent::myKiPowersSetup);
    type.Field("unlockedSkillsIds", &CharacterComponent::unlockedSkillsIds);
    type.Field("deflectArrows", &CharacterComponent::deflectArrows);
    type.Field("quickDraw", &CharacterComponent::quickDraw);
    type.Field("swimming", &CharacterComponent::swimming);
    type.Field("lightfooted", &CharacterComponent::lightfooted);
    type.Field("nimbleLegs", &CharacterComponent::nimbleLegs);
    type.Field("skillPickLock", &CharacterComponent::skillPickLock);
    type.Field("skillStun", &CharacterComponent::skillStun);
    type.Field("spillBlood", &CharacterComponent::spillBlood);

    type.Operation("SetNearestLockTarget", &CharacterComponent::SetNearestLockTarget);
    type.Operation("SendParryMessage", &CharacterComponent::SendParryMessage);
    type.Operation("AddMon", &CharacterComponent::AddMon);
    type.Operation("SubtractMon", &CharacterComponent::SubtractMon);
}

// This is the live list, not a copy. A loop over it must not enable or disable characters, since
// adding or erasing entries invalidates the iteration.
const std::vector<Ref<CharacterComponent>>& CharacterComponent::allCharacterComponents() {
    return Service<CombatantRegistry>().members;
}

// Lifecycle.

void CharacterComponent::InitializeOnAwake() {
    Character::InitializeOnAwake();
    smartObjectsInteractor = GetComponent<SmartObjects::SmartObjectsInteractor>();
    isInCinematicMode = false;
    hostileCharacters.clear();
    preDefinedAttackedResult.clear();
    preDefinedDamage.clear();
    attackersAttackingMeNow.clear();
    beingTargetBy = {};
    inCombatMode = false;
    isPlayer = HasTag(GetObject(), Tags::Player);
    attackWarning = {};
    FindPivots();
    attackState = AttackState::NOT_ATTACKING;
    // Minus UNLIMITED puts both moments far in the past, so a fresh character does not look as if
    // it had just been parried or had just landed a hit.
    timeWhenGotParried = -UNLIMITED;
    lastAttackHitTime = -UNLIMITED;
    isReadyToParryAttackFrom = {};
    isReadyToPerfectParryAttackFrom = {};
    comboHitsCounter = 0;
    myKiPowersDictionary.clear();
    for (const KiPowers::MyKiPowerStruct& power : myKiPowersSetup) {
        // The first entry for a power wins: if the setup lists it at level 2 and again at level 3,
        // level 2 stays and the second is only logged.
        if (myKiPowersDictionary.Contains(power.id)) {
            Log::Error("[CharacterComponent] {} starts with the Ki power {} twice.", GetObject().name,
                       EnumName(power.id));
            continue;
        }
        myKiPowersDictionary[power.id] = power.level;
    }
    ApplySkills();
    defensiveModeOn = false;
    // Squared once here so that the searches can compare squared distances without a root: 10
    // units become 100. They read only this value, so changing the plain distance later does not
    // affect them.
    sqrMaxDistanceToKeepLockTarget = maxDistanceToKeepLockTarget * maxDistanceToKeepLockTarget;
    kicircleComponent = GetComponentInChildren<HealthCircleComponent>();
    equipment = GetComponent<EquipmentManager>();
    backpack = GetComponent<Backpack>();
    isPartOfASimultaneousAttack = false;
}

void CharacterComponent::FindPivots() {
    if (!uiParryIconPivot) {
        const Ref<SceneObject> pivot = SceneObject::Create("uiParryIconPivot", GetObject());
        pivot->GetTransform().SetLocalPosition({});
        uiParryIconPivot = pivot->GetTransform();
    }
    if (!headPivot) {
        Log::Warning("[CharacterComponent] headPivot not assigned for {}, please assign it on its inspector.",
                     GetObject().name);
        headPivot = GetTransform();
    }
    if (!chestFrontPivot) {
        Log::Warning("[CharacterComponent] chestFrontPivot not assigned for {}, please assign it on its inspector.",
                     GetObject().name);
        // Relies on headPivot having been settled just above; with neither pivot assigned, both
        // end up at the character's own transform.
        chestFrontPivot = headPivot;
    }
    // Measured once, in the pose held at awake. If headPivot fell back to the character's own
    // transform, both heights are 0.
    headPivotHeight = Distance(GetTransform().Position(), headPivot->Position());
    halfHeadPivotHeight = headPivotHeight / 2;
}

void CharacterComponent::InitializeOnStart() {
    Character::InitializeOnStart();
    // The player keeps the health and ki he already has, and in duel mode so does everybody else.
    if (!HasTag(GetObject(), Tags::Player) && Service<GameState>().state != GameState::STATE::DuelMode) {
        health = totalHealth;
        ki = totalKi;
    }
    if (const Ref<CapsuleCollider> capsule = GetComponent<CapsuleCollider>()) {
        capsuleRadius = capsule->Radius();
    } else {
        capsuleRadius = 0.5f;
        Log::Warning("[CharacterComponent] There is no Capsule Collider on enemy {}", GetObject().name);
    }
}

void CharacterComponent::OnEnable() {
    Service<CombatantRegistry>().members.push_back(this);
}

void CharacterComponent::OnDisable() {
    std::erase(Service<CombatantRegistry>().members, Ref<CharacterComponent>(this));
}

void CharacterComponent::OnUpdate() {
    Character::OnUpdate();
    UpdateStrikeCounter();
}

void CharacterComponent::OnDeath() {
    Character::OnDeath();
    // Clears only this character's note of who targets it; the lock held by the other side is not
    // touched here.
    GotTargeted(beingTargetBy, false);
    // Has to come before attackState is reset, because the state tells whether an attack signal
    // may still be showing.
    if (attackState == AttackState::CAN_RECEIVE_PARRY || attackState == AttackState::CAN_RECEIVE_PERFECT_PARRY ||
        attackState == AttackState::CANNOT_RECEIVE_PARRY) {
        if (!isPlayer) ClearAttackSignalAndParryUi();
    }
    attackState = AttackState::NOT_ATTACKING;
    if (characterController) characterController->ClearAttackState();
    // Going through SetLockTarget makes a locked target forget this character and ends combat mode
    // before OnDeathAction is raised.
    SetLockTarget({});
    OnDeathAction();
}

// The lock target and combat mode.

void CharacterComponent::SetLockTarget(Ref<CharacterComponent> target) {
    // Setting the same target again raises no events, so callers may repeat the call freely.
    if (target == lockTarget) return;
    if (lockTarget) lockTarget->GotTargeted(this, false);
    lockTarget = target;
    if (target) target->GotTargeted(this, true);
    // Moving from one target straight to another leaves combat mode on and raises no mode event,
    // but the target event below still fires.
    ChangeCombatMode(static_cast<bool>(lockTarget));
    OnLockTargetChange(lockTarget ? Ref<SceneObject>(lockTarget->GetObject()) : Ref<SceneObject>());
}

bool CharacterComponent::SetNearestLockTarget() {
    const Ref<CharacterComponent> nearest = FindNearestHostileCharacter(true);
    // Finding nobody is passed on as well: the old lock is dropped and combat mode ends.
    SetLockTarget(nearest);
    return static_cast<bool>(nearest);
}

void CharacterComponent::ChangeCombatMode(bool combatOn) {
    if (combatOn == inCombatMode) return;
    inCombatMode = combatOn;
    OnCombatModeChange(combatOn);
    // Recorded after the event, so a listener that reads it during the event still sees the value
    // of the previous session.
    if (inCombatMode) combatSessionInitialHealth = health;
}

void CharacterComponent::GotTargeted(Ref<CharacterComponent> theOneWhoTargets, bool gotTargetedOn) {
    // There is room for one targeter, and the latest to lock on replaces the one before.
    beingTargetBy = gotTargetedOn ? theOneWhoTargets : Ref<CharacterComponent>();
}

// Hostility and the searches.

bool CharacterComponent::IsCharacterHostile(Ref<CharacterComponent> characterToCheck) const {
    // A character without an entry counts as not hostile, just like one stored as false, and
    // asking adds no entry.
    const bool* hostile = hostileCharacters.Find(characterToCheck);
    return hostile && *hostile;
}

void CharacterComponent::OnPlayerIdentification(Ref<SceneObject> /*seen*/) {
    Log::Warning("[CharacterComponent] This OnSeeEnemy is not implemented. Need to call an override version.");
}

template <class Test>
Ref<CharacterComponent> CharacterComponent::FindNearestFoe(float sqrRadius, float heightLimit,
                                                           const Test& accepts) const {
    Ref<CharacterComponent> nearest;
    // Serves as both the limit and the best distance so far. With sqrRadius 25 and foes at squared
    // distances 25, 16 and 9, the first is refused because the comparison is strict, the second
    // lowers the limit to 16 and the third wins. On a tie the one enabled earlier stays.
    float best = sqrRadius;
    const Vec3 position = GetTransform().Position();
    for (const Ref<CharacterComponent>& candidate : allCharacterComponents()) {
        if (!candidate) {
            Log::Error("[CharacterComponent] There is a null element on allCharacterComponents list.");
            continue;
        }
        if (candidate.Get() == this || candidate->IsDead()) continue;
        // Hostility is asked of the candidate towards this character, not the other way round, so
        // someone this character hates but who bears no grudge is passed over.
        if (!candidate->IsCharacterHostile(const_cast<CharacterComponent*>(this)) || !accepts(*candidate)) continue;
        const Vec3 other = candidate->GetTransform().Position();
        // Height is a separate limit, and a difference equal to it already excludes. UNLIMITED in
        // effect switches the test off.
        if (std::abs(other.y - position.y) >= heightLimit) continue;
        const float distance = SqrDistance(position, other);
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

Ref<CharacterComponent> CharacterComponent::FindNearestHostileCharacter(bool needsToBeOnSamePlane) const {
    return FindNearestFoe(sqrMaxDistanceToKeepLockTarget, needsToBeOnSamePlane ? SAME_PLANE_HEIGHT_FOR_LOCK : UNLIMITED,
                          [](const CharacterComponent&) { return true; });
}

Ref<CharacterComponent> CharacterComponent::FindAttackCharacterToBeDefended(bool needsToBeOnSamePlane) const {
    return FindNearestFoe(sqrMaxDistanceToKeepLockTarget, needsToBeOnSamePlane ? SAME_PLANE_HEIGHT_FOR_LOCK : UNLIMITED,
                          [](const CharacterComponent& candidate) {
                              // Matches this one state only; an attacker in
                              // CAN_RECEIVE_PERFECT_PARRY is not returned.
                              return candidate.GetAttackState() == AttackState::CAN_RECEIVE_PARRY;
                          });
}

bool CharacterComponent::HasHostileCharacterWithinRadius(float sqrRadius, bool needsToBeOnSamePlane,
                                                         Ref<CharacterComponent> characterException) const {
    // With no exception given this is null, which equals no candidate's address, so nobody is left
    // out. The radius comes in already squared: 9 asks about 3 units.
    const CharacterComponent* exception = characterException.Get();
    return static_cast<bool>(
        FindNearestFoe(sqrRadius, needsToBeOnSamePlane ? SAME_PLANE_HEIGHT_FOR_NEARBY : UNLIMITED,
                       [exception](const CharacterComponent& candidate) { return &candidate != exception; }));
}

// Spatial probes.

Vec3 CharacterComponent::GetVisionPosition() const {
    // getHeight is the local y scale, so a scale of 1.8 puts the eyes 1.8 units along the
    // character's own up direction.
    return GetTransform().Position() + GetTransform().Up() * getHeight();
}

bool CharacterComponent::ThereIsALineOfSightTo(Vec3 targetPosition) const {
    // The mask includes the characters' layer, so a body standing on the line blocks the view just
    // as scenery does.
    return !Physics::Linecast(GetVisionPosition(), targetPosition,
                              KavrelCollision::BlockSightLayers | KavrelCollision::AllCharactersLayer);
}

bool CharacterComponent::ThereIsFreeWalkSpaceTo(Vec3 targetPosition, LayerMask layers, bool debugLog) const {
    const Transform& transform = GetTransform();
    const Vec3 position = transform.Position();
    const Vec3 toTarget = targetPosition - position;
    const std::optional<CastHit> hit =
        Physics::CapsuleCast(position + transform.Up() * getHeight(), position + transform.Up(), capsuleRadius * 1.1f,
                             toTarget, Length(toTarget), layers);
    if (hit && debugLog) Log::Info("{} Capsule Cast collided on {}", GetObject().name, hit->GetObject().name);
    return !hit;
}

// Interaction.

Ref<SmartObjects::SmartObject> CharacterComponent::GetSmartObjectIfInteracting() const {
    if (!smartObjectsInteractor) return {};
    const Ref<SmartObjects::SmartObject> last = smartObjectsInteractor->LastSmartObjectInteracted();
    // The interactor still remembers an object after its use has ended, so the object itself is
    // asked whether the interaction is going on.
    return last && last->IsInteracting() ? last : Ref<SmartObjects::SmartObject>();
}

bool CharacterComponent::IsCloseToLastInteraction(float sqrDistanceToConsiderClose) const {
    return smartObjectsInteractor && smartObjectsInteractor->IsCloseToLastInteraction(sqrDistanceToConsiderClose);
}
