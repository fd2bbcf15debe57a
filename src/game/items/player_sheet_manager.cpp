#include "game/items/player_sheet_manager.h"

#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/items/trader.h"
#include "game/persistence/persistence_manager.h"
#include "game/ui/framework/hud_manager.h"

std::string PlayerSheetManager::GetItemQualityFrameSpriteName(ItemData::QualityEnum quality) {
    return fmt::format("GUI_Frame_Slot_{}", EnumName(quality));
}

void PlayerSheetManager::OnCreate() {
    if (!ClaimInstance()) return;
    if (const Ref<PlayerController> controller = PlayerController::instance) {
        playerComponent = controller->GetComponent<PlayerComponent>();
        playerInventoryInitializer = controller->GetComponent<InventoryInitializer>();
    }
    equipedKiPowerIds.fill(KiPowers::KiPowerId::None);
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
        persistence->OnWillSaveStateData.Add(this, &PlayerSheetManager::WillSaveStateData);
        persistence->OnStateDataLoaded.Add(this, &PlayerSheetManager::StateDataLoaded);
    }
}

void PlayerSheetManager::OnStart() {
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
    if (instance != this || !persistence) return;
    persistence->OnWillSaveStateData.Remove(this, &PlayerSheetManager::WillSaveStateData);
    persistence->OnStateDataLoaded.Remove(this, &PlayerSheetManager::StateDataLoaded);
}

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

void PlayerSheetManager::UseReadyItem(char tokenFrom, int slot) {
    if (tokenFrom != EQUIPMENT_TOKEN) return;
    const Ref<EquipmentManager> equipment = PlayerEquipment();
    if (!equipment || slot < 0 || slot >= static_cast<int>(equipment->slots.size())) return;
    if (const Ref<Item> item = equipment->GetItemAt(slot)) item->Use();
    if (HudManager::instance) HudManager::instance->UpdateReadItems();
    OnReadyItemUsed();
}

void PlayerSheetManager::PlayerInvokeKiPower(int slot) {
    if (slot < 0 || slot >= EQUIPED_KIPOWERS_QUANTITY) return;
    const Ref<PlayerComponent> player = PlayerController::instance
                                            ? PlayerController::instance->GetComponent<PlayerComponent>()
                                            : Ref<PlayerComponent>();
    const KiPowers::KiPowerId id = equipedKiPowerIds[static_cast<std::size_t>(slot)];
    if (player && id != KiPowers::KiPowerId::None && player->HasKiPower(id)) player->InvokeKiPower(id);
}

void PlayerSheetManager::OnItemWeakend(Ref<Item> item) {
    const bool isWeapon = item->itemData->type == ItemData::TypeEnum::Weapon;
    // TODO(hub): the push notification from the left side.
    Log::Info("[PlayerSheetManager] {}", isWeapon ? "Weapon Weakened!" : "Item Weakened!");
}

void PlayerSheetManager::OnItemBroken(Ref<Item> item) {
    const bool isWeapon = item->itemData->type == ItemData::TypeEnum::Weapon;
    // TODO(hub): the push notification from the left side.
    Log::Info("[PlayerSheetManager] {}", isWeapon ? "Weapon Broken!" : "Item Broken!");
}

namespace {

constexpr std::array SKILLS{SkillId::DeflectArrows, SkillId::QuickDraw, SkillId::Swimming, SkillId::Lightfooted,
                            SkillId::NimbleLegs};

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
    return SkillLevelIn(const_cast<PersistenceStateData&>(data), skill);
}

}  // namespace

void PlayerSheetManager::WillSaveStateData(PersistenceStateData& data) {
    const Ref<Backpack> backpack = PlayerBackpack();
    const Ref<EquipmentManager> equipment = PlayerEquipment();
    if (backpack) {
        for (const Ref<Item>& item : backpack->questSlots) {
            if (item) data.questItemsPersistenceData.push_back(item->itemData->id);
        }
    }
    if (playerComponent) {
        for (const auto& [id, level] : playerComponent->myKiPowersDictionary) {
            data.playerKiPowersPersistenceData.push_back(
                {{"Id", std::string(EnumName(id))}, {"Level", ConvertUtils::ToText(level)}});
        }
    }
    data.equipedKiPowerIds.assign(equipedKiPowerIds.begin(), equipedKiPowerIds.end());
    if (backpack) data.backpackPersistenceData = ItemSlots::GeneratePersistenceData(backpack->slots);
    if (equipment) data.equipmentPersistenceData = ItemSlots::GeneratePersistenceData(equipment->slots);
    if (playerComponent) {
        data.unlockedSkillsIds = playerComponent->unlockedSkillsIds;
        for (const SkillId skill : SKILLS) SkillLevelIn(data, skill) = playerComponent->GetSkillLevel(skill);
    }
}

void PlayerSheetManager::StateDataLoaded(const PersistenceStateData& data) {
    if (playerComponent) {
        for (const StringDictionary& entry : data.playerKiPowersPersistenceData) {
            const auto id = DictionaryUtils::SafeCastSelectValue<KiPowers::KiPowerId>(entry, "Id");
            playerComponent->myKiPowersDictionary[id] = DictionaryUtils::SafeCastSelectValue<int>(entry, "Level");
        }
    }
    equipedKiPowerIds.fill(KiPowers::KiPowerId::None);
    std::copy_n(data.equipedKiPowerIds.begin(),
                std::min<std::size_t>(data.equipedKiPowerIds.size(), EQUIPED_KIPOWERS_QUANTITY),
                equipedKiPowerIds.begin());
    const Ref<ItemsManager> itemsManager = ItemsManager::instance;
    const Ref<Backpack> backpack = PlayerBackpack();
    if (itemsManager && backpack) {
        for (const std::string& id : data.questItemsPersistenceData) {
            if (id.empty()) continue;
            if (const Ref<Item> item = itemsManager->InstantiateItem(id)) backpack->PackQuestItem(item);
        }
    }
    // A section that the file lacks reads as an empty list: a saved backpack always has its slots.
    if (!data.backpackPersistenceData.empty() && !data.equipmentPersistenceData.empty() && playerInventoryInitializer) {
        backpackPersistenceData = data.backpackPersistenceData;
        equipmentPersistenceData = data.equipmentPersistenceData;
        playerInventoryInitializer->ClearListOfItems();
        playerInventoryInitializer->Setup(backpackPersistenceData, equipmentPersistenceData);
    }
    if (playerComponent) {
        playerComponent->unlockedSkillsIds = data.unlockedSkillsIds;
        for (const SkillId skill : SKILLS) playerComponent->SetSkillLevel(skill, SkillLevelIn(data, skill));
    }
}
