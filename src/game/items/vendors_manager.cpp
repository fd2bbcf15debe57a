/*
 * Keeps a level for each vendor kind and answers questions about it from the designer's tables.
 * OnCreate turns the inspector list into three maps keyed by kind: the level tables, the upgrade
 * items, and the levels, which start at 0. It also subscribes to the persistence manager, whose
 * load event overwrites the levels and whose save event writes them out. Levels index the tables
 * directly, and EntryAt is where the two are joined and the range is checked.
 */
#include "game/items/vendors_manager.h"

#include "game/core/utils/convert_utils.h"
#include "game/persistence/persistence_manager.h"

namespace {

// Both keys are part of the save format. An entry that lacks either one is skipped on loading, so
// renaming a key would lose the levels in existing saves.
constexpr std::string_view ID_KEY = "Id";
constexpr std::string_view LEVEL_KEY = "Level";

/// A kind as the save names it, in any letter case. A number is taken only when it names a kind.
std::optional<SmartObjects::ShopkeeperType> KindOf(const StringDictionary& entry) {
    const std::string* text = entry.Find(ID_KEY);
    if (!text) return std::nullopt;
    try {
        const auto kind = EnumUtils::ParseEnum<SmartObjects::ShopkeeperType>(*text);
        if (EnumName(kind).empty()) return std::nullopt;
        return kind;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::optional<int> LevelOf(const StringDictionary& entry) {
    const std::string* text = entry.Find(LEVEL_KEY);
    if (!text) return std::nullopt;
    // std::logic_error is the base of std::invalid_argument and std::out_of_range, so one handler
    // covers both.
    try {
        return ConvertUtils::ToInt(*text);
    } catch (const std::logic_error&) {  // not a number, or too large for one
        return std::nullopt;
    }
}

// Joins the pairs into one piece of text for the log, such as Id="A" Level="x", with a space
// before each pair but the first.
std::string TextOf(const StringDictionary& entry) {
    std::string text;
    for (const auto& [key, value] : entry) text += fmt::format("{}{}=\"{}\"", text.empty() ? "" : " ", key, value);
    return text;
}

/// The kind's level table, or none with an error.
const std::vector<VendorsManager::VendorLevelData>* TableOf(
    const OrderedMap<SmartObjects::ShopkeeperType, std::vector<VendorsManager::VendorLevelData>>& tables,
    SmartObjects::ShopkeeperType type) {
    const std::vector<VendorsManager::VendorLevelData>* table = tables.Find(type);
    if (!table) Log::Error("[VendorsManager]No level data for {}", EnumName(type));
    return table;
}

void ReportUnusable(std::string_view what) {
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
        persistence->ReportUnusableEntry(what);
    } else {
        Log::Error("[VendorsManager] {}", what);
    }
}

}  // namespace

void VendorsManager::VendorLevelData::Describe(Type<VendorLevelData>& type) {
    type.Field("Title", &VendorLevelData::Title);
    type.Field("Dialog", &VendorLevelData::Dialog);
    type.Field("Price", &VendorLevelData::Price);
    type.Field("Koku", &VendorLevelData::Koku);
    type.Field("Item", &VendorLevelData::Item);
    type.Field("Preset", &VendorLevelData::Preset);
}

void VendorsManager::VendorInspector::Describe(Type<VendorInspector>& type) {
    type.Field("Id", &VendorInspector::Id);
    type.Field("ScrolId", &VendorInspector::ScrolId);
    type.Field("VendorLevelDatas", &VendorInspector::VendorLevelDatas);
}

void VendorsManager::Describe(Type<VendorsManager>& type) {
    type.Field("vendorsInspector", &VendorsManager::vendorsInspector);
}

void VendorsManager::OnCreate() {
    // A second manager returns before it subscribes or fills its maps, so it takes no part in
    // loading and saving.
    if (instance) {
        Log::Error(
            "[VendorsManager] The scene has more than 1 VendorsManager, this will cause errors and unexpected "
            "behavior.");
        return;
    }
    instance = this;
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
        persistence->OnStateDataLoaded.Add(this, &VendorsManager::OnStateDataLoaded);
        persistence->OnWillSaveStateData.Add(this, &VendorsManager::OnWillSaveStateData);
    }
    for (const VendorInspector& vendor : vendorsInspector) {
        if (!vendorsDatas.TryAdd(vendor.Id, vendor.VendorLevelDatas)) {
            throw std::invalid_argument(fmt::format("the vendor {} has two level tables", EnumName(vendor.Id)));
        }
        vendorsScrollId.TryAdd(vendor.Id, vendor.ScrolId);
        // Gives each kind with a table a level entry, so it is written to the save even if it is
        // never raised.
        vendorsLevel.TryAdd(vendor.Id, 0);
    }
}

void VendorsManager::OnDestroy() {
    // Only the manager that became the instance has subscribed, so another has nothing to take
    // back.
    if (instance != this) return;
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
        persistence->OnStateDataLoaded.Remove(this, &VendorsManager::OnStateDataLoaded);
        persistence->OnWillSaveStateData.Remove(this, &VendorsManager::OnWillSaveStateData);
    }
}

void VendorsManager::UpgradeVendor(ShopkeeperType type) {
    if (!vendorsDatas.Contains(type)) return;
    ++vendorsLevel[type];
}

int VendorsManager::GetVendorLevel(ShopkeeperType type) const {
    if (const int* level = vendorsLevel.Find(type)) return *level;
    Log::Error("[VendorsManager]No level for {} on vendorsLevel", EnumName(type));
    return 0;
}

const VendorsManager::VendorLevelData* VendorsManager::GetVendorLevelData(ShopkeeperType type) const {
    // Past the top only after an upgrade that the caller was to refuse.
    return EntryAt(type, 0);
}

const VendorsManager::VendorLevelData* VendorsManager::GetVendorNextLevelData(ShopkeeperType type) const {
    return EntryAt(type, 1);
}

// With a table of 3 entries and the vendor at level 1, one level ahead is entry 2. At level 2 it
// would be entry 3, which is outside the table, so the answer is null with an error in the log.
const VendorsManager::VendorLevelData* VendorsManager::EntryAt(ShopkeeperType type, int levelsAhead) const {
    const std::vector<VendorLevelData>* table = TableOf(vendorsDatas, type);
    if (!table) return nullptr;
    const int level = GetVendorLevel(type) + levelsAhead;
    if (level < 0 || level >= Count(*table)) {
        Log::Error("[VendorsManager]Vendor Level overpass vendor max level {}", EnumName(type));
        return nullptr;
    }
    // Points into the stored table, so it holds only as long as that table is left unchanged.
    return &(*table)[level];
}

bool VendorsManager::IsVendorOnMaxLevel(ShopkeeperType type) const {
    const std::vector<VendorLevelData>* table = TableOf(vendorsDatas, type);
    if (!table) return true;
    // With 4 entries, levels 0 to 2 can still be raised and 3 is the top. An empty table also
    // counts as the top, since 0 is not below -1.
    return GetVendorLevel(type) >= Count(*table) - 1;
}

std::string VendorsManager::GetVendorUpgradeItemId(ShopkeeperType type) const {
    if (const std::string* id = vendorsScrollId.Find(type)) return *id;
    Log::Error("[VendorsManager]No ScrollId for {} on vendorsScrollId", EnumName(type));
    return {};
}

void VendorsManager::OnWillSaveStateData(PersistenceStateData& data) {
    for (const auto& [type, level] : vendorsLevel) {
        // Adds to whatever the list already holds. As loading lets the last entry of a kind win,
        // the current level prevails over an earlier one.
        data.vendorsLevelData.push_back(
            {{std::string(ID_KEY), ConvertUtils::ToText(type)}, {std::string(LEVEL_KEY), ConvertUtils::ToText(level)}});
    }
}

void VendorsManager::OnStateDataLoaded(const PersistenceStateData& data) {
    for (const StringDictionary& entry : data.vendorsLevelData) {
        const std::optional<ShopkeeperType> type = KindOf(entry);
        const std::optional<int> level = LevelOf(entry);
        if (!type || !level) {
            ReportUnusable(
                fmt::format("[VendorsManager] A vendor's saved level is not one, and was left out: {}", TextOf(entry)));
            continue;
        }
        // A reference into the map, so the clamp below corrects the stored level itself.
        int& current = vendorsLevel[*type];
        current = *level;
        const std::vector<VendorLevelData>* table = vendorsDatas.Find(*type);
        // Without a table, or with an empty one, there is no range to hold the level to: it stays
        // as read, and the next save writes it out again.
        if (!table || table->empty() || (current >= 0 && current < Count(*table))) continue;
        // An empty table must not get this far: the upper bound would be -1, below the lower one,
        // which std::clamp does not allow. With 4 entries a saved 7 becomes 3, and a saved -2
        // becomes 0.
        current = std::clamp(current, 0, Count(*table) - 1);
        // Takes the saved number from level, because current has already been overwritten.
        ReportUnusable(fmt::format("[VendorsManager] The saved level {} of {} is not in its table, and is taken as {}",
                                   *level, EnumName(*type), current));
    }
}
