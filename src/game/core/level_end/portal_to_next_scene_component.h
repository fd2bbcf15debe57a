#pragma once

#include "engine/core.h"
#include "game/core/game_state.h"

/// A way out of the scene on a trigger volume: a door to another scene, or the end of a level, which settles the
/// level's statistics, completes its point on the world map, may show the victory window, and saves before leaving.
/// It can first ask the player to confirm leaving when unsaved progress would be lost.
class PortalToNextSceneComponent : public Component {
public:
    static constexpr float FADE_IN_DURATION = 1.5f;  // seconds of the fade to black before a scene change

    static void Describe(Type<PortalToNextSceneComponent>& type);

    void OnForfeitResponseRecive(bool confirme);
    /// Moves to the destination: the first flag set of the world map, a cutscene, a level, or a scene.
    void ChooseAction();
    /// Where a player who declines to leave is put back, and the way in from outside; both in world space.
    Vec3 GetInsideEntrancePosition() const;
    Vec3 GetOutsideEntrancePosition() const;

    bool setSpawnPosition = false;  // record the destination's entry point
    int spawnPositionIndex = 0;
    Vec3 insideEntrancePosition{};   // from the trigger's position
    Vec3 outsideEntrancePosition{};  // from the trigger's position
    bool showForfeitPopUp = false;   // ask before throwing unsaved progress away
    bool completeLevel = false;
    bool showVictoryWindow = false;
    bool saveGame = false;
    bool goToWorldMap = false;
    bool goToGameState = false;
    bool showCutscene = false;
    std::string cutscene;                                                  // a scene's name
    GameState::STATE nextGameState = GameState::STATE::Level_A_ZudCastle;  // also whose entry point is recorded
    bool goToScene = false;
    std::string sceneName;

private:
    void OnTriggerEnter(Collider& other) override;

    void ExitAction();
    void CompleteLevel();

    bool exitActionDone = false;  // a completed level is not completed again while its fade runs
};
