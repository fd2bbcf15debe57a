/*
 * Ties the hero's components to the sheet window, the HUD and the save. Opening the sheet fills
 * the window from his backpack, equipment, powers and skills and pauses the game; closing it
 * releases the pause, refreshes the HUD and then raises an event. The refresh methods push the
 * current state into the window and do nothing without one. Saving and loading mirror each other
 * on the persistence manager's two events, so a value added to one needs its counterpart in the
 * other. Only the object that claimed the singleton subscribes to those events and to the items'
 * wear.
 */
#include "game/items/player_sheet_manager.h"

#include "game/characters/controllers/player_controller.h"
#include "game/characters/ki_powers/ki_powers_manager.h"
#include "game/characters/player_component.h"
#include "game/characters/progression_manager.h"
#include "game/core/time_scale_manager.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/items/skills_manager.h"
#include "game/items/trader.h"
#include "game/persistence/persistence_manager.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/notify_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/windows/player_sheet/ui_player_sheet_window.h"

// The sprite's name is built from the enumerator's own name, so renaming a quality also changes
// which sprite is asked for.
std::string PlayerSheetManager::GetItemQualityFrameSpriteName(ItemData::QualityEnum quality) {
    return fmt::format("GUI_Frame_Slot_{}", EnumName(quality));
}

void PlayerSheetManager::OnCreate() {
    // A second copy stops here and never subscribes; OnStart and OnDestroy make the matching test
    // against the instance.
    if (!ClaimInstance()) return;
    if (const Ref<PlayerController> controller = PlayerController::instance) {
        playerComponent = controller->GetComponent<PlayerComponent>();
        playerInventoryInitializer = controller->GetComponent<InventoryInitializer>();
    }
    // Fills the slots explicitly, so that an empty slot does not depend on None being the enum's
    // zero value.
    equipedKiPowerIds.fill(KiPowers::KiPowerId::None);
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
        persistence->OnWillSaveStateData.Add(this, &PlayerSheetManager::WillSaveStateData);
        persistence->OnStateDataLoaded.Add(this, &PlayerSheetManager::StateDataLoaded);
    }
}

void PlayerSheetManager::OnStart() {
    // A copy that lost the claim must not watch the items too, or each wear event would raise two
    // notices.
    if (instance != this) return;
    if (const Ref<PlayerController> controller = PlayerController::instance) {
        playerTrader = controller->GetComponent<Trader>();
    }
    // Only what he holds as the level starts.
    if (PlayerEquipment()) WatchWear(PlayerEquipment()->slots);
    if (PlayerBackpack()) WatchWear(PlayerBackpack()->slots);
}

void PlayerSheetManager::WatchWear(const std::vector<Ref<Item>>& slots) {
    for (const Ref<Item>& item : slots) {
        if (!item) continue;
        item->OnWeakened.Add(this, &PlayerSheetManager::OnItemWeakend);
        item->OnBroken.Add(this, &PlayerSheetManager::OnItemBroken);
    }
}

void PlayerSheetManager::OnDestroy() {
    const Ref<PersistenceManager> persistence = PersistenceManager::instance;
    // Only the claimed instance subscribed in OnCreate, so only it has anything to remove.
    if (instance != this || !persistence) return;
    persistence->OnWillSaveStateData.Remove(this, &PlayerSheetManager::WillSaveStateData);
    persistence->OnStateDataLoaded.Remove(this, &PlayerSheetManager::StateDataLoaded);
}

// Looked up on first use and then kept. While the player or the component is absent the result is
// none, and the next call tries again, so callers need not care which object was created first.
Ref<EquipmentManager> PlayerSheetManager::PlayerEquipment() {
    if (!playerEquipment && PlayerController::instance) {
        playerEquipment = PlayerController::instance->GetComponent<EquipmentManager>();
    }
    return playerEquipment;
}

Ref<Backpack> PlayerSheetManager::PlayerBackpack() {
    if (!playerBackpack && PlayerController::instance) {
        playerBackpack = PlayerController::instance->GetComponent<Backpack>();
    }
    return playerBackpack;
}

void PlayerSheetManager::ShowCenterNotification(std::string_view text) {
    if (NotifyManager::instance) NotifyManager::instance->ShowCenterNotification(text);
}

// Opening and closing.

void PlayerSheetManager::ShowPlayerSheet() {
    const Ref<Ui::UIManager> ui = Ui::UIManager::instance;
    // The two calls at the end also fill playerBackpack and playerEquipment, which are
    // dereferenced further down without another test. Keep them in this condition.
    if (isPlayerSheetOpen || !ui || !playerComponent || !PlayerBackpack() || !PlayerEquipment()) return;
    uiPlayerSheetWindow = ui->ShowWindow<Ui::UIPlayerSheetWindow>(Ui::UIEnumIdentifier::UIPlayerSheetWindow);
    // Leaving here without a window is harmless only because the back button, the HUD and the
    // pause have not been touched yet.
    if (!uiPlayerSheetWindow) return;
    // ClosePlayerSheet unregisters this same object and method pair; the two must stay identical.
    ui->RegisterOnBackButtonCallback({this, &PlayerSheetManager::OnBackButtonClickAtPlayerSheet});

    Ui::UIPlayerSheetWindow& window = *uiPlayerSheetWindow;
    window.OnItemMove = {this, &PlayerSheetManager::OnItemMove};
    window.OnTapItem = {this, &PlayerSheetManager::OnTapItem};
    window.OnKiPowerMove = {this, &PlayerSheetManager::OnKiPowerMove};
    window.OnTapKiPower = {this, &PlayerSheetManager::OnKiPowerTap};
    window.OnCloseButtonClicked = {this, &PlayerSheetManager::OnCloseButtonClicked};
    window.OnClosedPosition = {this, &PlayerSheetManager::OnClosedPosition};
    window.OnTapSkill = {this, &PlayerSheetManager::OnTapSkill};

    UpdatePlayerStats();
    window.SetInventoryCapacity(*playerBackpack);
    window.UpdatePlayerSheetItems(*playerBackpack, *playerEquipment);
    RefreshSheetKiPowers();
    RefreshSheetReadyKiPowers();
    window.UpdateKiPowersUnassignedPoints(playerComponent->powerPoints);
    RefreshSheetSkills();
    window.UpdateSkillUnassignedPoints(playerComponent->skillPoints);

    if (HudManager::instance) HudManager::instance->DisableHudButtons();
    // From here on ClosePlayerSheet will act, so each pause taken below is matched by one release.
    isPlayerSheetOpen = true;
    if (TimeScaleManager::instance) TimeScaleManager::instance->Pause(true);
}

void PlayerSheetManager::ClosePlayerSheet() {
    // The close button, the back key and the tab bar may all ask, and the pause was taken once.
    if (!isPlayerSheetOpen) return;
    if (const Ref<Ui::UIManager> ui = Ui::UIManager::instance) {
        ui->UnregisterOnBackButtonCallback({this, &PlayerSheetManager::OnBackButtonClickAtPlayerSheet});
        ui->CloseWindow(Ui::UIEnumIdentifier::UIPlayerSheetWindow);
    }
    // Lowered before the pause, the HUD and the listeners are dealt with, so a further request to
    // close made from any of them returns at once.
    isPlayerSheetOpen = false;
    if (TimeScaleManager::instance) TimeScaleManager::instance->Pause(false);
    // The ready items and Ki powers may have changed in the sheet, so the HUD's copies are drawn
    // anew.
    if (const Ref<HudManager> hud = HudManager::instance) {
        hud->EnableHudButtons();
        hud->UpdateReadItems();
        hud->UpdateKiPowers();
    }
    // Raised last: listeners find the sheet marked closed, the pause released and the HUD up to
    // date.
    OnPlayerSheetUiClosed();
}

void PlayerSheetManager::OnCloseButtonClicked() {
    ClosePlayerSheet();
}

void PlayerSheetManager::OnClosedPosition() {
    ClosePlayerSheet();
}

void PlayerSheetManager::OnBackButtonClickAtPlayerSheet() {
    ClosePlayerSheet();
}

void PlayerSheetManager::UpdatePlayerStats() {
    if (!uiPlayerSheetWindow || !playerComponent) return;
    const PlayerComponent& player = *playerComponent;
    uiPlayerSheetWindow->UpdatePlayerMoney(player.GetMon());
    const Ref<ProgressionManager> progression = ProgressionManager::instance;
    // The two ends of the experience bar. At level 3 these are the totals for levels 3 and 4;
    // without a progression manager both are 0.
    const int currentLevelXp = progression ? progression->CalculateXpRequiredForLevel(player.level) : 0;
    const int nextLevelXp = progression ? progression->CalculateXpRequiredForLevel(player.level + 1) : 0;
    uiPlayerSheetWindow->SetPlayerStats(player.level, player.health, player.totalHealth, player.ki, player.totalKi,
                                        player.baseAttack, player.baseDefence, player.DefensePowerWithPrimaryWeapon(),
                                        player.attackPower * player.attackPowerModifier, player.CurrentWeaponDamage(),
                                        player.toughness, player.GetXp(), currentLevelXp, nextLevelXp);
}

void PlayerSheetManager::RefreshSheetItems() {
    // The getters are called for their effect as well: they fill the two fields that the next line
    // dereferences.
    if (uiPlayerSheetWindow && PlayerBackpack() && PlayerEquipment()) {
        uiPlayerSheetWindow->UpdatePlayerSheetItems(*playerBackpack, *playerEquipment);
    }
}

void PlayerSheetManager::RefreshSheetKiPowers() {
    if (!uiPlayerSheetWindow || !playerComponent) return;
    // Stands in when the scene has no powers manager, so the window is still updated, with an
    // empty map of templates.
    static const OrderedMap<KiPowers::KiPowerId, Ref<SceneObject>> NONE;
    const Ref<KiPowers::KiPowersManager> powers = KiPowers::KiPowersManager::instance;
    uiPlayerSheetWindow->UpdateKiPowers(powers ? powers->KiPowersDictionary() : NONE,
                                        playerComponent->myKiPowersDictionary);
}

void PlayerSheetManager::RefreshSheetReadyKiPowers() {
    // Needs no player component, unlike the method above, because the ready slots are kept in this
    // class.
    if (!uiPlayerSheetWindow) return;
    static const OrderedMap<KiPowers::KiPowerId, Ref<SceneObject>> NONE;
    const Ref<KiPowers::KiPowersManager> powers = KiPowers::KiPowersManager::instance;
    uiPlayerSheetWindow->UpdateReadyKiPowers(powers ? powers->KiPowersDictionary() : NONE, equipedKiPowerIds);
}

void PlayerSheetManager::RefreshSheetSkills() {
    if (!uiPlayerSheetWindow) return;
    static const OrderedMap<SkillId, SkillData> NONE;
    const Ref<SkillsManager> skills = SkillsManager::instance;
    uiPlayerSheetWindow->UpdateSkills(skills ? skills->skills : NONE);
}

// The HUD's buttons.

void PlayerSheetManager::UseReadyItem(char tokenFrom, int slot) {
    // A tap that lands as he falls would feed the fallen, lifting his health over zero under the defeat window.
    if (tokenFrom != EQUIPMENT_TOKEN || (playerComponent && playerComponent->IsDead())) return;
    const Ref<EquipmentManager> equipment = PlayerEquipment();
    // The index comes from the HUD and is checked against the real slot count: with four slots, 0
    // to 3 pass and 4 is refused.
    if (!equipment || slot < 0 || slot >= static_cast<int>(equipment->slots.size())) return;
    // An empty slot uses nothing, yet the HUD is still refreshed and the event still raised.
    if (const Ref<Item> item = equipment->GetItemAt(slot)) item->Use();
    if (HudManager::instance) HudManager::instance->UpdateReadItems();
    OnReadyItemUsed();
}

void PlayerSheetManager::PlayerInvokeKiPower(int slot) {
    if (slot < 0 || slot >= EQUIPED_KIPOWERS_QUANTITY || !playerComponent) return;
    const KiPowers::KiPowerId id = equipedKiPowerIds[static_cast<std::size_t>(slot)];
    // Ownership is tested at the moment of use, because StateDataLoaded copies the ready slots
    // from the save without comparing them with the powers he owns.
    if (id != KiPowers::KiPowerId::None && playerComponent->HasKiPower(id)) playerComponent->InvokeKiPower(id);
}

// Reached through the subscription made in WatchWear. The item and its data are read without a
// test, so the event has to carry a real item.
void PlayerSheetManager::OnItemWeakend(Ref<Item> item) {
    const bool isWeapon = item->itemData->type == ItemData::TypeEnum::Weapon;
    if (NotifyManager::instance) {
        NotifyManager::instance->ShowSimplePushNotification(isWeapon ? "Weapon Weakened!" : "Item Weakened!",
                                                            SimpleNotificationStartPosition::Left);
    }
}

void PlayerSheetManager::OnItemBroken(Ref<Item> item) {
    const bool isWeapon = item->itemData->type == ItemData::TypeEnum::Weapon;
    if (NotifyManager::instance) {
        NotifyManager::instance->ShowSimplePushNotification(isWeapon ? "Weapon Broken!" : "Item Broken!",
                                                            SimpleNotificationStartPosition::Left);
    }
}

// The save.

namespace {

// Saving and loading both walk this list. A skill that is missing here is neither written nor read
// back.
constexpr std::array SKILLS{SkillId::DeflectArrows, SkillId::QuickDraw, SkillId::Swimming, SkillId::Lightfooted,
                            SkillId::NimbleLegs};

// Maps a skill to its field in the save. Whatever has no case of its own lands in nimbleLegs, so a
// skill added to SKILLS needs a case here too, or the two would share one field.
int& SkillLevelIn(PersistenceStateData& data, SkillId skill) {
    switch (skill) {
        case SkillId::DeflectArrows: return data.deflectArrows;
        case SkillId::QuickDraw: return data.quickDraw;
        case SkillId::Swimming: return data.swimming;
        case SkillId::Lightfooted: return data.lightfooted;
        default: return data.nimbleLegs;
    }
}

int SkillLevelIn(const PersistenceStateData& data, SkillId skill) {
    // The cast selects the overload above; without it this function would call itself without end.
    // Nothing is written through the reference, and the level is returned as a copy.
    return SkillLevelIn(const_cast<PersistenceStateData&>(data), skill);
}

// The report goes through the persistence manager, and is dropped when there is none.
void ReportUnusable(std::string_view what) {
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance)
        persistence->ReportUnusableEntry(what);
}

/// The level within what the tables hold, and a report when it was not.
int LevelWithin(int level, int lowest, int highest, std::string_view what) {
    // With limits 1 and 5, a saved 7 becomes 5 and a saved 0 becomes 1, both reported; a saved 3
    // passes silently.
    const int kept = std::clamp(level, lowest, highest);
    if (kept != level) {
        ReportUnusable(
            fmt::format("[PlayerSheetManager] The saved level {} of {} is not in its table, and is taken "
                        "as {}.",
                        level, what, kept));
    }
    return kept;
}

}  // namespace

void PlayerSheetManager::WillSaveStateData(PersistenceStateData& data) {
    const Ref<Backpack> backpack = PlayerBackpack();
    const Ref<EquipmentManager> equipment = PlayerEquipment();
    if (backpack) {
        // A quest item is saved by its id alone, and loading makes a new one from the catalogue.
        // These ids and the Ki powers below are appended, so the record must arrive with both
        // lists empty.
        for (const Ref<Item>& item : backpack->questSlots) {
            if (item) data.questItemsPersistenceData.push_back(item->itemData->id);
        }
    }
    if (playerComponent) {
        for (const auto& [id, level] : playerComponent->myKiPowersDictionary) {
            // LoadKiPowers reads these same two keys. The power is stored under its enumerator's
            // name, so renaming one makes older entries unreadable.
            data.playerKiPowersPersistenceData.push_back(
                {{"Id", std::string(EnumName(id))}, {"Level", ConvertUtils::ToText(level)}});
        }
    }
    data.equipedKiPowerIds.assign(equipedKiPowerIds.begin(), equipedKiPowerIds.end());
    if (backpack) data.backpackPersistenceData = ItemSlots::GeneratePersistenceData(backpack->slots);
    if (equipment) data.equipmentPersistenceData = ItemSlots::GeneratePersistenceData(equipment->slots);
    if (playerComponent) {
        // The unlocked skills and the levels are separate values in the save, and StateDataLoaded
        // restores both.
        data.unlockedSkillsIds = playerComponent->unlockedSkillsIds;
        for (const SkillId skill : SKILLS) SkillLevelIn(data, skill) = playerComponent->GetSkillLevel(skill);
    }
}

void PlayerSheetManager::StateDataLoaded(const PersistenceStateData& data) {
    if (playerComponent) LoadKiPowers(data.playerKiPowersPersistenceData);
    // Emptied first, because the saved list may be shorter than the slots. Two saved ids fill
    // slots 0 and 1 and leave 2 and 3 at None; of six saved ids only the first four are taken.
    equipedKiPowerIds.fill(KiPowers::KiPowerId::None);
    std::copy_n(data.equipedKiPowerIds.begin(),
                std::min<std::size_t>(data.equipedKiPowerIds.size(), EQUIPED_KIPOWERS_QUANTITY),
                equipedKiPowerIds.begin());
    const Ref<ItemsManager> itemsManager = ItemsManager::instance;
    const Ref<Backpack> backpack = PlayerBackpack();
    if (itemsManager && backpack) {
        // What the bag held before the load goes, or a reload after a forfeit would hold each quest item twice.
        ItemSlots::DestroyAll(backpack->questSlots);
        for (const std::string& id : data.questItemsPersistenceData) {
            if (id.empty()) continue;
            // An id that the catalogue lacks gives no item and is passed over, so the other quest
            // items still load.
            if (const Ref<Item> item = itemsManager->InstantiateItem(id)) backpack->PackQuestItem(item);
        }
    }
    // A section that the file lacks reads as an empty list: a saved backpack always has its slots.
    if (!data.backpackPersistenceData.empty() && !data.equipmentPersistenceData.empty() && playerInventoryInitializer) {
        // Setup is given the members rather than the record, which is only borrowed for this call.
        backpackPersistenceData = data.backpackPersistenceData;
        equipmentPersistenceData = data.equipmentPersistenceData;
        // The items held so far are cleared before Setup brings in the saved ones; the order
        // cannot be swapped.
        playerInventoryInitializer->ClearListOfItems();
        playerInventoryInitializer->Setup(backpackPersistenceData, equipmentPersistenceData);
    }
    if (playerComponent) {
        playerComponent->unlockedSkillsIds = data.unlockedSkillsIds;
        const Ref<SkillsManager> skills = SkillsManager::instance;
        for (const SkillId skill : SKILLS) {
            int level = SkillLevelIn(data, skill);
            // The top level comes from the skill's own table. Without a skills manager, or for a
            // skill it does not know, there is nothing to compare with and the saved level is
            // taken as it is.
            if (const SkillData* known = skills ? skills->skills.Find(skill) : nullptr) {
                // Zero is a valid level for a skill, whereas a Ki power starts at 1.
                level = LevelWithin(level, 0, known->GetMaxLevel(), EnumName(skill));
            }
            playerComponent->SetSkillLevel(skill, level);
        }
    }
}

// Writes to the player component without testing it, so the caller must have done so. If two
// entries name the same power, the later level stays.
void PlayerSheetManager::LoadKiPowers(const std::vector<StringDictionary>& saved) {
    for (const StringDictionary& entry : saved) {
        KiPowers::KiPowerId id{};
        int level = 0;
        // Both values are converted before anything is stored, so an entry with a good id and a
        // bad level leaves no half-loaded power. The conversion errors of the standard library,
        // such as invalid_argument and out_of_range, are logic errors and are caught here as well.
        try {
            id = DictionaryUtils::SafeCastSelectValue<KiPowers::KiPowerId>(entry, "Id");
            level = DictionaryUtils::SafeCastSelectValue<int>(entry, "Level");
        } catch (const std::logic_error& fault) {
            ReportUnusable(
                fmt::format("[PlayerSheetManager] A saved Ki power cannot be used and is left out: {}", fault.what()));
            continue;
        }
        // None marks an empty slot and is not a power to own; such an entry is skipped without a
        // report.
        if (id == KiPowers::KiPowerId::None) continue;
        // An owned power has at least level 1, so a saved 0 is raised to 1 and a saved 9 is
        // lowered to 5.
        playerComponent->myKiPowersDictionary[id] = LevelWithin(level, 1, KIPOWER_TOP_LEVEL, EnumName(id));
    }
}
