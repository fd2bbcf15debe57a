#include <set>

#include "engine/scene/random.h"
#include "game/core/world_map/map_point_progress.h"
#include "game/core/world_map/world_map_manager.h"
#include "game/ui/windows/world_map/ui_world_map_window.h"
#include "playthrough/aioi_road.h"
#include "playthrough/arena_fight.h"
#include "playthrough/bamboo_road.h"
#include "playthrough/hollow_dream.h"
#include "playthrough/shiso_fort.h"
#include "playthrough/tatsu_pass.h"

namespace {

using State = GameState::STATE;

/// The story from a new installation to its end, and the arena after it, as one player plays it: every level entered
/// by the map's own buttons, on the save that the one before it left.
class WholeGamePlaythrough : public BambooRoad,
                             public AioiRoad,
                             public TatsuPass,
                             public ShisoFort,
                             public HollowDream,
                             public ArenaFight {
protected:
    static bool Won(State state) {
        return WorldMapManager::instance->uiWorldMapWindow->uiMapPoints.At(state)->spriteFristStarReached->IsActive();
    }

    /// On the map after a level: it shows the levels won so far, and the save holds more experience than before.
    void BackOnTheMap(std::initializer_list<State> won) {
        WaitForScene("WorldMap", 20s);
        WaitForText("The Valley of Kavrelon");
        Wait(0.5s);
        Screenshot("the map");
        for (const State state : won) EXPECT_TRUE(Won(state)) << static_cast<int>(state);
        const float now = Saved().totalExperience;
        EXPECT_GT(now, experience);
        experience = now;
    }

    /// Into a level from the map's card, and its fights from there by the seed, whatever the levels before them drew.
    void EnterFromTheMap(std::string_view point, std::string_view title) {
        TravelTo(point, title);
        WaitForScene(point, 30s);
        Random::Seed(seed);
        Wait(1.5s);
        Screenshot("arrived");
    }

    /// Every warning of the run is of a kind that the levels' own playthroughs log as well, or that a fight may log as
    /// its blows fall: the loose ends of the fighters' figures and moves, and the time servers, which a headless run
    /// does not reach.
    void TearDown() override {
        static constexpr std::string_view KNOWN[] = {
            "[AbstractCharacterController] No WeaponComponent found on weapon given!",
            "[SpecialAttackBase] SpecialAttackHolder is not assigned at character ",
            "[CombatAnimationController] attackResult should not be NONE",
            "[CharacterComponent] SetParryTo function called with Hero as attacker",
            "[CameraController] This function (OnPlayerInteraction) should not be called if Player is in Combat.",
            "[TimedRewardManager] The time server ",
        };
        std::set<std::string> unknown;
        for (const std::string& warning : log.warnings) {
            if (std::ranges::none_of(KNOWN, [&](std::string_view kind) { return warning.starts_with(kind); })) {
                unknown.insert(warning);
            }
        }
        EXPECT_THAT(unknown, testing::IsEmpty());
    }

    /// The seed of the fights; another plays them with the foes' other choices: KAVRELON_FIGHT_SEED=13.
    const std::uint64_t seed = std::getenv("KAVRELON_FIGHT_SEED") ? std::stoull(std::getenv("KAVRELON_FIGHT_SEED")) : 7;
    float experience = 0;
};

TEST_F(WholeGamePlaythrough, FromANewInstallationThroughEveryLevelAndTheClosingToTheArena) {
    // A new installation: no save yet, the splash, and the opening told before the Bamboo Road's lessons.
    Launch(fmt::format("--seed {}", seed));
    WaitForText("New Game");
    EXPECT_FALSE(Shows("Continue"));
    TapText("New Game");
    WatchTheOpening();
    PlayTheBambooRoad();

    // Home to the castle, out of its gate to the map, and along the Aioi road, where Hana is freed.
    WalkOutOfTheCastle();
    EXPECT_EQ(Saved().currentMapPoint, State::Level_A_ZudCastle);
    experience = Saved().totalExperience;
    EnterFromTheMap("Level_001", "Aioi Fields");
    PrayAtTheRoadShrine();
    FightTheCamp();
    FreeHana();
    OnToTheShrineGate();
    ContinueFromTheVictory();
    BackOnTheMap({State::Level_001});

    // The key that the road's stars earned opens the pass, which he crosses to its saddle.
    OpenWithAKey("Level_002");
    EnterFromTheMap("Level_002", "Tatsu Pass");
    CrossThePass();
    ContinueFromTheVictory();
    BackOnTheMap({State::Level_001, State::Level_002});

    // Shiso Fort, straight up the track to its front gate, and through it to Gorozan's fall and the scroll that tells
    // of it; then the dream, without a drowning, to Yomei, and the closing: the lord wakes, and the castle goes on.
    EnterFromTheMap("Level_003", "Shiso Fort");
    UpTheTrack();
    WalkBy({{8, 0, -62}});
    OpenTheFrontGate();
    StormTheFort();
    ReadTheScroll();
    Random::Seed(seed);
    Wait(1.5s);
    Screenshot("the dream");
    ThroughTheFieldOfTheFallen();
    OnToTheHollow();
    DefeatYomei();
    WatchTheLordWake();
    Wait(1.5s);
    Screenshot("home after the dream");

    // What every level left is in the save: Hana's rescue on the road, and each level won.
    EXPECT_TRUE(HanaFreed());
    const PersistenceStateData saved = Saved();
    EXPECT_GT(saved.totalExperience, experience);
    const auto completions = [&](std::string_view level) {
        for (const StringDictionary& point : saved.worldMapPoints) {
            const std::string* state = point.Find(std::string(MapPointProgress::GAME_STATE));
            const std::string* replay = point.Find(std::string(MapPointProgress::REPLAY));
            if (state && *state == level) return replay ? std::stoi(*replay) : 0;
        }
        return 0;
    };
    for (const char* level : {"Level_001", "Level_002", "Level_003", "Level_X1_Nightmare"}) {
        EXPECT_EQ(completions(level), 1) << level;
    }

    // Out of the castle to the map, back to the title screen, and into the arena for a wave: beaten, the next is
    // announced; or else the tally counts it, and its Menu leads back.
    WalkOutOfTheCastle();
    LeaveTheMapForTheMenu();
    WaitForText("Continue");
    IntoTheArena();
    FightTheWave();
    if (!Sheet().IsDead()) {
        WaitUntil(
            "the second wave is announced", [] { return Shows("Wave") && Window().currentWaveLabel->text == "2"; },
            Duration(Arena().timeBetweenWaves + 3));
        Screenshot("the second wave");
        return;
    }
    WaitForText("Waves completed", 5s);
    Screenshot("tally");
    TapText("Menu");
    WaitForScene("Menu");
}

}  // namespace
