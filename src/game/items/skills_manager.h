#pragma once

#include "engine/core.h"
#include "game/items/skill_id.h"

/// One of the hero's skills as the designer sets it: its texts and sprites, and what each level costs and gives.
struct SkillData {
    using IdEnum = SkillId;

    static void Describe(Type<SkillData>& type);

    IdEnum GetId() const { return id; }
    int GetMaxLevel() const { return maxLevel; }
    int GetPrice() const { return price; }
    /// What raising it to that level costs, level 1 included.
    int GetUpgradePrice(int toLevel) const { return upgradePrice.at(toLevel - 1); }
    const std::string& GetActiveSpriteName() const { return activeSpriteName; }
    const std::string& GetInactiveSpriteName() const { return inactiveSpriteName; }

    IdEnum id = IdEnum::None;
    std::string name;
    std::string description;
    std::vector<std::string> levelDescription;  // entry n tells of level n, from 0: not learned yet
    std::string activeSpriteName;
    std::string inactiveSpriteName;
    int maxLevel = 0;
    int price = 0;
    std::vector<int> upgradePrice;
    std::vector<float> levelCustomValue;  // what the character's skill reads at each level: seconds, speeds
};

/// The catalogue of skills.
class SkillsManager : public Component, public Singleton<SkillsManager> {
public:
    static void Describe(Type<SkillsManager>& type);

    // The designer's table holds every skill that is asked for.
    int GetPrice(SkillId id) const { return skills.At(id).GetPrice(); }
    int GetUpgradePrice(SkillId id, int toLevel) const { return skills.At(id).GetUpgradePrice(toLevel); }
    int GetMaxLevelOfSkill(SkillId id) const { return skills.At(id).GetMaxLevel(); }

    std::vector<SkillData> skillsSetup;
    OrderedMap<SkillId, SkillData> skills;

private:
    void OnCreate() override;
};
