#pragma once

#include "engine/core.h"

class EnemyComponent;

/// Decides which enemies may stand at sword's reach of the hero and which of them strike, and when. No enemy attacks
/// on its own: its tree waits for a grant from here and reports the start of the blow.
class AIManager : public Component, public Singleton<AIManager> {
public:
    /// Names of tactics; the numbers of each are the scene's.
    enum class TacticEnum {
        NONE,
        SINGLE,
        DEFAULT,
        BALANCED,
        TURTLE,
        PINGPONG,
        DEFAULT_ENHANCED,
        FRENETIC,
        TUTORIAL_TURTLE,
        BOSS,
    };

    /// The pace of a fight: the interval between blows, the slots at reach, and the weights of one to four attackers.
    struct CombatTactic {
        static void Describe(Type<CombatTactic>& type);

        TacticEnum TacticName() const { return tacticName; }
        float MinTimeBetweenAllAttacks() const { return minTimeBetweenAllAttacks; }
        float MaxTimeBetweenAllAttacks() const { return maxTimeBetweenAllAttacks; }
        int MaxEnemiesInMeleeDistance() const { return maxPerMeleeDistance; }

        /// Picks how many attack together, then who among the candidates of the flank.
        std::vector<Ref<EnemyComponent>> SelectEnemiesToAttack(
            const std::vector<Ref<EnemyComponent>>& enemyGroup,
            const OrderedMap<Ref<EnemyComponent>, float>& timeOfLastAttackForEachEnemy);

        TacticEnum tacticName = TacticEnum::NONE;
        float minTimeBetweenAllAttacks = 1;  // seconds
        float maxTimeBetweenAllAttacks = 5;
        int maxPerMeleeDistance = 3;
        float x1SingleAttack = 0;  // weights
        float x2SyncAttacks = 0;
        float x3SyncAttacks = 0;
        float x4SyncAttacks = 0;

    private:
        static std::vector<Ref<EnemyComponent>> SelectNumberOfEnemies(std::vector<Ref<EnemyComponent>> candidates,
                                                                      int count, float totalAggro);

        std::vector<float> tacticActionProbabilities;  // the four weights, built on first use
    };

    /// The first index whose weight a draw over their sum falls in; the last when all are 0.
    static int RandomIndexPickByProbability(const std::vector<float>& probabilities);

    static void Describe(Type<AIManager>& type);

    void RegisterEnemy(Ref<EnemyComponent> enemy);
    void UnregisterEnemy(Ref<EnemyComponent> enemy);
    void RegisterEnemyAI(Ref<EnemyComponent> enemy);
    void UnregisterEnemyAI(Ref<EnemyComponent> enemy);

    /// A flank spot has taken it: it may win a slot from a holder with less aggro.
    void RequestForMeleeForEnemyJustAddedOnFlank(Ref<EnemyComponent> enemy);
    /// Frees its slot and grant, and hands the slot to the keenest enemy of the flank without one.
    void OnEnemyRemovalFromFlank(Ref<EnemyComponent> enemy);
    void AuthorizeEnemyToMelee(Ref<EnemyComponent> enemy, bool toMelee);
    void AuthorizeEnemyToAttack(Ref<EnemyComponent> enemy, bool toAttack, bool isASimultaneousAttack);
    /// Stamps the start and takes the grant back.
    void AIJustStartedAttack(Ref<EnemyComponent> enemy);
    /// Stamps now, and leaves any grant.
    void ResetAttackTiming(Ref<EnemyComponent> enemy);
    /// A name that the stack does not hold only draws the interval again.
    void SetCurrentCombatTactic(TacticEnum tacticName);
    void NotifyEnemiesThatPlayerDied();

    // Nothing in the game starts a duel; scene events may.
    void StartDuel(Ref<EnemyComponent> enemy) { enemyOnDuel = enemy; }
    void StopDuel() { enemyOnDuel = {}; }
    Ref<EnemyComponent> GetEnemyOnDuel() const { return enemyOnDuel; }
    bool IsOnDuelMode() const { return static_cast<bool>(enemyOnDuel); }

    TacticEnum initialTactic = TacticEnum::NONE;
    std::vector<CombatTactic> tacticsStack;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// Only while one is set.
    const CombatTactic& CurrentTactic() const {
        return tacticsStack[*currentCombatTactic];  // NOLINT(bugprone-unchecked-optional-access): callers check
    }
    void DrawInterval();
    void StampAttackStart(Ref<EnemyComponent> enemy);
    /// One attacker may open with a special attack; several strike together with plain ones.
    void GrantAttacks(const std::vector<Ref<EnemyComponent>>& attackers);
    /// Over the hero, for a blow that he can block.
    void ShowBlockIcon() const;

    std::optional<int> currentCombatTactic;   // into the stack
    float intervalTimeBetweenAllAttacks = 0;  // seconds
    float timeOfLastAttackInGeneral = -UNLIMITED;
    std::vector<Ref<EnemyComponent>> enemies;
    std::vector<Ref<EnemyComponent>> enemiesOnFlank;
    std::vector<Ref<EnemyComponent>> enemiesAuthorizedToMeleeDistance;
    std::vector<Ref<EnemyComponent>> enemiesAuthorizedToAttack;
    Ref<EnemyComponent> enemyOnDuel;
    OrderedMap<Ref<EnemyComponent>, float> timeOfLastAttackForEachEnemy;  // game time of each one's last start
};
