#pragma once

#include "engine/core.h"
#include "game/items/skill_id.h"

class Grid;
class Sprite;
struct SkillData;

namespace Ui {

class UIPlayerSheetWindow;

/// A skill's cell on the sheet: its picture, a lock while it is not unlocked, and its level pips. It is only tapped.
class UIPlayerSheetSkill : public Component {
public:
    static void Describe(Type<UIPlayerSheetSkill>& type);

    SkillId GetSkillId() const { return skillId; }
    /// At the end of the frame.
    void UpdateSlotSkill(const SkillData& skillData, bool isActive, bool isUnlocked, int skillLevel);
    void OnTap();

    Ref<UIPlayerSheetWindow> window;
    SkillId skillId = SkillId::None;
    Ref<Sprite> sprite;
    Ref<Sprite> lockedSprite;
    bool showSkillLevel = false;
    Ref<Grid> skillLevelGrid;
    std::vector<Ref<Sprite>> skillLevelActiveSprites;
    std::vector<Ref<Sprite>> skillLevelBorderSprites;

private:
    Routine FillWithSkill(std::string spriteName, int maxLevel, bool isUnlocked, int skillLevel);
};

}  // namespace Ui
