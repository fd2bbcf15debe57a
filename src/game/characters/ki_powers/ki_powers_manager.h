#pragma once

#include "engine/core.h"
#include "game/characters/ki_powers/ki_power_id.h"

namespace KiPowers {

/// The scene's registry of power templates, and what the player sheet and the HUD ask of them.
class KiPowersManager : public Component, public Singleton<KiPowersManager> {
public:
    struct KiPowerInspectorStruct {
        static void Describe(Type<KiPowerInspectorStruct>& type);

        KiPowerId id = KiPowerId::None;
        Ref<SceneObject> templateObject;
    };

    static void Describe(Type<KiPowersManager>& type);

    const OrderedMap<KiPowerId, Ref<SceneObject>>& KiPowersDictionary() const { return kiPowersDictionary; }

    // An id that is not registered is a fault of the scene's data.
    int GetKiCost(KiPowerId id, int atLevel) const;  // percent
    int GetPrice(KiPowerId id) const;
    int GetUpgradePrice(KiPowerId id, int toLevel) const;
    std::string GetActiveSpriteName(KiPowerId id) const;

    /// A copy of the template, set up for that level and attached to the owner, not yet executed.
    Ref<SceneObject> InstantiateKiPower(KiPowerId id, int level, Ref<SceneObject> owner) const;

    std::vector<KiPowerInspectorStruct> kiPowersSetup;

private:
    void OnCreate() override;

    OrderedMap<KiPowerId, Ref<SceneObject>> kiPowersDictionary;
};

}  // namespace KiPowers
