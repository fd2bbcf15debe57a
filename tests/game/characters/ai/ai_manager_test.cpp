/*
 * Tests how the enemies around the hero share a limited number of melee slots, attack grants and
 * flank spots. Enemies ask for a slot, the current tactic sets how many there are, and aggro
 * decides who gives way when they run out. The first fixture calls the manager directly, while the
 * derived one adds a ring of spots to the hero, so that StartFlank leads an enemy through the
 * choice of a spot to its melee slot. Misuse is checked through the errors it logs.
 */
#include "game/characters/ai/ai_manager.h"

#include "game/characters/ai/flank_spot.h"
#include "game/characters/ai/flank_spots_manager.h"
#include "game/characters/fighters.h"

namespace {

using Tactic = AIManager::TacticEnum;

/// The scheduler with the tactics of a scene, and enemies that the hero fights without bodies.
class AIManagerTest : public FightersTest {
protected:
    // The object stays inactive until the stack and the initial tactic are filled in, so that the
    // manager does not start up without a tactic. DEFAULT leaves maxPerMeleeDistance at its own
    // default of three, against four for FRENETIC; the stack deliberately has no BOSS.
    AIManagerTest() {
        const Ref<SceneObject> object = SceneObject::Create("AI");
        object->SetActive(false);
        manager = object->AddComponent<AIManager>();
        AIManager::CombatTactic normal;
        normal.tacticName = Tactic::DEFAULT;
        normal.x1SingleAttack = 1;
        AIManager::CombatTactic frenetic;
        frenetic.tacticName = Tactic::FRENETIC;
        frenetic.maxPerMeleeDistance = 4;
        frenetic.x2SyncAttacks = 1;
        manager->tacticsStack = {normal, frenetic};
        manager->initialTactic = Tactic::DEFAULT;
        object->SetActive(true);
    }

    // The enemies made here stand on the same place, so that aggro and the order of requests
    // decide between them, not distance.
    Ref<EnemyComponent> AddRegistered(std::string name, float aggro) {
        const Ref<EnemyComponent> enemy = AddEnemy(std::move(name), {0, 0, 2});
        enemy->aggro = aggro;
        return enemy;
    }

    Ref<AIManager> manager;
};

TEST_F(AIManagerTest, AKeenerNewcomerTakesTheSlotOfTheLeastKeenHolder) {
    const Ref<EnemyComponent> one = AddRegistered("One", 1);
    const Ref<EnemyComponent> two = AddRegistered("Two", 2);
    const Ref<EnemyComponent> three = AddRegistered("Three", 3);
    for (const auto& holder : {one, two, three}) manager->RequestForMeleeForEnemyJustAddedOnFlank(holder);
    EXPECT_TRUE(one->authorizedToMeleeDistance && two->authorizedToMeleeDistance && three->authorizedToMeleeDistance);

    // A tie does not displace anyone: 1 against One's 1 leaves the holder in place, while Keener's
    // 1.5 below is enough.
    const Ref<EnemyComponent> equal = AddRegistered("Equal", 1);
    manager->RequestForMeleeForEnemyJustAddedOnFlank(equal);
    EXPECT_FALSE(equal->authorizedToMeleeDistance);
    EXPECT_TRUE(one->authorizedToMeleeDistance);

    const Ref<EnemyComponent> keener = AddRegistered("Keener", 1.5f);
    manager->RequestForMeleeForEnemyJustAddedOnFlank(keener);
    EXPECT_TRUE(keener->authorizedToMeleeDistance);
    EXPECT_FALSE(one->authorizedToMeleeDistance);

    // Leaving the flank frees the slot and any grant, and the keenest waiting enemy without a slot takes it.
    manager->AuthorizeEnemyToAttack(three, true, false);
    // Two and Keener hold the other slots at this point, so One and Equal, both with aggro 1, are
    // the ones waiting.
    manager->OnEnemyRemovalFromFlank(three);
    EXPECT_FALSE(three->authorizedToMeleeDistance);
    EXPECT_FALSE(three->authorizedToAttack);
    EXPECT_TRUE(one->authorizedToMeleeDistance);  // first of the equal highest, in flank order
    EXPECT_FALSE(equal->authorizedToMeleeDistance);
}

TEST_F(AIManagerTest, AGrantIsGivenOnceAndTakenBackByTheStartOfTheBlow) {
    const Ref<EnemyComponent> enemy = AddRegistered("Enemy", 1);
    manager->RegisterEnemyAI(enemy);
    manager->AuthorizeEnemyToAttack(enemy, true, true);
    EXPECT_TRUE(enemy->authorizedToAttack);
    EXPECT_TRUE(enemy->isPartOfASimultaneousAttack);
    // The repeated grant is only logged. Its last argument is false, yet the enemy keeps its part
    // in the simultaneous attack, so a second call cannot change a grant already given.
    manager->AuthorizeEnemyToAttack(enemy, true, false);
    EXPECT_EQ(log.CountOf("[AIManager] Enemy (Enemy) already authorized to attack at time"), 1);
    EXPECT_TRUE(enemy->isPartOfASimultaneousAttack);

    manager->AIJustStartedAttack(enemy);
    EXPECT_FALSE(enemy->authorizedToAttack);
    EXPECT_FALSE(enemy->isPartOfASimultaneousAttack);
    // An empty reference is reported and otherwise ignored, once for each of the two calls.
    manager->AIJustStartedAttack({});
    manager->ResetAttackTiming({});
    EXPECT_EQ(log.TakeErrors("[AIManager] Enemy given is null!"), 2);
}

TEST_F(AIManagerTest, TheWeightsPickHowManyAttackTogether) {
    // The result is an index, one less than the number of attackers. Weights that add up to
    // nothing fall through to the last index.
    EXPECT_EQ(AIManager::RandomIndexPickByProbability({0, 0, 0, 0}), 3);  // four attackers
    // The pick is random, so it is repeated; an index of weight 0 must not turn up in any round.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(AIManager::RandomIndexPickByProbability({0, 1, 0, 0}), 1);
        const int pick = AIManager::RandomIndexPickByProbability({1, 0, 1, 0});
        EXPECT_TRUE(pick == 0 || pick == 2) << pick;
    }
}

TEST_F(AIManagerTest, ATacticThatTheStackLacksKeepsTheCurrentOne) {
    const Ref<EnemyComponent> enemies[] = {AddRegistered("A", 1), AddRegistered("B", 1), AddRegistered("C", 1),
                                           AddRegistered("D", 1)};
    for (const auto& enemy : enemies) manager->RequestForMeleeForEnemyJustAddedOnFlank(enemy);
    EXPECT_FALSE(enemies[3]->authorizedToMeleeDistance);  // three slots by default

    // BOSS is not in the stack, so DEFAULT stays in force with its three slots. D has the same
    // aggro as the holders and cannot push one out either.
    manager->SetCurrentCombatTactic(Tactic::BOSS);
    manager->RequestForMeleeForEnemyJustAddedOnFlank(enemies[3]);
    EXPECT_FALSE(enemies[3]->authorizedToMeleeDistance);

    manager->SetCurrentCombatTactic(Tactic::FRENETIC);
    // The request is made again because the earlier refusals were decided under three slots;
    // FRENETIC has room for a fourth.
    manager->RequestForMeleeForEnemyJustAddedOnFlank(enemies[3]);
    EXPECT_TRUE(enemies[3]->authorizedToMeleeDistance);
}

TEST_F(AIManagerTest, WithoutTacticsNobodyIsScheduled) {
    manager->tacticsStack.clear();
    // Unlike a tactic that the stack lacks, an empty stack leaves no current tactic at all, which
    // the next frame of the manager then reports.
    manager->SetCurrentCombatTactic(Tactic::DEFAULT);
    EXPECT_EQ(log.TakeErrors("[AIManager] Tactics Stack is empty or null!"), 1);
    const Ref<EnemyComponent> enemy = AddRegistered("Enemy", 1);
    manager->AuthorizeEnemyToMelee(enemy, true);
    world.RunFrames(1);
    EXPECT_EQ(log.TakeErrors("[AIManager] No Combat Tactic is set. Enemies won't be able to attack."), 1);
}

/// The hero's ring, on a ground that the navigation mesh covers.
class FlankSpotsTest : public AIManagerTest {
protected:
    // The spots lie 4 to the north, east and south of the hero and keep that order in the list, so
    // indices 0, 1 and 2 below stand for these directions. The ring is a child of the hero, so the
    // positions are relative to him.
    FlankSpotsTest() {
        ring = SceneObject::Create("Ring", hero->GetObject())->AddComponent<FlankSpotsManager>();
        for (const Vec3 position : {Vec3(0, 0, 4), Vec3(4, 0, 0), Vec3(0, 0, -4)}) {
            const Ref<SceneObject> spot = SceneObject::Create("Spot", ring->GetObject());
            spot->GetTransform().SetLocalPosition(position);
            ring->flankSpotsList.push_back(spot->AddComponent<FlankSpot>());
        }
        hero->flankSpotsManager = ring;
    }

    Ref<FlankSpotsManager> ring;
};

TEST_F(FlankSpotsTest, AnEnemyTakesTheClosestFreeSpotOrTheOneOfALessKeenEnemy) {
    const Ref<EnemyComponent> north = AddEnemy("North", {0, 0, 6});
    const Ref<EnemyComponent> east = AddEnemy("East", {6, 0, 1});
    const Ref<EnemyComponent> south = AddEnemy("South", {1, 0, -6});
    for (const auto& enemy : {north, east, south}) enemy->StartFlank(hero);
    EXPECT_EQ(north->currentFlankSpot, ring->flankSpotsList[0]);
    EXPECT_EQ(east->currentFlankSpot, ring->flankSpotsList[1]);
    EXPECT_EQ(south->currentFlankSpot, ring->flankSpotsList[2]);
    EXPECT_EQ(ring->flankSpotsList[0]->OccupiedBy(), north);
    // With a melee slot a spot keeps its direction, at its enemy's reach.
    const Vec3 target = ring->flankSpotsList[0]->LocalPositionTarget();
    EXPECT_NEAR(target.x, 0, 1e-4f);
    EXPECT_NEAR(target.z, north->GetMeleeDistance(), 1e-4f);

    // Equal has the aggro that AddEnemy gives, as the three holders do, and with no free spot a
    // tie gets him nothing.
    const Ref<EnemyComponent> equal = AddEnemy("Equal", {0, 0, 8});
    equal->StartFlank(hero);
    EXPECT_FALSE(equal->IsOnFlank());

    // East becomes the least keen holder. Keen stands 4 from the north spot and about 8.9 from the
    // east one, yet he gets the east one: with the ring full, the holder's aggro counts, not the
    // distance.
    east->aggro = 0.5f;
    const Ref<EnemyComponent> keen = AddEnemy("Keen", {0, 0, 8});
    keen->aggro = 2;
    keen->StartFlank(hero);
    EXPECT_EQ(keen->currentFlankSpot, ring->flankSpotsList[1]);
    EXPECT_FALSE(east->IsOnFlank());
    // East at 0.5 is now less keen than the three holders, so there is no spot for him until one
    // falls free.
    EXPECT_EQ(ring->FindClosestFlankSpot(east), nullptr);

    // A death frees the spot for the next.
    Kill(*north);
    EXPECT_TRUE(ring->flankSpotsList[0]->Available());
    EXPECT_FALSE(north->authorizedToMeleeDistance);
    EXPECT_EQ(ring->FindClosestFlankSpot(east), ring->flankSpotsList[0]);
}

TEST_F(FlankSpotsTest, ASpotAtMeleeClosesToItsEnemysReach) {
    const Ref<EnemyComponent> enemy = AddEnemy("Enemy", {0, 0, 6});
    enemy->attackRange = 2;  // a reach of 2 without a weapon, kept at 0.95 of it
    enemy->StartFlank(hero);
    const Ref<FlankSpot> spot = enemy->currentFlankSpot;
    ASSERT_TRUE(spot);
    EXPECT_TRUE(enemy->authorizedToMeleeDistance);
    EXPECT_NEAR(spot->FlankDistance(), 1.9f, 1e-4f);
    // Without the slot the spot moves back out from 1.9 to at least 2.5. The distance is read
    // after a frame, which gives the spot time to update.
    manager->AuthorizeEnemyToMelee(enemy, false);
    world.RunFrames(1);
    EXPECT_GE(spot->FlankDistance(), 2.5f);

    spot->ClearOccupation();
    // The melee distance comes from the occupant's reach, so a spot without an occupant can only
    // report the request.
    spot->SetOnMelee(true);
    EXPECT_EQ(log.TakeErrors("[FlankSpot] occupiedBy is null and should not be when setting up melee distance!"), 1);
    spot->SetOccupation({});
    EXPECT_EQ(log.TakeErrors("[MeleeFlankSpot] Trying to occupy a flank spot with enemy null!"), 1);
}

TEST_F(FlankSpotsTest, TheRandomSearchOfARingOfOneStartsAtThatSpot) {
    // With one spot left, index 0 is the only possible start of the random search, which makes the
    // result predictable. A spot that is not valid to use is passed over without the error that an
    // empty list raises.
    ring->flankSpotsList.resize(1);
    const Ref<EnemyComponent> enemy = AddEnemy("Enemy", {0, 0, 6});
    EXPECT_EQ(ring->FindAvailableRandomFlankSpot(enemy, {}), ring->flankSpotsList[0]);
    ring->flankSpotsList[0]->validToUse = false;
    EXPECT_EQ(ring->FindAvailableRandomFlankSpot(enemy, {}), nullptr);
    ring->flankSpotsList.clear();
    EXPECT_EQ(ring->FindAvailableRandomFlankSpot(enemy, {}), nullptr);
    EXPECT_EQ(log.TakeErrors("[flankSpotsListManager] flankSpotsList is empty or null!"), 1);
}

}  // namespace
