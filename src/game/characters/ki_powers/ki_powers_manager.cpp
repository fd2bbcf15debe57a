#include "game/characters/ki_powers/ki_powers_manager.h"

#include "game/characters/ki_powers/ki_power_base.h"

namespace KiPowers {

namespace {

const KiPowerBase& PowerOf(const OrderedMap<KiPowerId, Ref<SceneObject>>& dictionary, KiPowerId id) {
    const Ref<SceneObject>* found = dictionary.Find(id);
    if (!found || !*found) throw std::out_of_range(fmt::format("The Ki power {} is not registered.", EnumName(id)));
    const Ref<KiPowerBase> power = (*found)->GetComponent<KiPowerBase>();
    if (!power) throw std::out_of_range(fmt::format("The template of the Ki power {} has none.", EnumName(id)));
    return *power;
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
    if (!ClaimInstance()) return;
    for (const KiPowerInspectorStruct& entry : kiPowersSetup) {
        if (!kiPowersDictionary.TryAdd(entry.id, entry.templateObject))
            Log::Error("[KiPowersManager] The Ki power {} is registered twice.", EnumName(entry.id));
    }
}

int KiPowersManager::GetKiCost(KiPowerId id, int atLevel) const {
    return PowerOf(kiPowersDictionary, id).GetKiCost(atLevel);
}

int KiPowersManager::GetPrice(KiPowerId id) const {
    return PowerOf(kiPowersDictionary, id).GetPrice();
}

int KiPowersManager::GetUpgradePrice(KiPowerId id, int toLevel) const {
    return PowerOf(kiPowersDictionary, id).GetUpgradePrice(toLevel);
}

std::string KiPowersManager::GetActiveSpriteName(KiPowerId id) const {
    return PowerOf(kiPowersDictionary, id).GetActiveSpriteName();
}

Ref<SceneObject> KiPowersManager::InstantiateKiPower(KiPowerId id, int level, Ref<SceneObject> owner) const {
    const Ref<SceneObject> copy = Instantiate(PowerOf(kiPowersDictionary, id).GetObject());
    const Ref<KiPowerBase> power = copy->GetComponent<KiPowerBase>();
    power->Setup(level);
    power->AttachOwner(owner);
    return copy;
}

}  // namespace KiPowers
