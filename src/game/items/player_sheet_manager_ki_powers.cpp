/*
 * Handles the sheet's ki powers and skills: readying powers in a fixed row of slots, paying points
 * to learn or raise them, and showing their descriptions. The row is equipedKiPowerIds, where None
 * marks an empty slot, while levels and points live in playerComponent. A tap opens a description
 * and remembers which slot or skill it belongs to; the assign button looks that up again, tries
 * the purchase and redraws the window. Closing a description removes the subscriptions made while
 * it was open, so the next tap starts afresh.
 */
#include "game/characters/ki_powers/ki_power_base.h"
#include "game/characters/ki_powers/ki_powers_manager.h"
#include "game/characters/player_component.h"
#include "game/items/player_sheet_manager.h"
#include "game/items/skills_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/windows/player_sheet/ui_ki_powers_description_window.h"
#include "game/ui/windows/player_sheet/ui_player_sheet_window.h"
#include "game/ui/windows/player_sheet/ui_skills_description_window.h"

namespace {

constexpr std::string_view NOT_ENOUGH_POINTS = "You don't have enough points!";

}  // namespace

// Gives the component of the dictionary's own object, not a new instance. The result is null when
// the manager is absent or the id has no object.
Ref<KiPowers::KiPowerBase> PlayerSheetManager::KiPowerTemplate(KiPowers::KiPowerId id) {
    const Ref<KiPowers::KiPowersManager> powers = KiPowers::KiPowersManager::instance;
    const Ref<SceneObject>* original = powers ? powers->KiPowersDictionary().Find(id) : nullptr;
    return original && *original ? (*original)->GetComponent<KiPowers::KiPowerBase>() : nullptr;
}

// Checks the required powers in one of two ways. Normally the first unmet entry fails the check;
// with IsSingleDependency the first met entry passes it. Say a power needs A at level 2 and B at
// level 1, and the player has both at 1: the normal way fails at A, the single way goes on and
// passes at B. A power that lists nothing passes.
bool PlayerSheetManager::HasKiPowerDependence(const KiPowers::KiPowerBase& kiPowerToUpgrade,
                                              const OrderedMap<KiPowers::KiPowerId, int>& playerKiPowers) {
    bool result = true;
    for (const KiPowers::KiPowerBase::KiPowerDependence& dependence : kiPowerToUpgrade.KiPowersDependence()) {
        result = true;
        if (dependence.id == KiPowers::KiPowerId::None) continue;
        const int* owned = playerKiPowers.Find(dependence.id);
        // A power missing from the player's dictionary is unmet, whatever level is asked for.
        const bool isMet = owned && *owned >= dependence.level;
        if (!kiPowerToUpgrade.IsSingleDependency()) {
            if (!isMet) return false;
        } else if (isMet) {
            return true;
        } else {
            result = false;
        }
    }
    return result;
}

// A level of 0 stands for a power that is not owned, as learning one enters it at level 1.
int PlayerSheetManager::PlayerKiPowerLevel(KiPowers::KiPowerId id) const {
    const int* level = playerComponent ? playerComponent->myKiPowersDictionary.Find(id) : nullptr;
    return level ? *level : 0;
}

bool PlayerSheetManager::KiPowerIsEquiped(KiPowers::KiPowerId id) const {
    return std::ranges::find(equipedKiPowerIds, id) != equipedKiPowerIds.end();
}

bool PlayerSheetManager::HasEmptyReadyKiPowerSlot() const {
    // Empty slots hold None, so looking for None among the readied ids finds one.
    return KiPowerIsEquiped(KiPowers::KiPowerId::None);
}

// Readying powers.

void PlayerSheetManager::OnKiPowerMove(char type, int slot, char surfaceType, int surfaceSlot) {
    // Powers can only be dropped on a ready slot. This check also protects the helpers below,
    // which throw on a slot outside the row.
    if (surfaceType != READYKIPOWER_TOKEN || surfaceSlot < 0 || surfaceSlot >= EQUIPED_KIPOWERS_QUANTITY) return;
    if (type == KIPOWER_TOKEN && uiPlayerSheetWindow) {
        const KiPowers::KiPowerId id = uiPlayerSheetWindow->GetKiPowerIDBySlot(slot);
        const auto ready = std::ranges::find(equipedKiPowerIds, id);
        // A power that is already readied changes places instead of appearing twice: with A, B and
        // an empty slot, dragging A from the list to the third gives empty, B, A. None is left
        // out, because the search would take an empty slot for it.
        if (id != KiPowers::KiPowerId::None && ready != equipedKiPowerIds.end()) {
            DoInventoryKiPowerSwap(static_cast<int>(ready - equipedKiPowerIds.begin()), surfaceSlot);
        } else {
            DoInventoryKiPowerEquip(id, surfaceSlot);
        }
        RefreshSheetReadyKiPowers();
    } else if (type == READYKIPOWER_TOKEN && slot >= 0 && slot < EQUIPED_KIPOWERS_QUANTITY) {
        DoInventoryKiPowerSwap(slot, surfaceSlot);
    }
}

// Overwrites whatever the slot held. It does not look for the power in other slots, so callers
// check for duplicates first.
void PlayerSheetManager::DoInventoryKiPowerEquip(KiPowers::KiPowerId id, int slotTo) {
    if (!playerComponent || !playerComponent->HasKiPower(id)) return;
    equipedKiPowerIds.at(static_cast<std::size_t>(slotTo)) = id;
    RefreshSheetReadyKiPowers();
}

// Swapping with an empty slot moves the power there, and swapping a slot with itself changes
// nothing.
void PlayerSheetManager::DoInventoryKiPowerSwap(int slotFrom, int slotTo) {
    std::swap(equipedKiPowerIds.at(static_cast<std::size_t>(slotFrom)),
              equipedKiPowerIds.at(static_cast<std::size_t>(slotTo)));
    RefreshSheetReadyKiPowers();
}

// Learning and raising powers.

void PlayerSheetManager::PlayerUpgradeKiPower(KiPowers::KiPowerId id) {
    if (!playerComponent) return;
    // Points at the value inside the dictionary, so the increment below raises the stored level
    // directly. A power that is not owned gives null and has to be learned through
    // PlayerObtainKiPower.
    int* level = playerComponent->myKiPowersDictionary.Find(id);
    if (!level || *level >= KIPOWER_TOP_LEVEL) return;
    const Ref<KiPowers::KiPowersManager> powers = KiPowers::KiPowersManager::instance;
    if (!powers) return;
    // The price is that of the level to be reached: going from 2 to 3 asks for the price of 3.
    // Having exactly that many points is enough.
    const int price = powers->GetUpgradePrice(id, *level + 1);
    if (playerComponent->powerPoints < price) {
        ShowCenterNotification(NOT_ENOUGH_POINTS);
        return;
    }
    playerComponent->powerPoints -= price;
    ++*level;
    RefreshSheetKiPowers();
    if (uiPlayerSheetWindow) uiPlayerSheetWindow->UpdateKiPowersUnassignedPoints(playerComponent->powerPoints);
}

// Learns a power that the player does not own yet. Points are taken only after the ownership, the
// dependences and the price have been checked, so a refusal costs nothing.
void PlayerSheetManager::PlayerObtainKiPower(KiPowers::KiPowerId id) {
    if (!playerComponent || playerComponent->HasKiPower(id)) return;
    const Ref<KiPowers::KiPowerBase> power = KiPowerTemplate(id);
    if (!power) return;
    if (!HasKiPowerDependence(*power, playerComponent->myKiPowersDictionary)) {
        ShowCenterNotification("You don't have Ki Power dependences!");
        return;
    }
    // The manager needs no check here, since KiPowerTemplate returns a power only when the manager
    // exists.
    const int price = KiPowers::KiPowersManager::instance->GetPrice(id);
    if (playerComponent->powerPoints < price) return;
    playerComponent->powerPoints -= price;
    playerComponent->myKiPowersDictionary[id] = 1;
    RefreshSheetKiPowers();
    if (uiPlayerSheetWindow) uiPlayerSheetWindow->UpdateKiPowersUnassignedPoints(playerComponent->powerPoints);
}

// The power's description.

Ref<KiPowers::KiPowerBase> PlayerSheetManager::KiPowerOfSlot(char type, int slot) const {
    KiPowers::KiPowerId id = KiPowers::KiPowerId::None;
    if (type == READYKIPOWER_TOKEN && slot >= 0 && slot < EQUIPED_KIPOWERS_QUANTITY) {
        id = equipedKiPowerIds[static_cast<std::size_t>(slot)];
    } else if (type == KIPOWER_TOKEN && uiPlayerSheetWindow) {
        id = uiPlayerSheetWindow->GetKiPowerIDBySlot(slot);
    }
    return id == KiPowers::KiPowerId::None ? nullptr : KiPowerTemplate(id);
}

// The caller makes sure that both the power and the window exist. Selecting is offered only for an
// owned power, so the button can appear while the window is open: learning raises the level from 0
// to 1, and the redraw then subscribes to it.
void PlayerSheetManager::ShowKiPowerDescription(Ref<KiPowers::KiPowerBase> kiPower, bool withSelectButton) {
    const int level = PlayerKiPowerLevel(kiPower->Id());
    const bool isOwned = level > 0;
    uiKiPowersDescriptionWindow->SetKiPowerInfo(kiPower, level, withSelectButton && isOwned);
    if (withSelectButton && isOwned) {
        // One subscription, however often the points are assigned while it is open.
        uiKiPowersDescriptionWindow->OnOutsideSelectKiPowerClick.Remove(
            this, &PlayerSheetManager::OnKiPowerSelectButtonClick);
        uiKiPowersDescriptionWindow->OnOutsideSelectKiPowerClick.Add(this,
                                                                     &PlayerSheetManager::OnKiPowerSelectButtonClick);
    }
}

void PlayerSheetManager::OnKiPowerTap(char type, int slot) {
    const Ref<Ui::UIManager> ui = Ui::UIManager::instance;
    const Ref<KiPowers::KiPowerBase> power = KiPowerOfSlot(type, slot);
    if (!ui || !power) return;
    uiKiPowersDescriptionWindow =
        ui->ShowWindow<Ui::UIKiPowersDescriptionWindow>(Ui::UIEnumIdentifier::UIKiPowersDescriptionWindow);
    if (!uiKiPowersDescriptionWindow) return;
    uiKiPowersDescriptionWindow->OnOutsideAssignPointsClick.Add(this, &PlayerSheetManager::OnKiPowerAssignPointsClick);
    uiKiPowersDescriptionWindow->OnOutsideCloseButtonClick.Add(
        this, &PlayerSheetManager::OnKiPowerDescriptionCloseButtonClick);
    // The place is remembered rather than the power, and the assign and select handlers resolve it
    // again. It is set before the first drawing.
    currentKiPowerDescriptionType = type;
    currentKiPowerDescriptionSlot = slot;
    ShowKiPowerDescription(power, type == KIPOWER_TOKEN);
}

void PlayerSheetManager::OnKiPowerAssignPointsClick() {
    const Ref<KiPowers::KiPowerBase> power =
        KiPowerOfSlot(currentKiPowerDescriptionType, currentKiPowerDescriptionSlot);
    if (!power || !uiKiPowersDescriptionWindow) return;
    const KiPowers::KiPowerId id = power->Id();
    // A level of 0 in the list means that the power must be learned first; otherwise it is raised.
    // The description is redrawn after either, also when the purchase was refused.
    if (currentKiPowerDescriptionType == KIPOWER_TOKEN && !PlayerKiPowerLevel(id)) {
        PlayerObtainKiPower(id);
    } else {
        PlayerUpgradeKiPower(id);
    }
    ShowKiPowerDescription(power, currentKiPowerDescriptionType == KIPOWER_TOKEN);
}

// The type is fixed to the list, because the select button is offered only there.
void PlayerSheetManager::OnKiPowerSelectButtonClick() {
    const Ref<KiPowers::KiPowerBase> power = KiPowerOfSlot(KIPOWER_TOKEN, currentKiPowerDescriptionSlot);
    if (!power || KiPowerIsEquiped(power->Id())) return;
    const auto empty = std::ranges::find(equipedKiPowerIds, KiPowers::KiPowerId::None);
    // Takes the first empty slot, or replaces the first power when the row is full. With three
    // slots, A, empty, B gives 1, while A, B, C gives 0.
    const int target = empty == equipedKiPowerIds.end() ? 0 : static_cast<int>(empty - equipedKiPowerIds.begin());
    DoInventoryKiPowerEquip(power->Id(), target);
}

void PlayerSheetManager::OnKiPowerDescriptionCloseButtonClick() {
    if (const Ref<Ui::UIManager> ui = Ui::UIManager::instance) {
        ui->CloseWindow(Ui::UIEnumIdentifier::UIKiPowersDescriptionWindow);
    }
    if (!uiKiPowersDescriptionWindow) return;
    Ui::UIKiPowersDescriptionWindow& window = *uiKiPowersDescriptionWindow;
    // Mirrors the subscriptions made on opening. Without this, a handler left behind would run
    // again beside the one added by the next tap, and one press could pay twice.
    window.OnOutsideCloseButtonClick.Remove(this, &PlayerSheetManager::OnKiPowerDescriptionCloseButtonClick);
    window.OnOutsideAssignPointsClick.Remove(this, &PlayerSheetManager::OnKiPowerAssignPointsClick);
    window.OnOutsideSelectKiPowerClick.Remove(this, &PlayerSheetManager::OnKiPowerSelectButtonClick);
}

// Skills.

int PlayerSheetManager::GetPlayerSkillLevel(SkillId id) const {
    return playerComponent ? playerComponent->GetSkillLevel(id) : 0;
}

// Raises the level by one without asking for points or looking at the maximum; PlayerUpgradeSkill
// makes those checks before calling it.
void PlayerSheetManager::PlayerIncrementSkill(SkillId id) {
    if (playerComponent && id != SkillId::None) playerComponent->SetSkillLevel(id, GetPlayerSkillLevel(id) + 1);
}

// Three gates come before the payment: the skill must be unlocked, below its maximum and
// affordable. Reaching the maximum ends quietly, the other two show a message.
void PlayerSheetManager::PlayerUpgradeSkill(SkillId id) {
    if (!playerComponent || !SkillsManager::instance) return;
    const std::vector<SkillId>& unlocked = playerComponent->unlockedSkillsIds;
    if (std::ranges::find(unlocked, id) == unlocked.end()) {
        ShowCenterNotification("You haven't unlocked this skill!");
        return;
    }
    const SkillsManager& skills = *SkillsManager::instance;
    const int level = GetPlayerSkillLevel(id);
    if (level >= skills.GetMaxLevelOfSkill(id)) return;
    // Priced by the next level, so a skill at level 0 costs the price of level 1.
    const int price = skills.GetUpgradePrice(id, level + 1);
    if (playerComponent->skillPoints < price) {
        ShowCenterNotification(NOT_ENOUGH_POINTS);
        return;
    }
    playerComponent->skillPoints -= price;
    PlayerIncrementSkill(id);
}

// The skill's description.

void PlayerSheetManager::ShowSkillDescription(const SkillData& skill) {
    const int level = GetPlayerSkillLevel(skill.GetId());
    // The last argument tells whether there is still a level to gain: true at 4 of 5, false at 5
    // of 5.
    uiSkillsDescriptionWindow->SetSkillInfo(skill, level, level < skill.GetMaxLevel());
}

// Only the id is kept for later; the assign handler finds the skill's data again.
void PlayerSheetManager::OnTapSkill(SkillId id) {
    const Ref<Ui::UIManager> ui = Ui::UIManager::instance;
    const SkillData* skill = SkillsManager::instance ? SkillsManager::instance->skills.Find(id) : nullptr;
    if (!ui || !skill) return;
    uiSkillsDescriptionWindow =
        ui->ShowWindow<Ui::UISkillsDescriptionWindow>(Ui::UIEnumIdentifier::UISkillsDescriptionWindow);
    if (!uiSkillsDescriptionWindow) return;
    ShowSkillDescription(*skill);
    uiSkillsDescriptionWindow->OnOutsideAssignPointsClick.Add(this, &PlayerSheetManager::OnSkillAssignPointsClick);
    uiSkillsDescriptionWindow->OnOutsideCloseButtonClick.Add(this,
                                                             &PlayerSheetManager::OnSkillDescriptionCloseButtonClick);
    currentSkillDescriptionId = id;
}

void PlayerSheetManager::OnSkillAssignPointsClick() {
    PlayerUpgradeSkill(currentSkillDescriptionId);
    const SkillData* skill =
        SkillsManager::instance ? SkillsManager::instance->skills.Find(currentSkillDescriptionId) : nullptr;
    // PlayerUpgradeSkill changes levels and points without touching the windows, so both displays
    // are brought up to date here. The skill list itself waits until the description closes.
    if (skill && uiSkillsDescriptionWindow) ShowSkillDescription(*skill);
    if (uiPlayerSheetWindow && playerComponent) {
        uiPlayerSheetWindow->UpdateSkillUnassignedPoints(playerComponent->skillPoints);
    }
}

void PlayerSheetManager::OnSkillDescriptionCloseButtonClick() {
    if (const Ref<Ui::UIManager> ui = Ui::UIManager::instance) {
        ui->CloseWindow(Ui::UIEnumIdentifier::UISkillsDescriptionWindow);
    }
    if (uiSkillsDescriptionWindow) {
        uiSkillsDescriptionWindow->OnOutsideAssignPointsClick.Remove(this,
                                                                     &PlayerSheetManager::OnSkillAssignPointsClick);
        uiSkillsDescriptionWindow->OnOutsideCloseButtonClick.Remove(
            this, &PlayerSheetManager::OnSkillDescriptionCloseButtonClick);
    }
    RefreshSheetSkills();
}
