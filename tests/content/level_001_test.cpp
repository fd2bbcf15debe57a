#include <gmock/gmock.h>

#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/ui/label.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/items/item_data.h"
#include "game/level_objects/pickups/dumb_collectable_item_component.h"
#include "game/level_objects/routes/patrol_route.h"
#include "game/level_objects/smart_objects/loot_holder.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/level_objects/smart_objects/smart_objects_interactor.h"
#include "game/level_objects/spawners/spawner_component.h"
#include "game/persistence/persistence_manager.h"
#include "game/scripting/events/events_manager.h"
#include "support/hud_shots.h"
#include "support/view_budget.h"
#include "support/world_test.h"

namespace {

class Level001Test : public WorldTest {
protected:
    void SetUp() override {
        world.LoadScene("Level_001");
        world.RunFrames(2);
    }

    static Vec3 At(std::string_view path) { return ObjectAt(path).GetTransform().Position(); }

    /// The road's course from the entry to the exit, a point every few metres.
    static std::vector<Vec3> Road() { return PointsAlongTheWay(At("Spawn0"), At("Exit")); }
};

/// The hero before each of the road's chests in turn, from the entry, as a tap would bring him; he takes up all that
/// each throws out before he goes on to the next: the picks of the first open the second, whose bronze key dispels
/// the ward of the third.
TEST_F(Level001Test, EachChestOnTheRoadHoldsWhatOpensTheNext) {
    PlayerController& hero = *PlayerController::instance;
    const auto has = [&](std::string_view id) {
        return !hero.GetComponent<EquipmentManager>()->TryGetAllItemsById(id).empty();
    };
    ASSERT_FALSE(has("K_Lockpick") || has("K_BronzeKey")) << "a new hero carries neither";
    const int monBefore = PlayerComponent::instance->GetMon();
    const std::pair<const char*, const char*> chests[] = {
        {"LookoutChest", "K_Lockpick"}, {"CampChest", "K_BronzeKey"}, {"ClearingChest", "K_Lockpick"}};
    for (const auto& [name, tool] : chests) {
        SmartObjects::LootHolder& chest = ComponentAt<SmartObjects::LootHolder>(name);
        const Ref<SmartObjects::SmartObject> smartObject = chest.GetComponent<SmartObjects::SmartObject>();
        const Vec3 approach = smartObject->GetApproachTransform()->Position();
        const std::optional<NavPath> way = Navigation::FindPath(At("Spawn0"), approach);
        ASSERT_TRUE(way && way->isComplete) << name << " cannot be reached";
        // A locked chest takes a try of the best tool at each use, and opens at the first use after its lock gave way.
        for (int tries = 0; tries < 5 && !chest.IsOpened(); ++tries) {
            hero.navMeshAgent->Warp(approach);
            hero.GetTransform().SetRotation(smartObject->GetApproachTransform()->Rotation());
            hero.objectsInteractor()->SetSmartObjectToInteract(smartObject);
            world.RunFor(3s);  // a lock tried, or a chest opened
        }
        ASSERT_TRUE(chest.IsOpened()) << name << " stayed shut";
        ASSERT_TRUE(world.RunUntil([] { return !Scenes::FindAll<DumbCollectableItemComponent>().empty(); }, 3s));
        world.RunFor(3s);
        for (const Ref<DumbCollectableItemComponent>& pickup : Scenes::FindAll<DumbCollectableItemComponent>()) {
            pickup->Collect(&hero.GetObject());
        }
        world.RunFrames();
        EXPECT_TRUE(has(tool)) << "after " << name;
    }
    EXPECT_GE(PlayerComponent::instance->GetMon(), monBefore + 50) << "the ward kept a purse";
}

TEST_F(Level001Test, AWalkerGetsFromTheEntryToTheExitAndNoFurther) {
    NavAgent& walker = *Make<NavAgent>("Walker");
    walker.speed = 12;
    ASSERT_TRUE(walker.Warp(At("Spawn0")));
    ASSERT_TRUE(walker.SetDestination(At("Exit")));
    EXPECT_FALSE(walker.IsPathPartial());
    // Three to five minutes at a walk.
    EXPECT_THAT(walker.RemainingDistance(), testing::AllOf(testing::Gt(250), testing::Lt(420)));
    // Through the camp's gates: boulders close the way round its palisade.
    float nearestToCamp = UNLIMITED;
    EXPECT_TRUE(world.RunUntil(
        [&] {
            nearestToCamp = std::min(nearestToCamp, Distance(walker.GetTransform().Position(), At("AioiRoad/Camp")));
            return !walker.HasPath();
        },
        60s));
    EXPECT_TRUE(IsNear(walker.GetTransform().Position(), At("Exit"), 0.5f));
    EXPECT_LT(nearestToCamp, 3);

    // Every named place stands on the mesh, where the game will send its walkers.
    for (const std::string_view group : {"PatrolA", "PatrolB", "SpawnerCamp", "SpawnerClearing"}) {
        for (const Ref<SceneObject>& point : ObjectAt(group).Children()) {
            SCOPED_TRACE(fmt::format("{}/{}", group, point->name));
            EXPECT_TRUE(walker.Warp(point->GetTransform().Position()));
            EXPECT_TRUE(IsNear(walker.GetTransform().Position(), point->GetTransform().Position(), 0.3f));
        }
    }

    // Off the road the woods stop him: far out to either side, and behind the entry and beyond the exit.
    walker.Warp(At("Spawn0"));
    for (const Vec3 beyond : {Vec3{-14, 0, -100}, Vec3{36, 0, -90}, Vec3{0, 0, -170}, Vec3{-4, 0, 170}}) {
        SCOPED_TRACE(fmt::format("towards {} {}", beyond.x, beyond.z));
        ASSERT_TRUE(walker.SetDestination(beyond));
        EXPECT_TRUE(walker.IsPathPartial());
        EXPECT_LT(std::abs(walker.PathEnd().z), 162);
        EXPECT_GT(Distance(walker.PathEnd(), beyond), 5);
    }
}

TEST_F(Level001Test, TheSpawnersMakeTheirGroupsOnTheNamedSpotsAndThePatrolsWalkTheirRoutes) {
    // Each spawner's offsets land on its spots, in order.
    for (const auto& [spawnerPath, spots] : std::vector<std::pair<std::string_view, std::vector<std::string>>>{
             {"CampSpawner",
              {"SpawnerCamp/Spot0", "SpawnerCamp/Spot1", "SpawnerCamp/Spot2", "SpawnerCamp/Spot3",
               "SpawnerCamp/Spot4"}},
             {"ClearingSpawner",
              {"SpawnerClearing/Spot0", "SpawnerClearing/Spot1", "SpawnerClearing/Spot2", "SpawnerClearing/Spot3",
               "SpawnerClearing/Spot4"}},
             {"PatrolSpawner", {"PatrolA/Point0", "PatrolA/Point3"}}}) {
        const SpawnerComponent& spawner = ComponentAt<SpawnerComponent>(spawnerPath);
        ASSERT_EQ(spawner.GetObjectsToSpawnLenght(), static_cast<int>(spots.size())) << spawnerPath;
        for (size_t index = 0; index < spots.size(); ++index) {
            EXPECT_TRUE(IsNear(At(spawnerPath) + spawner.positionsToSpawn[index], At(spots[index])))
                << spawnerPath << " " << index;
        }
    }
    EXPECT_EQ(ComponentAt<PatrolRoute>("PatrolA").patrolPoints.size(), 4u);
    EXPECT_EQ(ComponentAt<PatrolRoute>("PatrolB").patrolPoints.size(), 5u);
    EXPECT_EQ(ComponentAt<PatrolRoute>("PatrolB").iterationType, PatrolRoute::IterationTypeEnum::Loop);
}

/// The villager at the entry walks ahead of the hero up the first bend of the road, waits while the hero lingers, and
/// stops at the bend, turned towards the bandits' lookout, however far the hero then goes on.
TEST_F(Level001Test, TheVillagerAtTheEntryLeadsTheHeroUpTheFirstBendAndWaitsForHimThere) {
    const Transform& guide = ObjectAt("Guide").GetTransform();
    Transform& hero = ObjectAt("Hero").GetTransform();
    const Vec3 bend = At("GuideRoute/Point2");
    const Vec3 entry = guide.Position();

    // Lingering at the entry, the hero keeps him within a few steps.
    world.RunFor(8s);
    EXPECT_GT(Distance(guide.Position(), entry), 2.0f) << "he sets out";
    EXPECT_LT(Distance(guide.Position(), hero.Position()), 7.5f) << "he waits";
    EXPECT_GT(Distance(guide.Position(), bend), 3.0f);

    // Following him up the road, the hero finds him at the bend, looking up the road to the lookout.
    for (const Vec3 step : {Vec3{1.2f, 0, -143}, Vec3{2, 0, -139}, Vec3{3, 0, -135}}) {
        hero.SetPosition(step);
        world.RunFor(3s);
    }
    EXPECT_LT(Distance(Flat(guide.Position()), Flat(bend)), 1.2f);

    // He stays there as the hero goes on.
    hero.SetPosition({9, 0, -112});
    world.RunFor(5s);
    EXPECT_LT(Distance(Flat(guide.Position()), Flat(bend)), 1.2f);
    const Vec3 toLookout = Normalized(Flat(At("AioiRoad/Lookout") - guide.Position()));
    EXPECT_GT(Dot(Normalized(Flat(guide.Forward())), toLookout), 0.8f);
}

/// Hana's rescue is played by the road's playthrough; here, what the save's memory of it does to a later journey.
TEST_F(Level001Test, HanaWaitsBoundInTheCampUntilFreedAndHasGoneHomeOnTheNextJourney) {
    const auto shown = [](std::string_view path) {
        const Ref<SceneObject> object = Scenes::FindObject(path);
        return object && object->IsActiveInHierarchy();
    };
    EXPECT_TRUE(shown("Hana"));
    EXPECT_TRUE(shown("HanaBonds/Captive/Rope"));
    EXPECT_FALSE(shown("Hana/Tap")) << "bound, she cannot be talked to";
    EXPECT_FALSE(shown("HanaBonds/Captive/Rescue")) << "while the camp stands";

    // Freed and saved, she is gone from the next journey's camp, and its fall starts no rescue.
    EventsSystem::EventsManager::instance->ActivateEvent(EventsSystem::EventIdEnum::Event_40);
    PersistenceManager::instance->SaveStateData();
    world.LoadScene("Level_001");
    world.RunFrames(2);
    EXPECT_FALSE(shown("Hana"));
    EXPECT_FALSE(shown("HanaBonds"));
    EventsSystem::EventsManager::instance->TriggerEvent(EventsSystem::EventIdEnum::Event_41);
    world.RunFor(1s);
    EXPECT_NE(GameManager::GetGameplayState(), GameplayState::CINEMATIC);
}

/// With KAVRELON_HUD_SHOTS naming a folder, they leave pictures there of Hana's rescue at 4:3 and 21:9: the bubbles
/// over the two of them, and her words and his in the framed panel.
class RescuePictures : public WorldTest {
protected:
    void Take(std::string_view size, int width, int height) {
        if (!HudShots::Wanted()) GTEST_SKIP() << "KAVRELON_HUD_SHOTS names no folder";
        HudShots shots(world, fmt::format("Rescue-{}", size), width, height);
        world.LoadScene("Level_001");
        for (const char* spawner : {"PatrolSpawner", "CampSpawner"}) ObjectAt(spawner).SetActive(false);
        world.RunFor(1s);
        // The camp has fallen, and he comes up to her.
        EventsSystem::EventsManager::instance->TriggerEvent(EventsSystem::EventIdEnum::Event_41);
        PlayerController::instance->navMeshAgent->Warp({-7.5f, 0, -2});
        const auto shows = [](std::string_view words) {
            return std::ranges::any_of(Scenes::FindAll<Label>(), [&](const Ref<Label>& label) {
                return label->GetObject().IsActiveInHierarchy() && label->text.find(words) != std::string::npos;
            });
        };
        for (const auto& [words, name] :
             {std::pair{"Hold still", "cut"}, std::pair{"I prayed", "thanks"}, std::pair{"I kept the Dawn", "keeper"},
              std::pair{"Where is the lantern", "asks"}, std::pair{"Shiso Fort", "where"}}) {
            ASSERT_TRUE(world.RunUntil([&] { return shows(words); }, 20s)) << words;
            world.RunFor(1s);
            shots.Shoot(name);
        }
    }
};

TEST_F(RescuePictures, Narrow) {
    Take("4x3", 960, 720);
}

TEST_F(RescuePictures, Wide) {
    Take("21x9", 1680, 720);
}

TEST_F(Level001Test, AFightSeenFromBehindTheHeroKeepsToTheBudgetAllAlongTheRoad) {
    std::vector<Vec3> stands = Road();
    ASSERT_GT(stands.size(), 30u);
    stands.push_back(At("SpawnerCamp/Spot0"));
    stands.push_back(At("SpawnerClearing/Spot0") + Vec3{0, 0, -11});

    // The hero, and a fight of five around him.
    std::vector<Ref<SceneObject>> fighters;
    for (const char* look : {"hero", "swordsman", "spearman", "archer", "heavy", "swordsman"}) {
        fighters.push_back(Instantiate(LoadTemplate(fmt::format("characters/figure_{}", look))));
    }

    const ViewBudget budget = SweepViews(world, stands, fighters);
    budget.Report("road");
}

}  // namespace
