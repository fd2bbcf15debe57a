// Zones that keep the hero out, and the numbered parts of a level.

#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/level_objects/areas/restricted_area_component.h"
#include "support/fighters_field.h"
#include "support/world_test.h"

namespace {

/// The hero at the origin, a bandit off to his side, a zone from x = 5 to 9 that he may not enter, and the level's
/// areas 12 and "12b" behind him.
class AreasTest : public WorldTest {
protected:
    void SetUp() override {
        world.LoadObjects(fmt::format(R"(
            <Object template="managers/level"/>{}{}{}
            <Object name="Zone" position="7 0 0">
              <BoxCollider isTrigger="true" size="4 2 4" center="0 1 0"/>
              <RestrictedAreaComponent characterToRestrict="/Hero" vectorToAddOnHitPosition="2"/>
            </Object>
            <Object name="12" position="0 0 -10"><BoxCollider isTrigger="true" size="4 2 4" center="0 1 0"/><AreaInLevel/></Object>
            <Object name="12b" position="0 0 -20"><BoxCollider isTrigger="true" size="4 2 4" center="0 1 0"/><AreaInLevel/></Object>)",
                                      FLAT_GROUND, HeroFigure(R"(totalHealth="100" health="100")"),
                                      BanditFigure({.position = "-6 0 6"})));
        world.RunFrames(2);
        zone = ComponentAt<RestrictedAreaComponent>("Zone");
    }

    static void Place(std::string_view name, Vec3 position) { ObjectAt(name).GetTransform().SetPosition(position); }
    static Vec3 HeroAt() { return ObjectAt("Hero").GetTransform().Position(); }
    static bool InCinematic() { return GameManager::GetGameplayState() == GameplayState::CINEMATIC; }

    Ref<RestrictedAreaComponent> zone;
};

TEST_F(AreasTest, TheHeroWhoStepsIntoTheZoneWalksBackPastItsEdgeWithoutControl) {
    Place("Hero", {4.8f, 0, 0});  // his body reaches in, his feet are outside
    world.RunFrames(2);
    EXPECT_TRUE(InCinematic());
    EXPECT_TRUE(zone->IsOnMovement());
    EXPECT_TRUE(PlayerController::instance->IsInAutoMove());

    // Coming in again on the way back changes nothing.
    world.RunFor(0.3s);
    Place("Hero", {6, 0, 0});
    ASSERT_TRUE(world.RunUntil([&] { return !zone->IsOnMovement(); }, 8s));
    EXPECT_TRUE(IsNear(HeroAt(), {3, 0, 0}, 0.15f));
    EXPECT_FALSE(InCinematic());

    // Once he has control again, a new step in starts a new walk back.
    Place("Hero", {4.8f, 0, 0});
    world.RunFrames(2);
    EXPECT_TRUE(InCinematic());
    ASSERT_TRUE(world.RunUntil([&] { return !zone->IsOnMovement(); }, 8s));
    EXPECT_FALSE(InCinematic());
}

TEST_F(AreasTest, FromInsideTheZoneTheHeroOnlyStopsAndOthersMayEnter) {
    Place("Bandit", {7, 0, 1});
    world.RunFrames(3);
    EXPECT_FALSE(InCinematic());
    EXPECT_FALSE(zone->IsOnMovement());

    Place("Hero", {6.5f, 0, 0});
    world.RunFrames(2);
    EXPECT_TRUE(InCinematic());
    ASSERT_TRUE(world.RunUntil([&] { return !zone->IsOnMovement(); }, 5s));
    EXPECT_TRUE(IsNear(HeroAt(), {6.5f, 0, 0}, 0.15f));
    EXPECT_FALSE(InCinematic());
}

TEST_F(AreasTest, TheHerosAreaIsTheNumberOfTheLastHeEntered) {
    PlayerComponent& hero = *PlayerComponent::instance;
    Place("Bandit", {0, 0, -10});
    world.RunFrames(3);
    EXPECT_EQ(hero.areaInTheLevel, -1);
    for (const auto& [z, area] : std::vector<std::pair<float, int>>{{-10, 12}, {-20, -1}, {-10, 12}}) {
        Place("Hero", {0, 0, z});
        world.RunFrames(3);
        EXPECT_EQ(hero.areaInTheLevel, area) << z;
    }
}

}  // namespace
