/*
 * Shows the hero's figures, items, Ki powers and skills as they are handed in, and sends drops and
 * taps back out through callbacks. The fill methods write straight into labels and cells, found by
 * index or by id, and skip those the layout lacks. A drop must first pass the move table of its
 * source's kind, and slot kinds leave as single letters. Closing takes two steps: Close stops
 * input and starts a countdown, then OnFrame hides the panel unless Show comes in between.
 */
#include "game/ui/windows/player_sheet/ui_player_sheet_window.h"

#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "game/characters/ki_powers/ki_power_base.h"
#include "game/characters/player_component.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/skills_manager.h"
#include "game/ui/framework/ui_switches.h"
#include "game/ui/windows/player_sheet/ui_player_sheet_button.h"
#include "game/ui/windows/player_sheet/ui_player_sheet_item_and_ki_power.h"
#include "game/ui/windows/player_sheet/ui_player_sheet_skill.h"

namespace Ui {

void UIPlayerSheetWindow::Describe(Type<UIPlayerSheetWindow>& type) {
    type.Base<UIBaseWindow>();
    type.Field("closeButton", &UIPlayerSheetWindow::closeButton);
    type.Field("dropItemsBox", &UIPlayerSheetWindow::dropItemsBox);
    // Setup, opening and closing use the tab bar without a null check, hence the requirement.
    type.Field("containerButtons", &UIPlayerSheetWindow::containerButtons).Required();
    type.Field("monLabel", &UIPlayerSheetWindow::monLabel);
    type.Field("mainScrollView", &UIPlayerSheetWindow::mainScrollView);
    type.Field("inventoryScrollView", &UIPlayerSheetWindow::inventoryScrollView);
    type.Field("kipowersScrollView", &UIPlayerSheetWindow::kipowersScrollView);
    type.Field("questScrollView", &UIPlayerSheetWindow::questScrollView);
    type.Field("levelLabel", &UIPlayerSheetWindow::levelLabel);
    type.Field("healthLabel", &UIPlayerSheetWindow::healthLabel);
    type.Field("kiLabel", &UIPlayerSheetWindow::kiLabel);
    type.Field("mightLabel", &UIPlayerSheetWindow::mightLabel);
    type.Field("dexterityLabel", &UIPlayerSheetWindow::dexterityLabel);
    type.Field("vitalityLabel", &UIPlayerSheetWindow::vitalityLabel);
    type.Field("spiritLabel", &UIPlayerSheetWindow::spiritLabel);
    type.Field("attackLabel", &UIPlayerSheetWindow::attackLabel);
    type.Field("defenseLabel", &UIPlayerSheetWindow::defenseLabel);
    type.Field("parryLabel", &UIPlayerSheetWindow::parryLabel);
    type.Field("damageLabel", &UIPlayerSheetWindow::damageLabel);
    type.Field("armorLabel", &UIPlayerSheetWindow::armorLabel);
    type.Field("totalXpLabel", &UIPlayerSheetWindow::totalXpLabel);
    type.Field("nextLevelXpLabel", &UIPlayerSheetWindow::nextLevelXpLabel);
    type.Field("nextLevelProgressBar", &UIPlayerSheetWindow::nextLevelProgressBar);
    type.Field("backpackCapacityLabel", &UIPlayerSheetWindow::backpackCapacityLabel);
    type.Field("itemEquipSlot", &UIPlayerSheetWindow::itemEquipSlot);
    type.Field("itemSlot", &UIPlayerSheetWindow::itemSlot);
    type.Field("itemSlotBackground", &UIPlayerSheetWindow::itemSlotBackground);
    type.Field("questItemSlot", &UIPlayerSheetWindow::questItemSlot);
    type.Field("kiPowerSlot", &UIPlayerSheetWindow::kiPowerSlot);
    type.Field("kiPowerReadySlot", &UIPlayerSheetWindow::kiPowerReadySlot);
    type.Field("skillSlot", &UIPlayerSheetWindow::skillSlot);
    type.Field("kiPowersUnassignedPoitsLabel", &UIPlayerSheetWindow::kiPowersUnassignedPoitsLabel);
    type.Field("skillsUnassignedPoitsLabel", &UIPlayerSheetWindow::skillsUnassignedPoitsLabel);
    type.Field("itemSlotGrid", &UIPlayerSheetWindow::itemSlotGrid);
    type.Field("itemReadySlot", &UIPlayerSheetWindow::itemReadySlot);
    type.Field("questBackpackCapacityLabel", &UIPlayerSheetWindow::questBackpackCapacityLabel);
    type.Field("questItemSlotGrid", &UIPlayerSheetWindow::questItemSlotGrid);
    type.Field("questItemSlotBackground", &UIPlayerSheetWindow::questItemSlotBackground);
    type.Field("kiPowerGrid", &UIPlayerSheetWindow::kiPowerGrid);
    type.Field("kiPowerSlotSprite", &UIPlayerSheetWindow::kiPowerSlotSprite);
    type.Field("kiPowerReadySlotSprite", &UIPlayerSheetWindow::kiPowerReadySlotSprite);
    type.Field("skillGrid", &UIPlayerSheetWindow::skillGrid);
    type.Field("kiPowerMovePossibilities", &UIPlayerSheetWindow::kiPowerMovePossibilities);
    type.Field("kiPowerReadyMovePossibilities", &UIPlayerSheetWindow::kiPowerReadyMovePossibilities);
    type.Field("itemSlotMovePossibilities", &UIPlayerSheetWindow::itemSlotMovePossibilities);
    type.Field("itemEquipSlotMovePossibilities", &UIPlayerSheetWindow::itemEquipSlotMovePossibilities);
    type.Field("itemReadyMovePossibilities", &UIPlayerSheetWindow::itemReadyMovePossibilities);

    type.Operation("OnCloseButtonClick", &UIPlayerSheetWindow::OnCloseButtonClick);
    type.Operation("OnMainScrollViewDragStart", &UIPlayerSheetWindow::OnMainScrollViewDragStart);
    type.Operation("OnMainScrollViewDragFinish", &UIPlayerSheetWindow::OnMainScrollViewDragFinish);
    type.Operation("OnInventoryScrollViewDragStart", &UIPlayerSheetWindow::OnInventoryScrollViewDragStart);
    type.Operation("OnInventoryScrollViewDragFinish", &UIPlayerSheetWindow::OnInventoryScrollViewDragFinish);
    // OnStart subscribes the main and inventory drag handlers in code; the Ki-power and quest ones
    // are not subscribed there and are exposed here by name.
    type.Operation("OnKiPowersScrollViewDragStart", &UIPlayerSheetWindow::OnKiPowersScrollViewDragStart);
    type.Operation("OnKiPowersScrollViewDragFinish", &UIPlayerSheetWindow::OnKiPowersScrollViewDragFinish);
    type.Operation("OnQuestScrollViewDragStart", &UIPlayerSheetWindow::OnQuestScrollViewDragStart);
    type.Operation("OnQuestScrollViewDragFinish", &UIPlayerSheetWindow::OnQuestScrollViewDragFinish);
}

// The enumerator names are part of what the callbacks send: renaming one to start with another
// letter changes what the receiver gets. B gives 'B', while Deprecated and D cannot be told apart.
char UIPlayerSheetWindow::Letter(PlayerSheetSlotTypeEnum type) {
    return EnumName(type).front();
}

namespace {

// A label missing from the layout is skipped, so callers need not check.
void Write(const Ref<Label>& label, std::string text) {
    if (label) label->text = std::move(text);
}

// Gives null for a negative index, one past the end, or an empty entry, so one test at the call
// covers all three. The pointer does not own the view.
template <class View>
View* ViewAt(const std::vector<Ref<View>>& views, int index) {
    return index >= 0 && index < Count(views) && views[index] ? &*views[index] : nullptr;
}

}  // namespace

// Opening and closing.

void UIPlayerSheetWindow::Initialize() {
    // The sheet starts hidden and takes no input. Show later brings back the tab bar and the close
    // button, while the drop box waits for SetDraggedSlot.
    containerButtons->SetStartPosition();
    DisableInteraction();
    if (Panel()) Panel()->SetAlpha(0);
    Deactivate();
    containerButtons->SetEnabled(false);
    containerButtons->GetObject().SetActive(false);
    Ui::SetActive(closeButton, false);
    Ui::SetActive(dropItemsBox, false);
    containerButtons->Init();
}

void UIPlayerSheetWindow::OnStart() {
    // The handlers only set a flag to a fixed value, so hearing the same drag event twice leaves
    // the same state. Either scroll view may be absent.
    if (mainScrollView) {
        mainScrollView->OnDragStarted.Add(this, &UIPlayerSheetWindow::OnMainScrollViewDragStart);
        mainScrollView->OnDragFinished.Add(this, &UIPlayerSheetWindow::OnMainScrollViewDragFinish);
    }
    if (inventoryScrollView) {
        inventoryScrollView->OnDragStarted.Add(this, &UIPlayerSheetWindow::OnInventoryScrollViewDragStart);
        inventoryScrollView->OnDragFinished.Add(this, &UIPlayerSheetWindow::OnInventoryScrollViewDragFinish);
    }
}

void UIPlayerSheetWindow::Show() {
    UIBaseWindow::Show();
    containerButtons->GetObject().SetActive(true);
    containerButtons->SetEnabled(true);
    Ui::SetActive(closeButton, true);
    // Each opening begins on the first tab, whichever was current before.
    containerButtons->SetCurrentButton(0);
    // Both resets matter: a flag left set would let OnFrame hide the reopened sheet, and a
    // part-used counter would shorten the next close.
    delayCounter = TIME_TO_CLOSE;
    delayToClose = false;
}

// Input, tab bar and close button go at once, but the panel's alpha and the window's active state
// are left to OnFrame, so the sheet can still be seen during the countdown.
void UIPlayerSheetWindow::Close() {
    // Nothing stays in the finger's hold once the sheet is going.
    if (draggedSlot) draggedSlot->EndDrag();
    containerButtons->SetStartPosition();
    containerButtons->GetObject().SetActive(false);
    containerButtons->SetEnabled(false);
    Ui::SetActive(closeButton, false);
    // Hidden here directly, so that it does not depend on how the end of a drag is reported.
    Ui::SetActive(dropItemsBox, false);
    DisableInteraction();
    delayToClose = true;
}

void UIPlayerSheetWindow::OnFrame() {
    if (!delayToClose) return;
    // Unscaled time keeps the countdown running when game time is slowed or stopped. The frame
    // that uses up the counter still returns, and the next one hides the sheet: with frames of
    // 0.25 s, 0.6 falls to 0.35, 0.1 and -0.15, and the fourth frame hides it.
    if (delayCounter > 0) {
        delayCounter -= Time::UnscaledDelta();
        return;
    }
    if (Panel()) Panel()->SetAlpha(0);
    Deactivate();
    // Refilled here as well as in Show, because Close does not set the counter itself.
    delayCounter = TIME_TO_CLOSE;
    delayToClose = false;
}

// What the controller shows.

void UIPlayerSheetWindow::UpdatePlayerSheetItems(const Backpack& backpack, const EquipmentManager& equipment) {
    SetInventoryCapacity(backpack);
    UpdateItemSlots(backpack);
    UpdateEquipmentAndReadySlots(equipment);
}

// The number of slots in the backpack decides how many backgrounds show: with 30 backgrounds and
// 20 slots, 0 to 19 are on and 20 to 29 off.
void UIPlayerSheetWindow::SetInventoryCapacity(const Backpack& backpack) {
    for (int j = 0; j < Count(itemSlotBackground); ++j) Ui::SetActive(itemSlotBackground[j], j < Count(backpack.slots));
}

void UIPlayerSheetWindow::UpdateItemSlots(const Backpack& backpack) {
    Write(backpackCapacityLabel,
          fmt::format("{}/{}", backpack.GetQuantityOfItemsPacked(), backpack.GetTotalCapacity()));
    // The loop follows the data, not the views: a slot without a view is passed over, and views
    // past the last slot are not touched.
    for (int i = 0; i < Count(backpack.slots); ++i) {
        if (UIPlayerSheetItemAndKiPower* view = ViewAt(itemSlot, i)) view->UpdateSlotItem(backpack.slots[i]);
    }
    // Quest items are refreshed in the same call, so a change to either bag needs only this
    // method.
    for (int i = 0; i < Count(backpack.questSlots); ++i) {
        if (UIPlayerSheetItemAndKiPower* view = ViewAt(questItemSlot, i)) view->UpdateSlotItem(backpack.questSlots[i]);
    }
}

// An equipment slot is matched to its view by index, so the order of itemEquipSlot in the layout
// must follow that of the equipment's slots.
void UIPlayerSheetWindow::UpdateEquipmentAndReadySlots(const EquipmentManager& equipment) {
    for (int i = 0; i < Count(equipment.slots); ++i) {
        if (UIPlayerSheetItemAndKiPower* view = ViewAt(itemEquipSlot, i)) view->UpdateSlotItem(equipment.slots[i]);
    }
}

void UIPlayerSheetWindow::UpdatePlayerMoney(int money) {
    Write(monLabel, FormatGrouped(money));
}

// Most figures are derived here for display and stored nowhere else in the window, so any change
// to the inputs needs a new call.
void UIPlayerSheetWindow::SetPlayerStats(int level, float currentHealth, float normalHealth, float currentKi,
                                         float normalKi, int baseAttack, int baseDefense, float defensePower,
                                         float attackPower, float weaponDamage, float toughness, float totalXp,
                                         int currentLevelXp, int nextLevelXp) {
    Write(levelLabel, std::to_string(level));
    Write(healthLabel, fmt::format("{}/{}", RoundToInt(currentHealth), FormatFloat(normalHealth)));
    Write(kiLabel, fmt::format("{}/{}", RoundToInt(currentKi), FormatFloat(normalKi)));
    // Rounded down after the division: an attack power of 17.5 gives 3.
    Write(mightLabel, std::to_string(FloorToInt(attackPower / MIGHT_DIVISOR)));
    // Integer division drops the remainder: a base attack of 47 shows as 4 here and, with the
    // divisor of 5, as 9 in the attack label.
    Write(dexterityLabel, std::to_string(baseAttack / DEXTERITY_DIVISOR));
    Write(vitalityLabel, std::to_string(FloorToInt(normalHealth / VITALITY_DIVISOR)));
    Write(spiritLabel, std::to_string(FloorToInt(normalKi / SPIRIT_DIVISOR)));
    Write(attackLabel, std::to_string(baseAttack / ATTACK_DIVISOR));
    // The addition comes before the division: a base defense of 12 gives 37 / 5, shown as 7.
    Write(defenseLabel, std::to_string((baseDefense + DEFENSE_ADDITION) / DEFENSE_DIVISOR));
    Write(damageLabel, std::to_string(FloorToInt(attackPower * weaponDamage)));
    // Toughness is a factor around 1, shown as the percentage above it: 1.25 gives 25%, and 1
    // gives 0%.
    Write(armorLabel, fmt::format("{}%", CeilToInt((toughness - ARMOR_BASE) * ARMOR_MULTIPLIER)));
    Write(totalXpLabel, FormatGrouped(FloorToInt(totalXp)));
    // Rounding up here pairs with rounding the total down, so the two labels add up to the
    // threshold: with 1500.5 of 2000 they read 1500 and 500.
    Write(nextLevelXpLabel, FormatGrouped(CeilToInt(static_cast<float>(nextLevelXp) - totalXp)));
    // This works out as (1 - 1 / defensePower) * 100: a power of 2 gives 50% and a power of 1
    // gives 0%. Zero is caught first because it is the divisor.
    const int parry =
        defensePower != 0
            ? FloorToInt((PARRY_DIVISOR / defensePower - PARRY_SUBSTRACT) * PARRY_MULTIPLIER_1 * PARRY_MULTIPLIER_2)
            : 0;
    Write(parryLabel, fmt::format("{}%", parry));
    // The bar shows how far he is between the level he has and the next.
    const float band = static_cast<float>(nextLevelXp - currentLevelXp);
    // From 1000 to 2000 with a total of 1500 the bar stands at 0.5. A band of zero or less gives 0
    // and avoids the division.
    if (nextLevelProgressBar) {
        nextLevelProgressBar->SetValue(band > 0 ? (totalXp - static_cast<float>(currentLevelXp)) / band : 0);
    }
}

// Looks only in the Ki-power list, not in the ready slots. An index without a view gives None.
KiPowers::KiPowerId UIPlayerSheetWindow::GetKiPowerIDBySlot(int index) const {
    const UIPlayerSheetItemAndKiPower* view = ViewAt(kiPowerSlot, index);
    return view ? view->kiPowerID : KiPowers::KiPowerId::None;
}

namespace {

// The map holds scene objects, and the power is a component on them. An unknown id, an empty entry
// or an object without that component all end as null.
Ref<KiPowers::KiPowerBase> KiPowerIn(const OrderedMap<KiPowers::KiPowerId, Ref<SceneObject>>& kiPowers,
                                     KiPowers::KiPowerId id) {
    const Ref<SceneObject>* original = kiPowers.Find(id);
    return original && *original ? (*original)->GetComponent<KiPowers::KiPowerBase>() : nullptr;
}

}  // namespace

void UIPlayerSheetWindow::UpdateKiPowers(const OrderedMap<KiPowers::KiPowerId, Ref<SceneObject>>& kiPowers,
                                         const OrderedMap<KiPowers::KiPowerId, int>& playerKiPowersLevel) {
    // Each cell of the list keeps the power it stands for, learnt or not.
    for (const Ref<UIPlayerSheetItemAndKiPower>& view : kiPowerSlot) {
        if (!view) continue;
        const Ref<KiPowers::KiPowerBase> power = KiPowerIn(kiPowers, view->kiPowerID);
        // A cell whose power cannot be found keeps what it showed before.
        if (!power) continue;
        // The pointer tells a power that has no entry from one entered at level 0: the first is
        // passed on as not learnt, the second as learnt.
        const int* level = playerKiPowersLevel.Find(view->kiPowerID);
        view->UpdateSlotKiPower(power, level != nullptr, level ? *level : 0);
    }
}

void UIPlayerSheetWindow::UpdateReadyKiPowers(const OrderedMap<KiPowers::KiPowerId, Ref<SceneObject>>& kiPowers,
                                              std::span<const KiPowers::KiPowerId> readyKipowers) {
    // This loop runs over the views, not the data, so that slots past the end of the list are
    // updated too: with two ready powers and four views, views 2 and 3 get the id None.
    for (int i = 0; i < Count(kiPowerReadySlot); ++i) {
        if (!kiPowerReadySlot[i]) continue;
        const KiPowers::KiPowerId id =
            i < static_cast<int>(readyKipowers.size()) ? readyKipowers[i] : KiPowers::KiPowerId::None;
        const Ref<KiPowers::KiPowerBase> power = KiPowerIn(kiPowers, id);
        // Unlike in the list above, a missing power is still passed on, as null with a false flag,
        // so the cell hears that its slot is empty. The level is given as 0 whatever the power's
        // real level.
        kiPowerReadySlot[i]->UpdateSlotKiPower(power, static_cast<bool>(power), 0);
    }
}

void UIPlayerSheetWindow::UpdateSkills(const OrderedMap<SkillId, SkillData>& skills) {
    const Ref<PlayerComponent> player = PlayerComponent::instance;
    for (const Ref<UIPlayerSheetSkill>& view : skillSlot) {
        // Cells find their skill by their own id, so their order in the layout does not matter. An
        // empty cell or an unknown id is skipped.
        const SkillData* skill = view ? skills.Find(view->skillId) : nullptr;
        if (!skill) continue;
        // Level and unlock state come from the player, not from the skill map. With no player,
        // each skill found shows as level 0 and locked.
        const int level = player ? player->GetSkillLevel(skill->id) : 0;
        const bool isUnlocked =
            player && std::ranges::find(player->unlockedSkillsIds, skill->id) != player->unlockedSkillsIds.end();
        // Active and unlocked are separate: an unlocked skill at level 0 has no lock but still
        // gets the inactive picture.
        view->UpdateSlotSkill(*skill, level > 0, isUnlocked, level);
    }
}

void UIPlayerSheetWindow::UpdateKiPowersUnassignedPoints(int points) {
    Write(kiPowersUnassignedPoitsLabel, std::to_string(points));
}

void UIPlayerSheetWindow::UpdateSkillUnassignedPoints(int points) {
    Write(skillsUnassignedPoitsLabel, std::to_string(points));
}

// What the cells and the tab bar report.

const std::vector<UIPlayerSheetWindow::PlayerSheetSlotTypeEnum>* UIPlayerSheetWindow::MovePossibilities(
    PlayerSheetSlotTypeEnum source) const {
    // Listing each kind without a default lets compilers warn when a new one is added and not
    // handled. The result points at a member, so it is valid only while the window lives.
    switch (source) {
        case PlayerSheetSlotTypeEnum::R: return &kiPowerReadyMovePossibilities;
        case PlayerSheetSlotTypeEnum::K: return &kiPowerMovePossibilities;
        case PlayerSheetSlotTypeEnum::B: return &itemSlotMovePossibilities;
        case PlayerSheetSlotTypeEnum::E: return &itemEquipSlotMovePossibilities;
        case PlayerSheetSlotTypeEnum::Deprecated: return &itemReadyMovePossibilities;
        case PlayerSheetSlotTypeEnum::D:
        case PlayerSheetSlotTypeEnum::Q: break;
    }
    return nullptr;
}

// A kind without a table and a kind with an empty one both refuse each target.
bool UIPlayerSheetWindow::CanMove(PlayerSheetSlotTypeEnum source, PlayerSheetSlotTypeEnum target) const {
    const std::vector<PlayerSheetSlotTypeEnum>* targets = MovePossibilities(source);
    return targets && std::ranges::find(*targets, target) != targets->end();
}

void UIPlayerSheetWindow::KiPowerOurItemMove(PlayerSheetSlotTypeEnum type, int slot,
                                             PlayerSheetSlotTypeEnum surfaceType, int surfaceSlot) {
    // A refused drop ends here without a sound to the controller, and no view has been changed.
    if (!CanMove(type, surfaceType)) return;
    // The source alone picks the callback; the target's kind does not matter. Dragging from B slot
    // 3 to E slot 1, if the table allows it, raises OnItemMove('B', 3, 'E', 1).
    const bool isKiPower = type == PlayerSheetSlotTypeEnum::R || type == PlayerSheetSlotTypeEnum::K;
    Callback<void(char, int, char, int)>& report = isKiPower ? OnKiPowerMove : OnItemMove;
    report(Letter(type), slot, Letter(surfaceType), surfaceSlot);
}

// The name differs from the callback it raises only in the case of its first letter. Taps are not
// filtered by the move tables.
void UIPlayerSheetWindow::onTapKiPower(PlayerSheetSlotTypeEnum type, int slot) {
    OnTapKiPower(Letter(type), slot);
}

void UIPlayerSheetWindow::onTapItem(PlayerSheetSlotTypeEnum type, int slot) {
    OnTapItem(Letter(type), slot);
}

void UIPlayerSheetWindow::onTapSkill(SkillId id) {
    OnTapSkill(id);
}

// Despite its name this answers nothing: it is a notice, passed on through OnClosedPosition.
void UIPlayerSheetWindow::IsOnClosedPosition() {
    OnClosedPosition();
}

void UIPlayerSheetWindow::SetStartPosition() {
    containerButtons->SetStartPosition();
}

void UIPlayerSheetWindow::SetDraggedSlot(Ref<UIPlayerSheetItemAndKiPower> slot) {
    draggedSlot = slot;
    // The null test must come first, since putting a view down passes an empty slot, which also
    // hides the box.
    Ui::SetActive(dropItemsBox, slot && CanMove(slot->type, PlayerSheetSlotTypeEnum::D));
}

// Only reports the press; the sheet stays open until Close is called.
void UIPlayerSheetWindow::OnCloseButtonClick() {
    OnCloseButtonClicked();
}

}  // namespace Ui
