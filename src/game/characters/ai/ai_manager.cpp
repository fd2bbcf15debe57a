/*
 * Decides which enemies may close in on the player, which may strike, and when. Enemies on the
 * flank compete by aggro for a limited number of melee slots. When a slot is held, no grant is
 * open and the interval has passed, the current tactic picks attackers from the flank and each
 * receives a grant. An enemy that starts its attack reports back, which stamps the time and
 * withdraws its grant, so that a next round can follow. Slots and grants are kept both in lists
 * here and in flags on the enemy; the two `Authorize` methods change them together.
 */
#include "game/characters/ai/ai_manager.h"

#include "game/characters/controllers/character_base_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/characters/special_attacks/special_attack_character_data.h"
#include "game/characters/special_attacks/special_attacks_manager.h"
#include "game/ui/framework/hud/hud_manager.h"

void AIManager::Describe(Type<AIManager>& type) {
    type.Field("initialTactic", &AIManager::initialTactic);
    type.Field("tacticsStack", &AIManager::tacticsStack);
    type.Operation("SetCurrentCombatTactic", &AIManager::SetCurrentCombatTactic);
    type.Operation("StartDuel", &AIManager::StartDuel);
    type.Operation("StopDuel", &AIManager::StopDuel);
}

void AIManager::OnCreate() {
    ClaimInstance();
    enemies.clear();
    enemiesOnFlank.clear();
    enemiesAuthorizedToMeleeDistance.clear();
    enemiesAuthorizedToAttack.clear();
    timeOfLastAttackForEachEnemy.clear();
    SetCurrentCombatTactic(initialTactic);
    // Reads as long ago, so the first round does not wait for the interval.
    timeOfLastAttackInGeneral = -UNLIMITED;
}

void AIManager::OnDestroy() {
    // Another manager may hold the place by now, and its claim must survive.
    if (instance == this) instance = {};
}

// The roll of the scene's enemies.

void AIManager::RegisterEnemy(Ref<EnemyComponent> enemy) {
    // Null and repeated entries are ignored, so registering twice does no harm and one removal is
    // enough.
    if (enemy && !Contains(enemies, enemy)) enemies.push_back(enemy);
}

void AIManager::UnregisterEnemy(Ref<EnemyComponent> enemy) {
    RemoveFirst(enemies, enemy);
}

void AIManager::RegisterEnemyAI(Ref<EnemyComponent> enemy) {
    // The entry also makes the enemy eligible: the tactic passes over anyone without one. Its time
    // lies far back, so the enemy's own pause does not delay its first attack.
    if (enemy) timeOfLastAttackForEachEnemy[enemy] = -UNLIMITED;
}

void AIManager::UnregisterEnemyAI(Ref<EnemyComponent> enemy) {
    timeOfLastAttackForEachEnemy.Remove(enemy);
    // A destroyed enemy keeps neither a place on the flank nor a slot or grant.
    RemoveFirst(enemiesOnFlank, enemy);
    RemoveFirst(enemiesAuthorizedToMeleeDistance, enemy);
    // A grant left in the list would hold up `OnFrame`, which starts no round while one is open.
    RemoveFirst(enemiesAuthorizedToAttack, enemy);
}

// Melee slots.

void AIManager::RequestForMeleeForEnemyJustAddedOnFlank(Ref<EnemyComponent> enemy) {
    if (!enemy) return;
    // Joins the flank before slots are considered, so that an enemy turned away now can still move
    // up when a slot falls free.
    if (!Contains(enemiesOnFlank, enemy)) enemiesOnFlank.push_back(enemy);
    if (!currentCombatTactic) return;
    // A full house means the newcomer must beat the weakest holder. With two slots held at aggro 5
    // and 8, a newcomer with 5 is turned away, while one with 6 takes the place of the 5.
    if (Count(enemiesAuthorizedToMeleeDistance) >= CurrentTactic().MaxEnemiesInMeleeDistance()) {
        Ref<EnemyComponent> lowest;
        for (const Ref<EnemyComponent>& holder : enemiesAuthorizedToMeleeDistance) {
            if (!lowest || holder->aggro < lowest->aggro) lowest = holder;
        }
        // A tie leaves the holder in place. There is no holder at all when the tactic allows no
        // slots, and then nobody gets in.
        if (!lowest || lowest->aggro >= enemy->aggro) return;
        AuthorizeEnemyToMelee(lowest, false);
    }
    AuthorizeEnemyToMelee(enemy, true);
}

void AIManager::OnEnemyRemovalFromFlank(Ref<EnemyComponent> enemy) {
    if (!enemy) return;
    RemoveFirst(enemiesOnFlank, enemy);
    // Slot and grant are given back before the count below, so the freed slot can pass on in the
    // same call.
    AuthorizeEnemyToMelee(enemy, false);
    AuthorizeEnemyToAttack(enemy, false, false);
    if (!currentCombatTactic ||
        Count(enemiesAuthorizedToMeleeDistance) >= CurrentTactic().MaxEnemiesInMeleeDistance()) {
        return;
    }
    Ref<EnemyComponent> keenest;
    for (const Ref<EnemyComponent>& waiting : enemiesOnFlank) {
        if (waiting->authorizedToMeleeDistance) continue;
        // Of equals, the one that has been on the flank longer moves up.
        if (!keenest || waiting->aggro > keenest->aggro) keenest = waiting;
    }
    if (keenest) AuthorizeEnemyToMelee(keenest, true);
}

void AIManager::AuthorizeEnemyToMelee(Ref<EnemyComponent> enemy, bool toMelee) {
    if (!enemy) return;
    // The list changes only when the flag does, so asking again for the same state alters nothing.
    if (toMelee != enemy->authorizedToMeleeDistance) {
        if (toMelee) {
            if (!Contains(enemiesAuthorizedToMeleeDistance, enemy)) enemiesAuthorizedToMeleeDistance.push_back(enemy);
            // Going over the limit is only logged and the slot is still given. Callers have to
            // make room first, as the two methods above do.
            if (currentCombatTactic &&
                Count(enemiesAuthorizedToMeleeDistance) > CurrentTactic().MaxEnemiesInMeleeDistance()) {
                Log::Warning("[AIManager] There are more attacks for AI authorized than permitted.");
            }
        } else {
            RemoveFirst(enemiesAuthorizedToMeleeDistance, enemy);
        }
    }
    enemy->authorizedToMeleeDistance = toMelee;
}

// Attack grants.

void AIManager::AuthorizeEnemyToAttack(Ref<EnemyComponent> enemy, bool toAttack, bool isASimultaneousAttack) {
    if (!enemy) return;
    if (toAttack) {
        // A second grant is refused whole, so the mark for a simultaneous attack stays as the
        // first one set it.
        if (enemy->authorizedToAttack) {
            Log::Warning("[AIManager] Enemy ({}) already authorized to attack at time {}", enemy->GetObject().name,
                         Time::Now());
            return;
        }
        enemy->isPartOfASimultaneousAttack = isASimultaneousAttack;
        enemy->authorizedToAttack = true;
        if (!Contains(enemiesAuthorizedToAttack, enemy)) enemiesAuthorizedToAttack.push_back(enemy);
    } else if (enemy->authorizedToAttack) {
        enemy->authorizedToAttack = false;
        enemy->isPartOfASimultaneousAttack = false;
        RemoveFirst(enemiesAuthorizedToAttack, enemy);
    }
}

void AIManager::AIJustStartedAttack(Ref<EnemyComponent> enemy) {
    if (!enemy) {
        Log::Error("[AIManager] Enemy given is null!");
        return;
    }
    StampAttackStart(enemy);
    // Ends the grant once it is used. In a group each member does this for itself, so the next
    // round waits until all have started or lost their grants, and the interval counts from the
    // last start.
    AuthorizeEnemyToAttack(enemy, false, false);
}

void AIManager::ResetAttackTiming(Ref<EnemyComponent> enemy) {
    if (!enemy) {
        Log::Error("[AIManager] Enemy given is null!");
        return;
    }
    // Makes this enemy and all the others wait as if it had just attacked, but leaves an open
    // grant alone.
    StampAttackStart(enemy);
}

void AIManager::StampAttackStart(Ref<EnemyComponent> enemy) {
    timeOfLastAttackInGeneral = Time::Now();
    timeOfLastAttackForEachEnemy[enemy] = Time::Now();
}

// Tactics.

void AIManager::SetCurrentCombatTactic(TacticEnum tacticName) {
    if (tacticsStack.empty()) {
        Log::Error("[AIManager] Tactics Stack is empty or null!");
        currentCombatTactic.reset();
        return;
    }
    for (int i = 0; i < Count(tacticsStack); ++i) {
        if (tacticsStack[i].tacticName == tacticName) {
            currentCombatTactic = i;
            break;
        }
    }
    // An unknown name leaves the former tactic in force, with a newly drawn interval; without a
    // former one there is nothing to draw from.
    if (!currentCombatTactic) return;
    DrawInterval();
}

// Needs a current tactic, which both callers make sure of first.
void AIManager::DrawInterval() {
    const CombatTactic& tactic = CurrentTactic();
    intervalTimeBetweenAllAttacks = Random::Range(tactic.MinTimeBetweenAllAttacks(), tactic.MaxTimeBetweenAllAttacks());
}

void AIManager::NotifyEnemiesThatPlayerDied() {
    // Forgetting the hero frees spots, which changes the lists: walk a copy.
    const std::vector<Ref<EnemyComponent>> everyone = enemies;
    for (const Ref<EnemyComponent>& enemy : everyone) {
        if (enemy) enemy->NotifyThatPlayerDied();
    }
}

// Scheduling.

void AIManager::OnFrame() {
    // One round at a time: somebody must hold a melee slot, and all earlier grants must be used or
    // withdrawn.
    if (enemiesAuthorizedToMeleeDistance.empty() || !enemiesAuthorizedToAttack.empty()) return;
    if (!(Time::Now() - timeOfLastAttackInGeneral > intervalTimeBetweenAllAttacks)) return;
    if (!currentCombatTactic) {
        Log::Error("[AIManager] No Combat Tactic is set. Enemies won't be able to attack.");
        return;
    }
    const std::vector<Ref<EnemyComponent>> attackers =
        tacticsStack[*currentCombatTactic].SelectEnemiesToAttack(enemiesOnFlank, timeOfLastAttackForEachEnemy);
    GrantAttacks(attackers);
    // Drawn again even if nobody was chosen. Time still counts from the last attack, so the next
    // try may come in the very next frame.
    DrawInterval();
}

void AIManager::GrantAttacks(const std::vector<Ref<EnemyComponent>>& attackers) {
    if (attackers.empty()) return;
    if (attackers.size() == 1) {
        const Ref<CharacterBaseController> controller = attackers.front()->GetComponent<CharacterBaseController>();
        // Only a lone attacker may turn its attack into a special one. The controller decides
        // first, and the chosen set is then asked whether it can be blocked, since the icon would
        // mislead otherwise.
        if (controller && controller->DefineIfNextAttackIsSpecialAttack()) {
            AuthorizeEnemyToAttack(attackers.front(), true, false);
            const SpecialAttack::SpecialAttackCharacterData* special = controller->NextSpecialAttackSet();
            if (special && SpecialAttack::SpecialAttacksManager::instance &&
                SpecialAttack::SpecialAttacksManager::instance->CanSpecialAttackBeBlocked(special->specialAttackType)) {
                ShowBlockIcon();
            }
            return;
        }
    }
    const bool together = attackers.size() > 1;
    for (const Ref<EnemyComponent>& attacker : attackers) {
        // An ordinary attack must not carry a special one chosen earlier. All are cleared before
        // the first grant is given.
        if (const auto controller = attacker->GetComponent<CharacterBaseController>()) controller->ClearSpecialAttack();
    }
    for (const Ref<EnemyComponent>& attacker : attackers) AuthorizeEnemyToAttack(attacker, true, together);
    // A lone ordinary attack gets no icon; a group does.
    if (together) ShowBlockIcon();
}

void AIManager::ShowBlockIcon() const {
    // Without a HUD or a player the attack goes ahead with no icon.
    if (!HudManager::instance || !PlayerComponent::instance) return;
    HudManager::instance->canShowBlockIcon = true;
    HudManager::instance->ShowBlockIcon(PlayerComponent::instance->UiParryIconPivot());
}

// The tactic's choice.

void AIManager::CombatTactic::Describe(Type<CombatTactic>& type) {
    type.Field("tacticName", &CombatTactic::tacticName);
    type.Field("minTimeBetweenAllAttacks", &CombatTactic::minTimeBetweenAllAttacks);
    type.Field("maxTimeBetweenAllAttacks", &CombatTactic::maxTimeBetweenAllAttacks);
    type.Field("maxPerMeleeDistance", &CombatTactic::maxPerMeleeDistance);
    type.Field("x1SingleAttack", &CombatTactic::x1SingleAttack);
    type.Field("x2SyncAttacks", &CombatTactic::x2SyncAttacks);
    type.Field("x3SyncAttacks", &CombatTactic::x3SyncAttacks);
    type.Field("x4SyncAttacks", &CombatTactic::x4SyncAttacks);
}

std::vector<Ref<EnemyComponent>> AIManager::CombatTactic::SelectEnemiesToAttack(
    const std::vector<Ref<EnemyComponent>>& enemyGroup,
    const OrderedMap<Ref<EnemyComponent>, float>& timeOfLastAttackForEachEnemy) {
    // Filled at the first choice and kept, so weights changed after that have no effect on this
    // tactic.
    if (tacticActionProbabilities.empty()) {
        tacticActionProbabilities = {x1SingleAttack, x2SyncAttacks, x3SyncAttacks, x4SyncAttacks};
    }
    // The place in the list is the number of attackers less one: index 0 means a single attack,
    // index 3 four together.
    const int index = RandomIndexPickByProbability(tacticActionProbabilities);
    if (index < 0 || index >= Count(tacticActionProbabilities)) {
        Log::Error("[AIManager] Could not get a valid index for Tactic Action.");
        return {};
    }
    const Ref<PlayerComponent> player = PlayerComponent::instance;
    std::vector<Ref<EnemyComponent>> candidates;
    float totalAggro = 0;
    for (const Ref<EnemyComponent>& enemy : enemyGroup) {
        const float* lastAttack = timeOfLastAttackForEachEnemy.Find(enemy);
        // The enemy's own pause applies on top of the interval between all attacks.
        if (!lastAttack || !(Time::Now() - *lastAttack > enemy->minTimeBetweenOwnAttacks)) continue;
        if (!enemy->CanAttack() || enemy->characterController->IsAttacking() || enemy->authorizedToAttack) continue;
        if (!player || !enemy->IsWithinRangeOfAttack(player->GetTransform(), 1.1f)) continue;
        candidates.push_back(enemy);
        // Sums only those who passed every test, so the shares below are among real candidates.
        totalAggro += enemy->aggro;
    }
    return SelectNumberOfEnemies(std::move(candidates), index + 1, totalAggro);
}

std::vector<Ref<EnemyComponent>> AIManager::CombatTactic::SelectNumberOfEnemies(
    std::vector<Ref<EnemyComponent>> candidates, int count, float totalAggro) {
    if (candidates.empty()) return {};
    if (count == 1) {
        // Avoids a division by zero. If every aggro is 0, no draw below succeeds and the last
        // candidate is taken.
        if (Approximately(totalAggro, 0)) totalAggro = 1;
        // The last candidate needs no draw: it is taken when the others miss, so a list that is
        // not empty always yields an attacker.
        for (std::size_t i = 0; i + 1 < candidates.size(); ++i) {
            if (Random::Value() < candidates[i]->aggro / totalAggro) return {candidates[i]};
        }
        return {candidates.back()};
    }
    std::vector<Ref<EnemyComponent>> chosen;
    // Groups are drawn with equal chances, whatever the aggro, and nobody twice. With three wanted
    // and two at hand, both are returned and attack together.
    while (Count(chosen) < count && !candidates.empty()) {
        const int pick = Random::Range(0, Count(candidates));
        chosen.push_back(candidates[pick]);
        candidates.erase(candidates.begin() + pick);
    }
    return chosen;
}

int AIManager::RandomIndexPickByProbability(const std::vector<float>& probabilities) {
    if (probabilities.empty()) return -1;
    float sum = 0;
    for (const float weight : probabilities) sum += weight;
    // The weights need not add up to 1. With 3, 1, 0, 0 and a random value of 0.8 the draw is 3.2:
    // it passes the 3, leaves 0.2, and falls within the 1, so index 1 is picked.
    float draw = Random::Value() * sum;
    for (int i = 0; i < Count(probabilities); ++i) {
        // Strictly less, so a weight of 0 is never picked here.
        if (draw < probabilities[i]) return i;
        draw -= probabilities[i];
    }
    // Reached when rounding uses up the list, and also when all weights are 0, which gives the
    // last index.
    return Count(probabilities) - 1;
}
