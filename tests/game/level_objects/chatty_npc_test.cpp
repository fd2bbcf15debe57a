/*
 * Plays talks between the hero and a villager and reads from the HUD who says what, where it
 * stands and what ends it. A talk runs through the villager's SmartObject, which needs its
 * interactor before the interaction is played; ChattyNpc then brings up its lines one after
 * another, in bubbles or, with isExtended, in the framed panel. ChattyNpcTest builds a small level
 * in which tests change Oshin's fields before the talk starts, and ChattyNpcInTheCastleTest
 * repeats the plain case in a level of the game. The tests follow the talk by polling the text on
 * show until it changes or the interaction ends.
 */
#include "game/level_objects/smart_objects/chatty_npc.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"
#include "game/characters/controllers/neutral_character_controller.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/level_objects/smart_objects/smart_objects_interactor.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/hud/ui_hud_extended_dialogue_component.h"
#include "game/ui/framework/hud/ui_hud_simple_dialogue_component.h"
#include "game/ui/framework/hud/ui_hud_window.h"
#include "support/fighters_field.h"
#include "support/hud_registry.h"
#include "support/world_test.h"

namespace {

using SmartObjects::ChattyNpc;
using SmartObjects::SmartObject;
using SmartObjects::SmartObjectsInteractor;
using Line = ChattyNpc::ChattyNpcLineStruct;
using Owner = Line::OwnerEnum;

/// The hero at the origin, facing +z, with the level's HUD and touch input, and Oshin 3 ahead of him, who looks
/// away to +x: "Welcome home." and the hero's answer the first time, "Mind the well." after.
class ChattyNpcTest : public WorldTest {
protected:
    // The short times of the lines, 1 s each, set the limits that the tests wait by. The hero is
    // given a headPivot because the bubble with his answer hangs on it.
    void SetUp() override {
        world.LoadObjects(fmt::format(
            R"({}{}
            <Object name="Managers"><TimeScaleManager/><GameManager/></Object>{}
            {}
            <Object template="managers/touch_input"/>
            <Object name="Oshin" template="characters/villager" who="Oshin" position="0 0 3" rotation="0 90 0">
              <ChattyNpc>
                <lines><Line text="Welcome home." time="1"/><Line ownerEnum="INTERACTOR" text="It is good to be back." time="1"/></lines>
                <secondLines><Line text="Mind the well." time="1"/></secondLines>
              </ChattyNpc>
            </Object>)",
            FLAT_GROUND, FIELD_EYE, HUD_REGISTRY,
            HeroFigure(R"(name="Renzo" headPivot="./Body/Hips/Chest/Head")", {}, "<SmartObjectsInteractor/>")));
        world.RunFor(0.5s);
        // Read only after the world has run, and kept as plain pointers, which are good for as
        // long as the hero stays in this world.
        hero = PlayerComponent::instance.Get();
        walker = hero->GetComponent<SmartObjectsInteractor>().Get();
    }

    static ChattyNpc& Oshin() { return ComponentAt<ChattyNpc>("Oshin"); }
    static SmartObject& OshinObject() { return ComponentAt<SmartObject>("Oshin"); }
    static CharacterComponent& OshinCharacter() { return ComponentAt<CharacterComponent>("Oshin"); }

    /// As the hero's arrival does it.
    void Talk() const {
        // The interactor comes first, so that the interaction knows whom it is with when it plays.
        // This leaves out the tap and the walk, and the talk starts within the call.
        OshinObject().SetInteractor(*walker);
        OshinObject().PlayInteraction();
    }
    /// The bubble that is up, or none.
    static Ref<UIHudSimpleDialogueComponent> Bubble() {
        // Bubbles are children of this object only while they are up, so no children means that
        // nobody is speaking. Only the first is looked at.
        const std::vector<Ref<SceneObject>> bubbles = ObjectAt("UI/Hud/Bubbles").Children();
        return bubbles.empty() ? Ref<UIHudSimpleDialogueComponent>()
                               : bubbles.front()->GetComponent<UIHudSimpleDialogueComponent>();
    }
    static std::string Said() {
        // Silence comes back as an empty string, which lets callers compare texts without asking
        // for the bubble first.
        const Ref<UIHudSimpleDialogueComponent> bubble = Bubble();
        return bubble ? bubble->simpleDialogueTextLabel->text : "";
    }
    /// Between Oshin's forward and the way to the hero, on the ground.
    float AngleToHero() const {
        // The height difference is dropped, so a taller or shorter speaker does not change the
        // angle. At the start he looks along +x while the hero lies toward -z, a right angle.
        const Transform& oshin = OshinObject().GetTransform();
        return Angle(oshin.Forward(), Flat(hero->GetTransform().Position() - oshin.Position()));
    }
    // Runs the talk to its end and returns its lines in order. A line stays up for many frames and
    // is taken only when it differs from the one before, so two equal lines in a row would come
    // back as one.
    std::vector<std::string> WholeTalk() {
        std::vector<std::string> said;
        const bool ended = world.RunUntil([&] {
            if (!Said().empty() && (said.empty() || said.back() != Said())) said.push_back(Said());
            return !OshinObject().IsInteracting();
        });
        // RunUntil gives false when its time runs out, so a talk that never ends fails here and
        // does not pass with the lines it had so far.
        EXPECT_TRUE(ended);
        return said;
    }

    PlayerComponent* hero = nullptr;
    SmartObjectsInteractor* walker = nullptr;
};

TEST_F(ChattyNpcTest, ATappedVillagerTurnsToTheHeroAndSaysHisFirstLinesOnceAndHisLaterOnesEveryTimeAfter) {
    // Aims at a point 1 above his feet, turned into screen coordinates. The interactor is set by
    // the tap itself, before any frame runs, while the talk has to wait for the approach and the
    // turn, hence the 8 s.
    input.Tap(Vec2(Camera::Main()->WorldToScreenPoint({0, 1, 3})));
    EXPECT_EQ(OshinObject().GetInteractor(), Ref<SmartObjectsInteractor>(*walker));
    ASSERT_TRUE(world.RunUntil([] { return static_cast<bool>(Bubble()); }, 8s));
    EXPECT_LE(AngleToHero(), ChattyNpc::FACING_ANGLE + 0.01f);
    EXPECT_TRUE(OshinCharacter().isInCinematicMode);
    EXPECT_EQ(Said(), "Welcome home.");
    EXPECT_EQ(Bubble()->followTarget, OshinCharacter().headPivot);

    // The hero's own line stands over his head.
    ASSERT_TRUE(world.RunUntil([] { return Said() == "It is good to be back."; }, 2s));
    EXPECT_EQ(Bubble()->followTarget, hero->headPivot);
    ASSERT_TRUE(world.RunUntil([] { return !OshinObject().IsInteracting(); }, 2s));
    world.RunFrames();
    EXPECT_FALSE(Bubble());
    EXPECT_FALSE(OshinCharacter().isInCinematicMode);
    EXPECT_FALSE(OshinObject().GetInteractor());
    EXPECT_EQ(GameManager::GetGameplayState(), GameplayState::NORMAL);

    // Twice, to show that the later lines repeat and are not used up as the first ones are.
    for (int again = 0; again < 2; ++again) {
        Talk();
        EXPECT_EQ(WholeTalk(), std::vector<std::string>{"Mind the well."});
    }
}

TEST_F(ChattyNpcTest, WithoutLaterLinesHeSaysHisFirstOnesAgain) {
    // With the later lines gone, the second talk has only the first ones to fall back on. The turn
    // is switched off because it plays no part here.
    Oshin().secondLines.clear();
    Oshin().rotateToTalk = false;
    for (int talk = 0; talk < 2; ++talk) {
        Talk();
        EXPECT_EQ(WholeTalk(), (std::vector<std::string>{"Welcome home.", "It is good to be back."}));
    }
}

TEST_F(ChattyNpcTest, TheBubblesEndAtOnceWhenTheHeroWalksOffMoreThanFourUnits) {
    // With no turn to wait for, the first bubble is up as soon as Talk returns, which the
    // assertion below relies on.
    Oshin().rotateToTalk = false;
    Talk();
    ASSERT_TRUE(Bubble());
    // Oshin stands at z 3, so this is z -0.9, a distance of 3.9 and still within reach. The next
    // place, z -1.1, is 4.1 away. Only a few frames pass in all, far less than the line's 1 s, so
    // it is the distance that ends the talk.
    hero->GetTransform().SetPosition({0, 0, 3 - 3.9f});
    world.RunFrames(2);
    EXPECT_TRUE(OshinObject().IsInteracting());
    hero->GetTransform().SetPosition({0, 0, 3 - 4.1f});
    world.RunFrames();
    EXPECT_FALSE(OshinObject().IsInteracting());
    EXPECT_FALSE(Bubble());
    // A talk broken off in its first line still counts as the first talk.
    EXPECT_TRUE(Oshin().HasTalkedOnce());
}

TEST_F(ChattyNpcTest, InTheFramedPanelTheHeroWaitsInTheInteractionUntilTheLastLineIsRead) {
    Oshin().isExtended = true;
    Oshin().rotateToTalk = false;
    Talk();
    // The state changes within Talk, before a frame has run, so the hero is held from the very
    // start.
    EXPECT_EQ(GameManager::GetGameplayState(), GameplayState::PLAYER_ON_INTERACTION);
    world.RunFrames(2);
    const UIHudExtendedDialogueComponent& panel = ComponentAt<UIHudExtendedDialogueComponent>("UI/Hud/Dialogue");
    EXPECT_EQ(panel.extenedDialogueNameLabel->text, "Oshin");
    EXPECT_EQ(panel.extendedDialogueTextLabel->text, "Welcome home.");
    EXPECT_FALSE(Bubble());

    // Each tap moves on by one line: this one brings the hero's answer under his own name, and the
    // second, with no line left, closes the talk.
    input.Tap(UiRoot::WorldToScreen(Vec2(0)));
    EXPECT_EQ(panel.extenedDialogueNameLabel->text, "Renzo");
    world.RunFor(3s);  // a line's time does not matter here
    EXPECT_EQ(GameManager::GetGameplayState(), GameplayState::PLAYER_ON_INTERACTION);
    EXPECT_TRUE(OshinObject().IsInteracting());

    input.Tap(UiRoot::WorldToScreen(Vec2(0)));
    world.RunFrames();
    EXPECT_FALSE(OshinObject().IsInteracting());
    EXPECT_EQ(GameManager::GetGameplayState(), GameplayState::NORMAL);
}

TEST_F(ChattyNpcTest, AWalkingVillagerStopsFirstAndSpeaksOnlyOnceHeFacesTheHero) {
    NeutralCharacterController& controller = ComponentAt<NeutralCharacterController>("Oshin");
    controller.AutoMove(Vec3(8, 0, 3));
    // Waits until he is really on his way. A talk begun before his first step would prove nothing
    // about stopping.
    ASSERT_TRUE(world.RunUntil([&] { return !controller.IsStopped(); }, 3s));
    Talk();
    bool spokeWhileWalking = false;
    ASSERT_TRUE(world.RunUntil(
        [&] {
            // Noted for every frame up to and including the one in which the bubble appears, which
            // a single check after the wait could miss.
            if (Bubble() && !controller.IsStopped()) spokeWhileWalking = true;
            return static_cast<bool>(Bubble());
        },
        4s));
    EXPECT_FALSE(spokeWhileWalking);
    // The walk is given up for the talk, not merely paused.
    EXPECT_FALSE(controller.IsInAutoMove());
    EXPECT_LE(AngleToHero(), ChattyNpc::FACING_ANGLE + 0.01f);
}

TEST_F(ChattyNpcTest, NoOneCanStartATalkAgainWithinACooldownOfTheLastStart) {
    // With nothing to say the talk ends on the next frame.
    Oshin().lines.clear();
    Oshin().secondLines.clear();
    Oshin().rotateToTalk = false;
    Talk();
    // The first refusal is due to the talk that is going on, the one after it to the time since it
    // started.
    EXPECT_FALSE(OshinObject().IsInteractionEnabled());
    world.RunFrames(2);
    EXPECT_FALSE(OshinObject().IsInteracting());
    // The cooldown on input is already over here, so it is not what keeps the interaction shut.
    // The walker's attempt is then turned down and he is left with no object.
    EXPECT_FALSE(Oshin().HasCooldownSinceLastInput());
    EXPECT_FALSE(OshinObject().IsInteractionEnabled());
    walker->SetSmartObjectToInteract(OshinObject());
    EXPECT_FALSE(walker->SmartObjectToInteract());

    world.RunFor(0.35s);
    EXPECT_TRUE(OshinObject().IsInteractionEnabled());
}

TEST_F(ChattyNpcTest, ATalkerWithoutASmartObjectSaysSoEveryFrame) {
    // Only the SmartObject goes. ChattyNpc stays on Oshin and keeps updating, so three frames give
    // three errors.
    DestroyNow(Ref<Component>(OshinObject()));
    world.RunFrames(3);
    EXPECT_EQ(log.TakeErrors("[ChattyNpc] There is no smartObject component attached on Oshin"), 3);
}

}  // namespace

namespace {

/// The castle as the game opens it, with a villager by the hero's way from the gate.
class ChattyNpcInTheCastleTest : public WorldTest {
protected:
    // The steward is switched off before the first frame so that his welcome does not mix with the
    // talk under test. The villager's lines are replaced before the world runs on, and each gives
    // the speaker, the text and its seconds.
    void SetUp() override {
        world.LoadScene("Level_A_ZudCastle");
        ObjectAt("Welcome").SetActive(false);  // the steward's welcome of a first arrival
        world.RunFrames(2);
        const Ref<SceneObject> villager =
            Instantiate(LoadTemplate("characters/villager"), {2.5f, 0, -7}, Euler(0, 200, 0));
        villager->name = "Oshin";
        villager->GetComponent<CharacterComponent>()->name = "Oshin";
        oshin = villager->GetComponent<ChattyNpc>();
        oshin->lines = {{Owner::SMART_OBJECT, "Welcome home, Renzo. The raiders took the lantern north.", 3},
                        {Owner::INTERACTOR, "Then north I go.", 2}};
        oshin->secondLines = {{Owner::SMART_OBJECT, "Mind the pass. The snow comes early.", 3}};
        world.RunFor(1s);
    }

    /// On his face, which the hero does not hide when he stands before him.
    void TapOshin() {
        // Worked out afresh for each tap, because the camera may have moved since the last one.
        input.Tap(Vec2(Camera::Main()->WorldToScreenPoint(oshin->GetTransform().Position() + Vec3(0, 1.55f, 0))));
    }
    static std::string Said() {
        std::string said;
        // The texts of all bubbles are joined, so an exact comparison holds only when that one
        // line is up alone.
        for (const Ref<SceneObject>& bubble :
             HudManager::instance->Window()->simpleDialoguePanel->GetObject().Children()) {
            said += bubble->GetComponent<UIHudSimpleDialogueComponent>()->simpleDialogueTextLabel->text;
        }
        return said;
    }
    void Shoot(std::string_view what) {
        if (const char* folder = std::getenv("KAVRELON_HUD_SHOTS")) {
            world.RequestScreenshot(fmt::format("{}/Dialogue-castle-{}.png", folder, what));
        }
        // The frame runs whether or not a picture is wanted, so the talk keeps the same timing
        // either way.
        world.RunFrames();
    }

    Ref<ChattyNpc> oshin;
};

TEST_F(ChattyNpcInTheCastleTest, TheHeroWalksUpToAVillagerAndTalksToHimTwice) {
    Shoot("before");
    TapOshin();
    ASSERT_TRUE(world.RunUntil([] { return Said().starts_with("Welcome home"); }, 10s));
    world.RunFor(0.5s);
    Shoot("first");
    // The first line lasts 3 s, of which at least 0.5 has gone, so the answer is due well within
    // 4.
    ASSERT_TRUE(world.RunUntil([] { return Said() == "Then north I go."; }, 4s));
    Shoot("answer");
    const SmartObject& object = *oshin->GetComponent<SmartObject>();
    ASSERT_TRUE(world.RunUntil([&] { return !object.IsInteracting(); }, 4s));

    Shoot("between");
    // The hero is already beside him and the first lines are spent, so the same tap now has to
    // lead to the later ones.
    TapOshin();
    ASSERT_TRUE(world.RunUntil([] { return Said().starts_with("Mind the pass"); }, 6s));
    Shoot("again");
}

}  // namespace
