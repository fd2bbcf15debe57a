#include <cstdlib>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_features.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/ui/label.h"
#include "game/characters/controllers/player_controller.h"
#include "game/core/game_manager.h"
#include "game/level_objects/smart_objects/shopkeeper.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/level_objects/smart_objects/smart_objects_interactor.h"
#include "game/level_objects/smart_objects/vendors_fast_travel_component.h"
#include "game/services/ads/admob_manager.h"
#include "game/ui/framework/hud/ui_hud_extended_dialogue_component.h"
#include "support/hud_shots.h"
#include "support/world_test.h"

namespace {

/// The castle's courtyard, walked by an agent of the hero's build and seen through the cameras that follow him.
class CourtyardTest : public WorldTest {
protected:
    void Load(std::string_view extra = "") {
        world.LoadObjects(fmt::format(R"(<Object template="places/courtyard"/>
            <Object name="Eye" tag="MainCamera"><Camera fieldOfView="50" cullingMask="all, -UI"/></Object>{})",
                                      extra));
    }

    static Vec3 Spot(std::string_view path) {
        return ObjectAt(fmt::format("Courtyard/{}", path)).GetTransform().Position();
    }

    /// Where a camera stands behind a hero at that point who faces that way: third person, or the bird's view.
    static void LookAt(Vec3 hero, float yaw, bool birdView, Transform& camera = ObjectAt("Eye").GetTransform()) {
        const Vec3 back = Euler({0, yaw, 0}) * -WORLD_FORWARD;
        const Vec3 eye = hero + (birdView ? back * 7.0f + Vec3{0, 8.5f, 0} : back * 7.0f + Vec3{0, 4.5f, 0});
        camera.SetPosition(eye);
        camera.SetRotation(LookRotation(hero + Vec3{0, 1.4f, 0} - eye));
    }

    /// What a steady frame draws: the sun's shadows are drawn again only once the camera has gone some way.
    DrawStatistics Draw() {
        world.PrepareToDraw();
        render.Draw();
        render.Draw();
        return render.Statistics();
    }

    struct Fullest {
        DrawStatistics most;        // of every view
        DrawStatistics mostInside;  // of those whose camera stands within the walls
        int views = 0;
    };
    /// What steady frames draw with the hero at points 9.5 m apart over the court, facing eight ways, and the bird's
    /// view four.
    Fullest MeasureViews(Transform& camera) {
        Fullest fullest;
        const auto keep = [](DrawStatistics& most, const DrawStatistics& view) {
            most.drawCalls = std::max(most.drawCalls, view.drawCalls);
            most.triangles = std::max(most.triangles, view.triangles);
        };
        for (float x = -19; x <= 19.1f; x += 9.5f) {
            for (float z = -19; z <= 19.1f; z += 9.5f) {
                const std::optional<Vec3> hero = Navigation::Sample({x, 0, z}, 1.5f);
                if (!hero) continue;
                for (int yaw = 0; yaw < 360; yaw += 45) {
                    for (const bool birdView : {false, true}) {
                        if (birdView && yaw % 90 != 0) continue;
                        LookAt(*hero, static_cast<float>(yaw), birdView, camera);
                        const DrawStatistics view = Draw();
                        keep(fullest.most, view);
                        const Vec3 eye = camera.Position();
                        if (std::max(std::abs(eye.x), std::abs(eye.z)) < 20.5f) keep(fullest.mostInside, view);
                        ++fullest.views;
                    }
                }
            }
        }
        return fullest;
    }

    RenderSystem& render = world.Get<RenderSystem>();
};

TEST_F(CourtyardTest, AWalkFromTheGateToTheKeepJumpsTheChannelAtTheBurntBridge) {
    Load(R"(<Object name="Hero"><NavAgent radius="0.4" priority="50"/></Object>)");
    NavAgent& hero = ComponentAt<NavAgent>("Hero");
    const Vec3 gate = Spot("SpawnPoints/Spawn0"), farSide{-1, 0, 5};
    ASSERT_TRUE(hero.Warp(gate));
    ASSERT_TRUE(hero.SetDestination(farSide));
    EXPECT_FALSE(hero.IsPathPartial());

    ASSERT_TRUE(world.RunUntil([&] { return hero.IsOnLink(); }, 20s));
    const LinkCrossing jump = hero.CurrentLink().value();
    EXPECT_EQ(jump.link, &ComponentAt<NavLink>("Courtyard/Channel/Jump"));
    EXPECT_LT(jump.start.z, -4.2f) << "it starts on the south bank";
    EXPECT_GT(jump.end.z, -1.8f) << "and lands on the north one";
    EXPECT_GT(Distance(jump.start, jump.end), 3) << "over the water";
    EXPECT_TRUE(Navigation::Raycast(jump.start, jump.end)) << "no ground between them";

    // The hero's controller carries him over; the agent goes on from the far end.
    ObjectAt("Hero").GetTransform().SetPosition(jump.end);
    hero.CompleteLink();
    ASSERT_TRUE(world.RunUntil([&] { return !hero.HasPath(); }, 20s));
    EXPECT_TRUE(IsNear(ObjectAt("Hero").GetTransform().Position(), farSide, 0.1f));

    // Without jumping he goes round by the bridge, a good deal further.
    const AreaMask walking = ~(1 << Navigation::JUMP);
    const NavPath direct = Navigation::FindPath(gate, farSide).value(),
                  round = Navigation::FindPath(gate, farSide, walking).value();
    ASSERT_TRUE(round.isComplete);
    const auto length = [](const NavPath& path) {
        float sum = 0;
        for (size_t i = 1; i < path.corners.size(); ++i) sum += Distance(path.corners[i - 1], path.corners[i]);
        return sum;
    };
    EXPECT_GT(length(round), length(direct) + 10);
    EXPECT_TRUE(std::ranges::any_of(round.corners, [](Vec3 corner) { return corner.x > 10; })) << "by the bridge";
}

TEST_F(CourtyardTest, EveryOpenPlaceCanBeWalkedToAndTheWallsHoldHimIn) {
    Load();
    const Vec3 gate = Spot("SpawnPoints/Spawn0");
    const std::pair<const char*, Vec3> places[] = {
        {"the gate square", {4, 0, -17}},
        {"the training yard", {13, 0, -14}},
        {"the house's veranda", {-10, 0, -14.6f}},
        {"the bridge's crown", {13, 1, -3}},
        {"the east quay", {19, 0.1f, 0.6f}},
        {"the west quay", {-19, 0.1f, -6.5f}},
        {"the square", {0, 0, 11}},
        {"the storehouse", {11.5f, 0, 14.5f}},
        {"the corner by the keep", {-12.5f, 0, 19}},
    };
    for (const auto& [what, point] : places) {
        const std::optional<NavPath> path = Navigation::FindPath(gate, point);
        ASSERT_TRUE(path) << what << " has no mesh near";
        EXPECT_TRUE(path->isComplete) << what;
        EXPECT_LT(Distance(path->corners.back(), point), 0.6f) << what;
    }
    std::vector<std::pair<std::string, Vec3>> spots;
    for (const char* spot :
         {"SpawnPoints/Spawn1", "SpawnPoints/Spawn2", "Shrine/Revive", "Shrine/Approach", "MapExit"}) {
        spots.emplace_back(spot, Spot(spot));
    }
    // Where a customer stands before each vendor, and before the storage chest.
    for (const char* stall : {"Smith", "Merchant", "FoodVendor", "Priest", "Farmer", "Knave", "Trader", "Sage"}) {
        const Transform& vendor = ObjectAt(fmt::format("Courtyard/Market/{}/Vendor", stall)).GetTransform();
        spots.emplace_back(stall, vendor.Position() + vendor.Forward() * 1.7f);
    }
    const Transform& chest = ObjectAt("Courtyard/Market/Chest").GetTransform();
    spots.emplace_back("the storage chest", chest.Position() + chest.Forward() * 1.3f);
    for (const auto& [spot, point] : spots) {
        const std::optional<Vec3> ground = Navigation::Sample(point, 0.3f);
        EXPECT_TRUE(ground) << spot << " stands off the mesh";
        if (ground) EXPECT_TRUE(Navigation::FindPath(gate, *ground).value().isComplete) << spot;
    }
    // Nothing outside the walls, in the water or on the props is reachable.
    for (const Vec3 outside : {Vec3{0, 0, -24}, Vec3{24, 0, 0}, Vec3{-24, 0, 10}, Vec3{0, 0, 22.5f}}) {
        const std::optional<NavPath> path = Navigation::FindPath(gate, outside);
        EXPECT_TRUE(!path || !path->isComplete) << outside.x << " " << outside.z;
    }
    EXPECT_FALSE(Navigation::Sample({6, -1.2f, -3}, 1)) << "the channel's bed";
    EXPECT_FALSE(Navigation::Sample({0, 20, 27}, 3)) << "the keep's roof";
}

TEST_F(CourtyardTest, StaysWithinALevelsDrawingBudgetFromWhereverTheHeroStands) {
    world.Get<ScreenState>().width = 160;
    world.Get<ScreenState>().height = 90;
    Load();
    world.RunFrames();
    const Fullest fullest = MeasureViews(ObjectAt("Eye").GetTransform());
    EXPECT_GT(fullest.views, 200);
    EXPECT_LE(fullest.most.drawCalls, 150);
    EXPECT_LE(fullest.most.triangles, 30000);
    std::cout << "[ courtyard ] the most of " << fullest.views << " views: " << fullest.most.drawCalls
              << " draw calls, " << fullest.most.triangles << " triangles\n";
}

/// The castle as it is played: the court with its vendors, villagers, hero and foe, and the HUD over them. Where the
/// camera stands behind a corner tower or the wall, it takes in the whole court and everyone in it at once; those
/// views are the fullest, and they keep to the budget too. The views from within the walls are reported apart.
TEST_F(CourtyardTest, TheCastleWithItsPeopleKeepsToTheBudgetFromWhereverTheHeroStands) {
    world.Get<ScreenState>().width = 160;
    world.Get<ScreenState>().height = 90;
    // The banner's stand-in is drawn for the device's advertising, which a phone draws itself: no part of the level.
    Preferences::SetInt(AdmobManager::NO_ADS_PREFERENCE, 1);
    world.LoadScene("Level_A_ZudCastle");
    ObjectAt("Welcome").SetActive(false);  // the steward's welcome of a first arrival, with its panel
    world.RunFor(1s);
    const Fullest fullest = MeasureViews(Camera::Main()->GetTransform());
    EXPECT_GT(fullest.views, 200);
    EXPECT_LE(fullest.most.drawCalls, 150);
    EXPECT_LE(fullest.most.triangles, 30000);
    std::cout << "[ castle ] the most of " << fullest.views << " views: " << fullest.most.drawCalls << " draw calls, "
              << fullest.most.triangles << " triangles; with the camera within the walls "
              << fullest.mostInside.drawCalls << " and " << fullest.mostInside.triangles << "\n";
}

/// With KAVRELON_TOUR naming a folder, it leaves pictures there of the court as the player sees it.
TEST_F(CourtyardTest, Pictures) {
    const char* folder = std::getenv("KAVRELON_TOUR");
    if (!folder) GTEST_SKIP() << "KAVRELON_TOUR names no folder";
    Load();
    const struct {
        const char* name;
        Vec3 hero;
        float yaw;
        bool birdView;
    } views[] = {
        {"gate", {0, 0, -11}, 0, false},
        {"gate_bird", {0, 0, -11}, 0, true},
        {"jump", {0, 0.12f, -5}, 0, false},
        {"bridge", {13, 0.1f, -8}, 0, false},
        {"keep", {0, 0, 15}, 180, false},
        {"square", {-3, 0, 8}, 20, false},
        {"shrine", {-10, 0, 11.4f}, 270, false},
        {"yard", {8, 0, -13}, 120, false},
        {"north_east", {17, 0, 8}, 30, false},
        {"south_west", {-19, 0, -19}, 225, false},
        {"east_wall", {19, 0, 6}, 90, false},
        {"west_quay", {-18, 0.12f, 0.5f}, 270, true},
        {"house", {-5, 0, -12}, 270, false},
        {"storehouse", {9, 0, 9}, 60, false},
        {"behind_south_wall", {10, 0, -19.5f}, 0, false},
        {"behind_east_wall", {19.5f, 0, 1}, 270, true},
        {"market", {0, 0, 9}, 0, false},
        {"market_bird", {0, 0, 11}, 0, true},
        {"market_west", {-4, 0, 13}, 300, false},
        {"market_east", {5, 0, 12}, 60, false},
        {"sage", {6.5f, 0, 9}, 90, false},
        {"priest", {-9, 0, 9.5f}, 240, false},
        {"smith", {3, 0, -15}, 90, false},
        {"knave", {-5, 0, -15}, 240, false},
    };
    for (const auto& view : views) {
        LookAt(view.hero, view.yaw, view.birdView);
        world.RequestScreenshot(fmt::format("{}/Courtyard-{}.png", folder, view.name));
        world.RunFrames();
    }
}

/// With KAVRELON_HUD_SHOTS naming a folder, they leave pictures there of the castle as it is played, at 4:3 and 21:9:
/// the steward's welcome as the camera glides over the court, its market with the vendors at their stalls, a shop
/// with its vendor's portrait, and old Heiji in the framed panel.
class CastlePictures : public WorldTest {
protected:
    void Take(std::string_view size, int width, int height) {
        if (!HudShots::Wanted()) GTEST_SKIP() << "KAVRELON_HUD_SHOTS names no folder";
        HudShots shots(world, fmt::format("Castle-{}", size), width, height);
        world.LoadScene("Level_A_ZudCastle");
        world.RunFor(1s);  // the scene's fade from black

        // Oume's welcome: each of her lines once the camera has glided to what she speaks of, and his answer.
        const auto says = [](std::string_view words) {
            const std::vector<Ref<UIHudExtendedDialogueComponent>> panels =
                Scenes::FindAll<UIHudExtendedDialogueComponent>();
            const Ref<Label> label = panels.empty() ? nullptr : panels[0]->extendedDialogueTextLabel;
            return label && label->text.find(words) != std::string::npos;
        };
        for (const auto& [words, name, glide] :
             {std::tuple{"Welcome home", "welcome", 4s}, std::tuple{"stalls again", "welcome_market", 4s},
              std::tuple{"Genzo keeps", "welcome_forge", 4s}, std::tuple{"out through the gate", "welcome_gate", 4s},
              std::tuple{"I will bring the lantern home", "welcome_answer", 1s}}) {
            ASSERT_TRUE(world.RunUntil([&] { return says(words); }, 20s)) << words;
            world.RunFor(glide);
            shots.Shoot(name);
        }
        ASSERT_TRUE(world.RunUntil([] { return GameManager::GetGameplayState() != GameplayState::CINEMATIC; }, 10s));
        PlayerController& hero = *PlayerController::instance;
        const auto stand = [&](Vec3 at, float yaw) {
            hero.navMeshAgent->Warp(at);
            hero.GetTransform().SetRotation(Euler(0, yaw, 0));
            world.RunFor(2s);  // the camera settles behind him
        };
        stand({0, 0, 8.5f}, 0);
        shots.Shoot("market");
        stand({-3, 0, 12}, 300);
        shots.Shoot("market_west");
        stand({5, 0, 12.5f}, 70);
        shots.Shoot("market_east");

        ComponentAt<VendorsFastTravelComponent>("FastTravel").OnSmithButtonClick();
        world.RunFor(1s);
        shots.Shoot("smith");
        ObjectAt("Courtyard")
            .FindChild("Market/Smith/Vendor/Smith")
            ->GetComponent<SmartObjects::Shopkeeper>()
            ->CloseShopWindow();
        world.RunFor(1s);

        const Ref<SmartObjects::SmartObject> heiji = ObjectAt("Heiji").GetComponent<SmartObjects::SmartObject>();
        stand({-1.5f, 0, -10}, 300);
        hero.objectsInteractor()->SetSmartObjectToInteract(heiji);
        world.RunFrames();  // his approach turns to the hero
        const Transform& approach = *heiji->GetApproachTransform();
        hero.navMeshAgent->Warp(approach.Position());
        hero.GetTransform().SetRotation(approach.Rotation());
        ASSERT_TRUE(world.RunUntil([&] { return heiji->IsInteracting(); }, 10s));
        world.RunFor(1s);
        shots.Shoot("heiji");
    }
};

TEST_F(CastlePictures, Narrow) {
    Take("4x3", 960, 720);
}

TEST_F(CastlePictures, Wide) {
    Take("21x9", 1680, 720);
}

}  // namespace
