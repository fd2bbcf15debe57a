/*
 * Checks how an interactor and a smart object hold on to each other, from the naming of the object
 * through arrival and interaction to the release. The bare tests put a walker straight into a pose
 * and run frames, since distance and angle are judged while frames run. The shrine tests let a
 * whole hero walk, tap and pray, and read the result back from the level's managers, his animator
 * and his component. Both parts record the object's events in order, so a missing or extra step
 * shows as a different string.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "game/characters/controllers/anim_hashes.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/level_objects/smart_objects/check_point.h"
#include "game/level_objects/smart_objects/check_points_manager.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/level_objects/smart_objects/smart_objects_interactor.h"
#include "support/fighters_field.h"
#include "support/notify_registry.h"
#include "support/world_test.h"

namespace {

using SmartObjects::CheckPoint;
using SmartObjects::SmartObject;
using SmartObjects::SmartObjectsInteractor;

/// What a smart object raised, in order.
struct Raised {
    // The handlers capture this recorder's address, so a copied or moved recorder would leave them
    // writing to the first one. Only what is raised after construction is heard, and each word
    // ends in a space, which is why the expected strings do too.
    explicit Raised(SmartObject& object) {
        object.OnPlayInteraction.Add(&object, [this] { events += "play "; });
        object.OnFreeInteraction.Add(&object, [this] { events += "free "; });
        object.OnEndInteraction.Add(&object, [this] { events += "end "; });
        object.OnInteractorSet.Add(&object, [this] { events += "set "; });
        object.OnInteractorCleaned.Add(&object, [this] { events += "clean "; });
    }
    std::string events;
};

/// Two objects at the origin and at +x, each with an approach point 1.5 in front, and someone to walk to them.
class SmartObjectTest : public WorldTest {
protected:
    SmartObjectTest() {
        // The distance threshold is compared with a squared distance, so 0.25 allows half a unit;
        // the angle is in degrees. Only the chest asks for its approach point to turn towards
        // whoever is coming.
        world.LoadObjects(R"(
            <Object name="Walker"><SmartObjectsInteractor/></Object>
            <Object name="Lamp">
              <SmartObject approachingTransform="./Approach" directionAngleThreshold="30" sqrDistanceThreshold="0.25"/>
              <Object name="Approach" position="0 0 -1.5"/>
            </Object>
            <Object name="Chest" position="6 0 0">
              <SmartObject approachingTransform="./Approach" directionAngleThreshold="30" sqrDistanceThreshold="0.25"
                           orientateApproachTransfTowardsInteractor="true"/>
              <Object name="Approach" position="0 0 -1.5"/>
            </Object>)");
        world.RunFrames();
    }

    static SmartObjectsInteractor& Walker() { return ComponentAt<SmartObjectsInteractor>("Walker"); }
    static SmartObject& Lamp() { return ComponentAt<SmartObject>("Lamp"); }
    static SmartObject& Chest() { return ComponentAt<SmartObject>("Chest"); }
    // Puts the walker in place without any walking, so a test controls the pose exactly. Yaw 0
    // faces +z, which from the approach point at z = -1.5 is the way to the lamp.
    static void Stand(Vec3 at, float yaw) { Walker().GetTransform().SetPose(at, Euler(0, yaw, 0)); }
};

TEST_F(SmartObjectTest, TheHeroMustStandNearTheApproachAndFaceItsWayToBegin) {
    struct Case {
        Vec3 at;
        float yaw;
        bool plays;
    };
    Raised raised(Lamp());
    // The second case passes both limits: 0.4 squared is 0.16, under 0.25, and 25 degrees is under
    // 30. The last two stand exactly on the point and fail by angle alone.
    for (const auto& [at, yaw, plays] : std::vector<Case>{{{0, 0, -1.5f}, 0, true},
                                                          {{0.4f, 0, -1.5f}, 25, true},
                                                          {{0, 0, -2.1f}, 0, false},  // 0.36 squared: too far
                                                          {{0, 0, -1.5f}, 40, false},
                                                          {{0, 0, -1.5f}, 180, false}}) {
        raised.events.clear();
        // Starts 8.5 from the approach point, so that naming the lamp only makes it pending; the
        // frames run before the move show that nothing begins from afar.
        Stand({0, 0, -10}, 0);
        Walker().SetSmartObjectToInteract(Lamp());
        world.RunFrames();
        Stand(at, yaw);
        world.RunFrames();
        EXPECT_EQ(Lamp().IsInteracting(), plays) << at.x << " " << at.z << " " << yaw;
        if (plays) {
            EXPECT_EQ(Walker().LastSmartObjectInteracted(), Ref<SmartObject>(Lamp()));
            // Ending is what lets go of the interactor: "clean" follows "end" without any call to
            // clean, while freeing comes earlier and leaves him set.
            Lamp().FreeInteraction();
            Lamp().EndInteraction();
            EXPECT_EQ(raised.events, "set play free end clean ");
        } else {
            // An interaction that never began has no end to release it, so the pending object has
            // to be cleaned by hand, or the next case would start with the lamp still held.
            Walker().CleanSmartObjectToInteract();
            EXPECT_EQ(raised.events, "set clean ");
        }
        EXPECT_FALSE(Lamp().GetInteractor());
    }
}

TEST_F(SmartObjectTest, AnObjectThatRefusesOnArrivalIsDroppedAllTheSameAndBecomesTheLast) {
    bool open = true;
    // The test reads the local flag by reference, so the lamp accepts when it is named and refuses
    // when the walker arrives.
    Lamp().IsInteractionEnabledTest = {&Lamp(), [&] { return open; }};
    Walker().SetSmartObjectToInteract(Lamp());
    open = false;
    // Attached after the naming, so "set" has already gone by. The empty string below therefore
    // means that the refused arrival raised neither "play" nor "clean", although the walker drops
    // the object.
    Raised raised(Lamp());
    Stand({0, 0, -1.5f}, 0);
    world.RunFrames();
    EXPECT_EQ(raised.events, "");
    EXPECT_EQ(Walker().LastSmartObjectInteracted(), Ref<SmartObject>(Lamp()));
    EXPECT_FALSE(Walker().SmartObjectToInteract());
    EXPECT_FALSE(Lamp().IsInteracting());

    // Nor can a refusing object be named at all.
    Walker().SetSmartObjectToInteract(Chest());
    // Without this the chest would still be the target from the naming above, and the check below
    // could not tell a refusal from an old target.
    Walker().CleanSmartObjectToInteract();
    Chest().IsInteractionEnabledTest = {&Chest(), [] { return false; }};
    Walker().SetSmartObjectToInteract(Chest());
    EXPECT_FALSE(Walker().SmartObjectToInteract());
}

TEST_F(SmartObjectTest, ANewTargetLeavesTheOldOneItsInteractorWhileItsApproachKeepsTurningToHim) {
    // He stands behind the chest, on the side away from its approach point at z = -1.5, so the
    // point has to make a half turn to reach him.
    Stand({6, 0, 5}, 180);
    Walker().SetSmartObjectToInteract(Chest());
    // Naming the lamp replaces the walker's target but does not clear the chest's own reference
    // back to him. The two directions are separate, and a change to one must not be taken to
    // update the other.
    Walker().SetSmartObjectToInteract(Lamp());
    EXPECT_EQ(Walker().SmartObjectToInteract(), Ref<SmartObject>(Lamp()));
    EXPECT_EQ(Chest().GetInteractor(), Ref<SmartObjectsInteractor>(Walker()));

    // The chest's approach swings round, 1.5 from it, on his side and facing it.
    world.RunFrames();
    const Transform& approach = *Chest().GetApproachTransform();
    EXPECT_TRUE(IsNear(approach.Position(), {6, 0, 1.5f}));
    EXPECT_TRUE(IsNear(approach.Forward(), {0, 0, -1}));

    // Cleaning takes only the pending one; the chest is released only by its own interactor's reference.
    Walker().CleanSmartObjectToInteract();
    EXPECT_FALSE(Lamp().GetInteractor());
    // An empty reference does not match the interactor the chest holds, so it is ignored. This
    // keeps one character from releasing an object that belongs to another.
    Chest().CleanInteractor({});
    EXPECT_TRUE(Chest().GetInteractor());
}

TEST_F(SmartObjectTest, OneUseOnlySwitchesItOffAtTheEndAndItCannotBeFoundAgain) {
    Lamp().disableAfterOneInteraction = true;
    Walker().SetSmartObjectToInteract(Lamp());
    Stand({0, 0, -1.5f}, 0);
    world.RunFrames();
    ASSERT_TRUE(Lamp().IsInteracting());
    // The object is switched off by the end of the interaction, not by its beginning, so it still
    // counts as enabled while in use.
    EXPECT_TRUE(Lamp().IsInteractionEnabled());
    Lamp().PlayInteraction();  // once is enough
    Lamp().EndInteraction();
    EXPECT_FALSE(Lamp().IsEnabled());
    EXPECT_FALSE(Lamp().IsInteractionEnabled());
    // The point lies 1.3 above the object's origin and can still be asked for after the object has
    // been switched off.
    EXPECT_TRUE(IsNear(Lamp().GetCameraLookAtPoint(), {0, 1.3f, 0}));

    Lamp().SetInteractionIconSprite("shrine");
    EXPECT_TRUE(log.Has("[SmartObject] Can't set icon sprite because it's not used on this smart object."));
}

/// The hero on a field before a shrine 8 ahead of him, its doors towards him, with the level's managers and the
/// toasts. Its passage runs along +z, 4 to his right; a later one stands to his left, its passage across his way.
class CheckPointTest : public WorldTest {
protected:
    void SetUp() override {
        // The hero starts at 50 of 100 in both values, and without regeneration, so each later
        // change comes from a shrine or from the test itself. The yaw of -90 turns local -z to +x,
        // so the later shrine's passage at local z = -6 lies at x = -6, z = 4, between the hero
        // and its doors.
        world.LoadObjects(
            fmt::format(R"({}{}{}{}
            <Object name="Managers"><TimeScaleManager/><GameManager/><CheckPointsManager/></Object>
            <Object template="managers/touch_input"/>
            <Object name="Shrine" template="places/shrine" position="0 0 8" heal="30" ki="-20"/>
            <Object name="Later" template="places/shrine" position="-12 0 4" rotation="0 -90 0" passage="0 1.2 -6"/>)",
                        FLAT_GROUND, FIELD_EYE, NOTIFY_REGISTRY,
                        HeroFigure(R"(totalHealth="100" health="50" totalKi="100" ki="50" regenHealth="0")", {},
                                   R"(<SmartObjectsInteractor/><ItemsCollector/>
                                                    <Object name="Drive" active="false"/>)")));
        world.RunFor(0.5s);
        // Both are read only after the load, because it is the loaded scene that brings the hero
        // and his components into being.
        hero = PlayerController::instance;
        player = PlayerComponent::instance;
    }

    static CheckPoint& Shrine(std::string_view name = "Shrine") { return ComponentAt<CheckPoint>(name); }
    static SmartObject& Object(std::string_view name = "Shrine") { return ComponentAt<SmartObject>(name); }
    // Empty until a first checkpoint has been reached, which the tests use as a condition to wait
    // for.
    static Ref<CheckPoint> Current() { return CheckPointsManager::instance->GetCurrentCheckPoint(); }
    bool Praying() const { return hero->GetComponent<Animator>()->GetBool(AnimHashes::Praying); }
    // Asks for visibility as well as the text, since a label can hold its words while its card is
    // hidden.
    static bool Toasted() {
        const SceneObject& label = ObjectAt("UI/Notify/Toast/Card/Label");
        return label.IsActiveInHierarchy() && label.GetComponent<Label>()->text == "Checkpoint reached";
    }

    Ref<PlayerController> hero;
    Ref<PlayerComponent> player;
};

TEST_F(CheckPointTest, ATapWalksHimToTheShrineWherePrayingLightsItOnce) {
    Raised raised(Object());
    // Aims at the screen position of a point 1.2 above the shrine's origin. The hero is already
    // the shrine's interactor when the tap returns, before the wait in which he walks there.
    input.Tap(Vec2(Camera::Main()->WorldToScreenPoint({0, 1.2f, 8})));
    EXPECT_EQ(Object().GetInteractor(), hero->objectsInteractor());
    ASSERT_TRUE(world.RunUntil([&] { return Praying(); }, 6s));
    // The spot for prayer is 1.6 before the shrine at z = 8, hence z = 6.4.
    EXPECT_LT(Distance(hero->GetTransform().Position(), {0, 0, 6.4f}), 0.6f);
    EXPECT_EQ(GameManager::GetGameplayState(), GameplayState::PLAYER_ON_INTERACTION);
    EXPECT_EQ(player->GetSmartObjectIfInteracting(), Ref<SmartObject>(Object()));
    EXPECT_FALSE(hero->canControlCharacter());
    EXPECT_EQ(Current(), Ref<CheckPoint>(Shrine()));
    EXPECT_TRUE(Toasted());
    EXPECT_TRUE(ObjectAt("Shrine/Lit").IsActive());
    EXPECT_FALSE(ObjectAt("Shrine/Unlit").IsActive());
    // The shrine gives as the prayer begins, not when it ends: 50 + 30 is 80, and a negative
    // amount takes away, 50 - 20 being 30.
    EXPECT_FLOAT_EQ(player->health, 80);
    EXPECT_FLOAT_EQ(player->ki, 30);

    // The prayer ends by itself; the test only waits for it, and the gameplay state must then be
    // back to normal.
    ASSERT_TRUE(world.RunUntil([&] { return !Object().IsInteracting(); }, 6s));
    EXPECT_FALSE(Praying());
    EXPECT_EQ(GameManager::GetGameplayState(), GameplayState::NORMAL);
    EXPECT_EQ(raised.events, "set play end clean ");  // never freed
    EXPECT_FALSE(Object().IsInteractionEnabled());

    // A second prayer cannot begin, and nothing is given twice.
    hero->InteractWithClosestSmartObject();
    world.RunFor(1s);
    EXPECT_EQ(raised.events, "set play end clean ");
    EXPECT_FLOAT_EQ(player->health, 80);
}

TEST_F(CheckPointTest, WalkingOnThroughThePassageLightsItWithoutAPrayer) {
    // The straight way to (6, 3) crosses x = 4, where the passage runs, at z = 2, well short of
    // the shrine's doors.
    hero->AutoMove({6, 0, 3});
    ASSERT_TRUE(world.RunUntil([&] { return static_cast<bool>(Current()); }, 4s));
    EXPECT_EQ(Current(), Ref<CheckPoint>(Shrine()));
    EXPECT_TRUE(Toasted());
    EXPECT_FALSE(Praying());
    EXPECT_EQ(GameManager::GetGameplayState(), GameplayState::NORMAL);
    EXPECT_FLOAT_EQ(player->health, 80);
    // Lighting by the passage also uses up the prayer, so the same gift cannot be had a second
    // time by praying.
    EXPECT_FALSE(Object().IsInteractionEnabled());
    EXPECT_TRUE(ObjectAt("Shrine/Lit").IsActive());

    // Tapped from afar, a shrine that he lights on his way is not prayed at on arrival.
    hero->navMeshAgent->Warp({0, 0, 0});
    world.RunFrames();
    input.Tap(Vec2(Camera::Main()->WorldToScreenPoint({-12, 1.2f, 4})));
    ASSERT_TRUE(world.RunUntil([&] { return Current() == Ref<CheckPoint>(Shrine("Later")); }, 6s));
    // Gives him time to go on from the passage to the doors. The shrine refuses him there as the
    // lamp did on arrival: no prayer, yet it is recorded as the last object.
    world.RunFor(3s);
    EXPECT_FALSE(Praying());
    EXPECT_EQ(hero->objectsInteractor()->LastSmartObjectInteracted(), Ref<SmartObject>(Object("Later")));
}

TEST_F(CheckPointTest, HealthAndKiChangeByTheirAmountsWithinTheirBounds) {
    struct Case {
        float recoverHealth, recoverKi, health, ki;
    };
    // The second case would bring ki to 50 - 80 = -30 and stops at 0; the last would bring both to
    // 550 and stops at the total of 100.
    for (const auto& [recoverHealth, recoverKi, health, ki] :
         std::vector<Case>{{30, 20, 80, 70}, {-20, -80, 30, 0}, {0, 0, 50, 50}, {500, 500, 100, 100}}) {
        player->health = 50;
        player->ki = 50;
        Shrine().recoverHealth = recoverHealth;
        Shrine().recoverKi = recoverKi;
        // Called directly it gives every time, so one shrine serves all four cases. The rule that
        // a shrine gives once is kept by its callers, not in here.
        Shrine().AddKiAndHealth();
        EXPECT_FLOAT_EQ(player->health, health) << recoverHealth;
        EXPECT_FLOAT_EQ(player->ki, ki) << recoverKi;
    }
}

TEST_F(CheckPointTest, ADefeatBringsHimBackAtTheLastShrineReached) {
    // With no checkpoint reached the call only logs, and the hero stays where he was.
    GameManager::instance->RestartFromCheckPoint(false);
    EXPECT_TRUE(log.Has("[AbstractSceneManagerActionMode] There is no current checkpoint to continue."));
    EXPECT_TRUE(IsNear(hero->GetTransform().Position(), {0, 0, 0}, 0.05f));

    Shrine().ActiveCheckPoint();
    Shrine("Later").ActiveCheckPoint();
    EXPECT_EQ(Current(), Ref<CheckPoint>(Shrine("Later")));
    player->health = 10;
    GameManager::instance->RestartFromCheckPoint(false);
    // From the shrine at (-12, 0, 4) the expected place is 3.8 along +x and 2.6 along +z, which is
    // local (2.6, 0, -3.8) turned by the yaw of -90.
    world.RunFrames();
    // The later shrine's doors face +x, and its revive point lies before them and to the side, facing +z.
    EXPECT_TRUE(IsNear(hero->GetTransform().Position(), {-8.2f, 0, 6.6f}, 0.1f));
    EXPECT_GT(Dot(hero->GetTransform().Forward(), {0, 0, 1}), 0.99f);
    // The restart fills health to the total; it does not bring back the 50 he was loaded with.
    EXPECT_FLOAT_EQ(player->health, 100);
}

}  // namespace
