/*
 * Answers colliders in trigger volumes by showing a notification, counting a statistic, swapping
 * music or setting a flag. Two of the components form a pair: DestroyOnTriggerEnter raises
 * OnActivated and destroys its object, and TriggerStatisticByCollision, which subscribed at its
 * creation, pays out when the last one has reported. The notification and destroy triggers filter
 * by layer, the music and guard triggers by the player tag.
 */
#include "game/level_objects/triggers/collision_triggers.h"

#include "engine/physics/collider.h"
#include "game/characters/player_component.h"
#include "game/core/statistics_manager.h"
#include "game/core/tags.h"
#include "game/input_camera/audio/music_controller.h"
#include "game/ui/framework/notify_manager.h"

void TriggerNotificationByCollision::Describe(Type<TriggerNotificationByCollision>& type) {
    type.Field("layerMask", &TriggerNotificationByCollision::layerMask);
    type.Field("destroyOnCollision", &TriggerNotificationByCollision::destroyOnCollision);
    type.Field("type", &TriggerNotificationByCollision::type);
    type.Field("text", &TriggerNotificationByCollision::text);
    type.Field("sideOffView", &TriggerNotificationByCollision::sideOffView);
    type.Field("time", &TriggerNotificationByCollision::time);
}

void TriggerNotificationByCollision::OnTriggerEnter(Collider& other) {
    if (!layerMask.Has(other.GetLayer())) return;
    if (const Ref<NotifyManager> notify = NotifyManager::instance) {
        // sideOffView counts for the simple push alone and time for the top banner alone.
        switch (type) {
            case NotificationType::SimplePush: notify->ShowSimplePushNotification(text, sideOffView); break;
            case NotificationType::Center: notify->ShowCenterNotification(text, false, ""); break;
            case NotificationType::Top: notify->ShowTopNotification(text, time); break;
        }
    }
    // Does not depend on the message: without a NotifyManager the trigger is used up all the same.
    if (destroyOnCollision) Destroy(&GetObject());
}

void DestroyOnTriggerEnter::Describe(Type<DestroyOnTriggerEnter>& type) {
    type.Field("layerMask", &DestroyOnTriggerEnter::layerMask);
}

void DestroyOnTriggerEnter::OnTriggerEnter(Collider& other) {
    if (!layerMask.Has(other.GetLayer())) return;
    // Listeners are told before Destroy is asked for, since they get this component as the
    // argument and still work with it.
    OnActivated(this);
    Destroy(&GetObject());
}

void TriggerStatisticByCollision::Describe(Type<TriggerStatisticByCollision>& type) {
    type.Field("statisticTypeToTrigger", &TriggerStatisticByCollision::statisticTypeToTrigger);
}

void TriggerStatisticByCollision::OnCreate() {
    triggers = GetObject().GetComponentsInChildren<DestroyOnTriggerEnter>();
    for (const Ref<DestroyOnTriggerEnter>& trigger : triggers)
        trigger->OnActivated.Add(this, &TriggerStatisticByCollision::TriggerActivated);
}

void TriggerStatisticByCollision::TriggerActivated(Ref<DestroyOnTriggerEnter> trigger) {
    // Unsubscribing first lets each trigger count once, even if a second collider enters it before
    // its object is gone.
    trigger->OnActivated.Remove(this, &TriggerStatisticByCollision::TriggerActivated);
    // With three triggers the counts 1 and 2 return here and 3 goes on. With no triggers this
    // handler is never called, so nothing is paid and the object stays.
    if (++activatedCount < Count(triggers)) return;
    const Ref<StatisticsManager> statistics = StatisticsManager::instance;
    const float xp = statistics ? statistics->TriggerStatistic(statisticTypeToTrigger) : 0;
    if (const Ref<PlayerComponent> player = PlayerComponent::instance; player && xp > 0) player->GainXp(xp);
    Destroy(&GetObject());
}

void TriggerToSetMusic::Describe(Type<TriggerToSetMusic>& type) {
    type.Field("musicToPlay", &TriggerToSetMusic::musicToPlay);
    type.Field("combatMusic", &TriggerToSetMusic::combatMusic);
    type.Field("duelMusic", &TriggerToSetMusic::duelMusic);
}

void TriggerToSetMusic::OnTriggerEnter(Collider& other) {
    const Ref<MusicController> music = MusicController::instance;
    // The tag is read from the collider's own object, not from its root as in
    // GuardTriggerComponent.
    if (!music || !HasTag(other.GetObject(), Tags::Player)) return;
    if (musicToPlay != MusicID::NONE) music->SetThemeMusic(musicToPlay);
    if (combatMusic != MusicID::NONE) music->SetCombatMusic(combatMusic);
    if (duelMusic != MusicID::NONE) music->SetDuelMusic(duelMusic);
}

void GuardTriggerComponent::Describe(Type<GuardTriggerComponent>& type) {
    type.Field("playerEnter", &GuardTriggerComponent::playerEnter);
}

void GuardTriggerComponent::OnTriggerStay(Collider& other) {
    // Asking the root lets a collider on a child object of the player count too.
    if (HasTag(other.GetObject().Root(), Tags::Player)) playerEnter = true;
    Log::Info("[GuardTriggerComponent] {}", other.GetTag());
}
