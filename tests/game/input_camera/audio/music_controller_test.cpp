/*
 * Follows the music as camera states switch it between theme, combat and duel layers. The
 * controller finds the tracks for the level when the scene starts, then crossfades between two
 * audio sources, so a track may sit on either one. Tests therefore look for clips by volume or
 * name and not by source. The scene also needs a hero and a camera, because the camera's state is
 * what selects the layer.
 */
#include "game/input_camera/audio/music_controller.h"

#include "engine/audio/audio_source.h"
#include "game/input_camera/camera/camera_controller.h"
#include "game/input_camera/hero_field.h"
#include "support/world_test.h"

namespace {

using MusicState = MusicController::MusicState;
using MusicID = MusicController::MusicID;
using CameraState = CameraController::CameraState;

// The tracks tie music ids to clips and the rows tie levels to ids. Level_001 has two rows on
// purpose, and its first has no duel track. Level_002 has no row, and LEARNING no track, which
// gives the failure cases.
constexpr std::string_view MUSIC = R"(
    <Object name="Music">
      <Object name="One"><AudioSource loop="true"/></Object>
      <Object name="Two"><AudioSource loop="true"/></Object>
      <MusicController themeAudioSource1="One" themeAudioSource2="Two">
        <musicData>
          <Track musicType="AUDIO_AMBIENT_JOURNEY" filename="exploration"/>
          <Track musicType="AUDIO_EVENT_BATTLE" filename="combat"/>
          <Track musicType="AUDIO_AMBIENT_BOSS" filename="boss"/>
          <Track musicType="MEADOW" filename="menu"/>
          <Track musicType="DRUM_BATTLE" filename="castle"/>
        </musicData>
        <levelMusics>
          <Row level="Level_001" themeMusic="MEADOW" combatMusic="DRUM_BATTLE" duelMusic="NONE"/>
          <Row level="Level_001" themeMusic="ESPIONAGE"/>
        </levelMusics>
      </MusicController>
    </Object>)";

class MusicControllerTest : public WorldTest {
protected:
    void Load(GameState::STATE state) {
        world.LoadObjects(fmt::format("{}{}{}{}", HERO_FIELD, HERO, GAME_CAMERA, MUSIC));
        // This must come after loading, which would overwrite it, and before the frame in which
        // the controller looks up its level's row.
        Service<GameState>().currentState = state;  // the game manager took the test scene's
        world.RunFrames(1);
        music = MusicController::instance;
        camera = CameraController::instance;
    }

    /// The clip of the source that is heard most.
    std::string Heard() const {
        // During a crossfade both sources play, so the answer means most once the fade is over. A
        // tie goes to the first source, and a source without a clip or not playing gives an empty
        // name.
        const AudioSource& one = ComponentAt<AudioSource>("Music/One");
        const AudioSource& two = ComponentAt<AudioSource>("Music/Two");
        const AudioSource& loudest = one.volume >= two.volume ? one : two;
        return loudest.Clip() && loudest.IsPlaying() ? loudest.Clip().Name() : "";
    }

    void Fight(CameraState state) {
        camera->SetCameraState(state);
        // Six seconds leave time for the controller to notice the new camera state and for the
        // crossfade to finish.
        world.RunFor(6s);
    }

    Ref<MusicController> music;
    Ref<CameraController> camera;
};

TEST_F(MusicControllerTest, TheLevelsRowGivesTheLayersAndTheFirstRowWins) {
    Load(GameState::STATE::Level_001);
    EXPECT_TRUE(log.Has("[MusicController] Multiple definitions of MusicLevel for Level_001"));
    EXPECT_EQ(Heard(), "Music/menu");
    EXPECT_TRUE(music->IsCombatMusicSet());
    EXPECT_FALSE(music->IsDuelMusicSet());

    Fight(CameraState::GangFight);
    EXPECT_EQ(music->MusicStatePlaying(), MusicState::COMBAT);
    EXPECT_EQ(Heard(), "Music/castle");
    Fight(CameraState::Duel);  // without a duel track, the duel takes the combat's
    // The state still reports DUEL although the combat clip goes on, so the state alone does not
    // tell which track is heard.
    EXPECT_EQ(music->MusicStatePlaying(), MusicState::DUEL);
    EXPECT_EQ(Heard(), "Music/castle");
    Fight(CameraState::Exploration);
    EXPECT_EQ(music->MusicStatePlaying(), MusicState::THEME);
    EXPECT_EQ(Heard(), "Music/menu");
}

TEST_F(MusicControllerTest, ALevelWithoutARowPlaysTheDefaultsAndEachLayerResumesWhereItStopped) {
    Load(GameState::STATE::Level_002);
    EXPECT_EQ(log.TakeErrors("No Musics are set for GameState: Level_002! Using Default Music"), 1);
    // With no row, the journey and battle tracks serve as theme and combat.
    EXPECT_EQ(Heard(), "Music/exploration");

    Fight(CameraState::GangFight);
    EXPECT_EQ(Heard(), "Music/combat");
    const AudioSource* combat = &ComponentAt<AudioSource>("Music/One");
    // Which source carries the combat track depends on earlier fades, so it is found by its clip.
    if (combat->Clip().Name() != "Music/combat") combat = &ComponentAt<AudioSource>("Music/Two");
    // Read before the fade out begins. The outgoing track plays on while it fades, so the close
    // match later shows that the resume point is taken when the layer is left, not when silence is
    // reached.
    const float stoppedAt = combat->PlayPosition();
    Fight(CameraState::Exploration);
    EXPECT_EQ(Heard(), "Music/exploration");
    camera->SetCameraState(CameraState::GangFight);
    // A single frame starts the incoming track; running longer would move its position away from
    // the stored one.
    world.RunFrames(1);
    const AudioSource& one = ComponentAt<AudioSource>("Music/One");
    const AudioSource& two = ComponentAt<AudioSource>("Music/Two");
    const AudioSource& incoming = one.Clip().Name() == "Music/combat" ? one : two;
    EXPECT_NEAR(incoming.PlayPosition(), stoppedAt, 0.1f);

    // Clearing the combat layer during combat fades back to the theme; without it a fight keeps the theme.
    world.RunFor(6s);
    music->SetCombatMusic(MusicID::CLEAR);
    world.RunFor(6s);
    EXPECT_EQ(music->MusicStatePlaying(), MusicState::THEME);
    EXPECT_EQ(Heard(), "Music/exploration");
    EXPECT_FALSE(music->IsCombatMusicSet());
    // The camera is still in GangFight, so this extra second checks that the controller does not
    // try to enter the missing layer again.
    world.RunFor(1s);
    EXPECT_EQ(music->MusicStatePlaying(), MusicState::THEME);
}

TEST_F(MusicControllerTest, ANewThemeDuringAFadeContinuesFromTheHalfFadedTrack) {
    Load(GameState::STATE::Level_001);
    log.TakeErrors("");
    music->SetThemeMusic(MusicID::AUDIO_AMBIENT_JOURNEY);
    // Half a second leaves the fade from menu to journey unfinished, so three tracks now compete
    // for two sources and the boss has to take the one that held the menu.
    world.RunFor(0.5s);
    music->SetThemeMusic(MusicID::AUDIO_AMBIENT_BOSS);
    world.RunFrames(1);
    const AudioSource& one = ComponentAt<AudioSource>("Music/One");
    const AudioSource& two = ComponentAt<AudioSource>("Music/Two");
    // The menu track is cut; the half-faded journey fades out and the boss's fades in.
    std::vector<std::string> playing;
    for (const AudioSource* source : {&one, &two}) {
        if (source->IsPlaying()) playing.push_back(source->Clip().Name());
    }
    // Sorted because either source may hold either clip.
    std::ranges::sort(playing);
    EXPECT_EQ(playing, (std::vector<std::string>{"Music/boss", "Music/exploration"}));
    world.RunFor(6s);
    EXPECT_EQ(Heard(), "Music/boss");

    // This id has no entry in musicData, so the request ends in a logged error.
    music->SetThemeMusic(MusicID::LEARNING);
    EXPECT_TRUE(log.Has("Could not load music for LEARNING! It's not set on musicData."));
}

}  // namespace
