/*
 * Runs four powers as timed routines: each shows its icon, waits, turns on its hit trigger and at
 * the end destroys its own object. Characters who enter the trigger arrive in `OnHitTriggerEnter`,
 * which ignores those not hostile to the owner and passes the others to `Strike` with a stun time,
 * zero for none. `HundredSwords` and `WarShout` have routines of their own, while the other two
 * share the one in `TimedStrike`.
 */
#include "game/characters/ki_powers/strike_powers.h"

#include "engine/audio/audio_source.h"
#include "engine/render/particle_emitter.h"
#include "game/characters/character_component.h"
#include "game/input_camera/effects/tween_alpha_component.h"

namespace KiPowers {

namespace {

constexpr float STRIKE_HUD_TIME = 1;  // seconds the running-effect icon of a strike stays

void PlayOwnSound(const Component& power) {
    if (const Ref<AudioSource> sound = power.GetComponent<AudioSource>()) sound->Play();
}

}  // namespace

// HundredSwords.

void HundredSwords::Describe(Type<HundredSwords>& type) {
    type.Base<KiPowerBase>();
    type.Field("spectralEffect", &HundredSwords::spectralEffect);
    type.Field("timeToUnparentSpectral", &HundredSwords::timeToUnparentSpectral);
    type.Field("timeToTurnOnHitTrigger", &HundredSwords::timeToTurnOnHitTrigger);
    type.Field("timeToDestroyKiPower", &HundredSwords::timeToDestroyKiPower);
}

void HundredSwords::OnHitTriggerEnter(Ref<CharacterComponent> otherCharacter) {
    if (otherCharacter->IsCharacterHostile(ownerCharacter)) Strike(otherCharacter, 0);
}

void HundredSwords::OnDestroy() {
    // Once it has been unparented the effect no longer goes down with the power's object, so it
    // has to be destroyed by hand.
    if (spectralEffect) Destroy(spectralEffect);
}

Routine HundredSwords::RoutineExecute() {
    ShowOnHud(STRIKE_HUD_TIME);
    if (spectralEffect) spectralEffect->SetActive(true);
    PlayOwnSound(*this);
    co_await Seconds(timeToUnparentSpectral);
    // The blade stays where it was summoned; the trigger that it carries goes with it.
    if (spectralEffect) spectralEffect->SetParent({});
    // Each wait starts when the previous one ends: with waits of 0.5, 0.3 and 2 seconds the
    // trigger turns on at 0.8 and the power goes at 2.8.
    co_await Seconds(timeToTurnOnHitTrigger);
    TurnOnHitTrigger();
    co_await Seconds(timeToDestroyKiPower);
    Destroy(GetObject());
}

// WarShout.

void WarShout::Describe(Type<WarShout>& type) {
    type.Base<KiPowerBase>();
    type.Field("duration", &WarShout::duration);
    type.Field("enemiesKiThreshold", &WarShout::enemiesKiThreshold);
    type.Field("timeToTurnOnHitTrigger", &WarShout::timeToTurnOnHitTrigger);
    type.Field("timeToStopKiPower", &WarShout::timeToStopKiPower);
    type.Field("tweenKiEffect", &WarShout::tweenKiEffect);
    type.Field("particle", &WarShout::particle);
}

void WarShout::OnHitTriggerEnter(Ref<CharacterComponent> otherCharacter) {
    if (!otherCharacter->IsCharacterHostile(ownerCharacter)) return;
    // Levels count from 1 and the lists from 0, so level 3 reads index 2. Both lists need an entry
    // for each level in use, since `at` throws outside them.
    const int index = level - 1;
    // Strictly below: with a threshold of 30, a target at 29.5 is stunned and one at 30 is struck
    // without a stun.
    const bool weakened = otherCharacter->GetHealth() < static_cast<float>(enemiesKiThreshold.at(index));
    Strike(otherCharacter, weakened ? duration.at(index) : 0);
}

Routine WarShout::RoutineExecute() {
    ShowOnHud(STRIKE_HUD_TIME);
    if (particle) particle->Play();
    PlayEffect(tweenKiEffect, true);
    PlayOwnSound(*this);
    co_await Seconds(timeToTurnOnHitTrigger);
    TurnOnHitTrigger();
    co_await Seconds(timeToStopKiPower);
    if (particle) particle->Stop();
    PlayEffect(tweenKiEffect, false);
    // The object outlives the stop of its effects by this time, which leaves them room to fade
    // out.
    co_await Seconds(BUFF_GRACE_TIME);
    Destroy(GetObject());
}

// WindOfDeath and DragonWrath.

Routine TimedStrike::RoutineExecute() {
    ShowOnHud(STRIKE_HUD_TIME);
    co_await Seconds(timeToTurnOnHitTrigger);
    TurnOnHitTrigger();
    // This wait is the length of the striking window; the power then lingers for its last wait
    // with the trigger off.
    co_await Seconds(timeToTurnOffHitTrigger);
    TurnOffHitTrigger();
    co_await Seconds(timeToDestroyKiPower);
    Destroy(GetObject());
}

void WindOfDeath::Describe(Type<WindOfDeath>& type) {
    // `TimedStrike` declares no description of its own, so its three times are listed here and
    // again in `DragonWrath`.
    type.Base<KiPowerBase>();
    type.Field("timeToTurnOnHitTrigger", &WindOfDeath::timeToTurnOnHitTrigger);
    type.Field("timeToTurnOffHitTrigger", &WindOfDeath::timeToTurnOffHitTrigger);
    type.Field("timeToDestroyKiPower", &WindOfDeath::timeToDestroyKiPower);
    type.Field("knockBack", &WindOfDeath::knockBack);
}

void WindOfDeath::OnHitTriggerEnter(Ref<CharacterComponent> otherCharacter) {
    if (otherCharacter->IsCharacterHostile(ownerCharacter)) Strike(otherCharacter, 0);
}

void DragonWrath::Describe(Type<DragonWrath>& type) {
    type.Base<KiPowerBase>();
    type.Field("timeToTurnOnHitTrigger", &DragonWrath::timeToTurnOnHitTrigger);
    type.Field("timeToTurnOffHitTrigger", &DragonWrath::timeToTurnOffHitTrigger);
    type.Field("timeToDestroyKiPower", &DragonWrath::timeToDestroyKiPower);
    type.Field("freezeTime", &DragonWrath::freezeTime);
}

void DragonWrath::OnHitTriggerEnter(Ref<CharacterComponent> otherCharacter) {
    // Whole seconds, one entry per level from level 1; unlike the shout, this stuns at any health.
    if (otherCharacter->IsCharacterHostile(ownerCharacter))
        Strike(otherCharacter, static_cast<float>(freezeTime.at(level - 1)));
}

}  // namespace KiPowers
