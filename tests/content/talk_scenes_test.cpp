#include "game/scripting/controller_cut_scene_manager.h"
#include "game/scripting/intro_dialogue_controller.h"
#include "support/hud_shots.h"

namespace {

/// With KAVRELON_HUD_SHOTS naming a folder, they leave pictures there of the lord's talk with Renzo, each of them
/// speaking, and of every slide of the fort's fall, at 4:3 and 21:9.
class TalkPictures : public WorldTest {
protected:
    void Take(std::string_view size, int width, int height) {
        if (!HudShots::Wanted()) GTEST_SKIP() << "KAVRELON_HUD_SHOTS names no folder";
        HudShots talk(world, fmt::format("Talk-{}", size), width, height);
        world.LoadScene("Cutscene_2_Awakening");
        world.RunFor(1.2s);
        talk.Shoot("lord");
        ComponentAt<IntroDialogueController>("Talk").OnSimpleTap();
        world.RunFor(0.5s);
        talk.Shoot("renzo");

        HudShots slides(world, fmt::format("Slides-{}", size), width, height);
        world.LoadScene("Cutscene_4_Nightmare");
        auto& player = ComponentAt<Controller_CutSceneManager>("Slides");
        for (const char* slide : {"fallen", "laughter", "lantern"}) {
            world.RunFor(0.5s);
            slides.Shoot(slide);
            player.NextScene();
        }
    }
};

TEST_F(TalkPictures, Narrow) {
    Take("4x3", 960, 720);
}

TEST_F(TalkPictures, Widest) {
    Take("21x9", 1680, 720);
}

}  // namespace
