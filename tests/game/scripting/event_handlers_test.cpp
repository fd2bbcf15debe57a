// What the level does when a story event fires, and again each time a level starts with the event active.

#include "game/scripting/events/event_handlers.h"

#include "engine/physics/colliders.h"
#include "game/characters/controllers/character_base_controller.h"
#include "game/core/statistics_manager.h"
#include "game/input_camera/camera/camera_controller.h"
#include "game/input_camera/hero_field.h"
#include "game/level_objects/loot_fixture.h"
#include "game/level_objects/routes/object_displacer.h"
#include "game/level_objects/routes/patrol_route.h"
#include "game/level_objects/smart_objects/chatty_npc.h"
#include "game/level_objects/smart_objects/loot_holder.h"
#include "game/persistence/persistence_manager.h"
#include "game/scripting/events/events_manager.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/hud/ui_hud_simple_dialogue_component.h"

namespace {

using EventsSystem::EventIdEnum;
using EventsSystem::EventsManager;

/// A level that loads the save as it starts, with the story's manager and the HUD, the hero, and a bandit.
class EventHandlersTest : public LootTest {
protected:
    // Builds the level with the handlers under test placed last. A second call in one test stands
    // for starting the level again: the scene is new, and what survives must come through the save
    // that AutoLoad reads. The manager is fetched anew each time, since the old one belonged to
    // the previous scene.
    void LoadStory(std::string_view handlers) {
        LoadLevel(fmt::format(
            R"(
            <Object name="Loader"><AutoLoad/></Object>
            <Object name="Events"><EventsManager/></Object>
            {}{})",
            BanditFigure({.position = "6 0 6", .enemy = R"(totalHealth="100" health="100")"}), handlers));
        events = EventsManager::instance;
    }

    /// Balloons over the speakers' heads, by their words.
    static std::vector<std::string> Balloons() {
        // Components that hold no dialogue are skipped, so an empty list means that nobody is
        // speaking. Of each speaker just the first waiting line is taken.
        std::vector<std::string> lines;
        for (const Ref<UIHudSimpleDialogueComponent>& balloon : Scenes::FindAll<UIHudSimpleDialogueComponent>()) {
            if (!balloon->dialogues.empty()) lines.push_back(balloon->dialogues[0].text);
        }
        return lines;
    }

    // Manager of the level loaded last; null until LoadStory has run.
    Ref<EventsManager> events;
};

/// A handler of each kind, all for one event.
constexpr std::string_view EVERY_HANDLER = R"(
    <Object name="Managers2">
      <StatisticsManager>
        <basisStatisticsInspector>
          <Level gameState="None" gameLevel="1"><hazardStatistic count="3" xpUnit="20"/></Level>
        </basisStatisticsInspector>
      </StatisticsManager>
    </Object>
    <Object name="Lamp" active="false"/>
    <Object name="Wall"/>
    <Object name="Both"/>
    <Object name="Crate"/>
    <Object name="Spot" position="4 0 -3" rotation="0 90 0"/>
    <Object name="BanditSpot" position="-5 0 5" rotation="0 45 0"/>
    <Object name="East" position="30 0 0"/>
    <Object name="Route"><PatrolRoute/></Object>
    <Object name="Guide"><CharacterComponent totalHealth="80" health="80"/></Object>
    <Object name="Fence"><BoxCollider/></Object>
    <Object name="Moving"/>
    <Object name="Far" position="0 0 100"/>
    <Object name="Slide"><ObjectDisplacer><movements><Movement transformToMove="../Moving" target="../Far" speed="0.1"/></movements></ObjectDisplacer></Object>
    <Object name="Villager"><SmartObject useInteractionIcon="false"/><ChattyNpc enabled="false"/></Object>
    <Object name="Chest" template="props/loot_chest_locked" position="-3 0 3"/>
    <Object name="Handlers">
      <Object name="A"><ActivateDeactivateObjectsEventHandler eventId="Event_07" objectsToActivate="../../Lamp, ../../Both" objectsToDeactivate="../../Wall, ../../Both"/></Object>
      <Object name="B"><ActiveRouteGuideEventHandler eventId="Event_07" characterComponent="../../Guide" characterWillBeGuided="../../Hero" routeToGuide="../../Route" maxDistanceToGuide="6"/></Object>
      <Object name="C"><ChangeCharacterTechniqueEventHandler eventId="Event_07" character="../../Guide" changeBaseAttack="true" baseAttack="77" attackPower="999" attackSpeed="3"/></Object>
      <Object name="D"><ChangeCharacterTechniqueEventHandler eventId="Event_07" character="../../Bandit" changeAttackPower="true" attackPower="90" changeAttackSpeed="true" attackSpeed="1.5" baseAttack="1"/></Object>
      <Object name="E"><ChangeChattyNpcEventHandler eventId="Event_07" chattyNpc="../../Villager" isExtended="true" rotateToTalk="true" timeToFreeTheInteraction="2"><lines><Line text="The lantern burns again." time="3"/></lines></ChangeChattyNpcEventHandler></Object>
      <Object name="F"><ChangeHealthableEventHandler eventId="Event_07" targetHealthable="../../Guide" ki="5" keepCurrentKiValue="true" lockKiAtMinValue="true" kiLockMinValue="10"/></Object>
      <Object name="G"><ChangeHealthableEventHandler eventId="Event_07" targetHealthable="../../Bandit" ki="55"/></Object>
      <Object name="H"><CombatHudEventHandler eventId="Event_07" canShowExitCombatButton="true"/></Object>
      <Object name="I"><EnableDisableCollidersEventHandler eventId="Event_07" collidersToDisable="../../Fence"/></Object>
      <Object name="J"><EnableDisableComponentsEventHandler eventId="Event_07" componentsToDisable="../../Guide:CharacterComponent" componentsToEnable="../../Villager:ChattyNpc"/></Object>
      <Object name="K"><LootHolderEventHandler eventId="Event_07" lootHolderTarget="../../Chest"/></Object>
      <Object name="L"><MoveObjectEventHandler eventId="Event_07" objectToMove="../../Crate" targetTransform="../../Spot"/></Object>
      <Object name="M"><MoveObjectEventHandler eventId="Event_07" objectToMove="../../Bandit" targetTransform="../../BanditSpot"/></Object>
      <Object name="N"><ObjectDisplacerEventHandler eventId="Event_07" targetObjectDisplacer="../../Slide"/></Object>
      <Object name="O"><PlaySimpleDialogueEventHandler eventId="Event_07" targetCharacter="../../Hero" text="Home at last." time="2"/></Object>
      <Object name="P"><RecordAnalyticsEventHandler eventId="Event_07" analyticsEventName="castle_reached"><analyticsEventParameters><Parameter name="day" value="1"/></analyticsEventParameters></RecordAnalyticsEventHandler></Object>
      <Object name="Q"><RemoveQuestItemEventHandler eventId="Event_07" questItemId="Q_Sealed_Letter" targetBackpack="../../Hero"/></Object>
      <Object name="R"><RotateToTransformEventHandler eventId="Event_07" characterComponent="../../Hero" transformToLook="../../East"/></Object>
      <Object name="S"><ShowNotificationHandler eventId="Event_07" type="Top" text="The castle gate stands open." time="3"/></Object>
      <Object name="U"><TriggerStatisticsEventHandler eventId="Event_07" statisticToTrigger="Hazard"/></Object>
    </Object>)";

// Works in three stages: activate the event and save, load the level again and check the mark of
// each handler without firing anything, then fire the event by hand to see which effects repeat.
// Handler B, for one, is checked through the guide's fields, and handler U through the hazard
// count.
TEST_F(EventHandlersTest, AnEventActiveAsTheLevelStartsHasEveryHandlerApplyItAgain) {
    LoadStory(EVERY_HANDLER);
    // The starting state: with no event in the save yet, the lamp stays off as the scene describes
    // it.
    EXPECT_FALSE(ObjectAt("Lamp").IsActive());
    events->ActivateEvent(EventIdEnum::Event_07);
    // Must come before the second load, because the save is what carries the active event into the
    // new level.
    PersistenceManager::instance->SaveStateData();

    LoadStory(EVERY_HANDLER);
    // Nothing has been triggered in this second level, so the lamp can be on only because the
    // handlers answered the event found active at the start.
    EXPECT_TRUE(ObjectAt("Lamp").IsActive());
    EXPECT_FALSE(ObjectAt("Wall").IsActive());
    EXPECT_FALSE(ObjectAt("Both").IsActive());  // in both lists, it ends off

    CharacterComponent& guide = ComponentAt<CharacterComponent>("Guide");
    // The route, the hero to be led and the distance of 6 all come from handler B.
    EXPECT_TRUE(guide.isGuiding);
    EXPECT_EQ(guide.characterWillBeGuided.Get(), hero);
    EXPECT_EQ(guide.routeToGuide, Ref<PatrolRoute>(ComponentAt<PatrolRoute>("Route")));
    EXPECT_FLOAT_EQ(guide.maxDistanceToGuide, 6);
    // Each value under its own flag only.
    EXPECT_EQ(guide.baseAttack, 77);
    // Handler C also carries an attackPower of 999 but leaves its flag unset, so that number must
    // not arrive.
    EXPECT_NE(guide.attackPower, 999);
    CharacterComponent& bandit = ComponentAt<CharacterComponent>("Bandit");
    EXPECT_FLOAT_EQ(bandit.attackPower, 90);
    // Attack speed is kept on the controller, unlike attack power and base attack, which are on
    // the character component. Handler D flags power and speed but not its baseAttack of 1.
    EXPECT_FLOAT_EQ(ComponentAt<CharacterBaseController>("Bandit").attackSpeed, 1.5f);
    EXPECT_NE(bandit.baseAttack, 1);
    // Health kept, and its floor set all the same.
    EXPECT_FLOAT_EQ(guide.GetHealth(), 80);
    EXPECT_TRUE(guide.lockHealthAtMinValue);
    EXPECT_FLOAT_EQ(guide.healthLockMinValue, 10);
    // Handler G has no such request, so the bandit drops from 100 to the given 55.
    EXPECT_FLOAT_EQ(bandit.GetHealth(), 55);

    const SmartObjects::ChattyNpc& villager = ComponentAt<SmartObjects::ChattyNpc>("Villager");
    // The villager had no lines in the scene, so the single line here was put there by handler E,
    // along with the three settings below.
    ASSERT_EQ(villager.lines.size(), 1u);
    EXPECT_EQ(villager.lines[0].text, "The lantern burns again.");
    EXPECT_TRUE(villager.isExtended);
    EXPECT_TRUE(villager.rotateToTalk);
    EXPECT_FLOAT_EQ(villager.timeToFreeTheInteraction, 2);
    EXPECT_TRUE(HudManager::instance->canShowExitCombatButton);
    EXPECT_FALSE(ComponentAt<BoxCollider>("Fence").IsEnabled());
    // One handler switches components both ways: the guide's goes off, and the villager's,
    // disabled in the scene, comes on. The guide's fields can still be read, since disabling does
    // not destroy it.
    EXPECT_FALSE(guide.IsEnabled());
    EXPECT_TRUE(villager.IsEnabled());
    EXPECT_FALSE(ComponentAt<SmartObjects::LootHolder>("Chest").IsLocked());
    EXPECT_TRUE(IsNear(ObjectAt("Crate").GetTransform().Position(), {4, 0, -3}));
    // The target's turn is copied as well as its place: 90 degrees about the upright axis makes
    // the crate face along the first axis.
    EXPECT_TRUE(IsNear(ObjectAt("Crate").GetTransform().Forward(), {1, 0, 0}));
    // The bandit is a character and is allowed a wider tolerance than the crate.
    EXPECT_TRUE(IsNear(ObjectAt("Bandit").GetTransform().Position(), {-5, 0, 5}, 0.05f));
    // The way to Far is 100 units long at a speed of 0.1, so the movement is still under way here.
    EXPECT_TRUE(ComponentAt<ObjectDisplacer>("Slide").isPlaying);
    EXPECT_EQ(Balloons(), std::vector<std::string>({"Home at last."}));
    EXPECT_EQ(Banner(), "The castle gate stands open.");
    // A count of exactly 1 shows that the event was applied once during this start, not twice.
    EXPECT_EQ(StatisticsManager::instance->newStatisticTry->Counter(StatisticTriggerType::Hazard)->count, 1);
    // The hero gets a second to finish turning. East lies at 30, 0, 0 and the expected direction
    // is 27, 0, -1, so he stands at 3, 0, 1; facing straight along the first axis would be wrong.
    world.RunFor(1s);
    EXPECT_TRUE(IsNear(hero->GetTransform().Forward(), Normalized(Vec3{27, 0, -1}), 0.01f));  // from where he stands

    // Firing it again applies it again: what counts, counts twice.
    world.RunFor(5s);
    EXPECT_EQ(Balloons(), std::vector<std::string>());
    EXPECT_EQ(Banner(), "");
    // The letter is packed only now, after the start has applied the event, so that the firing
    // below has something to remove.
    const Ref<Item> letter = ItemsManager::instance->InstantiateItem("Q_Sealed_Letter");
    backpack->PackQuestItem(letter);
    ASSERT_TRUE(backpack->GetQuestItemById("Q_Sealed_Letter"));
    events->TriggerEvent(EventIdEnum::Event_07);
    // The new level began at 1 from its start, and this firing adds one more.
    EXPECT_EQ(StatisticsManager::instance->newStatisticTry->Counter(StatisticTriggerType::Hazard)->count, 2);
    EXPECT_EQ(Balloons(), std::vector<std::string>({"Home at last."}));
    EXPECT_EQ(Banner(), "The castle gate stands open.");
    // The letter leaves the pack within the trigger call, but the item itself is looked for a
    // frame later, when the reference must have turned null.
    EXPECT_FALSE(backpack->GetQuestItemById("Q_Sealed_Letter"));
    world.RunFrames();
    EXPECT_FALSE(letter);
}

TEST_F(EventHandlersTest, SwitchingObjectsWaitsForItsDelayInGameTime) {
    // Both handlers answer the same event. Later begins its delay of 2 seconds, while Now has none
    // and switches Later off at once.
    LoadStory(R"(
        <Object name="Lamp" active="false"/>
        <Object name="Later"><ActivateDeactivateObjectsEventHandler eventId="Event_11" triggerDelay="2" objectsToActivate="../Lamp"/></Object>
        <Object name="Now"><ActivateDeactivateObjectsEventHandler eventId="Event_11" objectsToDeactivate="../Later"/></Object>)");
    events->TriggerEvent(EventIdEnum::Event_11);
    // The delayed call goes on with its object switched off.
    EXPECT_FALSE(ObjectAt("Later").IsActive());
    // At 1.9 seconds the delay is still running; 0.2 more bring it to 2.1, past the 2 that were
    // asked for.
    world.RunFor(1.9s);
    EXPECT_FALSE(ObjectAt("Lamp").IsActive());
    world.RunFor(0.2s);
    EXPECT_TRUE(ObjectAt("Lamp").IsActive());
}

TEST_F(EventHandlersTest, ALinePlayedTwiceShowsForItsTimeEachTime) {
    LoadStory(
        R"(<Object name="Say"><PlaySimpleDialogueEventHandler eventId="Event_12" targetCharacter="../Hero" text="Wait for me." time="1.5"/></Object>)");
    // A line of 1.5 seconds is checked at 1.4 and at 1.6. The second round starts with no balloon
    // up, so the full time must be counted again and nothing may be left over from the first.
    for (int play = 0; play < 2; ++play) {
        events->TriggerEvent(EventIdEnum::Event_12);
        world.RunFor(1.4s);
        EXPECT_EQ(Balloons(), std::vector<std::string>({"Wait for me."})) << play;
        world.RunFor(0.2s);
        EXPECT_EQ(Balloons(), std::vector<std::string>()) << play;
    }
}

TEST_F(EventHandlersTest, TheCameraJumpsToItsPlaceAtOnce) {
    // Uses its own small scene instead of LoadStory, because this test needs the game camera and
    // the hero it follows.
    world.LoadObjects(fmt::format(R"({}{}{}
        <Object name="Events"><EventsManager/></Object>
        <Object name="Spot" position="1 20 2"/>
        <Object name="Cut"><TeleportCameraEventHandler eventId="Event_13" transformToTeleport="../Spot"/></Object>)",
                                  HERO_FIELD, ::HERO, GAME_CAMERA));  // the hero whom the camera follows
    // Lets the scene start up before the managers are used.
    world.RunFrames(2);
    EventsManager::instance->TriggerEvent(EventIdEnum::Event_13);
    // No frame runs between the trigger and this check, so a camera that glided to the spot would
    // fail it.
    EXPECT_TRUE(IsNear(CameraController::instance->GetTransform().Position(), {1, 20, 2}));
}

}  // namespace
