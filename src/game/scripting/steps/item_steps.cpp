/*
 * Changes what a character owns or what the game has counted: items, weapon wear, skills,
 * statistics and loot locks. Each step does its work at once and calls Done in the same
 * activation, also when there was nothing to change. Some steps offer their work as a named
 * operation too, and these differ in whether calling the operation ends the step.
 */
#include "game/scripting/steps/item_steps.h"

#include "game/characters/character_component.h"
#include "game/characters/combat/weapon_base.h"
#include "game/characters/player_component.h"
#include "game/core/statistics_manager.h"
#include "game/items/backpack.h"
#include "game/items/item.h"
#include "game/items/item_records.h"
#include "game/level_objects/smart_objects/give_item.h"
#include "game/level_objects/smart_objects/loot_holder.h"

void GiveItemGameAction::Describe(Type<GiveItemGameAction>& type) {
    type.Field("items", &GiveItemGameAction::items);
    type.Field("isQuest", &GiveItemGameAction::isQuest);
    type.Field("characterController", &GiveItemGameAction::characterController);
    type.Operation("GiveItemToCharacter", &GiveItemGameAction::GiveItemToCharacter).ParameterNames({"receiver"});
}

void GiveItemGameAction::GiveItemToCharacter(Ref<CharacterComponent> receiver) {
    if (receiver->backpack) GiveItem::Give(items, isQuest, *receiver->backpack, receiver->isPlayer, GetTransform());
    SetEnabled(false);
}

void GiveItemGameAction::OnActivated() {
    // Without a receiver a sequence would otherwise stop here for good.
    if (characterController) GiveItemToCharacter(characterController);
    Done();
}

void RemoveQuestItemGameAction::Describe(Type<RemoveQuestItemGameAction>& type) {
    type.Field("questItemId", &RemoveQuestItemGameAction::questItemId);
    type.Field("targetBackpack", &RemoveQuestItemGameAction::targetBackpack);
}

void RemoveQuestItemGameAction::OnActivated() {
    // An empty id, no backpack or an id the backpack does not hold all lead straight to Done with
    // nothing removed.
    if (targetBackpack && !questItemId.empty()) {
        if (const Ref<Item> item = targetBackpack->GetQuestItemById(questItemId)) {
            // Unpacked before it is destroyed, so the backpack is not left holding an item whose
            // object is going away.
            targetBackpack->UnpackQuestItem(item);
            Destroy(item->GetObject());
        }
    }
    Done();
}

void BreakWeaponGameAction::Describe(Type<BreakWeaponGameAction>& type) {
    type.Field("character", &BreakWeaponGameAction::character);
}

void BreakWeaponGameAction::OnActivated() {
    // The choice depends only on whether a primary weapon exists. If that one has no attrition
    // data, nothing is worn down; the secondary one is not tried instead.
    const Ref<WeaponBase> weapon = character->primaryWeapon ? character->primaryWeapon : character->secondaryWeapon;
    if (weapon && weapon->item && weapon->item->attritionData) {
        AttritionData& attrition = *weapon->item->attritionData;
        // A durability of 80 is set to 40. The cut is relative to the current value, so running
        // the step again cuts what is left.
        attrition.SetCurrentDurability(attrition.GetCurrentDurability() * 0.5f);
    }
    Done();
}

void UnlockSkillGameAction::Describe(Type<UnlockSkillGameAction>& type) {
    type.Field("id", &UnlockSkillGameAction::id);
    type.Operation("UnlockSkill", &UnlockSkillGameAction::UnlockSkill);
}

void UnlockSkillGameAction::UnlockSkill() {
    std::vector<SkillId>& unlocked = PlayerComponent::instance->unlockedSkillsIds;
    // The search keeps each id in the list at most once, so unlocking a known skill changes
    // nothing.
    if (std::ranges::find(unlocked, id) == unlocked.end()) unlocked.push_back(id);
    // Done is called here and not in OnActivated, so calling the operation directly ends the step
    // as well.
    Done();
}

void TriggerStatisticsGameAction::Describe(Type<TriggerStatisticsGameAction>& type) {
    type.Field("statisticToTrigger", &TriggerStatisticsGameAction::statisticToTrigger);
    type.Operation("TriggerStatistics", &TriggerStatisticsGameAction::TriggerStatistics);
}

// Unlike UnlockSkill, this leaves out Done, so the operation can count an event without ending the
// step.
void TriggerStatisticsGameAction::TriggerStatistics() {
    StatisticsManager::instance->TriggerStatistic(statisticToTrigger);
}

void TriggerStatisticsGameAction::OnActivated() {
    TriggerStatistics();
    Done();
}

void RecordAnalyticsGameAction::EventParameter::Describe(Type<EventParameter>& type) {
    type.Field("name", &EventParameter::name);
    type.Field("value", &EventParameter::value);
}

void RecordAnalyticsGameAction::Describe(Type<RecordAnalyticsGameAction>& type) {
    type.Field("analyticsEventName", &RecordAnalyticsGameAction::analyticsEventName);
    type.Field("analyticsEventParameters", &RecordAnalyticsGameAction::analyticsEventParameters);
}

void RecordAnalyticsGameAction::OnActivated() {
    Done();
}

void LootholderGameAction::Describe(Type<LootholderGameAction>& type) {
    type.Field("handlerType", &LootholderGameAction::handlerType);
    type.Field("lootHolderTarget", &LootholderGameAction::lootHolderTarget);
}

void LootholderGameAction::OnActivated() {
    // Unlock is the sole handler type. A new one would pass through to Done without effect until
    // it gets a branch here.
    if (handlerType == HandlerType::Unlock) lootHolderTarget->Unlock();
    Done();
}
