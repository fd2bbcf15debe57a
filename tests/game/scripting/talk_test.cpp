/*
 * Two ways of telling the story before a level are checked: a talk that moves on with taps, and
 * slides that move on with calls of NextScene(). Each fixture's Load() builds the interface and
 * the controller from text and runs a frame, after which the first phrase or slide is up. Both
 * controllers end by setting the game state to the village and going to the loading screen, the
 * slides at once and the talk after three seconds. The tests therefore read the shared GameState
 * to learn whether the player has left.
 */
#include "engine/input/gesture.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "game/core/spawn_manager.h"
#include "game/persistence/persistence_manager.h"
#include "game/scripting/controller_cut_scene_manager.h"
#include "game/scripting/intro_dialogue_controller.h"
#include "game/ui/framework/talk_frame_component.h"
#include "support/world_test.h"

namespace {

using STATE = GameState::STATE;

// One line of a talk: its text, and whether the speaker on the left says it.
struct Phrase {
    bool left;
    std::string text;
};

/// A talk in the real frame, on its way to the village.
class IntroDialogueTest : public WorldTest {
protected:
    // The speakers come from the lines, for example "true, false, true" for three of them. A text
    // passed as `speakers` replaces that list, so a test can give fewer speakers than phrases.
    void Load(const std::vector<Phrase>& lines, std::string_view speakers = {}) {
        std::string flags;
        std::string phrases;
        for (const Phrase& phrase : lines) {
            flags += fmt::format("{}{}", flags.empty() ? "" : ", ", phrase.left);
            phrases += fmt::format("<Phrase>{}</Phrase>", phrase.text);
        }
        world.AddFile("scenes/VILLAGE.xml", "<Scene/>");
        // The talk comes before its frame, which must still start first.
        world.LoadObjects(fmt::format(R"(
            <Object name="Talk">
              <IntroDialogueController fade="/UI/Curtain" nextScene="VILLAGE" speakers="{}"><phrases>{}</phrases>
              </IntroDialogueController>
            </Object>
            <Object name="UI" template="ui/theme/root">
              <Object name="Frame" template="ui/parts/talk_frame"/>
              <Object name="Curtain"><Widget/><AlphaTween from="1" to="0" duration="0.5"/></Object>
            </Object>)",
                                      speakers.empty() ? flags : speakers, phrases));
        world.RunFrames();
        talk = ObjectAt("Talk").GetComponent<IntroDialogueController>();
        frame = TalkFrameComponent::getInstance();
    }

    std::string Words() const { return frame->label->text; }
    // Reads the direction of the tween and not its progress, so the answer is right directly after
    // a tap, while the portraits still move.
    bool LeftSpeaks() const { return frame->tweenLeftSpeaker->IsForward(); }
    static bool HasLeft() { return Service<GameState>().state == STATE::VILLAGE; }

    Ref<IntroDialogueController> talk;
    Ref<TalkFrameComponent> frame;
};

TEST_F(IntroDialogueTest, EachTapAfterTheFrameHasOpenedShowsTheNextPhraseBesideItsSpeaker) {
    Load({{true, "Renzo."}, {false, "My lord."}, {true, "Go, then."}});
    EXPECT_TRUE(frame->IsDisplayed());
    EXPECT_EQ(Words(), "Renzo.");
    EXPECT_TRUE(LeftSpeaks());
    EXPECT_TRUE(talk->isInteracting());

    talk->OnSimpleTap();
    EXPECT_EQ(Words(), "Renzo.") << "a tap while the frame opens is lost";
    // Time for the frame to finish opening; from then on taps are taken.
    world.RunFor(0.2s);
    // The form with a gesture and the one without move the talk on alike.
    talk->OnSimpleTap(Gesture{});
    EXPECT_EQ(Words(), "My lord.");
    EXPECT_FALSE(LeftSpeaks());
    talk->OnSimpleTap();
    EXPECT_EQ(Words(), "Go, then.");
    EXPECT_TRUE(LeftSpeaks());

    // The last tap closes the frame and fades the screen out; the next scene follows three seconds later.
    talk->OnSimpleTap();
    EXPECT_TRUE(talk->dialogueFinished);
    EXPECT_FALSE(frame->IsDisplayed());
    EXPECT_EQ(talk->id, -1);
    talk->OnSimpleTap();
    talk->startInteract();
    EXPECT_FALSE(frame->IsDisplayed()) << "a finished talk stays finished";
    // The curtain's tween is written from 1 to 0 and lasts 0.5 s. An alpha of 1 after 0.6 s shows
    // that it has ended at its starting value, with the screen covered.
    world.RunFor(0.6s);
    EXPECT_FLOAT_EQ(ComponentAt<Widget>("UI/Curtain").Alpha(), 1);
    // Together with the 0.6 s above this is 2.9 s after the last tap, just short of the three
    // seconds; the next 0.2 s pass them.
    world.RunFor(2.3s);
    EXPECT_FALSE(HasLeft());
    world.RunFor(0.2s);
    EXPECT_TRUE(HasLeft());
    EXPECT_EQ(Scenes::CurrentName(), "LoadingScreen");
}

TEST_F(IntroDialogueTest, ATalkOfOnePhraseEndsAtTheFirstTapAndOneOfNoneAtOnce) {
    Load({{false, "Only this."}});
    world.RunFor(0.2s);
    talk->OnSimpleTap();
    EXPECT_TRUE(talk->dialogueFinished);

    // Load() looks up the talk and the frame anew, so the checks below concern the second talk.
    // With no phrase to show, it finishes without a tap, and its three seconds start then.
    Load({});
    EXPECT_TRUE(talk->dialogueFinished);
    EXPECT_FALSE(frame->IsDisplayed()) << "the frame opens and closes at once";
    world.RunFor(2.9s);
    EXPECT_FALSE(HasLeft());
    world.RunFor(0.2s);
    EXPECT_TRUE(HasLeft());
}

TEST_F(IntroDialogueTest, APhraseWithoutItsSpeakerIsTheRightOnes) {
    // Both lines ask for the left, but the list given holds a single "true". The second phrase
    // finds no entry and falls to the right; the mismatch is logged and the talk still runs.
    Load({{true, "One."}, {true, "Two."}}, "true");
    EXPECT_TRUE(log.Has("2 phrases but 1 speakers"));
    world.RunFor(0.2s);
    talk->OnSimpleTap();
    EXPECT_EQ(Words(), "Two.");
    EXPECT_FALSE(LeftSpeaks());
}

/// Slides from templates of this test, on their way to the village.
class SlidesTest : public WorldTest {
protected:
    void Load(std::string_view slides, std::string_view settings = {}) {
        world.AddFile("scenes/VILLAGE.xml", "<Scene/>");
        for (const char* name : {"gate", "tent"}) {
            // The templates are deliberately off their place and at double size, so a test can see
            // that the manager sets a picture to position 0 and scale 1 in its holder.
            world.AddFile(fmt::format("templates/CutScenes/Templates/{}.xml", name),
                          fmt::format(R"(<Object name="{}" position="5 5 0" scale="2"><Widget/></Object>)", name));
        }
        world.LoadObjects(fmt::format(R"(
            <Object template="managers/persistence"/>
            <Object name="Spawns"><SpawnManager/></Object>
            <Object name="UI" template="ui/theme/root">
              <Object name="Holder" position="0 60 0"/>
              <Object name="Words"><Label/></Object>
            </Object>
            <Object name="Slides">
              <Controller_CutSceneManager imageHolder="/UI/Holder" text="/UI/Words" sceneToLoad="VILLAGE"
                                          spawnPositionIndex="2" {}><scenes>{}</scenes></Controller_CutSceneManager>
            </Object>)",
                                      settings, slides));
        // Looked up before the frame runs, because a manager without slides leaves for the next
        // scene within Load().
        slides_ = ObjectAt("Slides").GetComponent<Controller_CutSceneManager>();
        world.RunFrames();
    }

    static std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& child : ObjectAt("UI/Holder").Children()) names.push_back(child->name);
        return names;
    }
    static std::string Words() { return ComponentAt<Label>("UI/Words").text; }
    static bool HasLeft() { return Service<GameState>().state == STATE::VILLAGE; }
    // Counts what was written to the stored state, whereas SpawnManager's index shows what is set
    // in memory; the two can differ when saving is turned off.
    static int StoredSpawns() { return Count(PersistenceManager::instance->SilentlyLoadStateData().spawnPositionData); }

    static constexpr std::string_view TWO_SLIDES =
        R"(<CutScene imageName="gate" textLine1="The banners fell." textLine2="He knelt."/>
           <CutScene imageName="tent" textLine1="The lantern was dark." textLine2=""/>)";

    Ref<Controller_CutSceneManager> slides_;
};

TEST_F(SlidesTest, EachCallShowsTheNextSlideAndAfterTheLastTheNextSceneWithItsEntryPoint) {
    Load(TWO_SLIDES, R"(setSpawnPosition="true")");
    EXPECT_EQ(Shown(), std::vector<std::string>{"gate"});
    EXPECT_EQ(Words(), "The banners fell.\nHe knelt.");
    EXPECT_TRUE(log.Has("CutScenes/Templates/gate"));
    const Transform& picture = slides_->currentImage->GetTransform();
    EXPECT_TRUE(IsNear(picture.LocalPosition(), Vec3(0)));
    EXPECT_TRUE(IsNear(picture.LocalScale(), Vec3(1)));

    slides_->NextScene();
    world.RunFrames();
    EXPECT_EQ(Shown(), std::vector<std::string>{"tent"});
    // The line break stands even when the second line of a slide is empty.
    EXPECT_EQ(Words(), "The lantern was dark.\n");
    EXPECT_FALSE(HasLeft());

    // The second slide was the last, so this call leaves. State, entry point and stored data are
    // set before it returns; the scene's name is checked a frame later.
    slides_->NextScene();
    EXPECT_TRUE(HasLeft());
    EXPECT_EQ(SpawnManager::instance->GetSpawnPositionIndex(STATE::VILLAGE), 2);
    EXPECT_EQ(StoredSpawns(), 1);
    world.RunFrames();
    EXPECT_EQ(Scenes::CurrentName(), "LoadingScreen");
}

TEST_F(SlidesTest, WithoutSlidesItGoesOnAtOnce) {
    Load("");
    EXPECT_TRUE(HasLeft());
}

TEST_F(SlidesTest, TheEntryPointIsSetAndSavedOnlyWhenAsked) {
    struct Case {
        std::string_view settings;
        int index;  // set for the next scene
        int stored;
    };
    // The scene names entry point 2 in each case, but without `setSpawnPosition` it is ignored.
    // Once that is on, saving is the default and has to be turned off by itself. The case that
    // stores comes last, so its entry cannot count in another round.
    for (const Case& test : {Case{"", 0, 0}, Case{R"(setSpawnPosition="true" saveSpawnPosition="false")", 2, 0},
                             Case{R"(setSpawnPosition="true")", 2, 1}}) {
        Load(TWO_SLIDES, test.settings);
        // Called while the first of two slides is up: the rest are skipped and the entry point is
        // handled as after the last one.
        slides_->EndScene();
        EXPECT_TRUE(HasLeft()) << test.settings;
        EXPECT_EQ(SpawnManager::instance->GetSpawnPositionIndex(STATE::VILLAGE), test.index) << test.settings;
        EXPECT_EQ(StoredSpawns(), test.stored) << test.settings;
        // The state is a service that outlives the loaded objects. Left at the village, it would
        // make the next round's HasLeft() true before anything happened.
        Service<GameState>().state = STATE::None;
    }
}

TEST_F(SlidesTest, ASlideWithoutItsPictureIsToldAndItsWordsStillShow) {
    Load(R"(<CutScene imageName="moon" textLine1="Above the fort" textLine2="the moon."/>)");
    // Taking the error out of the log also marks it as expected here. The slide still counts as
    // shown, so the next call goes past it and leaves.
    EXPECT_EQ(log.TakeErrors("There is no slide \"CutScenes/Templates/moon\""), 1);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Words(), "Above the fort\nthe moon.");
    slides_->NextScene();
    EXPECT_TRUE(HasLeft());
}

}  // namespace
