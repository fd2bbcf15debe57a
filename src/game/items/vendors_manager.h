#pragma once

#include "game/items/preset_data.h"
#include "game/level_objects/smart_objects/shopkeeper_type.h"

class PersistenceStateData;

/// How far each kind of vendor in the castle has been raised: the designer's level tables, the level of each kind, and
/// their place in the save. The shopkeeper carries out an upgrade and asks this for its costs and goods.
///
/// Every question about a kind without a table is logged as an error and answered safely: level 0, no data, at the top
/// level, no upgrade item.
class VendorsManager : public Component, public Singleton<VendorsManager> {
public:
    using ShopkeeperType = SmartObjects::ShopkeeperType;

    /// One level of a vendor. The cost of reaching a level stands in its own entry, so entry 0's is never charged.
    struct VendorLevelData {
        static void Describe(Type<VendorLevelData>& type);

        std::string Title;                                           // beside the level number
        std::string Dialog;                                          // the vendor's line in the upgrade panel
        int Price = 0;                                               // mon
        int Koku = 0;                                                // rice bushels, one for each item
        int Item = 0;                                                // units of the vendor's upgrade item
        CharacterPresetIdEnum Preset = CharacterPresetIdEnum::None;  // the goods at this level
    };

    /// A vendor kind as the designer sets it.
    struct VendorInspector {
        static void Describe(Type<VendorInspector>& type);

        ShopkeeperType Id = ShopkeeperType::None;
        std::string ScrolId;                            // the upgrade item, a scroll for instance
        std::vector<VendorLevelData> VendorLevelDatas;  // entry 0 is where a vendor starts
    };

    static constexpr std::string_view KOKU_ID = "C_Rice_Bushel";

    static void Describe(Type<VendorsManager>& type);

    /// One level up. There is no top here: callers ask `IsVendorOnMaxLevel` first. A kind without a table is ignored.
    void UpgradeVendor(ShopkeeperType type);
    int GetVendorLevel(ShopkeeperType type) const;
    /// The entry of the current level.
    const VendorLevelData* GetVendorLevelData(ShopkeeperType type) const;
    /// The entry of the level after it; none, and an error, at the top.
    const VendorLevelData* GetVendorNextLevelData(ShopkeeperType type) const;
    /// True for a kind without a table, so that it can never be raised.
    bool IsVendorOnMaxLevel(ShopkeeperType type) const;
    std::string GetVendorUpgradeItemId(ShopkeeperType type) const;

    /// A dictionary {"Id", "Level"} for each kind, in the order of the designer's table.
    void OnWillSaveStateData(PersistenceStateData& data);
    /// Ids are read whatever their letter case, and a later entry of a kind wins. A malformed entry is logged and
    /// skipped, and a level beyond its table is clamped into it.
    void OnStateDataLoaded(const PersistenceStateData& data);

    std::vector<VendorInspector> vendorsInspector;
    OrderedMap<ShopkeeperType, std::vector<VendorLevelData>> vendorsDatas;
    OrderedMap<ShopkeeperType, int> vendorsLevel;
    OrderedMap<ShopkeeperType, std::string> vendorsScrollId;

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// The entry so many levels above the current one, or none with an error.
    const VendorLevelData* EntryAt(ShopkeeperType type, int levelsAhead) const;
};
