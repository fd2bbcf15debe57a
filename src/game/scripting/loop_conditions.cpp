/*
 * Lets blocks, parries and dodges end a looping group. At its start each condition hooks into the
 * group on its own object: the group's activation subscribes the condition to a combat event, its
 * end unsubscribes it, and `Query` is handed over as a reason not to repeat. Between those moments
 * the event handlers only store a flag, which `Query` reads later. The blocked and parried flags
 * hold the latest attack's result until another attack replaces it, while the dodged flag is
 * cleared by being read.
 */
#include "game/scripting/loop_conditions.h"

#include "game/characters/character_component.h"
#include "game/characters/combat/melee_weapon.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/scripting/group_game_action.h"

void GroupGameActionCondition::OnCreate() {
    groupGameAction = GetComponent<GroupGameAction>();
}

void GroupGameActionCondition::OnStart() {
    groupGameAction->OnActivate.Add(this, &GroupGameActionCondition::OnGroupGameActionActivate);
    groupGameAction->OnDone.Add(this, &GroupGameActionCondition::OnGroupGameActionDone);
    // `Query` is virtual, so this one registration gives the group the answer of whichever
    // condition is derived from this class.
    groupGameAction->conditionsToNotRepeat.Add(this, &GroupGameActionCondition::Query);
}

// The blocked and parried conditions watch the attacks that the character receives.

void LastAttackWasBlockedGroupGameActionCondition::Describe(Type<LastAttackWasBlockedGroupGameActionCondition>& type) {
    type.Field("characterWillBlockAttack", &LastAttackWasBlockedGroupGameActionCondition::characterWillBlockAttack)
        .Required();
}

void LastAttackWasBlockedGroupGameActionCondition::OnGroupGameActionActivate() {
    // A run that begins again without having ended listens once all the same.
    OnGroupGameActionDone();
    characterWillBlockAttack->OnReceiveAttack.Add(this, &LastAttackWasBlockedGroupGameActionCondition::OnReceiveAttack);
}

void LastAttackWasBlockedGroupGameActionCondition::OnGroupGameActionDone() {
    if (characterWillBlockAttack) {
        characterWillBlockAttack->OnReceiveAttack.Remove(
            this, &LastAttackWasBlockedGroupGameActionCondition::OnReceiveAttack);
    }
}

// Each attack overwrites the result of the one before. If a blocked attack is followed by an
// unblocked one within the same pass, the flag is false again when the group asks, and this
// condition lets the loop go on.
void LastAttackWasBlockedGroupGameActionCondition::OnReceiveAttack(bool attackWasBlocked, bool /*attackWasParryed*/) {
    lastAttackRecivedWasBlocked = attackWasBlocked;
}

void LastAttackWasParryedGroupGameActionCondition::Describe(Type<LastAttackWasParryedGroupGameActionCondition>& type) {
    type.Field("characterWillParryAttack", &LastAttackWasParryedGroupGameActionCondition::characterWillParryAttack)
        .Required();
}

void LastAttackWasParryedGroupGameActionCondition::OnGroupGameActionActivate() {
    // Removing first keeps a restarted run from subscribing the handler twice, as in the blocked
    // condition.
    OnGroupGameActionDone();
    characterWillParryAttack->OnReceiveAttack.Add(this, &LastAttackWasParryedGroupGameActionCondition::OnReceiveAttack);
}

void LastAttackWasParryedGroupGameActionCondition::OnGroupGameActionDone() {
    if (characterWillParryAttack) {
        characterWillParryAttack->OnReceiveAttack.Remove(
            this, &LastAttackWasParryedGroupGameActionCondition::OnReceiveAttack);
    }
}

// Same rule as for blocks: only the newest attack counts, so a parry followed by an attack that
// isn't parried leaves false.
void LastAttackWasParryedGroupGameActionCondition::OnReceiveAttack(bool /*attackWasBlocked*/, bool attackWasParryed) {
    lastAttackRecivedWasParryed = attackWasParryed;
}

// The dodged condition watches the character's blade, taken as each run begins.

void LastAttackWasDodgedGroupGameActionCondition::Describe(Type<LastAttackWasDodgedGroupGameActionCondition>& type) {
    type.Field("characterWillAttack", &LastAttackWasDodgedGroupGameActionCondition::characterWillAttack).Required();
}

void LastAttackWasDodgedGroupGameActionCondition::OnGroupGameActionActivate() {
    // This has to come before `weapon` is replaced: it unsubscribes from the blade of the previous
    // run, which could no longer be reached through the field afterwards.
    OnGroupGameActionDone();
    // The blade is looked up once per run, so one equipped in the middle of a run is not watched
    // until the next activation. Without a melee weapon the field becomes null and nothing is
    // subscribed.
    weapon = characterWillAttack->GetCurrentMeleeWeapon().As<MeleeWeapon>();
    if (weapon) weapon->OnAttackBeDodged.Add(this, &LastAttackWasDodgedGroupGameActionCondition::OnAttackBeDodged);
}

void LastAttackWasDodgedGroupGameActionCondition::OnGroupGameActionDone() {
    if (weapon) weapon->OnAttackBeDodged.Remove(this, &LastAttackWasDodgedGroupGameActionCondition::OnAttackBeDodged);
}

bool LastAttackWasDodgedGroupGameActionCondition::CharacterLastAttackWasBlocked() {
    // Reading and clearing in one step makes several dodges in a pass count as one: two dodges
    // give true once, and the next question gets false unless another dodge came in between.
    return std::exchange(lastAttackWasBlocked, false);
}

void LastAttackWasDodgedGroupGameActionCondition::OnAttackBeDodged() {
    lastAttackWasBlocked = true;
}
