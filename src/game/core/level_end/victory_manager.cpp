/*
 * Builds the window at the end of a level and routes its two buttons. From OnStart on, the object
 * that claimed the singleton sums the bonus part of the hero's experience gains; ShowVictoryWindow
 * then opens the window, sets the stars, pauses the game and has FillLines add the challenge lines
 * and the total. Continue may pass through a rate prompt before LeaveByContinue closes the window
 * and raises OnContinueButtonClick for whoever ended the level. Replay closes the window and loads
 * the level again.
 */
#include "game/core/level_end/victory_manager.h"

#include "engine/platform/preferences.h"
#include "game/characters/player_component.h"
#include "game/core/loading_window_manager.h"
#include "game/core/statistics_manager.h"
#include "game/core/time_scale_manager.h"
#include "game/core/world_map/map_point_lookup.h"
#include "game/ui/framework/notify_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/windows/ui_victory_window.h"

namespace {

constexpr int MOST_ADJUSTMENT_SHOWN = 99;  // percent; at full experience nothing is said

using Trigger = StatisticTriggerType;

// Ties a kind of counter to the text in front of its figures. The order of the rows in the two
// tables below is the order in which their lines are added to the window.
struct ChallengeLine {
    Trigger type;
    std::string_view label;  // empty: the counter's own name
};

// Drawn as progress bars towards a target. The rows without a label take the name from the level's
// basis statistics.
constexpr std::array PROGRESS_LINES{
    ChallengeLine{Trigger::Enemy, "Enemies beaten: "},
    ChallengeLine{Trigger::Hazard, "Hazards overcome: "},
    ChallengeLine{Trigger::Secret, "Secrets unveiled: "},
    ChallengeLine{Trigger::Destroy, {}},
    ChallengeLine{Trigger::Rescue, {}},
    ChallengeLine{Trigger::Collect, {}},
};

// Drawn as check boxes, though they pass a count and a target just as the progress bars do, which
// lets one piece of code serve both tables.
constexpr std::array CHECK_BOX_LINES{
    ChallengeLine{Trigger::LevelCompleted, "Complete Bonus: "},
    ChallengeLine{Trigger::Boss, "Bosses vanquished: "},
    ChallengeLine{Trigger::Flawless, "Flawless: "},
    ChallengeLine{Trigger::Stealth, "Stealth: "},
    ChallengeLine{Trigger::Melee, "Melee only: "},
    ChallengeLine{Trigger::Ranged, "Ranged only: "},
    ChallengeLine{Trigger::Blade, "Sharp Melee Weapon only: "},
    ChallengeLine{Trigger::Blunt, "Crush Melee Weapon only: "},
    ChallengeLine{Trigger::Pole, "Pole Melee Weapon only: "},
    ChallengeLine{Trigger::Dodge, "No Dodge: "},
    ChallengeLine{Trigger::TimeTrial, "Time Trial: "},
};

}  // namespace

void VictoryManager::Describe(Type<VictoryManager>& type) {
    type.Field("uiVictoryWindow", &VictoryManager::uiVictoryWindow);
    type.Field("OneTimeXP", &VictoryManager::OneTimeXP);
    type.Operation("CloseVictoryWindow", &VictoryManager::CloseVictoryWindow);
}

void VictoryManager::OnCreate() {
    // The result is kept because OnStart and OnDestroy must know whether this object is the one in
    // use; a spare one neither subscribes nor unsubscribes.
    isInstance = ClaimInstance();
}

void VictoryManager::OnStart() {
    if (!isInstance) return;
    extraXpGained = 0;
    if (const Ref<PlayerComponent> player = PlayerComponent::instance) {
        player->OnPlayerXpChange.Add(this, &VictoryManager::CalculateExtraXpGained);
    }
}

void VictoryManager::OnDestroy() {
    if (!isInstance) return;
    if (const Ref<PlayerComponent> player = PlayerComponent::instance) {
        player->OnPlayerXpChange.Remove(this, &VictoryManager::CalculateExtraXpGained);
    }
    // Covers a scene that ends while the rate prompt is still open; otherwise the handler goes
    // when the prompt closes.
    if (const Ref<NotifyManager> notify = NotifyManager::instance) {
        notify->OnRateNotificationClose.Remove(this, &VictoryManager::OnRateNotificationClose);
    }
    // Cleared just when it still points here, so that another object holding the place is not
    // wiped out.
    if (instance == this) instance = {};
}

VictoryManager::ReachedStarState VictoryManager::CheckReachedStarState(bool previouslyReachedStar, bool reachedStar) {
    // An earlier star outweighs the result of this try, so it is not shown as missed after a
    // weaker run: (true, false) gives PreviouslyReached, (false, true) gives Reached and (false,
    // false) gives NotReached.
    if (previouslyReachedStar) return ReachedStarState::PreviouslyReached;
    return reachedStar ? ReachedStarState::Reached : ReachedStarState::NotReached;
}

void VictoryManager::CalculateExtraXpGained(float amount, float xp) {
    // The difference is what came on top of the base gain: an amount of 100 that became 120 adds
    // 20. Fractions are kept until FillLines rounds the sum down.
    extraXpGained += xp - amount;
}

void VictoryManager::ShowVictoryWindow(ReachedStarState firstReachedStarState, ReachedStarState secondReachedStarState,
                                       ReachedStarState thirdReachedStarState, bool oneTimeBonusXp) {
    const Ref<Ui::UIManager> ui = Ui::UIManager::instance;
    if (ui) uiVictoryWindow = ui->ShowWindow<Ui::UIVictoryWindow>(Ui::UIEnumIdentifier::UIVictoryWindow);
    // Returning here, ahead of the pause, leaves the game running when there is no window whose
    // buttons could end the pause.
    if (!uiVictoryWindow) {
        Log::Error("[VictoryManager] The scene has no victory window.");
        return;
    }
    // Assigned rather than added, so showing the window again replaces the callbacks.
    // CloseVictoryWindow clears them.
    uiVictoryWindow->OnOutsideButtonContinueClick = {this, &VictoryManager::VictoryWindowContinueAction};
    uiVictoryWindow->OnOutsideButtonReplayClick = {this, &VictoryManager::VictoryWindowReplayAction};

    const Ref<StatisticsManager> statistics = StatisticsManager::instance;
    const GameState& game = Service<GameState>();
    // The star texts are looked up under game.state, while the challenge lines further down use
    // game.currentState.
    const GameStateStatistics* starsBasis = statistics ? statistics->basisStatistics.Find(game.state) : nullptr;
    const GameStateStatistics texts = starsBasis ? *starsBasis : GameStateStatistics{};
    uiVictoryWindow->SetStars(firstReachedStarState, secondReachedStarState, thirdReachedStarState, texts.firstStarText,
                              texts.secondStarText, texts.thirdStarText);
    if (statistics) {
        if (const int percent = statistics->CalculateNewTryXpAjustmentPercent(); percent <= MOST_ADJUSTMENT_SHOWN) {
            uiVictoryWindow->SetXpAjustment(percent);
        }
    }
    if (const Ref<TimeScaleManager> time = TimeScaleManager::instance) time->Pause(true);

    // Both statistics are copied into members, so the figures shown do not depend on the
    // statistics manager's storage afterwards.
    const GameStateStatistics* basis = statistics ? statistics->basisStatistics.Find(game.currentState) : nullptr;
    currentGameStateBasisStatistics = basis ? *basis : GameStateStatistics{.gameState = game.currentState};
    currentGameStateNewTryStatistics =
        statistics ? statistics->newStatisticTry.value_or(GameStateStatistics{}) : GameStateStatistics{};
    FillLines(currentGameStateBasisStatistics, currentGameStateNewTryStatistics, oneTimeBonusXp);
}

void VictoryManager::FillLines(const GameStateStatistics& basis, const GameStateStatistics& attempt,
                               bool oneTimeBonusXp) {
    const Ref<StatisticsManager> statistics = StatisticsManager::instance;
    // Passes a line's raw experience through the manager's calculation and rounds it down, so 12.7
    // shows as 12. Each line is rounded by itself while the total is worked out separately, so the
    // lines need not add up to it exactly.
    const auto levelXp = [&](float xp) {
        return static_cast<int>(std::floor(statistics ? statistics->CalculateLevelXp(xp) : xp));
    };
    Ui::UIVictoryWindow& window = *uiVictoryWindow;
    // The window method that draws the line comes in as a pointer to member, so both tables share
    // one rule: a target of 0 or less means the level does not set this challenge, and it gets no
    // line. With 7 done of 10 at 5 experience each, the line gets 7, 10 and levelXp(35).
    const auto counted = [&](const ChallengeLine& each, const auto& add) {
        // The result is dereferenced at once, so each type listed in the two tables must have a
        // counter in the statistics.
        const StatisticData& target = *basis.Counter(each.type);
        if (target.count <= 0) return;
        const int count = attempt.Counter(each.type)->count;
        const std::string label = each.label.empty() ? target.name : std::string(each.label);
        (window.*add)(label, count, target.count, levelXp(static_cast<float>(count * target.xpUnit)));
    };
    for (const ChallengeLine& each : PROGRESS_LINES) counted(each, &Ui::UIVictoryWindow::AddStaticLineProgressBar);
    for (const ChallengeLine& each : CHECK_BOX_LINES) counted(each, &Ui::UIVictoryWindow::AddStaticLineCheckBox);
    // This sum comes from gains made during play, so it is neither passed through levelXp nor
    // added to the total here.
    if (extraXpGained > 0) {
        const int extra = static_cast<int>(std::floor(extraXpGained));
        window.AddStatisticLineSimple("Extra: ", extra, extra);
    }
    // Strikes have no target to reach, so unlike the challenges their line is added even at zero.
    const int strikes = attempt.strikeCounterStatistic.count;
    window.AddStatisticLineSimple("Strike Counter: ", strikes,
                                  levelXp(static_cast<float>(strikes * basis.strikeCounterStatistic.xpUnit)));
    // The gain is rounded down before the one-time bonus is added: a gain of 249.8 with a bonus of
    // 100 gives 349.
    int total = static_cast<int>(std::floor(GameStateStatistics::TotalGameStateXpGainOnNewTry(basis, attempt)));
    if (oneTimeBonusXp) {
        window.AddStaticLineCheckBox("One Time XP Bonus: ", 1, 1, basis.xpBonus);
        total += basis.xpBonus;
    }
    window.SetTotalXp(total);
}

void VictoryManager::CloseVictoryWindow() {
    if (const Ref<Ui::UIManager> ui = Ui::UIManager::instance) ui->CloseWindow(Ui::UIEnumIdentifier::UIVictoryWindow);
    if (uiVictoryWindow) {
        uiVictoryWindow->OnOutsideButtonContinueClick = nullptr;
        uiVictoryWindow->OnOutsideButtonReplayClick = nullptr;
    }
    // The replay goes through the loading screen, whose delay counts in scaled seconds and would
    // not run out while time stands still.
    if (const Ref<TimeScaleManager> time = TimeScaleManager::instance) time->ForceUnpause();
}

void VictoryManager::VictoryWindowContinueAction() {
    // The completion is already on the map by now, so the stars of this try count. The prompt
    // needs at least two stars, no stored rating and a notify manager; if one of these is lacking,
    // Continue leaves at once.
    const int stars = MapPointProgressOf(Service<GameState>().state).value_or(MapPointProgress{}).Stars();
    const Ref<NotifyManager> notify = NotifyManager::instance;
    if (stars < 2 || Preferences::HasKey(NotifyManager::RATED_PREFERENCE) || !notify) return LeaveByContinue();
    // Subscribed before the prompt is shown, so that its closing cannot be missed.
    notify->OnRateNotificationClose.Add(this, &VictoryManager::OnRateNotificationClose);
    notify->ShowRateNotification();
}

void VictoryManager::OnRateNotificationClose() {
    if (const Ref<NotifyManager> notify = NotifyManager::instance) {
        notify->OnRateNotificationClose.Remove(this, &VictoryManager::OnRateNotificationClose);
    }
    LeaveByContinue();
}

void VictoryManager::LeaveByContinue() {
    // The window and its pause go first, because the listeners, such as a portal's ChooseAction,
    // start the move to another scene.
    CloseVictoryWindow();
    OnContinueButtonClick();
}

void VictoryManager::VictoryWindowReplayAction() {
    CloseVictoryWindow();
    // Without an argument the game state stays as it is, so the loading screen brings up the same
    // level.
    LoadingWindowManager::StartLoadingWindow();
}
