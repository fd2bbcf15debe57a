/*
 * Turns the save record into XML text and back, and looks up or empties item slots in its backpack
 * and equipment lists. Reading, writing and copying all go through the one XML form, so a field
 * that form lacks is lost in a copy too. Slots are emptied in place, which keeps the positions of
 * the others. Dispose comes last, since writing and copying throw after it.
 */
#include "game/persistence/persistence_state_data.h"

#include <algorithm>

namespace {

// The slot itself is returned, not its dictionary, so that a caller can empty it; empty slots and
// items without an id are passed over. The pointer lasts only until the list is resized.
std::optional<StringDictionary>* FindSlot(SavedSlots& slots, std::string_view itemId) {
    const auto slot = std::ranges::find_if(slots, [&](const std::optional<StringDictionary>& item) {
        const std::string* id = item ? item->Find(PersistenceStateData::ITEM_ID) : nullptr;
        return id && *id == itemId;
    });
    return slot == slots.end() ? nullptr : &*slot;
}

// Assigning a new list gives the memory back, where clear() would keep the capacity.
template <class... Lists>
void Release(Lists&... lists) {
    ((lists = Lists()), ...);
}

}  // namespace

std::string PersistenceStateData::ToXmlText() const {
    return XmlUtils::ToText(GenerateXmlData().root());
}

PersistenceStateData PersistenceStateData::FromXml(const pugi::xml_document& document) {
    PersistenceStateData data;
    data.PopulateData(XmlUtils::ChildElement(document.root(), ROOT_DATA));
    return data;
}

PersistenceStateData PersistenceStateData::DeepCopy(const PersistenceStateData& source) {
    return FromXml(XmlUtils::Parse(source.ToXmlText()));
}

void PersistenceStateData::Dispose() {
    Release(activeEvents, spawnPositionData, playerKiPowersPersistenceData, equipedKiPowerIds,
            questItemsPersistenceData, backpackPersistenceData, equipmentPersistenceData, worldMapPoints,
            playerStoragePersistenceData, vendorsLevelData);
    disposed = true;
}

StringDictionary* PersistenceStateData::GetItemFromInventoryPersistenceData(PersistenceStateData& targetPersistenceData,
                                                                            std::string_view requiredItemId) {
    std::optional<StringDictionary>* slot = FindSlot(targetPersistenceData.backpackPersistenceData, requiredItemId);
    if (!slot) slot = FindSlot(targetPersistenceData.equipmentPersistenceData, requiredItemId);
    return slot && *slot ? &**slot : nullptr;  // a slot that is found holds the item
}

void PersistenceStateData::RemoveItemFromInventoryPersitenceData(PersistenceStateData& targetPersistenceData,
                                                                 std::string_view itemId) {
    if (auto* slot = FindSlot(targetPersistenceData.backpackPersistenceData, itemId)) slot->reset();
    if (auto* slot = FindSlot(targetPersistenceData.equipmentPersistenceData, itemId)) slot->reset();
}
