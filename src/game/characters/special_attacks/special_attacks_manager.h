#pragma once

#include "engine/core.h"
#include "game/characters/special_attacks/special_attack_type.h"

namespace SpecialAttack {

/// The scene's registry of move templates.
class SpecialAttacksManager : public Component, public Singleton<SpecialAttacksManager> {
public:
    struct SpecialAttackInspectorStruct {
        static void Describe(Type<SpecialAttackInspectorStruct>& type);

        SpecialAttackType id = SpecialAttackType::NONE;
        Ref<SceneObject> templateObject;
    };

    static void Describe(Type<SpecialAttacksManager>& type);

    /// A copy of the template, set up for that level and hung on the owner.
    Ref<SceneObject> InstantiateSpecialAttack(SpecialAttackType id, int level, Ref<SceneObject> owner) const;
    // By the template's first level.
    bool CanSpecialAttackBeParried(SpecialAttackType id) const;
    bool CanSpecialAttackBeBlocked(SpecialAttackType id) const;

    std::vector<SpecialAttackInspectorStruct> specialAttacksSetup;

private:
    void OnCreate() override;

    OrderedMap<SpecialAttackType, Ref<SceneObject>> specialAttacksDictionary;
};

}  // namespace SpecialAttack
