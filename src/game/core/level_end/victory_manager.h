#pragma once

#include "engine/core.h"
#include "game/core/game_state_statistics.h"

namespace Ui {
class UIVictoryWindow;
}

/// The end of a level: the victory window with its stars and a line for each challenge with the experience earned,
/// time paused while it is up, Continue (with a rate prompt once the level has two stars) and Replay.
class VictoryManager : public Component, public Singleton<VictoryManager> {
public:
    enum class ReachedStarState {
        PreviouslyReached,  // earned in an earlier completion
        Reached,            // earned now for the first time
        NotReached,
    };

    static void Describe(Type<VictoryManager>& type);

    static ReachedStarState CheckReachedStarState(bool previouslyReachedStar, bool reachedStar);

    /// Holds one pause until the window closes.
    void ShowVictoryWindow(ReachedStarState firstReachedStarState, ReachedStarState secondReachedStarState,
                           ReachedStarState thirdReachedStarState, bool oneTimeBonusXp);
    /// Releases every pause.
    void CloseVictoryWindow();
    void VictoryWindowContinueAction();
    void OnRateNotificationClose();
    /// Loads the level again; the completion is already saved.
    void VictoryWindowReplayAction();
    /// What the hero's experience multiplier added to a gain.
    void CalculateExtraXpGained(float amount, float xp);

    Ref<Ui::UIVictoryWindow> uiVictoryWindow;
    float extraXpGained = 0;
    GameStateStatistics currentGameStateBasisStatistics;
    GameStateStatistics currentGameStateNewTryStatistics;
    Event<> OnContinueButtonClick;
    int OneTimeXP = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void FillLines(const GameStateStatistics& basis, const GameStateStatistics& attempt, bool oneTimeBonusXp);
    void LeaveByContinue();

    bool isInstance = false;
};
