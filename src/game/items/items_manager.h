#pragma once

#include <map>

#include "game/items/item_data.h"
#include "game/items/preset_data.h"
#include "game/level_objects/smart_objects/shopkeeper_type.h"

class DumbCollectableItemComponent;
class Item;
class Texture;

/// Knows every item that the game can make: the catalogue, the factory, and the presets for shops and loot.
class ItemsManager : public Component, public Singleton<ItemsManager> {
public:
    /// The filter tabs of a shop.
    enum class ItemCategorieEnum {
        None,
        All,
        Weapon,
        Armor,
        Apparel,
        Consumable,
        Fetish,
        Sundry,
        Craft,
        Food,
        Drink,
        Herb,
        Pack,
        Attire,
        Precious,
        Potion,
        Charm,
        Scroll,
        Tool
    };

    /// A vendor's goods as a designer types them.
    struct InspectorCharacterPreset {
        static void Describe(Type<InspectorCharacterPreset>& type);

        std::string elementName;
        CharacterPresetIdEnum characterPresetId{};
        std::string randomItems;  // a bundle's name on each line
        std::string fixedItems;   // an item's id on each line
    };

    struct InspectorTemplateData {
        static void Describe(Type<InspectorTemplateData>& type);

        ItemData::TemplateIdEnum templateId{};
        Ref<SceneObject> templateObject;
    };

    struct CategorieData {
        static void Describe(Type<CategorieData>& type);

        ItemCategorieEnum id{};
        std::string spriteName;
        std::vector<ItemData::SubtypeEnum> subTypes;
    };

    struct ShopkeeperItemsCategoriesData {
        static void Describe(Type<ShopkeeperItemsCategoriesData>& type);

        SmartObjects::ShopkeeperType id{};
        std::vector<ItemCategorieEnum> categories;
    };

    static constexpr std::string_view DEFAULT_CATALOGUE = "xml/Items";
    static constexpr std::string_view NEW_LINE_CHARS = "\n\r";

    static void Describe(Type<ItemsManager>& type);

    /// A new item at the origin that belongs to nobody, with the saved values if there are any. An unknown id is logged
    /// and gives none.
    Ref<Item> InstantiateItem(std::string_view id, const std::optional<StringDictionary>& instanceData = {}) const;
    /// The item of a saved slot, or none for an empty slot, an entry without an id, or an id that the catalogue lacks.
    /// An entry whose values do not convert gives none as well, and is reported to the save's owner as `where`'s.
    Ref<Item> InstantiateSavedItem(const std::optional<StringDictionary>& entry, std::string_view where) const;
    /// A pickup at the origin that carries the item.
    Ref<DumbCollectableItemComponent> SpawnDumbCollectableObject(Ref<Item> item) const;
    /// The same, a step or two from that place.
    Ref<DumbCollectableItemComponent> SpawnDumbCollectableObjectNear(Ref<Item> item, Vec3 position) const;

    // Item ids: the fixed ones, then the draws. An id that no preset has gives none.
    std::vector<std::string> RandomGenerateItemsList(CharacterPresetIdEnum id) const;
    std::vector<std::string> RandomGenerateItemsList(LootPresetIdEnum id) const;
    std::vector<std::string> RandomGenerateItemsList(DailyRewardPresetIdEnum id) const;
    std::vector<std::string> RandomGenerateItemsList(SupplyPresetIdEnum id) const;
    std::vector<std::string> RandomGenerateItemsList(TaskDifficultyEnum id) const;
    std::vector<std::string> RandomGenerateItemsList(PremiumRewardPresetIdEnum id) const;
    std::vector<std::string> RandomGenerateItemsList(const PresetData& preset) const;
    std::optional<std::string> RandomGetItemIdFromBundle(std::string_view bundleName) const;
    std::vector<std::string> GetPresetFixedItemList(CharacterPresetIdEnum id) const;

    /// Splitting a stack. The whole of one cannot be split off.
    static bool CanApplyMitosis(Ref<Item> item, int amount);
    static Ref<Item> ApplyMitosis(Ref<Item> item, int amount);

    // Empty when there is no such picture.
    static Resource<Texture> GetItemResourcesTexture(Ref<Item> item);
    static Resource<Texture> GetInAppTexture(std::string_view name);

    // Null, and an error, when there is no such record.
    const CategorieData* GetCategorieData(ItemCategorieEnum categorie) const;
    const ShopkeeperItemsCategoriesData* GetShopkeeperItemsCategoriesData(SmartObjects::ShopkeeperType type) const;

    Ref<SceneObject> dumbCollectableItemTemplate;
    std::map<std::string, StringDictionary, std::less<>> itemsMatrix;  // the catalogue's rows by id
    OrderedMap<ItemCategorieEnum, CategorieData> itemsCategoriesDatas;
    OrderedMap<SmartObjects::ShopkeeperType, ShopkeeperItemsCategoriesData> shopkeeperItemsCategoriesDatas;

private:
    friend class CatalogueCheck;

    void OnCreate() override;

    std::vector<PresetData> BuildCharacterPresets() const;
    void AddToCatalogue(const TextResource& document);

    std::vector<InspectorCharacterPreset> smithPresets;
    std::vector<InspectorCharacterPreset> cookPresets;
    std::vector<InspectorCharacterPreset> merchantPresets;
    std::vector<InspectorCharacterPreset> priestPresets;
    std::vector<InspectorCharacterPreset> knavePresets;
    std::vector<InspectorCharacterPreset> farmerPresets;
    std::vector<InspectorCharacterPreset> sagePresets;
    std::vector<PresetData> characterPresets;
    std::vector<PresetData> lootPresets;
    std::vector<PresetData> dailyRewardPresets;
    std::vector<PresetData> supplyPresets;
    std::vector<PresetData> dailyTaskRewardPresets;
    std::vector<PresetData> premiumRewardsPresets;

    std::vector<Resource<TextResource>> itemsMatrixXmls;
    std::vector<InspectorTemplateData> itemsMatrixTemplatesList;
    OrderedMap<ItemData::TemplateIdEnum, Ref<SceneObject>> itemsMatrixTemplates;
    std::vector<CategorieData> itemsCategoriesList;
    std::vector<ShopkeeperItemsCategoriesData> shopkeeperItemsCategoriesList;
    std::map<std::string, std::vector<std::string>, std::less<>> bundles;
};
