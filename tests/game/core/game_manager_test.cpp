/*
 * Tests the game manager in a bare scene without a hero: which gameplay state wins when several
 * apply, the count of gameplay time, the class of the screen's aspect, the drop of pickups and the
 * timers registered by id. The fixture loads one manager and records each state change it
 * announces as a pair of previous and next state. Some tests load a second scene, which replaces
 * that manager, and they go on through the static functions only.
 */
#include "game/core/game_manager.h"

#include "engine/render/camera.h"
#include "game/core/time_scale_manager.h"
#include "support/world_test.h"

namespace {

using State = GameplayState;

class GameManagerTest : public WorldTest {
protected:
    // The pickup template is added before the scene whose manager names it. The handler is added
    // after the load, so changes made during the load are not recorded.
    GameManagerTest() {
        world.AddFile("templates/test/mon.xml", R"(<Object name="Mon" rotation="0 45 0" tag="Item"/>)");
        world.LoadObjects(
            R"(<Object name="Managers"><TimeScaleManager/><GameManager monTemplate="@test/mon"/></Object>)");
        manager = GameManager::instance;
        manager->OnGameplayStateChange.Add(
            manager, [this](State previous, State next) { changes.emplace_back(previous, next); });
    }

    static int CountPickups() { return static_cast<int>(Scenes::FindAllWithTag("Item").size()); }

    Ref<GameManager> manager;
    std::vector<std::pair<State, State>> changes;
};

TEST_F(GameManagerTest, PauseOverrulesCinematicWhichOverrulesInteraction) {
    TimeScaleManager& time = *TimeScaleManager::instance;
    manager->StartInteraction();
    EXPECT_EQ(GameManager::GetGameplayState(), State::PLAYER_ON_INTERACTION);
    time.Pause(true);
    EXPECT_EQ(GameManager::GetGameplayState(), State::PAUSE);
    // The cinematic starts under the pause, so the visible state stays PAUSE, but the start is
    // remembered and takes effect when the pause ends.
    manager->StartCinematic();
    EXPECT_EQ(GameManager::GetGameplayState(), State::PAUSE);
    time.Pause(false);
    EXPECT_EQ(GameManager::GetGameplayState(), State::CINEMATIC);
    manager->StopCinematic();
    EXPECT_EQ(GameManager::GetGameplayState(), State::PLAYER_ON_INTERACTION);
    manager->StopInteraction();

    using Change = std::pair<State, State>;
    // One pair for each of the six calls. The start of the cinematic gives a pair from PAUSE to
    // PAUSE, so listeners are also told when the state stays the same.
    EXPECT_EQ(changes, (std::vector<Change>{{State::NORMAL, State::PLAYER_ON_INTERACTION},
                                            {State::PLAYER_ON_INTERACTION, State::PAUSE},
                                            {State::PAUSE, State::PAUSE},
                                            {State::PAUSE, State::CINEMATIC},
                                            {State::CINEMATIC, State::PLAYER_ON_INTERACTION},
                                            {State::PLAYER_ON_INTERACTION, State::NORMAL}}));
}

TEST_F(GameManagerTest, CinematicsAreAFlagAndInteractionsACount) {
    manager->StartCinematic();
    manager->StartCinematic();
    // One stop ends both starts, because the cinematic is a flag.
    manager->StopCinematic();
    EXPECT_EQ(GameManager::GetGameplayState(), State::NORMAL);

    // Stops without starts take the count below zero, and starts must make up for them.
    manager->StopInteraction();
    manager->StopInteraction();
    manager->StartInteraction();
    // The count has gone from -2 back to 0, which is still normal play. Only the next start makes
    // it 1.
    manager->StartInteraction();
    EXPECT_EQ(GameManager::GetGameplayState(), State::NORMAL);
    manager->StartInteraction();
    EXPECT_EQ(GameManager::GetGameplayState(), State::PLAYER_ON_INTERACTION);
    // Three cinematic calls and five interaction calls, each announced once, whether or not the
    // state changed.
    EXPECT_EQ(changes.size(), 8u);
}

TEST_F(GameManagerTest, ALevelLoadedDuringACinematicStartsWithControl) {
    manager->StartCinematic();
    ASSERT_EQ(GameManager::GetGameplayState(), State::CINEMATIC);
    // The new scene's manager must not take over the cinematic from the old one, which nothing in
    // the new scene would stop.
    world.LoadObjects(R"(<Object><TimeScaleManager/><GameManager/></Object>)");
    EXPECT_EQ(GameManager::GetGameplayState(), State::NORMAL);
}

TEST_F(GameManagerTest, CountsScaledGameplayTimeFromTheStart) {
    world.RunFor(1s);
    Time::SetScale(0.5f);
    world.RunFor(1s);
    // One second at full speed and one at half speed give 1 + 0.5. Two frames of tolerance cover
    // the edges of the runs.
    EXPECT_NEAR(manager->gameplayTime, 1.5f, 2 * TestWorld::FRAME);
}

TEST_F(GameManagerTest, ClassifiesTheScreenByItsRoundedAspect) {
    struct Case {
        Vec2 size;
        AspectRatio ratio;
    };
    // The quotients are 1.78, 1.6, 1.33, 1.25, 1.5 and 2.0. The last is wider than all the named
    // ratios and is classed as 3 by 2, like 1.5.
    for (const Case& each : {Case{{1600, 900}, AspectRatio::_16x9}, Case{{1280, 800}, AspectRatio::_16x10},
                             Case{{1024, 768}, AspectRatio::_4x3}, Case{{1280, 1024}, AspectRatio::_5x4},
                             Case{{1500, 1000}, AspectRatio::_3x2}, Case{{2000, 1000}, AspectRatio::_3x2}}) {
        world.LoadObjects(fmt::format(R"(<Object tag="MainCamera"><Camera targetSize="{} {}"/></Object>
                                         <Object><GameManager/></Object>)",
                                      each.size.x, each.size.y));
        EXPECT_EQ(GameManager::getAspectRatio(), each.ratio) << each.size.x << "x" << each.size.y;
    }
    // Without a camera the class stays.
    world.LoadObjects(R"(<Object><GameManager/></Object>)");
    // The class is kept from the last case of the loop, across the scene load.
    EXPECT_EQ(GameManager::getAspectRatio(), AspectRatio::_3x2);
}

TEST_F(GameManagerTest, DropsMonAroundAndAboveAPoint) {
    // An amount of 0 is valid and creates nothing.
    manager->CreateMons({10, 0, -4}, 0);
    EXPECT_EQ(CountPickups(), 0);
    manager->CreateMons({10, 0, -4}, 3);
    const std::vector<Ref<SceneObject>> mons = Scenes::FindAllWithTag("Item");
    ASSERT_EQ(mons.size(), 3u);
    for (const Ref<SceneObject>& mon : mons) {
        const Vec3 at = mon->GetTransform().Position();
        // The height is exactly 1.2 above the point, while x and z may each lie up to 1.2 to
        // either side.
        EXPECT_FLOAT_EQ(at.y, 1.2f);
        EXPECT_LE(std::abs(at.x - 10), 1.2f);
        EXPECT_LE(std::abs(at.z + 4), 1.2f);
        // The template is turned by 45 degrees, and the drop must keep that rotation.
        EXPECT_LT(Angle(mon->GetTransform().Rotation(), Euler(0, 45, 0)), 0.01f);
    }
}

TEST_F(GameManagerTest, AOneShotTimerCallsOnceAndLeavesTheRegistry) {
    std::vector<std::string> calls;
    const Ref<CustomUpdateComponent> once =
        GameManager::createCustomUpdate(0.5f, [&](const std::string& id) { calls.push_back(id); }, false);
    const std::string id = once->getID();
    // No id was passed, so the timer made one for itself. The callback receives the same id.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(&once->GetObject(), &manager->GetObject());
    EXPECT_TRUE(GameManager::hasCustomUpdateKey(id));

    // The period is 0.5 seconds, so 0.45 is just short of it and the next 0.1 goes past it.
    world.RunFor(0.45s);
    EXPECT_TRUE(calls.empty());
    world.RunFor(0.1s);
    EXPECT_EQ(calls, std::vector<std::string>{id});
    EXPECT_FALSE(GameManager::hasCustomUpdateKey(id));
    world.RunFor(1s);
    EXPECT_EQ(calls.size(), 1u);
    // The component is destroyed after its call, which leaves the reference empty.
    EXPECT_FALSE(once);
}

TEST_F(GameManagerTest, ALoopRunsUntilItIsDeletedById) {
    int calls = 0;
    const auto count = [&](const std::string&) { ++calls; };
    const Ref<CustomUpdateComponent> loop = GameManager::createCustomUpdate(0, count, true, "turn");
    // Deleting an id that isn't registered does nothing, and the loop under its own id goes on.
    GameManager::deleteCustomUpdate("nothing", true);
    world.RunFrames(3);
    EXPECT_EQ(calls, 3);  // a period of 0 calls in every frame

    GameManager::deleteCustomUpdate("turn", true);
    EXPECT_FALSE(GameManager::hasCustomUpdateKey("turn"));
    world.RunFrames(3);
    EXPECT_EQ(calls, 3);
    // Deleting by id removes the component as well as its entry in the registry.
    EXPECT_FALSE(loop);
}

TEST_F(GameManagerTest, TheRegistryIsEmptiedWhenTheManagerIsDisabled) {
    int calls = 0;
    // The last argument asks for a first call within createCustomUpdate, before any time has
    // passed.
    GameManager::createCustomUpdate(0.1f, [&](const std::string&) { ++calls; }, true, "tick", false, true);
    EXPECT_EQ(calls, 1);  // called at once as well
    manager->SetEnabled(false);
    EXPECT_FALSE(GameManager::hasCustomUpdateKey("tick"));
    world.RunFor(0.5s);
    // That first call and about five periods of 0.1 seconds make six, so at least 5 leaves room
    // for one that comes late.
    EXPECT_GE(calls, 5);  // the timer itself goes on
}

}  // namespace
