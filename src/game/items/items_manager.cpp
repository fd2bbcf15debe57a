/*
 * Holds the item catalogue and makes items from it. `OnCreate` turns the inspector's lists and the
 * catalogue documents into lookup tables, on which the later calls depend. Random generation goes
 * from a preset to its fixed ids and its bundles, and from a bundle to one id; it yields ids, not
 * objects. `InstantiateItem` turns an id into an object by cloning a template, adding the records
 * that the row asks for and filling them. Saved items and split stacks take the same path, with
 * instance data on top.
 */
#include "game/items/items_manager.h"

#include "engine/render/texture.h"
#include "game/core/utils/random_positions_service.h"
#include "game/items/item.h"
#include "game/items/item_catalogue.h"
#include "game/level_objects/pickups/dumb_collectable_item_component.h"
#include "game/persistence/persistence_manager.h"

void ItemsManager::InspectorCharacterPreset::Describe(Type<InspectorCharacterPreset>& type) {
    type.Field("elementName", &InspectorCharacterPreset::elementName);
    type.Field("characterPresetId", &InspectorCharacterPreset::characterPresetId);
    type.Field("randomItems", &InspectorCharacterPreset::randomItems);
    type.Field("fixedItems", &InspectorCharacterPreset::fixedItems);
}

void ItemsManager::InspectorTemplateData::Describe(Type<InspectorTemplateData>& type) {
    type.Field("templateId", &InspectorTemplateData::templateId);
    type.Field("templateObject", &InspectorTemplateData::templateObject).Required();
}

void ItemsManager::CategorieData::Describe(Type<CategorieData>& type) {
    type.Field("id", &CategorieData::id);
    type.Field("spriteName", &CategorieData::spriteName);
    type.Field("subTypes", &CategorieData::subTypes);
}

void ItemsManager::ShopkeeperItemsCategoriesData::Describe(Type<ShopkeeperItemsCategoriesData>& type) {
    type.Field("id", &ShopkeeperItemsCategoriesData::id);
    type.Field("categories", &ShopkeeperItemsCategoriesData::categories);
}

// The seven lists from smith to sage hold the inspector's text form, which `OnCreate` converts
// into one list of presets. The five from loot on are searched just as they are entered.
void ItemsManager::Describe(Type<ItemsManager>& type) {
    type.Field("smithPresets", &ItemsManager::smithPresets);
    type.Field("cookPresets", &ItemsManager::cookPresets);
    type.Field("merchantPresets", &ItemsManager::merchantPresets);
    type.Field("priestPresets", &ItemsManager::priestPresets);
    type.Field("knavePresets", &ItemsManager::knavePresets);
    type.Field("farmerPresets", &ItemsManager::farmerPresets);
    type.Field("sagePresets", &ItemsManager::sagePresets);
    type.Field("lootPresets", &ItemsManager::lootPresets);
    type.Field("dailyRewardPresets", &ItemsManager::dailyRewardPresets);
    type.Field("supplyPresets", &ItemsManager::supplyPresets);
    type.Field("dailyTaskRewardPresets", &ItemsManager::dailyTaskRewardPresets);
    type.Field("premiumRewardsPresets", &ItemsManager::premiumRewardsPresets);
    type.Field("itemsMatrixXmls", &ItemsManager::itemsMatrixXmls);
    type.Field("itemsMatrixTemplatesList", &ItemsManager::itemsMatrixTemplatesList);
    type.Field("dumbCollectableItemTemplate", &ItemsManager::dumbCollectableItemTemplate);
    type.Field("itemsCategoriesList", &ItemsManager::itemsCategoriesList);
    type.Field("shopkeeperItemsCategoriesList", &ItemsManager::shopkeeperItemsCategoriesList);
}

namespace {

// Cuts the text at each separator and drops empty pieces, but trims no spaces. If '\n' is a
// separator, "ab\n\ncd" gives "ab" from 0 to 2, nothing at 3, then "cd" from 4 to 6; the next
// start is 7, past the size of 6, and the loop ends.
std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find_first_of(ItemsManager::NEW_LINE_CHARS, start), text.size());
        if (end > start) lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

void ItemsManager::OnCreate() {
    // A manager that does not get the claim builds no tables.
    if (!ClaimInstance()) return;
    characterPresets = BuildCharacterPresets();
    for (const InspectorTemplateData& entry : itemsMatrixTemplatesList) {
        // Two templates for one id would leave the choice open, so the set-up stops with an
        // exception. Categories and shops are held to the same rule below.
        if (!itemsMatrixTemplates.TryAdd(entry.templateId, entry.templateObject)) {
            throw std::invalid_argument(fmt::format("the item template {} is there twice", EnumName(entry.templateId)));
        }
    }
    // The default document is only a fallback: a single document in the inspector's list is enough
    // to keep it out.
    if (itemsMatrixXmls.empty()) itemsMatrixXmls.push_back(Resource<TextResource>::Load(DEFAULT_CATALOGUE));
    for (const Resource<TextResource>& document : itemsMatrixXmls) AddToCatalogue(*document);
    for (const CategorieData& categorie : itemsCategoriesList) {
        if (!itemsCategoriesDatas.TryAdd(categorie.id, categorie)) {
            throw std::invalid_argument(fmt::format("the item category {} is there twice", EnumName(categorie.id)));
        }
    }
    for (const ShopkeeperItemsCategoriesData& shop : shopkeeperItemsCategoriesList) {
        if (!shopkeeperItemsCategoriesDatas.TryAdd(shop.id, shop)) {
            throw std::invalid_argument(fmt::format("the shop categories of {} are there twice", EnumName(shop.id)));
        }
    }
}

// Joins the seven lists in this order. The order matters if two lists use the same preset id,
// because the search takes the first match.
std::vector<PresetData> ItemsManager::BuildCharacterPresets() const {
    std::vector<PresetData> presets;
    for (const auto* inspectorPresets :
         {&smithPresets, &cookPresets, &merchantPresets, &priestPresets, &knavePresets, &farmerPresets, &sagePresets}) {
        for (const InspectorCharacterPreset& inspectorPreset : *inspectorPresets) {
            // This reference holds only until the next `emplace_back`, which may move the presets,
            // so each one is filled completely before the next is added.
            PresetData& preset = presets.emplace_back();
            preset.characterPresetId = inspectorPreset.characterPresetId;
            preset.fixedItems = LinesOf(inspectorPreset.fixedItems);
            for (std::string& bundleName : LinesOf(inspectorPreset.randomItems)) {
                // The inspector's text has no chances, so each line becomes a bundle with 100
                // percent, which passes every roll. A bundle named on two lines is drawn from
                // twice.
                preset.elements.push_back({100, std::move(bundleName)});
            }
        }
    }
    return presets;
}

// The first row with an id wins, across documents as well as within one. A repeated row is logged
// and skipped before it reaches the bundles, so it does not raise the chance of its id there.
void ItemsManager::AddToCatalogue(const TextResource& document) {
    for (CatalogueRow& row : ReadCatalogue(document)) {
        // This is a copy because the columns are moved into the catalogue below, while the id is
        // still needed for the bundle.
        const std::string id = row.columns.At("Id");
        if (itemsMatrix.contains(id)) {
            Log::Error("[ItemsManager] Item ID {} already inserted into items dictionary! ({})", id, GetName());
            continue;
        }
        const std::string bundleName = DictionaryUtils::SafeCastSelectValue<std::string>(row.columns, "BundleName");
        itemsMatrix.emplace(id, std::move(row.columns));
        // An item without a bundle name can still be made by its id, but no random draw finds it.
        if (!bundleName.empty()) bundles[bundleName].push_back(id);
    }
}

// An unknown id is logged and gives an empty handle, which callers must expect. A row whose
// template is missing throws instead.
Ref<Item> ItemsManager::InstantiateItem(std::string_view id,
                                        const std::optional<StringDictionary>& instanceData) const {
    const auto found = itemsMatrix.find(id);
    if (found == itemsMatrix.end()) {
        Log::Error("[ItemsManager] There is no key {} on dictionary itemsMatrix registered. ({})", id, GetName());
        return {};
    }
    const StringDictionary& row = found->second;
    const auto templateId = DictionaryUtils::SafeCastSelectValue<ItemData::TemplateIdEnum>(row, "PrefabId");
    const Ref<SceneObject>* original = itemsMatrixTemplates.Find(templateId);
    // Covers both a template id without an entry and an entry whose object handle is empty.
    if (!original || !*original) {
        throw std::invalid_argument(fmt::format("there is no item template for {}", EnumName(templateId)));
    }
    const Ref<SceneObject> object = Instantiate(**original);
    object->GetTransform().SetPosition({});
    const auto has = [&row](std::string_view column) {
        return DictionaryUtils::SafeCastSelectValue<bool>(row, column);
    };
    // The records are added before the item's own set-up calls, so they are already on the object
    // when the item is initialized and the row is read. An item carries just the records that its
    // row flags.
    if (has("HasAttrition")) object->AddComponent<AttritionData>();
    if (has("HasEffect")) object->AddComponent<EffectData>();
    if (has("HasDependence")) object->AddComponent<DependenceData>();
    if (has("HasWeapon")) object->AddComponent<WeaponData>();
    if (has("HasExtraSlots")) object->AddComponent<ExtraSlotsData>();
    if (has("HasKeyLogicActivation")) object->AddComponent<KeyLogicActivationData>();
    const Ref<Item> item = object->GetComponent<Item>();
    item->InitializeOtherDataReferences();
    item->SetupMatrixData(row);
    // Instance data comes after the row because it overrules it. `AttritionData`, for one, needs
    // the row's full durability before it can scale a saved fraction.
    if (instanceData) {
        try {
            item->SetupInstanceData(*instanceData);
        } catch (...) {
            // A saved value that does not convert leaves no half-made item behind.
            Destroy(object);
            throw;
        }
    }
    item->Instantiated();
    return item;
}

// Turns one saved slot into an item, or into an empty handle if the slot was empty or has no id.
// An entry that fails with a logic error is reported and left out, so one bad entry does not stop
// the rest of a row from loading. Other kinds of exception pass through to the caller.
Ref<Item> ItemsManager::InstantiateSavedItem(const std::optional<StringDictionary>& entry,
                                             std::string_view where) const {
    if (!entry) return {};
    const auto id = DictionaryUtils::SafeCastSelectValue<std::string>(*entry, "Id");
    if (id.empty()) return {};
    try {
        return InstantiateItem(id, entry);
    } catch (const std::logic_error& fault) {
        const std::string what = fmt::format("[ItemsManager] The saved {} of {} cannot be used and is left out: {}", id,
                                             where, fault.what());
        // Without a persistence manager the message still reaches the log.
        if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
            persistence->ReportUnusableEntry(what);
        } else {
            Log::Error("{}", what);
        }
        return {};
    }
}

// Leaves the pickup at the origin, so a caller that wants it elsewhere has to move it afterwards.
Ref<DumbCollectableItemComponent> ItemsManager::SpawnDumbCollectableObject(Ref<Item> item) const {
    const Ref<SceneObject> object = Instantiate(*dumbCollectableItemTemplate);
    object->GetTransform().SetPosition({});
    const Ref<DumbCollectableItemComponent> pickup = object->GetComponent<DumbCollectableItemComponent>();
    pickup->Setup(item);
    return pickup;
}

Ref<DumbCollectableItemComponent> ItemsManager::SpawnDumbCollectableObjectNear(Ref<Item> item, Vec3 position) const {
    const Ref<DumbCollectableItemComponent> pickup = SpawnDumbCollectableObject(item);
    pickup->GetTransform().SetPosition(position + RandomPositionsService::RandomizeInXzCircle(2));
    return pickup;
}

namespace {

// `field` names the id member to compare, since `PresetData` has a separate one for each kind of
// preset. The first match wins. The pointer leads into the given vector and is valid only while
// that vector stays unchanged.
template <auto field, class Id>
const PresetData* FindPreset(const std::vector<PresetData>& presets, Id id) {
    const auto found = std::ranges::find(presets, id, field);
    return found == presets.end() ? nullptr : &*found;
}

}  // namespace

// An id without a preset gives an empty list and no log entry; the overloads for the other kinds
// of preset do the same.
std::vector<std::string> ItemsManager::RandomGenerateItemsList(CharacterPresetIdEnum id) const {
    const PresetData* preset = FindPreset<&PresetData::characterPresetId>(characterPresets, id);
    return preset ? RandomGenerateItemsList(*preset) : std::vector<std::string>();
}

std::vector<std::string> ItemsManager::RandomGenerateItemsList(LootPresetIdEnum id) const {
    const PresetData* preset = FindPreset<&PresetData::lootPresetId>(lootPresets, id);
    return preset ? RandomGenerateItemsList(*preset) : std::vector<std::string>();
}

std::vector<std::string> ItemsManager::RandomGenerateItemsList(DailyRewardPresetIdEnum id) const {
    const PresetData* preset = FindPreset<&PresetData::dailyRewardPresetId>(dailyRewardPresets, id);
    return preset ? RandomGenerateItemsList(*preset) : std::vector<std::string>();
}

std::vector<std::string> ItemsManager::RandomGenerateItemsList(SupplyPresetIdEnum id) const {
    const PresetData* preset = FindPreset<&PresetData::supplyPresetId>(supplyPresets, id);
    return preset ? RandomGenerateItemsList(*preset) : std::vector<std::string>();
}

std::vector<std::string> ItemsManager::RandomGenerateItemsList(TaskDifficultyEnum id) const {
    const PresetData* preset = FindPreset<&PresetData::taskRewardPresetId>(dailyTaskRewardPresets, id);
    return preset ? RandomGenerateItemsList(*preset) : std::vector<std::string>();
}

std::vector<std::string> ItemsManager::RandomGenerateItemsList(PremiumRewardPresetIdEnum id) const {
    const PresetData* preset = FindPreset<&PresetData::premiumRewardPresetId>(premiumRewardsPresets, id);
    return preset ? RandomGenerateItemsList(*preset) : std::vector<std::string>();
}

// The fixed ids come first, then at most one id for each element in order. Elements are rolled
// independently, so the same id can turn up more than once.
std::vector<std::string> ItemsManager::RandomGenerateItemsList(const PresetData& preset) const {
    std::vector<std::string> ids = preset.fixedItems;
    for (const PresetDataElement& element : preset.elements) {
        const int roll = Random::Range(1, 100);
        // A percent of 30 passes the rolls 1 to 30 and fails from 31 on; 0 fails every roll, as
        // the lowest is 1.
        if (element.percent < roll) continue;
        if (std::optional<std::string> id = RandomGetItemIdFromBundle(element.bundleName))
            ids.push_back(std::move(*id));
    }
    return ids;
}

// An unknown bundle gives nothing, and the caller then simply adds no id for that element.
std::optional<std::string> ItemsManager::RandomGetItemIdFromBundle(std::string_view bundleName) const {
    const auto found = bundles.find(bundleName);
    if (found == bundles.end() || found->second.empty()) return {};
    // Each id in the bundle is one index. The range must leave out its upper bound, because the
    // count itself is one past the last id.
    return found->second[Random::Range(0, Count(found->second))];
}

// Rolls nothing: these are the ids with which a random list for the same preset begins.
std::vector<std::string> ItemsManager::GetPresetFixedItemList(CharacterPresetIdEnum id) const {
    const PresetData* preset = FindPreset<&PresetData::characterPresetId>(characterPresets, id);
    return preset ? preset->fixedItems : std::vector<std::string>();
}

// The amount must be smaller than the quantity, so that at least one unit stays behind. From a
// stack of 5, 1 to 4 can be split off; 5 would be the whole stack and is refused.
bool ItemsManager::CanApplyMitosis(Ref<Item> item, int amount) {
    return amount > 0 && item->itemData->stackable && amount < item->itemData->quantity;
}

// Splits a stack: with 10 units and an amount of 3, the given item keeps 7 and a new one with 3 is
// returned. Only the quantity is handed over, so the rest of the new item comes from its catalogue
// row. An amount that cannot be split changes nothing and gives an empty handle.
Ref<Item> ItemsManager::ApplyMitosis(Ref<Item> item, int amount) {
    if (!CanApplyMitosis(item, amount)) return {};
    item->itemData->quantity -= amount;
    return instance->InstantiateItem(item->itemData->id, StringDictionary{{"Quantity", ConvertUtils::ToText(amount)}});
}

// The folder named after the item's type is tried first, then the one named after its subtype. The
// second result is returned as it is, so the caller has to allow for a missing icon.
Resource<Texture> ItemsManager::GetItemResourcesTexture(Ref<Item> item) {
    const ItemData& data = *item->itemData;
    if (Resource<Texture> found =
            Resource<Texture>::Find(fmt::format("Items/{}/{}", EnumName(data.type), data.spriteIconName))) {
        return found;
    }
    return Resource<Texture>::Find(fmt::format("Items/{}/{}", EnumName(data.subtype), data.spriteIconName));
}

Resource<Texture> ItemsManager::GetInAppTexture(std::string_view name) {
    return Resource<Texture>::Find(fmt::format("InApp/{}", name));
}

// The pointer leads into the manager's own table, so the caller must not keep it beyond the
// manager. A missing category is logged and gives null, which has to be checked before use.
const ItemsManager::CategorieData* ItemsManager::GetCategorieData(ItemCategorieEnum categorie) const {
    if (const CategorieData* data = itemsCategoriesDatas.Find(categorie)) return data;
    Log::Error("[ItemsManager] Not found categorie data for {} categorie ({})", EnumName(categorie), GetName());
    return nullptr;
}

// Follows the same rule as `GetCategorieData`: null, with a log entry, for a shopkeeper type that
// the inspector's list does not cover.
const ItemsManager::ShopkeeperItemsCategoriesData* ItemsManager::GetShopkeeperItemsCategoriesData(
    SmartObjects::ShopkeeperType type) const {
    if (const ShopkeeperItemsCategoriesData* data = shopkeeperItemsCategoriesDatas.Find(type)) return data;
    Log::Error("[ItemsManager] Not found shopkeeper items categories data for {} ({})", EnumName(type), GetName());
    return nullptr;
}
