/*
 * Watches a trigger volume for the player and takes them out of the scene, with up to three stops
 * on the way: the forfeit question, the completion of the level, and the victory window.
 * OnTriggerEnter either goes straight to ExitAction or waits for the forfeit answer, which leads
 * to ExitAction or puts the player back inside. ExitAction works in a fixed order, completion,
 * spawn index, save, and then calls ChooseAction itself or leaves that to the Continue button.
 */
#include "game/core/level_end/portal_to_next_scene_component.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/characters/controllers/player_controller.h"
#include "game/core/level_end/forfeit_manager.h"
#include "game/core/level_end/level_completion.h"
#include "game/core/level_end/victory_manager.h"
#include "game/core/spawn_manager.h"
#include "game/core/tags.h"
#include "game/persistence/persistence_manager.h"

void PortalToNextSceneComponent::Describe(Type<PortalToNextSceneComponent>& type) {
    type.Field("setSpawnPosition", &PortalToNextSceneComponent::setSpawnPosition);
    type.Field("spawnPositionIndex", &PortalToNextSceneComponent::spawnPositionIndex);
    type.Field("insideEntrancePosition", &PortalToNextSceneComponent::insideEntrancePosition);
    type.Field("outsideEntrancePosition", &PortalToNextSceneComponent::outsideEntrancePosition);
    type.Field("showForfeitPopUp", &PortalToNextSceneComponent::showForfeitPopUp);
    type.Field("completeLevel", &PortalToNextSceneComponent::completeLevel);
    type.Field("showVictoryWindow", &PortalToNextSceneComponent::showVictoryWindow);
    type.Field("saveGame", &PortalToNextSceneComponent::saveGame);
    type.Field("goToWorldMap", &PortalToNextSceneComponent::goToWorldMap);
    type.Field("goToGameState", &PortalToNextSceneComponent::goToGameState);
    type.Field("showCutscene", &PortalToNextSceneComponent::showCutscene);
    type.Field("cutscene", &PortalToNextSceneComponent::cutscene);
    type.Field("nextGameState", &PortalToNextSceneComponent::nextGameState);
    type.Field("goToScene", &PortalToNextSceneComponent::goToScene);
    type.Field("sceneName", &PortalToNextSceneComponent::sceneName);
    type.Operation("ChooseAction", &PortalToNextSceneComponent::ChooseAction);
}

Vec3 PortalToNextSceneComponent::GetInsideEntrancePosition() const {
    // The offset is added along the world axes, so turning the portal does not turn it: a portal
    // at (10, 0, 5) with the offset (0, 0, -2) gives (10, 0, 3) whichever way it faces.
    return GetTransform().Position() + insideEntrancePosition;
}

Vec3 PortalToNextSceneComponent::GetOutsideEntrancePosition() const {
    return GetTransform().Position() + outsideEntrancePosition;
}

void PortalToNextSceneComponent::OnTriggerEnter(Collider& other) {
    if (!HasTag(other.GetObject(), Tags::Player)) return;
    // Walking in again during the fade would grant and save the completion a second time.
    if (completeLevel && exitActionDone) return;
    // The question is skipped when nothing would be lost, and also in a scene without a forfeit
    // manager; both cases fall through to ExitAction.
    if (showForfeitPopUp) {
        if (const Ref<ForfeitManager> forfeit = ForfeitManager::instance) {
            const ForfeitManager::ForfeitDataStruct data = forfeit->GenerateForfeitData();
            if (!data.isEmpty) {
                forfeit->ShowForfeitWindow(data);
                // The event belongs to the scene's one forfeit manager, so the portal listens just
                // while its own question is open. Left subscribed, it would also act on an answer
                // given to someone else's question.
                forfeit->OnForfeitPopUpResponse.Add(this, &PortalToNextSceneComponent::OnForfeitResponseRecive);
                return;
            }
        }
    }
    ExitAction();
}

void PortalToNextSceneComponent::OnForfeitResponseRecive(bool confirme) {
    const Ref<ForfeitManager> forfeit = ForfeitManager::instance;
    if (confirme) {
        if (forfeit) {
            // The save is loaded back before ExitAction runs, so that whatever is completed or
            // saved there builds on the stored state.
            forfeit->ReloadSave();
            forfeit->CloseForfeitWindow();
            forfeit->OnForfeitPopUpResponse.Remove(this, &PortalToNextSceneComponent::OnForfeitResponseRecive);
        }
        ExitAction();
        return;
    }
    if (forfeit) {
        forfeit->OnForfeitPopUpResponse.Remove(this, &PortalToNextSceneComponent::OnForfeitResponseRecive);
        forfeit->CloseForfeitWindow();
    }
    if (const Ref<PlayerController> player = PlayerController::instance) {
        const Vec3 inside = GetInsideEntrancePosition();
        // The navigation agent is warped to the same point as the transform, so that the two agree
        // on where the player stands. A player without an agent is moved by the transform alone.
        if (player->navMeshAgent) player->navMeshAgent->Warp(inside);
        player->GetTransform().SetPosition(inside);
        player->GetTransform().SetRotation(GetTransform().Rotation());
        player->StopMovement();
    }
}

void PortalToNextSceneComponent::ExitAction() {
    // Set on every exit but read together with completeLevel, so a plain door can still be used
    // again.
    exitActionDone = true;
    if (completeLevel) CompleteLevel();
    if (setSpawnPosition) {
        if (const Ref<SpawnManager> spawns = SpawnManager::instance) {
            // With no flag set the way out leads to the castle, as in GoToLevelDestination, so the
            // index is recorded there and nextGameState is ignored. With any flag set
            // nextGameState is the key, even when the destination is a cutscene or a plain scene.
            const bool leaves = goToWorldMap || showCutscene || goToGameState || goToScene;
            spawns->SetSpawnPositionIndex(leaves ? nextGameState : GameState::STATE::Level_A_ZudCastle,
                                          spawnPositionIndex);
        }
    }
    if (saveGame || completeLevel) {
        // While the victory window is up, so that the save holds the level's statistics, stars and experience.
        if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) persistence->SaveStateData();
        // This is the case in which CompleteLevel has hooked ChooseAction to the Continue button;
        // going on here as well would leave the scene under the open window. The condition has to
        // stay in step with the one in CompleteCurrentLevel.
        if (completeLevel && showVictoryWindow && VictoryManager::instance) return;  // Continue moves on
    }
    ChooseAction();
}

void PortalToNextSceneComponent::CompleteLevel() {
    if (const Ref<VictoryManager> victory = CompleteCurrentLevel(showVictoryWindow))
        victory->OnContinueButtonClick.Add(this, &PortalToNextSceneComponent::ChooseAction);
}

void PortalToNextSceneComponent::ChooseAction() {
    // The braces fill LevelDestination by position. The four flags are all bool, so a changed
    // order on either side would still compile and lead to the wrong place.
    GoToLevelDestination(*this,
                         {goToWorldMap, showCutscene, goToGameState, goToScene, cutscene, nextGameState, sceneName},
                         FADE_IN_DURATION);
}
