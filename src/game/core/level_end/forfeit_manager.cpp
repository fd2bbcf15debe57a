/*
 * Works out what leaving a level would cost, asks the player about it and can put the saved state
 * back. The loss is the difference between the state the game would save now and the save on
 * record. The answer travels from NotifyManager through OnForfeitPopUpResponseRecive to this
 * class's own OnForfeitPopUpResponse, where DefeatedManager listens. Each ShowForfeitWindow needs
 * a CloseForfeitWindow, which undoes its subscription and its pause.
 */
#include "game/core/level_end/forfeit_manager.h"

#include "game/characters/player_component.h"
#include "game/core/time_scale_manager.h"
#include "game/core/utils/dictionary_utils.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/persistence/persistence_manager.h"
#include "game/ui/framework/notify_manager.h"

namespace {

/// The backpack's entries, then the equipment's, as a save holds them.
std::vector<const StringDictionary*> ItemEntries(const PersistenceStateData& data) {
    // The pointers lead into `data`, so they hold only while it lives unchanged;
    // GenerateForfeitData keeps both states in locals while it walks them.
    std::vector<const StringDictionary*> entries;
    for (const SavedSlots* slots : {&data.backpackPersistenceData, &data.equipmentPersistenceData}) {
        for (const std::optional<StringDictionary>& entry : *slots) {
            if (entry) entries.push_back(&*entry);
        }
    }
    return entries;
}

}  // namespace

void ForfeitManager::Describe(Type<ForfeitManager>& type) {
    type.Operation("CloseForfeitWindow", &ForfeitManager::CloseForfeitWindow);
}

void ForfeitManager::OnCreate() {
    // A second manager is left unused without a word.
    if (!instance) instance = this;
}

ForfeitManager::ForfeitDataStruct ForfeitManager::GenerateForfeitData() const {
    ForfeitDataStruct forfeit;
    const Ref<PersistenceManager> persistence = PersistenceManager::instance;
    // With no save to compare, the result stays empty, and DefeatedManager then restarts without
    // asking.
    if (!persistence) return forfeit;
    const PersistenceStateData saved = persistence->LoadAndCreatePersistenceData();
    const PersistenceStateData live = persistence->SubscribersGenerateStateData();

    if (const float xp = live.totalExperience - saved.totalExperience; xp > 0) forfeit.xp = xp;
    if (const int mon = live.mon - saved.mon; mon > 0) forfeit.mon = mon;

    const Ref<PlayerComponent> player = PlayerComponent::instance;
    const Ref<EquipmentManager> equipment = player ? player->equipment : Ref<EquipmentManager>();
    const auto findItem = [&](const std::string& id) {
        return equipment ? equipment->TryGetItemById(id) : Ref<Item>();
    };

    for (const StringDictionary* entry : ItemEntries(live)) {
        const auto id = DictionaryUtils::SafeCastSelectValue<std::string>(*entry, PersistenceStateData::ITEM_ID);
        const auto quantity = DictionaryUtils::SafeCastSelectValue<int>(*entry, PersistenceStateData::ITEM_QUANTITY);
        // Adds up over slots: 3 in one and 2 in another make 5, from which the saved quantities
        // are taken below.
        forfeit.itemsDictionary[id] += quantity;
        if (const Ref<Item> item = findItem(id)) forfeit.items.push_back(item);
    }
    for (const StringDictionary* entry : ItemEntries(saved)) {
        const auto id = DictionaryUtils::SafeCastSelectValue<std::string>(*entry, PersistenceStateData::ITEM_ID);
        int* gained = forfeit.itemsDictionary.Find(id);
        // No entry means that the item is no longer carried, or that an earlier saved slot already
        // used up its gain.
        if (!gained) continue;
        *gained -= DictionaryUtils::SafeCastSelectValue<int>(*entry, PersistenceStateData::ITEM_QUANTITY);
        // Kept in a variable because Remove ends the entry that `gained` points to.
        const bool gone = *gained <= 0;
        if (gone) forfeit.itemsDictionary.Remove(id);
        const Ref<Item> item = findItem(id);
        if (!item) continue;
        // A stack that grew stays listed once; a single item saved before takes one of its listings away.
        const bool counted = item->itemData && (item->itemData->stackable || item->itemData->useQuantity);
        // Two swords carried and one saved, each of quantity 1 and not counted, leave a gain of 1
        // and one of their two listings. A stack of 5 against a saved 2 leaves 3 and keeps its
        // listing. A gain of 0 takes away the entry and a listing in either case.
        if (gone || !counted) {
            if (const auto listed = std::ranges::find(forfeit.items, item); listed != forfeit.items.end()) {
                forfeit.items.erase(listed);
            }
        }
    }
    // Experience below 1 counts as nothing, so a gain of 0.6 alone doesn't raise the question.
    forfeit.isEmpty =
        forfeit.mon == 0 && std::floor(forfeit.xp) == 0 && forfeit.items.empty() && forfeit.itemsDictionary.empty();
    return forfeit;
}

void ForfeitManager::ShowForfeitWindow(const ForfeitDataStruct& forfeitData) {
    if (const Ref<NotifyManager> notify = NotifyManager::instance) {
        notify->ShowForfeitPopUp(forfeitData);
        notify->OnForfeitPopUpResponse.Add(this, &ForfeitManager::OnForfeitPopUpResponseRecive);
    }
    if (const Ref<TimeScaleManager> time = TimeScaleManager::instance) time->Pause(true);
}

void ForfeitManager::CloseForfeitWindow() {
    if (const Ref<NotifyManager> notify = NotifyManager::instance) {
        notify->CloseForfeitPopUp();
        notify->OnForfeitPopUpResponse.Remove(this, &ForfeitManager::OnForfeitPopUpResponseRecive);
    }
    if (const Ref<TimeScaleManager> time = TimeScaleManager::instance) time->Pause(false);
}

void ForfeitManager::OnForfeitPopUpResponseRecive(bool confirmed) {
    OnForfeitPopUpResponse(confirmed);
}

void ForfeitManager::ReloadSave() {
    const Ref<PersistenceManager> persistence = PersistenceManager::instance;
    if (!persistence) return;
    // Subscribed only around this one load, so that other loads don't run RestoreSavedXp. It
    // relies on the event being raised before LoadStateData returns.
    persistence->OnStateDataLoaded.Add(this, &ForfeitManager::RestoreSavedXp);
    persistence->LoadStateData();
    persistence->OnStateDataLoaded.Remove(this, &ForfeitManager::RestoreSavedXp);
}

// Without a manager in the scene the save is still loaded, only without RestoreSavedXp.
void ForfeitManager::ReloadSaveOfScene() {
    if (const Ref<ForfeitManager> forfeit = instance) {
        forfeit->ReloadSave();
    } else if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
        persistence->LoadStateData();
    }
}

void ForfeitManager::RestoreSavedXp(const PersistenceStateData& data) {
    if (const Ref<PlayerComponent> player = PlayerComponent::instance) player->xp = data.totalExperience;
}
