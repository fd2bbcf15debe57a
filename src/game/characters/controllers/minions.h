#pragma once

#include "game/core/core_behaviour.h"

class AbstractCharacterController;

/// Keeps a tutorial minion facing its target. It does not walk.
class MinionFollowComponent : public CoreBehaviour {
public:
    static void Describe(Type<MinionFollowComponent>& type);

    Ref<SceneObject> target;

private:
    void OnStart() override;
    void onUpdate() override;

    Ref<AbstractCharacterController> characterController;
    float securityDistance = 2.1f;  // a target that is nearer is not followed
    float timeToStartMove = 0;      // seconds; drawn at random so that they do not all turn as one
    float currentTime = 0;
    float distanceToTarget = 0;
};

/// The switchboard of the minions below it, for a scene's calls.
class MinionTutorialController : public CoreBehaviour {
public:
    static constexpr float YIELD_TIME_EVENTS = 1;  // seconds

    static void Describe(Type<MinionTutorialController>& type);

    void followPlayer() { SetFollowing(true); }
    void unfollowPlayer() { SetFollowing(false); }
    void drawSwords() { Order("drawing"); }
    void sheatedSwords() { Order("sheathing"); }

    bool running = false;  // for a second after an order

private:
    void OnStart() override;
    void onUpdate() override;

    void SetFollowing(bool follow);
    void Order(std::string_view action);

    std::vector<Ref<MinionFollowComponent>> followComponents;
    float time = 0;
};
