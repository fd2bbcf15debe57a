#pragma once

#include "game/core/custom_update_component.h"
#include "game/core/gameplay_state.h"

class AbstractCharacterController;
class KeyToActivateLogic;
class PersistenceStateData;
class PlayerComponent;
class PlayerController;

enum class AspectRatio { _16x10, _16x9, _4x3, _5x4, _3x2 };

/// The heart of a playable level: the gameplay state that gates everything else, kills, restarts, and the hero's
/// progress in the save.
class GameManager : public Component, public Singleton<GameManager> {
public:
    using GameplayState = ::GameplayState;

    static void Describe(Type<GameManager>& type);

    static GameplayState GetGameplayState();
    static AspectRatio getAspectRatio();

    /// A flag, not a count: the first stop ends it.
    void StartCinematic();
    void StopCinematic();
    void StartInteraction();
    void StopInteraction();
    /// Derives the state from the pause, the cinematic flag and the interactions.
    void UpdateGameplayState();

    /// There may be no actor.
    void NotifyKill(Ref<AbstractCharacterController> actorController, Ref<AbstractCharacterController> targetController,
                    bool byFall, bool byDeathArea);
    void CreateMons(Vec3 position, int quantity) const;
    void RestartFromCheckPoint(bool playAnimation);
    void RestartFromBeginning();
    void SwitchDuelCamera();
    Ref<KeyToActivateLogic> FindKeyToActivateLogicObject(Ref<Transform> pivot, float maxRadiusAroundPivot,
                                                         std::string_view expectingTheKey) const;

    // Timers by id, which live on the manager's object.
    static Ref<CustomUpdateComponent> createCustomUpdate(float time, CustomUpdateComponent::TimerCallback callback,
                                                         bool isLoop, std::string id = {}, bool absoluteUpdate = false,
                                                         bool notYieldOnInitialized = false);
    static bool hasCustomUpdateKey(std::string_view key);
    static void deleteCustomUpdate(std::string_view id, bool destroyObject);

    static inline Event<Ref<AbstractCharacterController>> onKill;
    Event<GameplayState, GameplayState> OnGameplayStateChange;  // the previous and the new, also when they are equal

    std::vector<Ref<KeyToActivateLogic>> listOfKeysToActivateLogic;
    float gameplayTime = 0;  // scaled seconds since the level started
    bool useSlowMotionForParry = true;
    bool showDefeatWindow = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override { gameplayTime += Time::Delta(); }
    void OnDisable() override;
    void OnDestroy() override;

    PlayerController& Controller();
    PlayerComponent& Player();
    bool HasPlayer();
    static void ResumeNormalTime();
    void ClassifyAspectRatio() const;
    void OnWillSaveStateData(PersistenceStateData& data);
    void OnStateDataLoaded(const PersistenceStateData& data);

    void RewardKill(Ref<AbstractCharacterController> actor, const AbstractCharacterController& target);
    Routine RestartAfterFade();
    Routine ShowDefeatWindowAfter(float delay);
    void ReviveAt(const Transform& revivePoint, bool playAnimation);
    void OnPrayingAnimationEnd();

    double _16x9 = 1.78;
    double _16x10 = 1.6;
    double _4x3 = 1.33;
    double _5x4 = 1.25;
    Ref<SceneObject> monTemplate;
    Ref<PlayerController> playerController;
    int cinematicSubscribesCount = 0;
    int interactionSubcribesCount = 0;
};
