/*
 * Takes a spawner through its whole life: activation by distance or by call, objects made one
 * after another, their reports of being done, the end of the wave and the return to rest. The
 * fixture gives the spawner switched-off templates and listens to its events, so the made names,
 * their indexes and the count of finished waves can be compared. Templates, positions and angles
 * are parallel lists, and much of what is tested is that they stay in step while objects come and
 * go. Time matters too, since only the first object is made at the activation itself.
 */
#include "game/characters/fighters.h"
#include "game/input_camera/input/tap_receiver.h"
#include "game/level_objects/routes/patrol_route.h"
#include "game/level_objects/spawners/spawner_companions.h"
#include "game/level_objects/spawners/spawner_component.h"

namespace {

/// A spawner at the origin with the hero far away, making bandits of the given names.
class SpawnerTest : public FightersTest {
protected:
    SpawnerTest() {
        // The bandit has a tap receiver on a child, which the awareness test looks at; the crate
        // can be spawned but has no enemy component.
        world.AddFile("templates/bandit.xml", R"(<Object name="Bandit"><SpawnableEntity/><EnemyComponent/>
                                                   <Object name="Tap"><TapReceiver/></Object></Object>)");
        world.AddFile("templates/crate.xml", R"(<Object name="Crate"><SpawnableEntity/></Object>)");
        // Far outside the activation distance of 10 used below, so no spawner starts before a test
        // wants it to.
        hero->GetTransform().SetPosition({50, 0, 0});
        world.RunFrames(1);
    }

    // Builds a new spawner and makes it the fixture's current one; an earlier spawner stays in the
    // scene. Nothing is spawned until it is activated.
    Ref<SpawnerComponent> AddSpawner(const std::vector<std::string>& names, std::string_view templateName = "bandit") {
        const Ref<SceneObject> object = SceneObject::Create("Spawner");
        std::vector<Ref<SceneObject>> templates;
        for (const std::string& name : names) {
            templates.push_back(Instantiate(LoadTemplate(templateName)));
            templates.back()->name = name;
            // A template that stayed on would be counted among the living bandits.
            templates.back()->SetActive(false);
        }
        spawner = object->AddComponent<SpawnerComponent>();
        spawner->SetObjectsToSpawn(templates);
        // Switches the made object on, since its template is off, and notes its name with the
        // index that the spawner passes, as in "B@1".
        spawner->OnObjectSpawned.Add(spawner, [this](Ref<SceneObject> made, int index) {
            made->SetActive(true);
            spawnedNames.push_back(fmt::format("{}@{}", made->name, index));
        });
        spawner->OnDoneCustomAction.Add(spawner, [this] { ++doneCount; });
        return spawner;
    }

    // Counts enemies that are switched on, so templates are left out. One that was reported done
    // still counts as long as its object is there.
    static int LivingBandits() { return static_cast<int>(Scenes::FindAll<EnemyComponent>().size()); }

    Ref<SpawnerComponent> spawner;
    std::vector<std::string> spawnedNames;
    int doneCount = 0;
};

TEST_F(SpawnerTest, TheHeroCrossingTheDistanceMakesOneObjectAfterAnotherWithGrowingWaits) {
    AddSpawner({"A", "B", "C", "D", "E"});
    spawner->automaticActivation = true;
    spawner->activationDistance = 10;
    spawner->positionsToSpawn = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}};
    world.RunFrames(5);
    EXPECT_FALSE(spawner->IsActivated());

    // At 9 he is inside the distance of 10. A single frame is enough both to activate the spawner
    // and to make the first object.
    hero->GetTransform().SetPosition({9, 0, 0});
    world.RunFrames(1);
    EXPECT_TRUE(spawner->IsActivated());
    ASSERT_EQ(spawner->GetSpawnedObjects().size(), 1u);
    EXPECT_TRUE(IsNear(spawner->GetSpawnedObjects()[0]->GetTransform().Position(), {1, 0, 0}));
    EXPECT_EQ(spawner->GetSpawnedObjects()[0]->GetComponent<SpawnableEntity>()->spawner, spawner);
    // 0, 100, 300, 600 and 1000 ms after the activation.
    for (const auto& [after, count] : std::vector<std::pair<TestWorld::Duration, size_t>>{
             {0.08s, 1}, {0.05s, 2}, {0.2s, 3}, {0.25s, 3}, {0.1s, 4}, {0.27s, 4}, {0.17s, 5}, {1s, 5}}) {
        // The checks fall at 0.08, 0.13, 0.33, 0.58, 0.68, 0.95, 1.12 and 2.12 s, so they close in
        // on the fourth object at 0.6 and the fifth at 1.0 from both sides. The last shows that
        // nothing comes after the five.
        world.RunFor(after);
        EXPECT_EQ(spawner->GetSpawnedObjects().size(), count);
    }
    EXPECT_EQ(spawnedNames, (std::vector<std::string>{"A@0", "B@1", "C@2", "D@3", "E@4"}));
}

TEST_F(SpawnerTest, TheChanceGateLetsThroughOnlyARollAboveTheChance) {
    AddSpawner({"A"});
    int activations = 0;
    spawner->OnActivatedCustomAction.Add(spawner, [&] { ++activations; });
    constexpr int RUNS = 990;
    // At 0 and from 100 up every run spawns, so the gate does not apply there, while at 99 no roll
    // is high enough. At 30 about 70 percent get through, some 690 of 990, and the bounds leave
    // room for luck.
    for (const auto& [chance, low, high] : std::vector<std::tuple<float, int, int>>{
             {0, RUNS, RUNS}, {100, RUNS, RUNS}, {150, RUNS, RUNS}, {99, 0, 0}, {30, 620, 760}}) {
        spawner->activationChance = chance;
        activations = 0;
        int spawnings = 0;
        for (int run = 0; run < RUNS; ++run) {
            spawner->Activate();
            // Has to be read before the spawner goes inactive, which empties the list. Only the
            // first object exists by then, so a run that passes adds one.
            spawnings += static_cast<int>(spawner->GetSpawnedObjects().size());
            spawner->BecomeInative();
        }
        // The activation event is raised even when the gate lets nothing through.
        EXPECT_EQ(activations, RUNS) << chance;
        EXPECT_GE(spawnings, low) << chance;
        EXPECT_LE(spawnings, high) << chance;
    }
}

TEST_F(SpawnerTest, ADeathDuringTheSpawningSkipsNoTemplateAndTheWaveEnds) {
    AddSpawner({"A", "B", "C", "D"});
    spawner->Activate();
    // A done object leaves the list, so after this B will be the first entry and the same index 0
    // names another bandit below.
    spawner->NotifyThatObjectIsDone(spawner->GetSpawnedObjects()[0]);
    world.RunFor(0.15s);
    spawner->NotifyThatObjectIsDone(spawner->GetSpawnedObjects()[0]);  // B, before C comes
    world.RunFor(1.5s);
    // The index follows the shrunken lists: with A gone B is 0, with B gone C is 0, and D is 1
    // behind the living C.
    EXPECT_EQ(spawnedNames, (std::vector<std::string>{"A@0", "B@0", "C@0", "D@1"}));
    // Each report also removes the template with its position and angle, 4 - 2 leaving 2 in all
    // three lists.
    EXPECT_EQ(spawner->GetObjectsToSpawnLenght(), 2);
    EXPECT_EQ(spawner->positionsToSpawn.size(), 2u);
    EXPECT_EQ(spawner->angleDirectionsToSpawn.size(), 2u);

    // A copy, because the spawner's own list gets shorter with each report made below.
    const std::vector<Ref<SceneObject>> survivors = spawner->GetSpawnedObjects();
    ASSERT_EQ(survivors.size(), 2u);
    spawner->NotifyThatObjectIsDone(survivors[1]);
    EXPECT_EQ(doneCount, 0);
    spawner->NotifyThatObjectIsDone(survivors[0]);
    // A repeated report must change nothing; the done event is raised once for the wave.
    spawner->NotifyThatObjectIsDone(survivors[0]);
    EXPECT_EQ(doneCount, 1);
    EXPECT_TRUE(spawner->IsDone());
}

TEST_F(SpawnerTest, GoingInactiveOrBeingDestroyedEndsARunningSpawning) {
    AddSpawner({"A", "B", "C"});
    spawner->Activate();
    // Falls between the second object at 0.1 s and the third at 0.3 s, so a run is still under way
    // when it is stopped.
    world.RunFor(0.15s);
    EXPECT_EQ(LivingBandits(), 2);
    spawner->BecomeInative();
    // Long enough for C to have come had the run gone on.
    world.RunFor(1s);
    EXPECT_EQ(LivingBandits(), 0);
    EXPECT_TRUE(spawner->GetSpawnedObjects().empty());
    EXPECT_FALSE(spawner->IsActivated());

    spawner->Activate();
    EXPECT_EQ(LivingBandits(), 1);
    // Destroying the spawner stops its run but leaves what it has made in the scene, unlike going
    // inactive, which takes the objects away.
    DestroyNow(spawner->GetObject());
    world.RunFor(1s);
    EXPECT_EQ(LivingBandits(), 1);
}

TEST_F(SpawnerTest, AlwaysAwareReachesTheObjectsThatTheRunMakesLater) {
    AddSpawner({"A", "B", "C"});
    spawner->Activate();
    // Only A exists at this moment. The spawner has to remember the request and apply it to B and
    // C as they are made.
    spawner->MakeAllSpawnedEnemiesAlwaysAwareOfPlayer();
    world.RunFor(0.5s);
    ASSERT_EQ(spawner->GetSpawnedObjects().size(), 3u);
    for (const Ref<SceneObject>& made : spawner->GetSpawnedObjects()) {
        const Ref<EnemyComponent> enemy = made->GetComponent<EnemyComponent>();
        EXPECT_TRUE(enemy->isAlwaysAwareOfPlayer) << made->name;
        EXPECT_TRUE(enemy->IsCharacterHostile(hero)) << made->name;
        // The receiver sits on a child that may be switched off, so the search includes inactive
        // objects. Awareness must reach it too, by way of its tag and its character.
        const Ref<TapReceiver> tap = made->GetComponentInChildren<TapReceiver>(Search::IncludeInactive);
        EXPECT_EQ(tap->GetObject().tag, "Enemy");
        EXPECT_EQ(tap->characterComponent, enemy);
    }

    // The next run starts unaware.
    spawner->BecomeInative();
    spawner->Activate();
    world.RunFor(0.5s);
    for (const Ref<SceneObject>& made : spawner->GetSpawnedObjects()) {
        EXPECT_FALSE(made->GetComponent<EnemyComponent>()->isAlwaysAwareOfPlayer);
    }
}

TEST_F(SpawnerTest, APlainObjectIsWarnedAboutAndNeverReports) {
    AddSpawner({"Crate"}, "crate");
    spawner->Activate();
    spawner->MakeAllSpawnedEnemiesAlwaysAwareOfPlayer();
    EXPECT_TRUE(log.Has("[SpawnerComponent] No EnemyComponent on spawned object Crate to identify Player."));
    EXPECT_FALSE(spawner->IsDone());
}

TEST_F(SpawnerTest, OffsetsAndAnglesAreRandomisedOnceAndTheListsKeepInStep) {
    AddSpawner({"A", "B"});
    spawner->randomPositionsArea = 4;
    // An angle of 0 is taken as not set and gets drawn from 0 up to 360. Writing 360 faces the
    // same way as 0 but counts as given and is kept.
    spawner->angleDirectionsToSpawn = {0, 360};
    spawner->Activate();
    // The second object comes at 0.1 s, so both offsets have been settled by now.
    world.RunFor(0.2s);
    const std::vector<Vec3> offsets = spawner->positionsToSpawn;
    EXPECT_NE(offsets[0], offsets[1]);
    for (const Vec3& offset : offsets) {
        // Offsets lie in a ring from 1 to the area's 4, flat on the ground; the small margin is
        // for rounding.
        EXPECT_GE(glm::length(offset), 1 - 1e-4f);
        EXPECT_LE(glm::length(offset), 4 + 1e-4f);
        EXPECT_EQ(offset.y, 0);
    }
    EXPECT_GE(spawner->angleDirectionsToSpawn[0], 0);
    EXPECT_LT(spawner->angleDirectionsToSpawn[0], 360);
    EXPECT_EQ(spawner->angleDirectionsToSpawn[1], 360);
    spawner->BecomeInative();
    spawner->Activate();
    // Exact equality: a second run reuses the first run's offsets and draws no new ones.
    EXPECT_EQ(spawner->positionsToSpawn, offsets);

    // Adding a template has to lengthen the positions and angles as well, or the new index would
    // have no entry in them.
    spawner->AddObjectToSpawn(spawner->GetObjectsToSpawn()[0]);
    EXPECT_EQ(spawner->positionsToSpawn.size(), 3u);
    EXPECT_EQ(spawner->angleDirectionsToSpawn.size(), 3u);

    AddSpawner({"Alone"});
    spawner->randomPositionsArea = 4;
    spawner->Activate();
    // An object spawned alone is not moved aside, even with an area set.
    EXPECT_EQ(spawner->positionsToSpawn[0], Vec3{});
}

TEST_F(SpawnerTest, AnUnawareGroupLeftBehindGoesAndOnlyTheSurvivorsReturn) {
    AddSpawner({"A", "B", "C"});
    spawner->automaticActivation = true;
    spawner->activationDistance = 10;
    spawner->GetObject().AddComponent<CharacterSpawnerInativeRuleComponent>();
    hero->GetTransform().SetPosition({5, 0, 0});
    world.RunFor(0.5s);
    ASSERT_EQ(LivingBandits(), 3);
    // B is out of the wave from here on, so the rule that takes the group away no longer reaches
    // its body, and its template will not be used again.
    spawner->NotifyThatObjectIsDone(spawner->GetSpawnedObjects()[1]);

    spawner->GetSpawnedObjects()[0]->GetComponent<EnemyComponent>()->isAlwaysAwareOfPlayer = true;
    // Beyond the distance of 10, which would send the group away if none of them were aware of the
    // hero.
    hero->GetTransform().SetPosition({20, 0, 0});
    world.RunFrames(2);
    EXPECT_TRUE(spawner->IsActivated());  // one of them still knows of him
    spawner->GetSpawnedObjects()[0]->GetComponent<EnemyComponent>()->isAlwaysAwareOfPlayer = false;
    world.RunFrames(2);
    EXPECT_FALSE(spawner->IsActivated());
    EXPECT_EQ(LivingBandits(), 1);  // the one that died is still lying there

    spawnedNames.clear();
    // Coming near activates the spawner again, now with the two templates left, so C has moved up
    // to index 1.
    hero->GetTransform().SetPosition({5, 0, 0});
    world.RunFor(0.5s);
    EXPECT_EQ(spawnedNames, (std::vector<std::string>{"A@0", "C@1"}));
}

TEST_F(SpawnerTest, TheCompanionsSetTheLevelAndTheRouteOfTheirIndex) {
    AddSpawner({"A", "B", "C"});
    const Ref<EnemyModifierOnObjectSpawned> modifier =
        spawner->GetObject().AddComponent<EnemyModifierOnObjectSpawned>();
    modifier->level = 7;
    const Ref<PatrolRoute> route = Make<PatrolRoute>("Route");
    const Ref<AssignRouteOnObjectSpawned> routes = spawner->GetObject().AddComponent<AssignRouteOnObjectSpawned>();
    // Two setups for three objects: the first has a route, the second is empty and the third
    // object has none at its index. The last two must both end without a route.
    routes->patrolRoutesSetup = {{route, 2.5f}, {{}, 4}};
    spawner->Activate();
    world.RunFor(0.5s);
    const std::vector<Ref<SceneObject>>& made = spawner->GetSpawnedObjects();
    ASSERT_EQ(made.size(), 3u);
    for (const Ref<SceneObject>& object : made) EXPECT_EQ(object->GetComponent<EnemyComponent>()->level, 7);
    EXPECT_EQ(made[0]->GetComponent<EnemyComponent>()->patrolRoute, route);
    EXPECT_FALSE(made[1]->GetComponent<EnemyComponent>()->patrolRoute);
    EXPECT_FALSE(made[2]->GetComponent<EnemyComponent>()->patrolRoute);
}

}  // namespace
