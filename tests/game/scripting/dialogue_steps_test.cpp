/*
 * Runs dialogue steps in a small level and checks what the player sees against when each step
 * reports that it is done. Load builds the level around the steps a test hands in, Run starts a
 * step and gives back a counter of its completions, and the helpers read the words from the bubble
 * over a speaker or from the framed panel. Most timing checks look just before and just after a
 * line's time, since text and counter may change a frame apart. The last test covers a step that
 * rewrites what a villager says.
 */
#include "game/scripting/steps/dialogue_steps.h"

#include "engine/ui/label.h"
#include "engine/ui/touch_box.h"
#include "engine/ui/ui_root.h"
#include "game/characters/player_component.h"
#include "game/core/time_scale_manager.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/level_objects/smart_objects/smart_objects_interactor.h"
#include "game/scripting/scene_steps.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/hud/ui_hud_extended_dialogue_component.h"
#include "game/ui/framework/hud/ui_hud_simple_dialogue_component.h"
#include "support/fighters_field.h"
#include "support/hud_registry.h"

namespace {

/// The level's HUD over a field with the hero and Oshin, a villager who says "Welcome home." when first talked to.
class DialogueStepsTest : public SceneStepsTest<> {
protected:
    // The slots take the ground, the eye, the hero, the HUD and the test's steps, in that order.
    // Calling it again builds a new level, so references from an earlier load must not be kept.
    void Load(std::string_view steps) {
        world.LoadObjects(fmt::format(
            R"({}{}{}
            <Object name="Managers"><TimeScaleManager/><GameManager/></Object>{}
            <Object template="managers/touch_input"/>
            <Object name="Oshin" template="characters/villager" who="Oshin" position="2 0 3">
              <ChattyNpc rotateToTalk="false">
                <lines><Line text="Welcome home." time="1"/></lines>
                <secondLines><Line text="Mind the well." time="1"/></secondLines>
              </ChattyNpc>
            </Object>
            {})",
            FLAT_GROUND, FIELD_EYE,
            HeroFigure(R"(name="Renzo" headPivot="./Body/Hips/Chest/Head")", {}, "<SmartObjectsInteractor/>"),
            HUD_REGISTRY, steps));
        // The HUD manager is read after two frames, and again on each load, because the pointer
        // belongs to the level just built.
        world.RunFrames(2);
        hud = HudManager::instance.Get();
    }

    /// The bubble that is up, or none.
    static Ref<UIHudSimpleDialogueComponent> Bubble() {
        // Looks at the first child alone, so it suits tests that show one bubble at a time.
        const std::vector<Ref<SceneObject>> bubbles = ObjectAt("UI/Hud/Bubbles").Children();
        return bubbles.empty() ? Ref<UIHudSimpleDialogueComponent>()
                               : bubbles.front()->GetComponent<UIHudSimpleDialogueComponent>();
    }
    // An empty result means that no bubble is up, which the talk helper relies on while it waits
    // for the first words.
    static std::string Said() {
        const Ref<UIHudSimpleDialogueComponent> bubble = Bubble();
        return bubble ? bubble->simpleDialogueTextLabel->text : "";
    }
    // Needs a bubble on screen, as the reference is used without a check.
    void TapBubble() {
        const Rect rect = Bubble()->simpleDialogueBackground->ScreenRect();
        input.Tap(rect.Center());
    }
    void TapPanel() { input.Tap(UiRoot::WorldToScreen(Vec2(0, 0.5f))); }
    static UIHudExtendedDialogueComponent& Panel() {
        return ComponentAt<UIHudExtendedDialogueComponent>("UI/Hud/Dialogue");
    }
    /// Speaker and words in the framed panel, or "" when it is closed.
    std::string Panelled() const {
        // The open state is asked first, so words left in the labels do not count as shown.
        if (!hud->IsPlayingExtendedDialogue()) return "";
        return Panel().extenedDialogueNameLabel->text + ": " + Panel().extendedDialogueTextLabel->text;
    }

    HudManager* hud = nullptr;
};

TEST_F(DialogueStepsTest, ABubbleOverTheSpeakerLastsTheLinesTimeEachTimeTheStepRuns) {
    Load(Step("Say", "PlaySimpleDialogGameAction", R"(targetCharacter="/Oshin" text="The well is sweet." time="1")"));
    // The second run proves that the step starts its time afresh: it is unfinished at 0.9 seconds
    // and done at 1.05. The bubble is looked for one frame after the count, when it must be gone.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const auto said = Run("Say");
        EXPECT_EQ(Said(), "The well is sweet.");
        EXPECT_EQ(Bubble()->followTarget, ComponentAt<CharacterComponent>("Oshin").headPivot);
        world.RunFor(0.9s);
        EXPECT_EQ(*said, 0);
        EXPECT_TRUE(Bubble());
        world.RunFor(0.15s);
        EXPECT_EQ(*said, 1);
        world.RunFrames();
        EXPECT_FALSE(Bubble());
    }
}

TEST_F(DialogueStepsTest, ABubbleWithoutTimeIsTakenDownInTheFrameItShows) {
    Load(Step("Say", "PlaySimpleDialogGameAction", R"(targetCharacter="/Oshin" text="Hm.")"));
    // Without a time the step is already done when Run returns, and the bubble needs one more
    // frame to go.
    EXPECT_EQ(*Run("Say"), 1);
    world.RunFrames();
    EXPECT_FALSE(Bubble());
}

TEST_F(DialogueStepsTest, ATapEndsABubblesLineOnlyWhenItMayBeSkipped) {
    for (const bool canSkip : {true, false}) {
        SCOPED_TRACE(canSkip);
        // Thirty seconds is far longer than the few frames run here, so a finished step can be due
        // only to the tap.
        Load(Step("Say", "PlaySimpleDialogGameAction",
                  fmt::format(R"(targetCharacter="/Oshin" text="A long tale." time="30" canSkip="{}")", canSkip)));
        const auto said = Run("Say");
        world.RunFrames();
        TapBubble();
        world.RunFrames();
        EXPECT_EQ(*said, canSkip ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(Bubble()), !canSkip);
    }
}

TEST_F(DialogueStepsTest, ASkippableLineInThePanelEndsOnATapOrWhenItsTimeIsUp) {
    Load(Step("Tell", "PlayExtendedDialogGameAction", R"(targetCharacter="/Oshin" text="Bandits!" time="1" side="1")"));
    auto told = Run("Tell");
    world.RunFrames();
    EXPECT_EQ(Panelled(), "Oshin: Bandits!");
    EXPECT_TRUE(Panel().canAdvanceWithTap);
    // First ending: no tap, so the line must last past 0.9 seconds and be over by 1.05.
    world.RunFor(0.9s);
    EXPECT_EQ(*told, 0);
    world.RunFor(0.15s);
    EXPECT_EQ(*told, 1);
    EXPECT_EQ(Panelled(), "");

    told = Run("Tell");
    world.RunFrames();
    // Second ending: the panel closes within the tap itself, while the step's completion is
    // counted after the next frame.
    TapPanel();
    EXPECT_EQ(Panelled(), "");
    world.RunFrames();
    EXPECT_EQ(*told, 1);
}

TEST_F(DialogueStepsTest, ASkippableLineWhoseCountLandsOnItsTimeExactlyIsStillTakenDown) {
    Load(Step("Tell", "PlayExtendedDialogGameAction", R"(targetCharacter="/Oshin" text="Bandits!")"));
    // The step adds a frame's time once as it starts and once at the end of every frame.
    float time = 0;
    // Adding the frame time thirty times rounds just as the step's own counter does; a product of
    // 30 and the frame time might differ in the last bit and miss the exact match.
    for (int frame = 0; frame < 30; ++frame) time += TestWorld::FRAME;
    ComponentAt<PlayExtendedDialogGameAction>("Tell").time = time;
    const auto told = Run("Tell");
    ASSERT_TRUE(world.RunUntil([&] { return *told == 1; }, 2s));
    EXPECT_EQ(ComponentAt<PlayExtendedDialogGameAction>("Tell").timeCounter, time);
    EXPECT_EQ(Panelled(), "");
}

TEST_F(DialogueStepsTest, ALineThatMayNotBeSkippedIgnoresTapsAndLastsItsGameTimeAlsoThroughAPause) {
    Load(Step("Order", "PlayExtendedDialogGameAction",
              R"(targetCharacter="/Oshin" text="Listen." time="1" canBeSkipped="false")"));
    const auto ordered = Run("Order");
    world.RunFrames();
    TapPanel();
    EXPECT_EQ(Panelled(), "Oshin: Listen.");
    world.RunFor(0.5s);
    // Half a second has been counted when the pause begins, and its two seconds add nothing. After
    // it, 0.3 seconds bring the count to about 0.8, still short of 1, and another 0.3 to about
    // 1.1, which ends the line.
    TimeScaleManager::instance->Pause(true);
    world.RunFor(2s);
    EXPECT_EQ(*ordered, 0);
    TimeScaleManager::instance->Pause(false);
    world.RunFor(0.3s);
    EXPECT_EQ(*ordered, 0);
    world.RunFor(0.3s);
    EXPECT_EQ(*ordered, 1);
    EXPECT_EQ(Panelled(), "");
}

TEST_F(DialogueStepsTest, TheNextLineInThePanelOpensItAgainWithItsOwnSpeaker) {
    Load(Step("Tell", "PlayExtendedDialogGameAction", R"(targetCharacter="/Oshin" text="Bandits!" time="0.5")") +
         Step("Answer", "PlayExtendedDialogGameAction", R"(targetCharacter="/Hero" text="Where?" time="0.5")"));
    // The answer starts inside the first line's completion callback, so closing the first line
    // must not take the second one down with it.
    SwitchAt("Tell").OnDone.Add([](Ref<GameAction>) { SwitchAt("Answer").Activate(); });
    const auto answered = CountDone(SwitchAt("Answer"));
    SwitchAt("Tell").Activate();
    world.RunFrames();
    EXPECT_EQ(Panelled(), "Oshin: Bandits!");
    ASSERT_TRUE(world.RunUntil([&] { return Panelled() == "Renzo: Where?"; }, 1s));
    ASSERT_TRUE(world.RunUntil([&] { return *answered == 1; }, 1s));
    EXPECT_EQ(Panelled(), "");
}

TEST_F(DialogueStepsTest, AVillagerGivenNewLinesSaysThemAtTheNextTalkAndKeepsHisLaterOnes) {
    Load(R"(<Object name="Change"><GameAction/>
              <ChangeChattyNpcGameAction chattyNpc="/Oshin" timeToFreeTheInteraction="2">
                <lines><Line text="The bandits are gone." time="1"/></lines>
              </ChangeChattyNpcGameAction>
            </Object>)");
    // The change must be finished before the first talk, or the villager would open with his old
    // line.
    EXPECT_EQ(*Run("Change"), 1);
    auto& oshin = ComponentAt<SmartObjects::SmartObject>("Oshin");
    // Plays one whole talk and returns its first words. The interactor is set before the
    // interaction starts, and the words are caught while it runs because the bubble is gone by the
    // end.
    const auto talk = [&] {
        oshin.SetInteractor(*PlayerComponent::instance->GetComponent<SmartObjects::SmartObjectsInteractor>());
        oshin.PlayInteraction();
        std::string said;
        EXPECT_TRUE(world.RunUntil([&] {
            if (said.empty()) said = Said();
            return !oshin.IsInteracting();
        }));
        world.RunFor(0.5s);  // past the talk's cooldown
        return said;
    };
    EXPECT_EQ(talk(), "The bandits are gone.");
    // The step gave no second lines, so the later talk still uses those from the level.
    EXPECT_EQ(talk(), "Mind the well.");
    EXPECT_FLOAT_EQ(ComponentAt<SmartObjects::ChattyNpc>("Oshin").timeToFreeTheInteraction, 2);
}

}  // namespace
