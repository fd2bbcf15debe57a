/*
 * Fills one skill cell and passes its taps on. New data is reduced to plain values at once, but
 * the sprites change only after a routine has waited for the end of the frame. A tap goes the
 * other way, to the sheet window with the cell's skill id.
 */
#include "game/ui/windows/player_sheet/ui_player_sheet_skill.h"

#include "engine/ui/grid.h"
#include "engine/ui/sprite.h"
#include "game/items/skills_manager.h"
#include "game/ui/framework/ui_switches.h"
#include "game/ui/windows/player_sheet/ui_player_sheet_window.h"

namespace Ui {

void UIPlayerSheetSkill::Describe(Type<UIPlayerSheetSkill>& type) {
    type.Field("window", &UIPlayerSheetSkill::window).Required();
    type.Field("skillId", &UIPlayerSheetSkill::skillId);
    type.Field("sprite", &UIPlayerSheetSkill::sprite).Required();
    type.Field("lockedSprite", &UIPlayerSheetSkill::lockedSprite);
    type.Field("showSkillLevel", &UIPlayerSheetSkill::showSkillLevel);
    type.Field("skillLevelGrid", &UIPlayerSheetSkill::skillLevelGrid);
    type.Field("skillLevelActiveSprites", &UIPlayerSheetSkill::skillLevelActiveSprites);
    type.Field("skillLevelBorderSprites", &UIPlayerSheetSkill::skillLevelBorderSprites);
    type.Operation("OnTap", &UIPlayerSheetSkill::OnTap);
}

void UIPlayerSheetSkill::UpdateSlotSkill(const SkillData& skillData, bool isActive, bool isUnlocked, int skillLevel) {
    const std::string& spriteName = isActive ? skillData.GetActiveSpriteName() : skillData.GetInactiveSpriteName();
    StartRoutine(FillWithSkill(spriteName, skillData.GetMaxLevel(), isUnlocked, skillLevel));
}

// The name is taken by value because the routine outlives the call that starts it, and a reference
// into the skill data could be stale after the wait.
Routine UIPlayerSheetSkill::FillWithSkill(std::string spriteName, int maxLevel, bool isUnlocked, int skillLevel) {
    co_await EndOfFrame();
    // An empty name keeps the previous picture.
    if (!spriteName.empty()) sprite->spriteName = spriteName;
    Ui::SetActive(lockedSprite, !isUnlocked);
    // With a maximum of 5 and a level of 2, borders 0 to 4 and pips 0 and 1 show; without
    // showSkillLevel both rows are hidden.
    for (int i = 0; i < Count(skillLevelBorderSprites); ++i) {
        Ui::SetActive(skillLevelBorderSprites[i], showSkillLevel && i < maxLevel);
    }
    for (int i = 0; i < Count(skillLevelActiveSprites); ++i) {
        Ui::SetActive(skillLevelActiveSprites[i], showSkillLevel && i < skillLevel);
    }
    if (skillLevelGrid) skillLevelGrid->Reposition();
}

void UIPlayerSheetSkill::OnTap() {
    window->onTapSkill(skillId);
}

}  // namespace Ui
