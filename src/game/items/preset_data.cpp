/*
 * Registers the fields of a preset and of its bundle entries with the type description, each under
 * a text name equal to the member's own. Renaming a member leaves its registered name as it was
 * unless the string is changed too.
 */
#include "game/items/preset_data.h"

void PresetDataElement::Describe(Type<PresetDataElement>& type) {
    type.Field("percent", &PresetDataElement::percent);
    type.Field("bundleName", &PresetDataElement::bundleName);
}

void PresetData::Describe(Type<PresetData>& type) {
    type.Field("characterPresetId", &PresetData::characterPresetId);
    type.Field("lootPresetId", &PresetData::lootPresetId);
    type.Field("dailyRewardPresetId", &PresetData::dailyRewardPresetId);
    type.Field("supplyPresetId", &PresetData::supplyPresetId);
    type.Field("taskRewardPresetId", &PresetData::taskRewardPresetId);
    type.Field("premiumRewardPresetId", &PresetData::premiumRewardPresetId);
    type.Field("fixedItems", &PresetData::fixedItems);
    type.Field("elements", &PresetData::elements);
}
