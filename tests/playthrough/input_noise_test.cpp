#include "support/input_noise.h"

#include <cstdlib>

#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/core/pause_manager.h"
#include "game/core/time_scale_manager.h"
#include "game/input_camera/input/touch_move_listener.h"
#include "game/scripting/game_action.h"
#include "game/scripting/input_listeners.h"
#include "playthrough/playthrough.h"

namespace {

/// Each scene that a player reaches, or a tester.
constexpr std::array SCENES{
    "Menu",
    "Level_A_ZudCastle",
    "WorldMap",
    "Level_A_Intro",
    "Level_001",
    "Level_002",
    "Level_003",
    "Level_X1_Nightmare",
    "Zud_Dojo",
    "Cutscene_1_Opening",
    "Cutscene_2_Awakening",
    "Cutscene_4_Nightmare",
    "Cutscene_Nightmare",
    "Cutscene_6_Nightmare",
    "Sandbox_Level_1",
};

/// The buttons that close a window or step back from it, by name and then by label. "Restart" leaves a defeat.
constexpr std::array WAYS_BACK{"Close", "Back", "BackToMenu", "BackFromCredits", "BackFromCutscenes"};
constexpr std::array WAYS_ON{"OK",      "No",   "Cancel", "Not now", "Stay",     "Later",
                             "Collect", "Skip", "Next",   "Fight",   "Continue", "Restart"};

constexpr TestWorld::Duration SHORT_NOISE = 15s;
constexpr TestWorld::Duration WAY_BACK_LIMIT = 90s;  // long enough for the longest cutscene, tapped on
constexpr float A_STEP = 0.5f;                       // metres

/// A careless player's noise in each scene, and after it the way back to play: some presses of Escape and taps on
/// the buttons that close windows, or on a scripted scene, must give the hero back to the player, moving at a tap or
/// a key, or leave the menu or the map answering, with no pause held and nothing over the screen.
///
/// KAVRELON_NOISE_SECONDS sets the game time of noise per scene, and KAVRELON_NOISE_SEED the first seed.
class InputNoiseTest : public Playthrough, public testing::WithParamInterface<const char*> {
protected:
    static TestWorld::Duration NoiseTime() {
        const char* seconds = std::getenv("KAVRELON_NOISE_SECONDS");
        return seconds ? TestWorld::Duration(std::stod(seconds)) : SHORT_NOISE;
    }
    std::uint64_t Seed() const {
        const char* seed = std::getenv("KAVRELON_NOISE_SEED");
        const auto scene = std::ranges::find(SCENES, std::string_view(GetParam())) - SCENES.begin();
        return (seed ? std::stoull(seed) : 1) * 1000 + scene;
    }

    void LaunchTheScene() {
        Launch(fmt::format("--scene {} --seed 7", GetParam()));
        Wait(1s);
    }

    static Vec3 HeroAt() { return PlayerComponent::instance->GetTransform().Position(); }
    static bool IsHeroHere() { return PlayerComponent::instance && PlayerController::instance; }

    /// Empty when the player can play on from here.
    static std::string WhyStuck() {
        const std::string scene = Scenes::CurrentName();
        if (scene == "Menu") {
            return ReachableNow("MainMenu/Story") && ReachableNow("MainMenu/Exit") ? "" : "the menu is covered";
        }
        // The seals may have been dragged out of view, as a player drags them back.
        if (scene == "WorldMap") {
            return ReachableNow("WorldMap/Back") && ReachableNow("WorldMap/Store") ? "" : "the map is covered";
        }
        if (!IsHeroHere()) return fmt::format("{} has no hero", scene);
        if (PlayerComponent::instance->IsDead()) return "the hero is dead";
        // A lesson holds him in a scripted scene until he gives it the move that it teaches.
        const bool isNormal = GameManager::GetGameplayState() == GameplayState::NORMAL;
        const bool isLesson = GameManager::GetGameplayState() == GameplayState::CINEMATIC && ALessonWaits();
        if (!isLesson && (!TouchMoveListener::instance || !TouchMoveListener::instance->CanPlayerReponseToInput())) {
            return fmt::format("he is not the player's in gameplay state {}",
                               static_cast<int>(GameManager::GetGameplayState()));
        }
        if (PauseManager::instance && PauseManager::instance->IsPauseWindowOpen()) return "the pause window is open";
        // A shop's window, say, which need not cover the ground.
        if (PlayerComponent::instance->IsInteractingWithSmartObject()) return "he is busy with someone";
        const int holds = TimeScaleManager::instance ? TimeScaleManager::instance->PauseSubcribesCount() : 0;
        if (holds > 0) return fmt::format("{} pauses are held", holds);
        if (Time::Scale() == 0) return "the time stands still";
        if (isNormal && !PlayerController::instance->JoystickMode() && !GroundNearTheHero()) {
            return "no ground near him shows";
        }
        return "";
    }

    static bool ALessonWaits() {
        return std::ranges::any_of(Scenes::FindAll<InputListenerGameAction>(), [](const auto& step) {
            const Ref<GameAction> action = step->template GetComponent<GameAction>();
            return action && action->IsActivated();
        });
    }

    static std::optional<Vec2> GroundNearTheHero() {
        std::vector<Vec3> ways;
        for (const float distance : {3.0f, 5.0f}) {
            for (int way = 0; way < 8; ++way) {
                const float angle = glm::radians(45.0f * way);
                ways.emplace_back(distance * std::cos(angle), 0, distance * std::sin(angle));
            }
        }
        return GroundNear(HeroAt(), ways);
    }

    static std::optional<Vec2> AWayOut() {
        for (const char* name : WAYS_BACK) {
            if (const std::optional<Vec2> place = ReachableNow(name)) return place;
        }
        for (const char* text : WAYS_ON) {
            if (const std::optional<Vec2> place = ReachableTextNow(text)) return place;
        }
        return std::nullopt;
    }

    /// What a scripted scene or a lesson may wait for, one in each round: a tap on the screen or on its button,
    /// the key that draws the sword or strikes, a swipe, a tap on a foe, and the key that sheathes the sword.
    void AnswerTheScene(int round, std::optional<Vec2> way) {
        const Vec2 middle = Screen::Size() * Vec2(0.5f, 0.6f);
        switch (round % 5) {
            case 0: return input->Tap(way.value_or(middle));
            case 1: return input->Press(Key::E);
            case 2: return input->Swipe(middle, Vec2(300, 0));
            case 3:
                for (const Ref<EnemyComponent>& foe : Scenes::FindAll<EnemyComponent>()) {
                    const Vec3 place =
                        Camera::Main()->WorldToScreenPoint(foe->GetTransform().Position() + Vec3(0, 1, 0));
                    if (!foe->IsDead() && place.z > 0 && Rect{{}, Screen::Size()}.Contains(Vec2(place))) {
                        return input->Tap(Vec2(place));
                    }
                }
                return input->Tap(middle);
            default: return input->Press(Key::C);
        }
    }

    /// Presses Escape, taps the buttons that close windows, and taps and swipes scripted scenes on, until the game
    /// can be played again.
    void FindTheWayBack() {
        const double until = Time::Real() + WAY_BACK_LIMIT.count();
        for (int round = 0; !WhyStuck().empty() && Time::Real() < until; ++round) {
            const GameplayState state = GameManager::GetGameplayState();
            const bool isScripted =
                IsHeroHere() ? state == GameplayState::CINEMATIC || state == GameplayState::PLAYER_ON_INTERACTION
                             : Scenes::CurrentName() != "Menu" && Scenes::CurrentName() != "WorldMap";
            const std::optional<Vec2> way = AWayOut();
            if (isScripted) {
                AnswerTheScene(round, way);
            } else if (way && !(PauseManager::instance && PauseManager::instance->IsPauseWindowOpen()) &&
                       round % 3 != 2) {
                input->Tap(*way);
            } else {
                input->Press(Key::Escape);
            }
            Wait(0.6s);
        }
        EXPECT_EQ(WhyStuck(), "") << "in " << Scenes::CurrentName();
    }

    /// The hero walks at a tap on the ground near him, or at a key in joystick mode, and in a lesson the pause window
    /// opens and closes; the menu's back key asks about leaving and its answer closes the question.
    void ExpectItToAnswer() {
        if (!WhyStuck().empty()) return;
        if (Scenes::CurrentName() == "Menu") {
            input->Press(Key::Escape);
            WaitForText("Leave the game?", 2s);
            TapText("No");
            Wait(0.5s);
            EXPECT_FALSE(Shows("Leave the game?"));
        } else if (IsHeroHere() && GameManager::GetGameplayState() == GameplayState::NORMAL) {
            const Vec3 from = HeroAt();
            const auto hasMoved = [&] { return Distance(HeroAt(), from) > A_STEP; };
            if (PlayerController::instance->JoystickMode()) {
                for (const Key key : {Key::W, Key::S, Key::A, Key::D}) {
                    if (!hasMoved()) input->Hold(key, 1s);
                }
            } else {
                input->Tap(*GroundNearTheHero());
                (void)world->RunUntil(hasMoved, 3s);
            }
            EXPECT_TRUE(hasMoved()) << "he stays at " << from.x << " " << from.y << " " << from.z;
        } else if (IsHeroHere()) {
            // In a lesson the pause window still opens and closes.
            input->Press(Key::Escape);
            WaitForText("Paused", 2s);
            input->Press(Key::Escape);
            WaitUntil("the lesson goes on", [] { return Time::Scale() > 0 && !Shows("Paused"); }, 2s);
        }
    }
};

TEST_P(InputNoiseTest, LeavesAWayBackToPlay) {
    LaunchTheScene();
    std::optional<InputNoise> noise;
    noise.emplace(*world, *input, Seed());
    TestWorld::Duration left = NoiseTime();
    for (int quits = 1;; ++quits) {
        left -= noise->Run(left);
        if (!Application::WantsToQuit()) break;
        // Leaving by the menu's question is a way out too. The game starts again where the noise began.
        Relaunch(fmt::format("--scene {} --seed 7", GetParam()));
        noise.emplace(*world, *input, Seed() + quits);
    }
    noise->Settle();
    // The testers' clock screen tells of a text that is no time, which taps at random give it.
    if (GetParam() == std::string_view("Sandbox_Level_1")) log.TakeErrors("[TimeTeste]");
    FindTheWayBack();
    ExpectItToAnswer();
}

INSTANTIATE_TEST_SUITE_P(EveryScene, InputNoiseTest, testing::ValuesIn(SCENES),
                         [](const testing::TestParamInfo<const char*>& scene) { return std::string(scene.param); });

}  // namespace
