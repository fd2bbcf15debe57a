/*
 * Adds to the common character what belongs to the player: figures for his sheet, experience and
 * levels, money events, the list of enemies locked onto him, and the rule that keeps or drops his
 * own lock. Overrides that extend a base method call it first, then raise an event or tell a
 * manager, and each manager may be absent. `OnUpdate` applies the lock rule every frame, while
 * damage arrives through a subscription made on awake and removed on destruction.
 */
#include "game/characters/player_component.h"

#include "engine/navigation/nav_agent.h"
#include "game/characters/ai/ai_manager.h"
#include "game/characters/ai/flank_spots_manager.h"
#include "game/characters/combat/weapon_base.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/progression_manager.h"
#include "game/core/statistics_manager.h"
#include "game/core/tags.h"
#include "game/core/time_scale_manager.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/ui/framework/hud/hud_manager.h"

namespace {

// A squared speed, so the limit is about 0.32 units per second.
constexpr float MIN_SQR_SPEED_TO_WALK_AWAY = 0.1f;
// As the dot of two unit vectors, -1 is straight away, and -0.9 allows about 26 degrees to either
// side of that.
constexpr float WALKING_AWAY_DOT = -0.9f;           // below this, he is heading almost straight away from the target
constexpr float TIME_WALKING_AWAY_TO_DROP = 1.2f;   // seconds
constexpr float SLOW_MOTION_KILL_RECENT_TIME = 10;  // seconds

}  // namespace

void PlayerComponent::Describe(Type<PlayerComponent>& type) {
    type.Base<CharacterComponent>();
    type.Field("combatMovementSpeedFactor", &PlayerComponent::combatMovementSpeedFactor);
    type.Field("drivingParticle", &PlayerComponent::drivingParticle);
    type.Field("flankSpotsManager", &PlayerComponent::flankSpotsManager);
    type.Field("slowMotionDurationOnDeath", &PlayerComponent::slowMotionDurationOnDeath);
    type.Field("slowMotionTimeScaleOnDeath", &PlayerComponent::slowMotionTimeScaleOnDeath);
    type.Field("damageRatioForSlowMotionKill", &PlayerComponent::damageRatioForSlowMotionKill);
    type.Field("combatGangCamReference", &PlayerComponent::combatGangCamReference);
    type.Field("combatDuelCamReference", &PlayerComponent::combatDuelCamReference);
    type.Field("normalCamPosReference", &PlayerComponent::normalCamPosReference);
    type.Field("normalCamLookAtReference", &PlayerComponent::normalCamLookAtReference);
    type.Field("interactionCamPosReference", &PlayerComponent::interactionCamPosReference);
    type.Operation("GainXp", &PlayerComponent::GainXp);
}

// The player sheet's figures.

Ref<WeaponBase> PlayerComponent::FirstWeapon() const {
    if (primaryWeapon) return primaryWeapon;
    if (secondaryWeapon) return secondaryWeapon;
    return terciaryWeapon;
}

float PlayerComponent::CurrentWeaponDamage() const {
    const Ref<WeaponBase> weapon = FirstWeapon();
    return weapon ? weapon->GetWeaponData().damage : 0;
}

float PlayerComponent::DefensePowerWithPrimaryWeapon() const {
    const Ref<WeaponBase> weapon = FirstWeapon();
    return weapon ? defencePower * weapon->GetWeaponData().defense : 0;
}

// Experience and level.

void PlayerComponent::InitializeXp(float xpInitialValue) {
    // Call this before any gain: the value is assigned, not added, so a first call after `GainXp`
    // would wipe what had been earned.
    if (xpInitialized) return;
    xp = xpInitialValue;
    xpInitialized = true;
}

void PlayerComponent::GainXp(float amount) {
    // With a multiplier of 1.5, an amount of 100 adds 150, and listeners receive both 100 and 150.
    const float gained = xpGainMultiplier * amount;
    xp += gained;
    // Raised before the check for a new level, so listeners still see the old level beside the new
    // experience.
    OnPlayerXpChange(amount, gained);
    const Ref<ProgressionManager> progression = ProgressionManager::instance;
    if (progression && progression->PlayerCanUpgrade(this)) progression->UpgradePlayer(this);
}

void PlayerComponent::UpLevel() {
    // `UpgradePlayer` adds the gains of the level after this method returns, so listeners get the
    // new level but still find the old attack, health and Ki totals.
    ++level;
    OnPlayerLevelUp(level);
    if (AnalyticsManager::instance) AnalyticsManager::instance->PlayerUpLevel();
}

// Money.

void PlayerComponent::AddMon(int quantity) {
    CharacterComponent::AddMon(quantity);
    OnPlayerMonChange(quantity);
    // Straight to the total, whatever the analytics gate says.
    if (AnalyticsManager::instance) AnalyticsManager::instance->playerMoneyLifetimeEarned += quantity;
}

void PlayerComponent::SubtractMon(int quantity) {
    CharacterComponent::SubtractMon(quantity);
    OnPlayerMonChange(quantity);
    if (AnalyticsManager::instance) AnalyticsManager::instance->playerMoneyLifetimeSpent += quantity;
}

// Targeting.

void PlayerComponent::GotTargeted(Ref<CharacterComponent> theOneWhoTargets, bool gotTargetedOn) {
    CharacterComponent::GotTargeted(theOneWhoTargets, gotTargetedOn);
    if (const Ref<EnemyComponent> enemy = theOneWhoTargets.As<EnemyComponent>()) {
        if (gotTargetedOn) {
            // An enemy that locks on twice gets no second entry, since the size of the list serves
            // as the number of enemies.
            if (std::ranges::find(enemiesTargetingMe, enemy) == enemiesTargetingMe.end()) {
                enemiesTargetingMe.push_back(enemy);
            }
            // The test looks at the count after the change: going from one to two raises the
            // event, going from two to three does not.
            if (enemiesTargetingMe.size() == 2) OnBeingTargetedByMultipleEnemies(true);
        } else {
            std::erase(enemiesTargetingMe, enemy);
            // The reverse edge: falling from two to one raises it with false, while three to two
            // or one to none stays silent.
            if (enemiesTargetingMe.size() == 1) OnBeingTargetedByMultipleEnemies(false);
        }
    } else if (theOneWhoTargets || gotTargetedOn) {
        // A death lets go of whoever locked on last, and that may be nobody, as after a fall or a hazard.
        Log::Error("[PlayerComponent] enemyTargeting given is null or can't cast it to EnemyComponent!");
    }
    // Raised for a lock, for a release and even after the error above, so listeners must read the
    // present state for themselves.
    OnPlayerGotTargeted();
}

bool PlayerComponent::IsBeingTargetedByABoss() const {
    return std::ranges::any_of(enemiesTargetingMe,
                               [](const Ref<EnemyComponent>& enemy) { return enemy && enemy->isBoss; });
}

bool PlayerComponent::IsLockTargetABoss() const {
    // The cast gives null both without a target and for a target that is no enemy, and either case
    // answers false.
    const Ref<EnemyComponent> enemy = LockTarget().As<EnemyComponent>();
    return enemy && enemy->isBoss;
}

Vec3 PlayerComponent::GetMiddlePointOfAllEnemiesTargetingMe() const {
    // The list counts only from `InitializeOnStart`, which clears it; an earlier call is logged
    // and answered with his own position.
    if (!hasStarted) {
        Log::Error("[PlayerComponent] enemiesTargetingMe is null.");
        return GetTransform().Position();
    }
    // Keeps the average below from dividing by zero.
    if (enemiesTargetingMe.empty()) return GetTransform().Position();
    Vec3 sum{};
    for (const Ref<EnemyComponent>& enemy : enemiesTargetingMe) sum += enemy->GetTransform().Position();
    // An average, not the centre of the outermost two: enemies at x of 0, 0 and 9 give 3, not 4.5.
    return sum / static_cast<float>(enemiesTargetingMe.size());
}

bool PlayerComponent::IsCharacterHostile(Ref<CharacterComponent> characterToCheck) const {
    // The tag on the object decides, not its class, and null is never hostile.
    return characterToCheck && HasTag(characterToCheck->GetObject(), Tags::Enemy);
}

// Combat.

void PlayerComponent::ChangeCombatMode(bool combatOn) {
    CharacterComponent::ChangeCombatMode(combatOn);
    if (HudManager::instance) HudManager::instance->RefreshCombatHud();
}

void PlayerComponent::OnCurrentMeleeWeaponBroken(Ref<Item> item) {
    CharacterComponent::OnCurrentMeleeWeaponBroken(item);
    if (HudManager::instance) HudManager::instance->RefreshCombatHud();
}

void PlayerComponent::IsBeingAttackedNow(Ref<CharacterComponent> attacker, bool isBeingAttackedNow) {
    CharacterComponent::IsBeingAttackedNow(attacker, isBeingAttackedNow);
    if (isBeingAttackedNow) {
        if (attacker && CanParry(attacker->GetObject()) && characterController) {
            characterController->PlayParryAnimation();
        }
    } else {
        if (HudManager::instance) {
            HudManager::instance->DisableBlockIcon();
            HudManager::instance->canShowBlockIcon = false;
        }
    }
}

void PlayerComponent::RegisterAttackHit() {
    CharacterComponent::RegisterAttackHit();
    // The attempt keeps the longest chain of strikes, up to the baseline's.
    const Ref<StatisticsManager> statistics = StatisticsManager::instance;
    if (!statistics) return;
    const std::optional<GameStateStatistics>& attempt = statistics->newStatisticTry;
    // Only a chain longer than the recorded one counts: with 5 on record, a fifth strike does
    // nothing and a sixth triggers the statistic, whose result is gained as experience.
    if (attempt && attempt->strikeCounterStatistic.count < strikeCounterValue) {
        GainXp(statistics->TriggerStatistic(StatisticTriggerType::StrikeCounter));
    }
}

bool PlayerComponent::HasLostConsiderableHealthForSlowMotionKill() const {
    // Measured from his health at the start of the combat, so healing lowers the loss. With a
    // total of 200 and a ratio of 0.25, losing 50 is not enough and losing 51 is.
    return combatSessionInitialHealth - health > damageRatioForSlowMotionKill * totalHealth;
}

bool PlayerComponent::HasPlayedSlowMotionKillRecently() const {
    return Time::Now() - lastTimeSlowMotionKillPlayed < SLOW_MOTION_KILL_RECENT_TIME;
}

// Lifecycle.

void PlayerComponent::InitializeOnAwake() {
    CharacterComponent::InitializeOnAwake();
    ClaimInstance();
    // Needs the matching removal in `BeingDestroyed`, with the same object and method.
    OnDamageTaken.Add(this, &PlayerComponent::DamageTaken);
    lastAttackerThatCausedDamage = {};
}

void PlayerComponent::InitializeOnStart() {
    CharacterComponent::InitializeOnStart();
    enemiesTargetingMe.clear();
    hasStarted = true;
    timeMovingAwayFromTarget = 0;
    // Places the last slow motion kill far in the past, so that none counts as recent at the
    // start.
    lastTimeSlowMotionKillPlayed = -UNLIMITED;
}

void PlayerComponent::BeingDestroyed() {
    CharacterComponent::BeingDestroyed();
    OnDamageTaken.Remove(this, &PlayerComponent::DamageTaken);
    // Only the holder clears the instance; a duplicate being destroyed must leave the other player
    // registered.
    if (instance == this) instance = {};
}

void PlayerComponent::OnUpdate() {
    CharacterComponent::OnUpdate();
    if (KeepLockTarget()) return;
    // Drains at the rate at which it grew instead of resetting: 1 second of walking away followed
    // by 0.4 back in range leaves about 0.6. After a dropped lock it drains in the same way.
    if (timeMovingAwayFromTarget > 0) timeMovingAwayFromTarget -= Time::Delta();
}

bool PlayerComponent::KeepLockTarget() {
    const Ref<CharacterComponent> target = LockTarget();
    if (!target) return false;
    const Vec3 position = GetTransform().Position();
    const Vec3 targetPosition = target->GetTransform().Position();
    // Both sides are squared, so a limit of 10 units is held as 100.
    if (SqrDistance(position, targetPosition) <= sqrMaxDistanceToKeepLockTarget) return false;

    const Ref<CharacterComponent> nearer = FindNearestHostileCharacter(true);
    // The search may find the present target again, which is no replacement, and the walking-away
    // rule below then applies.
    if (nearer && nearer != target) {
        SetLockTarget(nearer);
        return false;
    }
    const Ref<NavAgent> agent = characterController ? characterController->navMeshAgent : Ref<NavAgent>();
    if (agent && SqrLength(agent->Velocity()) > MIN_SQR_SPEED_TO_WALK_AWAY) {
        const Vec3 toTarget = Normalized(Flat(targetPosition - position));
        const Vec3 heading = Normalized(Flat(Normalized(agent->Velocity())));
        // Both vectors have unit length, so the dot is the cosine of the angle between them:
        // walking sideways gives about 0 and does not count.
        if (Dot(toTarget, heading) < WALKING_AWAY_DOT) {
            timeMovingAwayFromTarget += Time::Delta();
            // A null target releases the lock, and the next update then finds nothing to keep.
            if (timeMovingAwayFromTarget > TIME_WALKING_AWAY_TO_DROP) SetLockTarget({});
        }
    }
    // Also reached when he stands still or moves sideways out of range; the time is then held,
    // neither growing nor draining.
    return true;
}

void PlayerComponent::DamageTaken(Ref<SceneObject> attacker) {
    // Stored even when null, so damage without an attacker clears the previous one.
    lastAttackerThatCausedDamage = attacker;
    // He turns to whoever hit him only while no melee weapon is wielded; with one in hand his lock
    // stays as it was.
    if (!IsCurrentMeleeWeaponWielded() && canAvoidDefenselessMelee && attacker) {
        SetLockTarget(attacker->GetComponent<CharacterComponent>());
    }
}

void PlayerComponent::OnDeath() {
    CharacterComponent::OnDeath();
    if (AIManager::instance) AIManager::instance->NotifyEnemiesThatPlayerDied();
    if (HudManager::instance) HudManager::instance->DisableBlockIcon();
    if (TimeScaleManager::instance) {
        // With the default fields this asks for a duration of 1.25 seconds at a time scale of 0.4.
        TimeScaleManager::instance->StartAlternateTimeScale(slowMotionDurationOnDeath, slowMotionTimeScaleOnDeath,
                                                            false, false);
    }
}
