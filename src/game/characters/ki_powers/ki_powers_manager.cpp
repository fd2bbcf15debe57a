/*
 * Fills a dictionary from the scene's list of templates when the component is created, and answers
 * each later question by asking the template of the power concerned. An unregistered id is logged
 * and yields zero, an empty string or a null reference, so callers need not check first. To make a
 * power it copies the template, prepares the copy and returns it; the caller starts it.
 */
#include "game/characters/ki_powers/ki_powers_manager.h"

#include "game/characters/ki_powers/ki_power_base.h"

namespace KiPowers {

namespace {

/// Null, after logging the fault of the scene's data, for a power that it does not register.
const KiPowerBase* PowerOf(const OrderedMap<KiPowerId, Ref<SceneObject>>& dictionary, KiPowerId id) {
    // A registered entry whose object is null or carries no power component ends like a missing
    // id.
    const Ref<SceneObject>* found = dictionary.Find(id);
    const Ref<KiPowerBase> power = found && *found ? (*found)->GetComponent<KiPowerBase>() : nullptr;
    if (!power) Log::Error("[KiPowersManager] The Ki power {} is not registered.", EnumName(id));
    return power.Get();
}

}  // namespace

void KiPowersManager::KiPowerInspectorStruct::Describe(Type<KiPowerInspectorStruct>& type) {
    type.Field("id", &KiPowerInspectorStruct::id);
    type.Field("templateObject", &KiPowerInspectorStruct::templateObject);
}

void KiPowersManager::Describe(Type<KiPowersManager>& type) {
    type.Field("kiPowersSetup", &KiPowersManager::kiPowersSetup);
}

void KiPowersManager::OnCreate() {
    // Without the claim the dictionary stays empty, and this instance would report each id as
    // unregistered.
    if (!ClaimInstance()) return;
    for (const KiPowerInspectorStruct& entry : kiPowersSetup) {
        // A repeated id is logged and skipped, so the first entry in the list stays in force.
        if (!kiPowersDictionary.TryAdd(entry.id, entry.templateObject))
            Log::Error("[KiPowersManager] The Ki power {} is registered twice.", EnumName(entry.id));
    }
}

int KiPowersManager::GetKiCost(KiPowerId id, int atLevel) const {
    const KiPowerBase* power = PowerOf(kiPowersDictionary, id);
    return power ? power->GetKiCost(atLevel) : 0;
}

int KiPowersManager::GetPrice(KiPowerId id) const {
    const KiPowerBase* power = PowerOf(kiPowersDictionary, id);
    return power ? power->GetPrice() : 0;
}

int KiPowersManager::GetUpgradePrice(KiPowerId id, int toLevel) const {
    const KiPowerBase* power = PowerOf(kiPowersDictionary, id);
    return power ? power->GetUpgradePrice(toLevel) : 0;
}

std::string KiPowersManager::GetActiveSpriteName(KiPowerId id) const {
    const KiPowerBase* power = PowerOf(kiPowersDictionary, id);
    return power ? power->GetActiveSpriteName() : std::string();
}

Ref<SceneObject> KiPowersManager::InstantiateKiPower(KiPowerId id, int level, Ref<SceneObject> owner) const {
    const KiPowerBase* original = PowerOf(kiPowersDictionary, id);
    if (!original) return {};
    const Ref<SceneObject> copy = Instantiate(original->GetObject());
    const Ref<KiPowerBase> power = copy->GetComponent<KiPowerBase>();
    // Only the copy receives a level and an owner; the template stays unchanged for later copies.
    power->Setup(level);
    power->AttachOwner(owner);
    return copy;
}

}  // namespace KiPowers
