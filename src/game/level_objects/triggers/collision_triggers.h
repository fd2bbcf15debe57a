#pragma once

#include "engine/core.h"
#include "game/core/game_state_statistics.h"
#include "game/input_camera/audio/music_id.h"
#include "game/ui/framework/simple_notification_start_position.h"

class Collider;

/// Tells the player something when an object of its layers walks into it.
class TriggerNotificationByCollision : public Component {
public:
    enum class NotificationType { SimplePush, Center, Top };

    static void Describe(Type<TriggerNotificationByCollision>& type);

    LayerMask layerMask;
    bool destroyOnCollision = false;  // tells once; otherwise on every entry
    NotificationType type = NotificationType::SimplePush;
    std::string text;
    SimpleNotificationStartPosition sideOffView = SimpleNotificationStartPosition::Left;
    float time = 0;  // seconds on screen, for the top banner

private:
    void OnTriggerEnter(Collider& other) override;
};

/// One of the places a `TriggerStatisticByCollision` waits for: it tells once an object of its layers enters it,
/// and goes.
class DestroyOnTriggerEnter : public Component {
public:
    static void Describe(Type<DestroyOnTriggerEnter>& type);

    LayerMask layerMask;
    Event<Ref<DestroyOnTriggerEnter>> OnActivated;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Counts a level's statistic, a secret found or a hazard passed, once every trigger below it has been entered, and
/// gives the player its experience. Then it goes, with what is left of it.
class TriggerStatisticByCollision : public Component {
public:
    static void Describe(Type<TriggerStatisticByCollision>& type);

    StatisticTriggerType statisticTypeToTrigger = StatisticTriggerType::Enemy;
    std::vector<Ref<DestroyOnTriggerEnter>> triggers;  // those on its object and below, found at its creation
    int activatedCount = 0;

private:
    void OnCreate() override;
    void TriggerActivated(Ref<DestroyOnTriggerEnter> trigger);
};

/// Changes the level's music as the hero walks in. A track left at NONE stays as it is.
class TriggerToSetMusic : public Component {
public:
    static void Describe(Type<TriggerToSetMusic>& type);

    MusicID musicToPlay = MusicID::NONE;
    MusicID combatMusic = MusicID::NONE;
    MusicID duelMusic = MusicID::NONE;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Remembers that the hero, or any part of him, has stood inside it.
class GuardTriggerComponent : public Component {
public:
    static void Describe(Type<GuardTriggerComponent>& type);

    bool isPlayerEnter() const { return playerEnter; }

    bool playerEnter = false;  // never cleared

private:
    void OnTriggerStay(Collider& other) override;
};
