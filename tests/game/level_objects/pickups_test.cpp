/*
 * Tests the pickups that fly to the hero: Ki orbs, coins and koban. The controller splits an
 * amount of Ki into orbs made from three templates; orbs fly while the hero is within reach, coins
 * follow him at any distance, and both pay him when they arrive. The tests watch his Ki and mon
 * for what was paid, and the scene for which pickups are left. Those about splitting and counting
 * place the pickups 100 units away, so that none reaches him while it is being looked at.
 */
#include <map>

#include "engine/physics/colliders.h"
#include "game/characters/fighters.h"
#include "game/level_objects/pickups/flying_pickups.h"
#include "game/level_objects/pickups/ki_orbs_controller.h"

namespace {

/// The hero at the origin, with orbs worth 20, 10 and 5 and a coin of 1.
class PickupsTest : public FightersTest {
protected:
    // The template files are added before LoadTemplate asks for them. The hero's Ki starts at 0,
    // so a test can compare it directly with what the orbs were worth.
    PickupsTest() {
        world.AddFile("templates/orb20.xml",
                      R"(<Object name="Orb"><KiOrbComponent count="20" startVelocity="2"/></Object>)");
        world.AddFile("templates/orb10.xml",
                      R"(<Object name="Orb"><KiOrbComponent count="10" startVelocity="2"/></Object>)");
        world.AddFile("templates/orb5.xml",
                      R"(<Object name="Orb"><KiOrbComponent count="5" startVelocity="2"/></Object>)");
        world.AddFile("templates/mon.xml", R"(<Object name="Mon"><MonComponent startVelocity="2"/></Object>)");
        orbs = Make<KiOrbsController>();
        orbs->kiOrbs20 = LoadTemplate("orb20");
        orbs->kiOrbs10 = LoadTemplate("orb10");
        orbs->kiOrbs5 = LoadTemplate("orb5");
        hero->ki = 0;
        world.RunFrames(1);
    }

    static std::vector<Ref<KiOrbComponent>> Orbs() { return Scenes::FindAll<KiOrbComponent>(); }

    Ref<KiOrbsController> orbs;
};

TEST_F(PickupsTest, KiIsSplitIntoOrbsLargestFirstAndARestBelowFiveGivesNone) {
    // Far from the hero and above the ground, so that each orb is found just where it was made.
    const Vec3 drop{100, 2, 0};
    // The pairs around 5, 10, 15 and 20 pin each step of the split. For 47, two orbs of 20 leave
    // 7, which is too little for a 10, gives one 5 and loses the last 2.
    for (const auto& [ki, twenties, tens, fives] : std::vector<std::tuple<int, int, int, int>>{{0, 0, 0, 0},
                                                                                               {4, 0, 0, 0},
                                                                                               {5, 0, 0, 1},
                                                                                               {9, 0, 0, 1},
                                                                                               {10, 0, 1, 0},
                                                                                               {14, 0, 1, 0},
                                                                                               {15, 0, 1, 1},
                                                                                               {19, 0, 1, 1},
                                                                                               {20, 1, 0, 0},
                                                                                               {25, 1, 0, 1},
                                                                                               {35, 1, 1, 1},
                                                                                               {47, 2, 0, 1}}) {
        orbs->CreateOrbs(drop, ki);
        std::map<int, int> made;
        for (const Ref<KiOrbComponent>& orb : Orbs()) {
            ++made[orb->count];
            const Vec3 position = orb->GetTransform().Position();
            // The height is raised by exactly the variance, while x and z are scattered by up to
            // that much to either side.
            EXPECT_FLOAT_EQ(position.y, drop.y + orbs->positionVariance);
            EXPECT_LE(std::abs(position.x - drop.x), orbs->positionVariance);
            EXPECT_LE(std::abs(position.z - drop.z), orbs->positionVariance);
            // Destroyed at once and not at the end of a frame, so the next case counts only its
            // own orbs.
            DestroyNow(orb->GetObject());
        }
        // Asking the map for a value that was never counted adds it with 0, which is what the
        // cases without such orbs expect.
        EXPECT_EQ(made[20], twenties) << ki;
        EXPECT_EQ(made[10], tens) << ki;
        EXPECT_EQ(made[5], fives) << ki;
    }
}

TEST_F(PickupsTest, AMissingTemplateSkipsItsOrbs) {
    orbs->kiOrbs10 = {};
    // 35 would be one orb of each kind. Without the template for 10 the other two remain: that
    // share is left out and not made up with two orbs of 5.
    orbs->CreateOrbs({100, 0, 0}, 35);
    ASSERT_EQ(Orbs().size(), 2u);
}

TEST_F(PickupsTest, AnOrbFliesToTheHeroWithinReachAndGivesItsKi) {
    orbs->InstantiateOrb({4, 0, 0}, 1, Orb::ki10);
    // Measured to a point one unit above the hero's feet, the one the orb makes for.
    const float start = Distance(Orbs().at(0)->GetTransform().Position(), {0, 1, 0});
    world.RunFrames(2);
    EXPECT_LT(Distance(Orbs().at(0)->GetTransform().Position(), {0, 1, 0}), start);
    ASSERT_TRUE(world.RunUntil([&] { return Orbs().empty(); }, 5s));
    EXPECT_FLOAT_EQ(hero->ki, 10);

    // Twice as far off as the first orb. That one was within reach and this one is not, so it may
    // not move at all, hence the exact comparison.
    orbs->InstantiateOrb({8, 0, 0}, 1, Orb::ki20);
    const Vec3 resting = Orbs().at(0)->GetTransform().Position();
    world.RunFor(1s);
    EXPECT_EQ(Orbs().at(0)->GetTransform().Position(), resting);  // out of reach, it only spins
}

TEST_F(PickupsTest, AnOrbStopsWhenTheHeroStepsAwayButACoinFollowsHimAnywhere) {
    orbs->InstantiateOrb({5, 0, 0}, 1, Orb::ki5);
    const Ref<MonComponent> coin =
        Instantiate(LoadTemplate("mon"), Vec3{0, 0, 5}, Quat{1, 0, 0, 0})->GetComponent<MonComponent>();
    // Lets both start on their way while the hero is near, so that the orb has to stop a flight
    // already begun.
    world.RunFrames(3);
    hero->GetTransform().SetPosition({-40, 0, -40});
    // One frame for the orb to find him out of reach; its place is read after that, when it should
    // already be still.
    world.RunFrames(1);
    const Vec3 resting = Orbs().at(0)->GetTransform().Position();
    const int mon = hero->GetMon();
    world.RunFor(1s);
    EXPECT_EQ(Orbs().at(0)->GetTransform().Position(), resting);
    // The coin has some 60 units to go, hence the long limit. The reference turns empty when the
    // coin is collected and destroyed.
    ASSERT_TRUE(world.RunUntil([&] { return !coin; }, 20s));
    EXPECT_EQ(hero->GetMon(), mon + 1);
}

TEST_F(PickupsTest, ACoinGivesItsCountTimesTheGainRoundedToEven) {
    // Halves go to the even neighbour: 1.5 and 2.5 both give 2, and 0.5 gives 0, so a low gain can
    // make a coin worth nothing.
    for (const auto& [gain, given] : std::vector<std::pair<float, int>>{{1, 1}, {1.5f, 2}, {2.5f, 2}, {0.5f, 0}}) {
        hero->moneyCollectGainMultiplier = gain;
        const int before = hero->GetMon();
        // Collected by a direct call, so neither flight nor distance plays a part.
        Instantiate(LoadTemplate("mon"), Vec3{100, 0, 0}, Quat{1, 0, 0, 0})->GetComponent<MonComponent>()->Collect();
        EXPECT_EQ(hero->GetMon() - before, given) << gain;
    }
}

TEST_F(PickupsTest, AKobanClosesInAndVanishesOnTouchGrantingNothing) {
    // A koban is taken by touch, so the hero needs a collider for its trigger to meet.
    hero->GetObject().AddComponent<CapsuleCollider>();
    const Ref<SceneObject> koban = SceneObject::Create("Koban");
    koban->GetTransform().SetPosition({0, 1, 5});
    koban->AddComponent<SphereCollider>()->isTrigger = true;
    koban->AddComponent<KobanComponent>();
    const int mon = hero->GetMon();
    world.RunFor(0.5s);
    // Still there after half a second, which shows that it flies to him and does not vanish at
    // once.
    ASSERT_TRUE(koban);
    EXPECT_LT(koban->GetTransform().Position().z, 5);
    ASSERT_TRUE(world.RunUntil([&] { return !koban; }, 5s));
    // Neither mon nor Ki has changed, so nothing is paid for the touch itself.
    EXPECT_EQ(hero->GetMon(), mon);
    EXPECT_FLOAT_EQ(hero->ki, 0);
}

}  // namespace
