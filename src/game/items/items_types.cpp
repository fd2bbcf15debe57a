/*
 * Hands the type registry the item data records, the inventory and trading components and the
 * player's item and skill managers in one call, along with a check on the catalogue.
 */
#include "game/items/items_types.h"

#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/extra_slots.h"
#include "game/items/inventory_initializer.h"
#include "game/items/item.h"
#include "game/items/item_catalogue.h"
#include "game/items/items_collector.h"
#include "game/items/items_manager.h"
#include "game/items/player_sheet_manager.h"
#include "game/items/player_storage_data_manager.h"
#include "game/items/skills_manager.h"
#include "game/items/trade_service.h"
#include "game/items/trader.h"
#include "game/items/vendors_manager.h"

void RegisterItemsTypes(TypeRegistry& types) {
    types
        .Add<ItemData, AttritionData, EffectData, DependenceData, WeaponData, ExtraSlotsData, KeyLogicActivationData>();
    types.Add<Item, ItemsManager, Backpack, ExtraSlots, ItemsCollector, EquipmentManager, InventoryInitializer,
              InventorySaveController>();
    types.Add<Trader, SkillsManager, PlayerSheetManager>();
    types.Add<PlayerStorageDataManager>();
    types.Add<VendorsManager>();
    // The check is passed as a pointer and does not run at this line; when it is called is up to
    // the registry.
    types.AddCheck(&CheckItemCatalogue);
}
