/*
 * Turns the designer's list of skills into a catalogue looked up by id. OnCreate copies the list
 * into the map that the price and level queries read, so those queries need it to have run first.
 */
#include "game/items/skills_manager.h"

void SkillData::Describe(Type<SkillData>& type) {
    type.Field("id", &SkillData::id);
    type.Field("name", &SkillData::name);
    type.Field("description", &SkillData::description);
    type.Field("levelDescription", &SkillData::levelDescription);
    type.Field("activeSpriteName", &SkillData::activeSpriteName);
    type.Field("inactiveSpriteName", &SkillData::inactiveSpriteName);
    type.Field("maxLevel", &SkillData::maxLevel);
    type.Field("price", &SkillData::price);
    type.Field("upgradePrice", &SkillData::upgradePrice);
    type.Field("levelCustomValue", &SkillData::levelCustomValue);
}

void SkillsManager::Describe(Type<SkillsManager>& type) {
    type.Field("skillsSetup", &SkillsManager::skillsSetup);
}

void SkillsManager::OnCreate() {
    // A second manager stops here, with its own map left empty.
    if (instance) return;
    instance = this;
    for (const SkillData& skill : skillsSetup) {
        if (!skills.TryAdd(skill.id, skill)) {
            throw std::invalid_argument(fmt::format("the skill {} is there twice", EnumName(skill.id)));
        }
    }
}
