#include "engine/scene/time.h"
#include "playthrough/bamboo_road.h"

namespace {

/// The Bamboo Road from a new game, and what a pause, the help pages and a restart do in the middle of it.
class OpeningPlaythrough : public BambooRoad {
protected:
    /// Whether the object at that path from the top of the scene is active; it is found also when it is not.
    static bool IsActive(std::string_view path) {
        const std::size_t slash = path.find('/');
        for (const Ref<SceneObject>& root : Scenes::Roots()) {
            if (root->name != path.substr(0, slash)) continue;
            const Ref<SceneObject> found = slash == path.npos ? root : root->FindChild(path.substr(slash + 1));
            if (!found) break;
            return found->IsActiveInHierarchy();
        }
        throw std::runtime_error(fmt::format("there is no {}", path));
    }
};

TEST_F(OpeningPlaythrough, FromANewGameAlongTheBambooRoadByWhatItTeachesToTheCastle) {
    Launch("--seed 7");
    WaitForText("New Game");
    TapText("New Game");
    WaitForText("Game Ready!", 30s);
    TapText("Skip");
    WaitForScene("Level_A_Intro", 30s);
    // The walk into a volume: bars, a glide of the camera up the road and a spoken line; then he is free.
    WalkIntoTheOpening();
    EXPECT_FALSE(IsActive("Opening"));

    LockOnAndCut();
    // A pause in the middle of the scene: the help opens on the attack, and turns to the other lessons by its tabs;
    // Escape shuts it, and the lesson goes on where it was.
    input->Press(Key::Escape);
    WaitForText("Paused", 2s);
    EXPECT_EQ(Time::Scale(), 0);
    TapText("Help");
    WaitForText("A swipe is a cut", 2s);
    Screenshot("help");
    TapText("Parrying");
    WaitForText("Meet his blade", 2s);
    EXPECT_FALSE(Shows("A swipe is a cut"));
    Screenshot("help on parrying");
    EXPECT_EQ(Time::Scale(), 0);
    input->Press(Key::Escape);
    WaitUntil("the game runs again", [] { return Time::Scale() == 1; }, 2s);
    EXPECT_FALSE(Shows("A swipe is a cut"));
    EXPECT_TRUE(InCinematic());
    GuardAndCutDown();

    ParryDodgeAndCutDown();
    WatchTheGateOpen();
    // A restart: in its first frame the gate stands open and he inside it, and nothing before it plays again.
    RestartTheLevel();
    EXPECT_FALSE(IsActive("BambooRoad/Gate/Blocker"));
    EXPECT_TRUE(IsNear(Scenes::FindObject("BambooRoad/Gate/DoorLeft")->GetTransform().Position(),
                       Scenes::FindObject("BambooRoad/Gate/OpenLeft")->GetTransform().Position()));
    EXPECT_LT(Distance(HeroAt(), Scenes::FindObject("Spawn1")->GetTransform().Position()), 0.5f);
    for (const char* gone : {"Opening", "FirstFight", "StragglerA", "StragglerB"}) EXPECT_FALSE(IsActive(gone)) << gone;
    // The camera is behind him there at once, not at the foot of the road.
    EXPECT_LT(Distance(Camera::Main()->GetTransform().Position(), HeroAt()), 10);
    Screenshot("after the restart");

    PrayAndFightTheLastTwo();
    OnToTheCastle();
}

TEST_F(OpeningPlaythrough, ARestartInTheMiddleOfAStagedFightLeavesHimFreeAndTheFightToComeAgain) {
    Launch("--scene Level_A_Intro");
    WaitForScene("Level_A_Intro");
    WalkIntoTheOpening();
    WalkUpTheRoadUntil("the first straggler's scene begins", InCinematic);
    WaitForPanel("Tap the bandit");

    RestartTheLevel();
    EXPECT_FALSE(InCinematic());
    EXPECT_FALSE(Sheet().lockHealthAtMinValue);
    // He walks at a tap, past where the opening played, which does not play again, into the fight once more.
    const float start = HeroAt().z;
    WalkUpTheRoadUntil("he walks", [&] { return HeroAt().z > start + 3; });
    WalkUpTheRoadUntil("he is past the opening", [] { return HeroAt().z > -45; });
    EXPECT_FALSE(InCinematic());
    WalkUpTheRoadUntil("the first straggler's scene begins again", InCinematic);
    WaitForPanel("Tap the bandit");
}

}  // namespace
